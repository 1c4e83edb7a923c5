#pragma once
// The income splitting worksheet's arithmetic: the tax a family saves when the business pays a
// child a fixed sum (the difference of the two tax rates applied to it), plus the payroll tax that
// paying a child under 18 avoids. It reads no fields and touches no window.

#include "amount/amount.h"

#include <QString>

namespace sheets {

class IncomeSplittingCalculation {
public:
    static constexpr double kPaymentToChild = 10000.0;
    static constexpr double kPayrollTaxBenefit = 1430.0;

    struct Result {
        QString rateDifference;    // percent text; "" when a rate cannot be read
        QString savings;           // the difference applied to the payment, money text
        QString payrollTaxBenefit; // the constant, money text, always shown
        QString total;             // savings plus the payroll-tax benefit, money text
    };

    // Both rates are fractions (28% is 0.28). The savings come from the exact difference, not
    // from its two-digit percent text.
    static Result Compute(const Amount& yourTaxRate, const Amount& childsTaxRate);
};

} // namespace sheets
