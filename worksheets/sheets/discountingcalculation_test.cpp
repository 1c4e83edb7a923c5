// The discounting worksheet's arithmetic without a window, with the built-in currency style.
#include "sheets/discountingcalculation.h"

#include "amount/currencysettings.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

// A field's amount as the discounting dialog binds it: money, empty meaning 0.
Amount Field(const char* text) {
    Amount amount;
    amount.SetKind(Amount::Kind::Currency);
    amount.SetEmptyValue(0.0);
    amount.SetText(QString::fromUtf8(text));
    amount.SetMaximum(99999999.99, 12);
    amount.SetMinimum(0.0, 13);
    // Text that cannot be read still yields an Amount, and the cases below rely on it passing
    // through Compute and ending as an empty increase.
    return amount;
}

// The increase is the exact text shown, "" for none; message is the expected costsExceedPrice.
struct DiscountingCase {
    const char* name;
    const char* currentPrice;
    const char* currentCost;
    const char* discountedPrice;
    const char* discountedCost;
    const char* increase;
    bool message;
};

// Traced: 40/20 - 1 = 100%, 50/40 - 1 = 25%, 40/30 - 1 = 33%, 0/20 - 1 = -100%, 40/35 - 1 = 14%.
// 50/47 - 1 = 0.0638 keeps a decimal and shows 6.4%. An empty increase has different causes: a
// zero discounted margin or an unreadable field leaves the message off, a cost above its price
// turns it on.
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

// Makes GoogleTest print the case's name instead of the struct's bytes.
void PrintTo(const DiscountingCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscountingCalculationTest : public testing::TestWithParam<DiscountingCase> {
protected:
    // Pinned so that the texts do not depend on the machine's currency settings; TearDown releases
    // the pin for the tests that follow.
    void SetUp() override { CurrencySettings::Pin(CurrencySettings{}); }
    void TearDown() override { CurrencySettings::Unpin(); }
};

TEST_P(DiscountingCalculationTest, ComputesTheIncreaseAndTheMessage) {
    const DiscountingCase& c = GetParam();
    const auto result = DiscountingCalculation::Compute(Field(c.currentPrice), Field(c.currentCost),
                                                        Field(c.discountedPrice), Field(c.discountedCost));
    EXPECT_EQ(result.increaseText, QString::fromUtf8(c.increase));
    EXPECT_EQ(result.costsExceedPrice, c.message);
}

INSTANTIATE_TEST_SUITE_P(Examples, DiscountingCalculationTest, testing::ValuesIn(DiscountingCases),
                         [](const testing::TestParamInfo<DiscountingCase>& test) { return test.param.name; });

TEST(DiscountingCarryOver, OnlyADiscountedCostOfExactlyZeroTakesTheCurrentCost) {
    // This test has no fixture, so it pins and unpins by itself. The checks are EXPECT and not
    // ASSERT, so a failure still reaches Unpin.
    CurrencySettings::Pin(CurrencySettings{});
    EXPECT_TRUE(DiscountingCalculation::TakesCurrentCost(Field("")));
    EXPECT_TRUE(DiscountingCalculation::TakesCurrentCost(Field("$0")));
    EXPECT_FALSE(DiscountingCalculation::TakesCurrentCost(Field("5")));
    // The value is compared in full and not as shown, so a fraction of a cent already counts as a
    // cost.
    EXPECT_FALSE(DiscountingCalculation::TakesCurrentCost(Field("0.001")));
    EXPECT_FALSE(DiscountingCalculation::TakesCurrentCost(Field("nothing"))) << "an unread field is not 0";
    CurrencySettings::Unpin();
}

} // namespace
} // namespace sheets
