#pragma once
// The break-even worksheet's arithmetic: the units that must be sold to cover the fixed costs,
// rounded up to whole units, and the profit-and-loss statement at that number, as the texts the
// dialog shows. It reads and validates no fields and touches no window; the dialog does that.

#include "amount/amount.h"

#include <QString>

namespace sheets {

class BreakEvenCalculation {
public:
    struct Result {
        bool costsExceedPrice = false; // the unit costs above the price: the message shows
        QString units;                 // a whole number; "" without a positive margin
        QString sales;                 // units x price
        QString costOfGoodsSold;       // units x unit cost
        QString grossMargin;           // sales - cost of goods sold
        QString otherVariableCost;     // units x other variable costs
        QString fixedCosts;            // the fixed costs as entered, whatever the margin
        QString netProfit;             // gross margin - other variable cost - fixed costs
    };

    // Units are fixed costs / (price - unit cost - other variable costs), rounded up to a whole
    // number (a billionth above one stays that one). A margin below 0 shows the message and, like
    // a margin of 0, leaves every result but the fixed costs empty.
    static Result Compute(const Amount& price, const Amount& unitCost, const Amount& otherVariableCosts,
                          const Amount& fixedCosts);
};

} // namespace sheets
