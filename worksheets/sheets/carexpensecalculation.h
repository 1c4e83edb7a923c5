#pragma once
// The car expense worksheet's arithmetic: the standard mileage deduction (business miles times the
// rate per mile), the actual expense deduction (the year's car costs times the business share of
// the miles) and which of the two is the larger. It reads no fields and touches no window.

#include "amount/amount.h"

#include <QString>

namespace sheets {

class CarExpenseCalculation {
public:
    // The method that gives the larger deduction; None when they are equal or either is missing.
    enum class Method { None, Standard, Actual };

    struct Inputs {
        Amount businessMiles;
        Amount ratePerMile;
        Amount fuelAndInsurance;
        Amount maintenanceAndRepairs;
        Amount depreciation;
        Amount otherExpenses;
        Amount businessShare; // a fraction: 60% is 0.6
    };

    struct Result {
        QString standard; // money text; "" when a field it needs cannot be read
        QString actual;   // money text; "" likewise
        Method larger = Method::None;
    };

    static Result Compute(const Inputs& inputs);
};

} // namespace sheets
