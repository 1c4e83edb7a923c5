#include "sheets/carexpensecalculation.h"

namespace sheets {

CarExpenseCalculation::Result CarExpenseCalculation::Compute(const Inputs& in) {
    Result result;
    // Miles count like money, so the product carries two money factors; dividing by a plain one
    // takes one away again and the deduction shows as money.
    const Amount one(1.0);
    const Amount standard = (in.businessMiles * in.ratePerMile) / one;
    standard.Format(result.standard, Amount::kDisplayBufferSize);

    const Amount actual =
        (((in.fuelAndInsurance + in.maintenanceAndRepairs) + in.depreciation) + in.otherExpenses) *
        in.businessShare;
    actual.Format(result.actual, Amount::kDisplayBufferSize);

    if (standard < actual)
        result.larger = Method::Actual;
    else if (actual < standard)
        result.larger = Method::Standard;
    return result;
}

} // namespace sheets
