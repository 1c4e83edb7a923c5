/*
 * Turns two margins into the sales growth that makes up for a price cut, using nothing but its
 * arguments.
 */
#include "sheets/discountingcalculation.h"

namespace sheets {

DiscountingCalculation::Result DiscountingCalculation::Compute(const Amount& currentPrice,
                                                               const Amount& currentCost,
                                                               const Amount& discountedPrice,
                                                               const Amount& discountedCost) {
    Result result;
    // Margin over margin carries no money factor, so the increase shows as a percentage.
    Amount increase = (currentPrice - currentCost) / (discountedPrice - discountedCost);
    // (100 - 60) / (80 - 60) = 2 means twice the sales, an increase of 1 or 100%.
    increase -= 1.0;
    if (currentPrice < currentCost || discountedPrice < discountedCost) {
        result.costsExceedPrice = true;
        // Without this state, a price of 50 and cost of 60 against 80 and 60 would show -150%.
        increase.SetState(Amount::State::OutOfRange);
    }
    increase.Format(result.increaseText, Amount::kDisplayBufferSize);
    return result;
}

} // namespace sheets
