/*
 * Turns four amounts into the break-even unit count and the statement's texts. A margin that
 * allows no count causes no early return: its state passes through the division and each product,
 * which then format as empty text, while the fixed costs are formatted directly and still show.
 */
#include "sheets/breakevencalculation.h"

namespace sheets {

BreakEvenCalculation::Result BreakEvenCalculation::Compute(const Amount& price, const Amount& unitCost,
                                                           const Amount& otherVariableCosts,
                                                           const Amount& fixedCosts) {
    Result result;
    Amount unitMargin = price - (unitCost + otherVariableCosts);
    if (unitMargin < 0.0) {
        result.costsExceedPrice = true;
        // Without this mark a price of 30 against costs of 40 would turn fixed costs of 1000 into
        // -100 units.
        unitMargin.SetState(Amount::State::OutOfRange);
    }
    // Money over money: a plain count, shown as a number.
    Amount units = fixedCosts / unitMargin;
    units.SetKind(Amount::Kind::Number);
    // Rounding has to come before the products: 10,000 / 15 is 666.67, and 667 units at 50 give
    // sales of 33,350.
    units.RoundUpToWhole();
    // The products carry the money factor of their price or cost, and so show as money.
    const Amount sales = units * price;
    const Amount costOfGoodsSold = units * unitCost;
    const Amount grossMargin = sales - costOfGoodsSold;
    const Amount otherVariableCost = units * otherVariableCosts;
    const Amount netProfit = (grossMargin - otherVariableCost) - fixedCosts;
    units.Format(result.units, Amount::kDisplayBufferSize);
    sales.Format(result.sales, Amount::kDisplayBufferSize);
    costOfGoodsSold.Format(result.costOfGoodsSold, Amount::kDisplayBufferSize);
    grossMargin.Format(result.grossMargin, Amount::kDisplayBufferSize);
    otherVariableCost.Format(result.otherVariableCost, Amount::kDisplayBufferSize);
    fixedCosts.Format(result.fixedCosts, Amount::kDisplayBufferSize);
    netProfit.Format(result.netProfit, Amount::kDisplayBufferSize);
    return result;
}

} // namespace sheets
