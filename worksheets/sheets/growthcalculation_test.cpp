// The growth worksheet's arithmetic without a window, with the built-in currency style.
#include "sheets/growthcalculation.h"

#include "amount/currencysettings.h"
#include "dialogs/worksheettesting.h"
#include "sheets/growthworksheet.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

using G = GrowthWorksheet;

const QString Template = QStringLiteral("grow by about %s per year");

// A field's amount as the growth worksheet binds it: money, empty meaning 0, limits 0 to
// 99999999.99.
Amount Field(int controlId, const char* text) {
    return dialogs::testsupport::FieldHolding(G::Description(), controlId, text);
}

// The three entries as they are typed, then the texts expected back. An empty rate stands for an
// empty sentence too, so the sentence needs no column of its own.
struct GrowthCase {
    const char* name;
    const char* netIncome;
    const char* ownersEquity;
    const char* annualSales;
    const char* rate;
    const char* year1;
    const char* year2;
    const char* year3;
};

// Each year grows the year before it, not the entered sales: 12,345 / 100,000 = 12.345% shows as
// 12%, so 100,000 becomes 112,000, then 125,440, then 140,492.80. In the overflow case 60,000,000
// * 1.5 = 90,000,000 still fits under 99,999,999.99, but the next step gives 135,000,000, and the
// year after an overflow reads "OVERFLOW" as well.
const GrowthCase GrowthCases[] = {
    {"RateIsUsedAsShown", "12,345", "100,000", "100,000", "12%", "$112,000.00", "$125,440.00", "$140,492.80"},
    {"RateBelowTenPercentShowsADecimal", "8000", "100000", "100000", "8.0%", "$108,000.00", "$116,640.00",
     "$125,971.20"},
    {"NoIncomeKeepsSales", "0", "100000", "50000", "0%", "$50,000.00", "$50,000.00", "$50,000.00"},
    {"NoSalesProjectsZero", "12345", "100000", "0", "12%", "$0", "$0", "$0"},
    {"NoEquityEmptiesEverything", "12345", "0", "100000", "", "", "", ""},
    {"AllEmptyEmptiesEverything", "", "", "", "", "", "", ""},
    {"ProjectionBeyondLimitOverflows", "50000", "100000", "60,000,000", "50%", "$90,000,000.00", "OVERFLOW",
     "OVERFLOW"},
    {"RateTooLargeToShowOverflowsAndEmptiesSales", "99999999", "1", "100000", "OVERFLOW", "", "", ""},
    {"UnreadableIncomeEmptiesEverything", "12abc", "100000", "100000", "", "", "", ""},
};

class GrowthCalculationTest : public testing::TestWithParam<GrowthCase> {
protected:
    // The expected texts contain "$", commas and two decimals, so the style is fixed before each
    // case rather than left to the machine's settings.
    void SetUp() override { CurrencySettings::Pin(CurrencySettings{}); }
};

TEST_P(GrowthCalculationTest, ComputesRateSentenceAndProjections) {
    const GrowthCase& c = GetParam();
    const auto result =
        GrowthCalculation::Compute(Field(G::kNetIncome, c.netIncome), Field(G::kOwnersEquity, c.ownersEquity),
                                   Field(G::kAnnualSales, c.annualSales), Template);
    const QString rate = QString::fromUtf8(c.rate);
    EXPECT_EQ(result.rateText, rate);
    // The sentence follows from the rate's text whatever that is: a rate of "OVERFLOW" is still
    // put into the sentence, although the sales are then empty.
    EXPECT_EQ(result.sentence,
              rate.isEmpty() ? QString() : QStringLiteral("grow by about %1 per year").arg(rate));
    EXPECT_EQ(result.sales[0], QString::fromUtf8(c.year1));
    EXPECT_EQ(result.sales[1], QString::fromUtf8(c.year2));
    EXPECT_EQ(result.sales[2], QString::fromUtf8(c.year3));
}

// The case's name becomes part of the test's name, so it must be unique and made of letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Examples, GrowthCalculationTest, testing::ValuesIn(GrowthCases),
                         [](const testing::TestParamInfo<GrowthCase>& test) { return test.param.name; });

TEST(GrowthSentence, OnlyThePlaceholderIsReplaced) {
    // The template is not a printf format: the lone "%" of "100%" and the second "%s" come through
    // untouched.
    EXPECT_EQ(GrowthCalculation::FillSentence(QStringLiteral("100% by %s, not %s"), QStringLiteral("7%")),
              QStringLiteral("100% by 7%, not %s"));
    EXPECT_EQ(GrowthCalculation::FillSentence(QStringLiteral("no placeholder"), QStringLiteral("7%")),
              QStringLiteral("no placeholder"));
}

} // namespace
} // namespace sheets
