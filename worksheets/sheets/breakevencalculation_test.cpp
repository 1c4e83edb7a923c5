// The break-even worksheet's arithmetic without a window, with the built-in currency style.
#include "sheets/breakevencalculation.h"

#include "amount/currencysettings.h"
#include "dialogs/worksheettesting.h"
#include "sheets/breakevenworksheet.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

using B = BreakEvenWorksheet;

// A field's amount as the break-even worksheet binds it: money, empty meaning 0, the default
// limits.
Amount Field(int controlId, const char* text) {
    // Takes the field's settings from the worksheet's own description, so the amount gets the same
    // kind, empty value and limits as in the dialog and a change there reaches these examples too.
    return dialogs::testsupport::FieldHolding(B::Description(), controlId, text);
}

// The first four texts are field contents; everything from units on is the expected result, with
// the amounts as display text. An empty expected text means the statement line stays blank, which
// differs from "$0".
struct BreakEvenCase {
    const char* name;
    const char* price;
    const char* unitCost;
    const char* otherCosts;
    const char* fixedCosts;
    bool message;
    const char* units;
    const char* sales;
    const char* costOfGoodsSold;
    const char* grossMargin;
    const char* otherVariableCost;
    const char* fixed;
    const char* netProfit;
};

// First row: 10,000 / (50 - 30 - 5) is 666.67, so 667 units; sales 33,350 - goods 20,010 - other
// 3335 - fixed 10,000 leaves 5. In the 0.3 - 0.1 row the binary margin falls just under 0.2 and
// the quotient just over 1000, so plain rounding up would give 1001. Negative fixed costs give
// -1000 / 20 = -50 units. The expected texts have a thousands comma from five digits on:
// "$3335.00" but "$10,000.00".
const BreakEvenCase BreakEvenCases[] = {
    {"UnitsRoundUpToAWhole", "50", "30", "5", "10,000", false, "667", "$33,350.00", "$20,010.00",
     "$13,340.00", "$3335.00", "$10,000.00", "$5.00"},
    {"ExactlyWholeUnits", "25", "15", "", "10000", false, "1000", "$25,000.00", "$15,000.00", "$10,000.00",
     "$0", "$10,000.00", "$0"},
    {"ABillionthAboveAWholeStaysIt", "0.3", "0.1", "", "200", false, "1000", "$300.00", "$100.00", "$200.00",
     "$0", "$200.00", "$0"},
    {"AllEmpty", "", "", "", "", false, "", "", "", "", "", "$0", ""},
    {"NoFixedCosts", "50", "30", "5", "", false, "0", "$0", "$0", "$0", "$0", "$0", "$0"},
    {"CostAbovePrice", "30", "40", "", "1000", true, "", "", "", "", "", "$1000.00", ""},
    {"OtherCostsAbovePrice", "50", "30", "25", "1000", true, "", "", "", "", "", "$1000.00", ""},
    {"CostsEqualThePrice", "50", "30", "20", "1000", false, "", "", "", "", "", "$1000.00", ""},
    {"NegativeFixedCosts", "50", "30", "", "-1000", false, "-50", "$-2500.00", "$-1500.00", "$-1000.00", "$0",
     "$-1000.00", "$0"},
    {"UnreadablePrice", "fifty", "30", "5", "1000", false, "", "", "", "", "", "$1000.00", ""},
};

// GoogleTest finds this by the argument's type and prints the case name in failures, not the raw
// bytes of the struct.
void PrintTo(const BreakEvenCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakEvenCalculationTest : public testing::TestWithParam<BreakEvenCase> {
protected:
    // The expected texts hold for the default style only, so it is pinned before each example and
    // released in TearDown, whatever currency settings the machine has.
    void SetUp() override { CurrencySettings::Pin(CurrencySettings{}); }
    void TearDown() override { CurrencySettings::Unpin(); }
};

TEST_P(BreakEvenCalculationTest, ComputesUnitsAndTheStatement) {
    const BreakEvenCase& c = GetParam();
    const auto result = BreakEvenCalculation::Compute(
        Field(B::kPrice, c.price), Field(B::kUnitCost, c.unitCost),
        Field(B::kOtherVariableCosts, c.otherCosts), Field(B::kFixedCosts, c.fixedCosts));
    EXPECT_EQ(result.costsExceedPrice, c.message);
    // QString compares a null text and an empty one as equal, so "" also matches a result that was
    // never assigned.
    EXPECT_EQ(result.units, QString::fromUtf8(c.units));
    EXPECT_EQ(result.sales, QString::fromUtf8(c.sales));
    EXPECT_EQ(result.costOfGoodsSold, QString::fromUtf8(c.costOfGoodsSold));
    EXPECT_EQ(result.grossMargin, QString::fromUtf8(c.grossMargin));
    EXPECT_EQ(result.otherVariableCost, QString::fromUtf8(c.otherVariableCost));
    EXPECT_EQ(result.fixedCosts, QString::fromUtf8(c.fixed));
    EXPECT_EQ(result.netProfit, QString::fromUtf8(c.netProfit));
}

// The case name becomes part of the test's name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Examples, BreakEvenCalculationTest, testing::ValuesIn(BreakEvenCases),
                         [](const testing::TestParamInfo<BreakEvenCase>& test) { return test.param.name; });

// With a positive margin and fixed costs that are not negative, the units are rounded up, so the
// net profit never shows below $0.
TEST(BreakEvenProfit, NeverShowsALossWithAPositiveMargin) {
    CurrencySettings::Pin(CurrencySettings{});
    int checked = 0;
    // The cost stays below the price and the other costs are empty, so the margin is at least one
    // cent. Example: price 0.38, cost 0 and fixed costs 1.00 need 2.63 units, rounded up to 3, and
    // the profit is 0.14.
    for (int priceCents = 1; priceCents <= 2000; priceCents += 37) {
        for (int costCents = 0; costCents < priceCents; costCents += 53) {
            for (const double fixed : {0.0, 0.01, 1.0, 999.99, 10000.0, 12345.67, 99999999.0}) {
                Amount price = Field(B::kPrice, ""), cost = Field(B::kUnitCost, ""),
                       fixedCosts = Field(B::kFixedCosts, "");
                // Setting the value directly skips the reading of text, while the amount keeps
                // what its field's description gave it.
                price.value = priceCents / 100.0;
                cost.value = costCents / 100.0;
                fixedCosts.value = fixed;
                const auto result =
                    BreakEvenCalculation::Compute(price, cost, Field(B::kOtherVariableCosts, ""), fixedCosts);
                // The pinned style writes the minus after the dollar sign, as in "$-1000.00", so
                // this prefix marks a loss.
                ASSERT_FALSE(result.netProfit.startsWith(QStringLiteral("$-")))
                    << priceCents << " " << costCents << " " << fixed << ": "
                    << result.netProfit.toStdString();
                ++checked;
            }
        }
    }
    // Guards against a changed loop bound or step that would let the test pass after checking next
    // to nothing.
    EXPECT_GT(checked, 1000);
    CurrencySettings::Unpin();
}

} // namespace
} // namespace sheets
