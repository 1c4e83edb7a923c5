#include "sheets/incomesplittingcalculation.h"

namespace sheets {

IncomeSplittingCalculation::Result IncomeSplittingCalculation::Compute(const Amount& yourTaxRate,
                                                                       const Amount& childsTaxRate) {
    Result result;
    const Amount payment(kPaymentToChild);
    // A difference of two rates carries no money factor and shows as a percentage.
    Amount difference = yourTaxRate - childsTaxRate;
    difference.Format(result.rateDifference, Amount::kDisplayBufferSize);
    difference *= payment;
    difference.Format(result.savings, Amount::kDisplayBufferSize);
    Amount total(kPayrollTaxBenefit);
    total.Format(result.payrollTaxBenefit, Amount::kDisplayBufferSize);
    total += difference;
    total.Format(result.total, Amount::kDisplayBufferSize);
    return result;
}

} // namespace sheets
