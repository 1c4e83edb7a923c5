// The discounting worksheet's arithmetic without a window, with the built-in currency style.
#include "sheets/discountingcalculation.h"

#include "amount/currencysettings.h"
#include "dialogs/worksheettesting.h"
#include "sheets/discountingworksheet.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

using D = DiscountingWorksheet;

// A field's amount as the discounting worksheet binds it: money, empty meaning 0, limits 0 to
// 99999999.99.
Amount Field(int controlId, const char* text) {
    // Taking the field from the worksheet's own description means these tests use the same limits
    // and empty value as the dialog, and follow any change to them.
    return dialogs::testsupport::FieldHolding(D::Description(), controlId, text);
}

struct DiscountingCase {
    const char* name;
    const char* currentPrice;
    const char* currentCost;
    const char* discountedPrice;
    const char* discountedCost;
    const char* increase;
    bool message;
};

// The increase is the old margin over the new one, minus 1. Twenty off gives 40 / 20 - 1 = 100%, a
// cheaper cost gives 40 / 35 - 1 = 14%, and no current margin gives 0 / 20 - 1 = -100%. The small
// case, 50 / 47 - 1, is shown as 6.4%, with a decimal that the larger results do not have.
const DiscountingCase DiscountingCases[] = {
    {"TwentyOffDoublesTheSales", "100", "60", "80", "60", "100%", false},
    {"TenOffAtHalfCost", "100", "50", "90", "50", "25%", false},
    {"TenOffAtSixtyCost", "100", "60", "90", "60", "33%", false},
    {"AllEmptyDividesByZero", "", "", "", "", "", false},
    {"NoCurrentMarginGivesMinusHundred", "60", "60", "80", "60", "-100%", false},
    {"NoDiscountedMarginDividesByZero", "100", "60", "60", "60", "", false},
    {"CostAbovePriceNow", "50", "60", "80", "60", "", true},
    {"CostAbovePriceAfterTheDiscount", "100", "60", "50", "60", "", true},
    {"CheaperCostAfterTheDiscount", "100", "60", "90", "55", "14%", false},
    {"SmallIncreaseShowsADecimal", "100", "50", "97", "50", "6.4%", false},
    {"UnreadablePriceEmptiesTheIncrease", "12abc", "60", "80", "60", "", false},
};

void PrintTo(const DiscountingCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscountingCalculationTest : public testing::TestWithParam<DiscountingCase> {
protected:
    // Amounts are parsed and formatted with the current currency style, so it is pinned for the
    // test and released afterwards; otherwise the results could depend on the machine's settings.
    void SetUp() override { CurrencySettings::Pin(CurrencySettings{}); }
    void TearDown() override { CurrencySettings::Unpin(); }
};

TEST_P(DiscountingCalculationTest, ComputesTheIncreaseAndTheMessage) {
    const DiscountingCase& c = GetParam();
    const auto result = DiscountingCalculation::Compute(
        Field(D::kCurrentPrice, c.currentPrice), Field(D::kCurrentCost, c.currentCost),
        Field(D::kDiscountedPrice, c.discountedPrice), Field(D::kDiscountedCost, c.discountedCost));
    EXPECT_EQ(result.increaseText, QString::fromUtf8(c.increase));
    EXPECT_EQ(result.costsExceedPrice, c.message);
}

INSTANTIATE_TEST_SUITE_P(Examples, DiscountingCalculationTest, testing::ValuesIn(DiscountingCases),
                         [](const testing::TestParamInfo<DiscountingCase>& test) { return test.param.name; });

TEST(DiscountingCarryOver, OnlyADiscountedCostOfExactlyZeroTakesTheCurrentCost) {
    // This test has no fixture, so it pins the style itself and has to unpin it at the end.
    CurrencySettings::Pin(CurrencySettings{});
    EXPECT_TRUE(DiscountingCalculation::TakesCurrentCost(Field(D::kDiscountedCost, "")));
    EXPECT_TRUE(DiscountingCalculation::TakesCurrentCost(Field(D::kDiscountedCost, "$0")));
    EXPECT_FALSE(DiscountingCalculation::TakesCurrentCost(Field(D::kDiscountedCost, "5")));
    // The comparison uses the typed value: 0.001 is not 0, even though two decimals could not show
    // it.
    EXPECT_FALSE(DiscountingCalculation::TakesCurrentCost(Field(D::kDiscountedCost, "0.001")));
    EXPECT_FALSE(DiscountingCalculation::TakesCurrentCost(Field(D::kDiscountedCost, "nothing")))
        << "an unread field is not 0";
    CurrencySettings::Unpin();
}

} // namespace
} // namespace sheets
