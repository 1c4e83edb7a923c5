// The income splitting worksheet's arithmetic without a window, with the built-in currency style.
#include "sheets/incomesplittingcalculation.h"

#include "amount/currencysettings.h"
#include "dialogs/worksheettesting.h"
#include "sheets/incomesplittingworksheet.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

using W = IncomeSplittingWorksheet;

// A rate field's amount as the income splitting worksheet binds it, given the text it holds.
Amount Rate(int controlId, const char* text) {
    // Going through the worksheet's own description makes the text a percentage, so "28" reaches
    // Compute as 0.28.
    return dialogs::testsupport::FieldHolding(W::Description(), controlId, text);
}

struct SplittingCase {
    const char* name;
    const char* yourRate;
    const char* childsRate;
    const char* difference;
    const char* savings;
    const char* total;
};

// The money comes from the exact difference: 39.6 less 15 is 24.6%, shown as 25%, but it saves
// 2460 of the 10,000, and 1430 more makes 3890. Once the rate has been rewritten to 40%, the same
// row gives 2500 and 3930. An empty rate counts as zero, while an unreadable one empties the other
// results, the total included.
const SplittingCase SplittingCases[] = {
    {"TwentyEightAndFifteen", "28", "15", "13%", "$1300.00", "$2730.00"},
    {"TypedRateIsUsedExactly", "39.6", "15", "25%", "$2460.00", "$3890.00"},
    {"RateAsShownAfterTheRewrite", "40%", "15%", "25%", "$2500.00", "$3930.00"},
    {"ChildPaysMore", "15", "28", "-13%", "$-1300.00", "$130.00"},
    {"BothEmpty", "", "", "0%", "$0", "$1430.00"},
    {"EqualRates", "33%", "33", "0%", "$0", "$1430.00"},
    {"HighestRates", "99", "0", "99%", "$9900.00", "$11,330.00"},
    {"UnreadableRateEmptiesAllButTheConstant", "28", "some", "", "", ""},
    {"UnreadableOwnRateToo", "?", "15", "", "", ""},
};

// Has to stay in the namespace of SplittingCase, where Google Test looks it up.
void PrintTo(const SplittingCase& c, std::ostream* os) {
    *os << c.name;
}

class IncomeSplittingCalculationTest : public testing::TestWithParam<SplittingCase> {
protected:
    // Default settings are pinned so that regional settings cannot change the expected texts.
    void SetUp() override { CurrencySettings::Pin(CurrencySettings{}); }
    // Pinned settings outlast the test object, so they are let go for the tests that follow.
    void TearDown() override { CurrencySettings::Unpin(); }
};

TEST_P(IncomeSplittingCalculationTest, ComputesTheSavings) {
    const SplittingCase& c = GetParam();
    const auto result = IncomeSplittingCalculation::Compute(Rate(W::kYourTaxRate, c.yourRate),
                                                            Rate(W::kChildsTaxRate, c.childsRate));
    EXPECT_EQ(result.rateDifference, QString::fromUtf8(c.difference));
    EXPECT_EQ(result.savings, QString::fromUtf8(c.savings));
    EXPECT_EQ(result.payrollTaxBenefit, QStringLiteral("$1430.00")) << "the constant always shows";
    EXPECT_EQ(result.total, QString::fromUtf8(c.total));
}

INSTANTIATE_TEST_SUITE_P(Examples, IncomeSplittingCalculationTest, testing::ValuesIn(SplittingCases),
                         [](const testing::TestParamInfo<SplittingCase>& test) { return test.param.name; });

} // namespace
} // namespace sheets
