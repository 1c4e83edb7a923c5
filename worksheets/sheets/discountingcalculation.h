#pragma once
// The discounting worksheet's arithmetic: by how much sales must grow to keep the total margin
// when a price is cut, as the percent text the dialog shows, and whether a cost exceeds its
// price. It reads and validates no fields and touches no window; the dialog does that.

#include "amount/amount.h"

#include <QString>

namespace sheets {

class DiscountingCalculation {
public:
    struct Result {
        QString increaseText;          // the required sales increase as a percentage; "" without one
        bool costsExceedPrice = false; // a cost above its price, now or after the discount
    };

    // (current price - current cost) / (discounted price - discounted cost) - 1. A cost strictly
    // above its price gives no increase and the message; equal margins of 0 divide by zero and
    // give no increase without one.
    static Result Compute(const Amount& currentPrice, const Amount& currentCost,
                          const Amount& discountedPrice, const Amount& discountedCost);

    // Whether leaving the current cost carries it over into the discounted cost: only while that
    // is exactly 0 (and read).
    static bool TakesCurrentCost(const Amount& discountedCost) { return discountedCost == 0.0; }
};

} // namespace sheets
