// The car expense worksheet's arithmetic without a window, with the built-in currency style.
#include "sheets/carexpensecalculation.h"

#include "amount/currencysettings.h"
#include "dialogs/worksheettesting.h"
#include "sheets/carexpenseworksheet.h"

#include <gtest/gtest.h>

namespace sheets {
namespace {

using W = CarExpenseWorksheet;

using Method = CarExpenseCalculation::Method;

// A field's amount as the car expense worksheet binds it, given the text it holds.
Amount Field(int controlId, const char* text) {
    // The description supplies each field's meaning: an empty rate becomes 0.3, and a share typed
    // as "60" or "60%" becomes the fraction 0.6.
    return dialogs::testsupport::FieldHolding(W::Description(), controlId, text);
}

// The texts from miles to share are field contents, the share in percent; standard and actual are
// the expected display texts.
struct CarExpenseCase {
    const char* name;
    const char* miles;
    const char* rate;
    const char* fuel;
    const char* repairs;
    const char* depreciation;
    const char* other;
    const char* share;
    const char* standard;
    const char* actual;
    Method larger;
};

const CarExpenseCase CarExpenseCases[] = {
    {"ActualExpensesWin", "10,000", "$.30", "2000", "500", "3000", "500", "60", "$3000.00", "$3600.00",
     Method::Actual},
    {"StandardRateWins", "10,000", "$.30", "2000", "500", "3000", "500", "40", "$3000.00", "$2400.00",
     Method::Standard},
    {"EqualDeductionsMarkNeither", "10,000", "$.30", "2000", "500", "3000", "500", "50%", "$3000.00",
     "$3000.00", Method::None},
    {"AllEmpty", "", "", "", "", "", "", "", "$0", "$0", Method::None},
    {"EmptyRateIsThirtyCents", "10000", "", "", "", "", "", "", "$3000.00", "$0", Method::Standard},
    {"NoBusinessShareLetsStandardWin", "1", "$.30", "9000", "", "", "", "0", "$.30", "$0", Method::Standard},
    {"TypedRateIsUsedWhole", "10000", "0.315", "", "", "", "", "", "$3150.00", "$0", Method::Standard},
    {"RateAsShownAfterTheRewrite", "10000", "$.31", "", "", "", "", "", "$3100.00", "$0", Method::Standard},
    {"NegativeExpensesCount", "0", "", "1000", "-1500", "", "", "100", "$0", "$-500.00", Method::Standard},
    {"ShareTypedWithADecimal", "", "", "1000", "", "", "", "62.5", "$0", "$625.00", Method::Actual},
    {"ShareAsShownAfterTheRewrite", "", "", "1000", "", "", "", "63%", "$0", "$630.00", Method::Actual},
    {"UnreadableShareEmptiesActual", "10000", "", "1000", "", "", "", "lots", "$3000.00", "", Method::None},
    {"UnreadableMilesEmptyStandard", "ten", "", "1000", "", "", "", "100", "", "$1000.00", Method::None},
    {"UnreadableExpenseEmptiesActual", "10000", "", "1000", "", "x", "", "100", "$3000.00", "", Method::None},
    {"LargeDeductionOverflows", "99,999,999", "$99,999,999.00", "", "", "", "", "", "OVERFLOW", "$0",
     Method::Standard},
};

// Lets GoogleTest name the failing case where it would otherwise dump the struct's bytes, which
// are mostly pointers.
void PrintTo(const CarExpenseCase& c, std::ostream* os) {
    *os << c.name;
}

class CarExpenseCalculationTest : public testing::TestWithParam<CarExpenseCase> {
protected:
    // Pins the default style because the expected texts are written in it; TearDown releases the
    // pin after each example.
    void SetUp() override { CurrencySettings::Pin(CurrencySettings{}); }
    void TearDown() override { CurrencySettings::Unpin(); }
};

TEST_P(CarExpenseCalculationTest, ComputesBothDeductionsAndTheLarger) {
    const CarExpenseCase& c = GetParam();
    // All seven members have the same type, so naming them keeps a swapped pair from slipping
    // through. Designated initializers must also follow the order in which Inputs declares its
    // members.
    const CarExpenseCalculation::Inputs inputs{
        .businessMiles = Field(W::kBusinessMiles, c.miles),
        .ratePerMile = Field(W::kRatePerMile, c.rate),
        .fuelAndInsurance = Field(W::kFuelAndInsurance, c.fuel),
        .maintenanceAndRepairs = Field(W::kMaintenanceAndRepairs, c.repairs),
        .depreciation = Field(W::kDepreciation, c.depreciation),
        .otherExpenses = Field(W::kOtherExpenses, c.other),
        .businessShare = Field(W::kBusinessShare, c.share),
    };
    const auto result = CarExpenseCalculation::Compute(inputs);
    EXPECT_EQ(result.standard, QString::fromUtf8(c.standard));
    // An unreadable entry is expected as "", which is distinct from the "$0" of a deduction that
    // was worked out as nothing.
    EXPECT_EQ(result.actual, QString::fromUtf8(c.actual));
    EXPECT_EQ(result.larger, c.larger);
}

// GoogleTest accepts only letters, digits and underscores in these names and requires them to be
// unique within the suite.
INSTANTIATE_TEST_SUITE_P(Examples, CarExpenseCalculationTest, testing::ValuesIn(CarExpenseCases),
                         [](const testing::TestParamInfo<CarExpenseCase>& test) { return test.param.name; });

} // namespace
} // namespace sheets
