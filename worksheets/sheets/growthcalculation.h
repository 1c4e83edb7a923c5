#pragma once
// The growth worksheet's arithmetic: the sustainable growth rate (net income over owner's equity),
// the sentence that states it and three years of sales projected at that rate, all as the texts the
// dialog shows. It reads and validates no fields and touches no window; the dialog does that.

#include "amount/amount.h"

#include <QString>
#include <array>

namespace sheets {

class GrowthCalculation {
public:
    static constexpr int kProjectedYears = 3;

    struct Result {
        QString rateText; // the rate as a percentage; "" when it cannot be computed
        QString sentence; // the sentence template with the rate in place of "%s"; "" without a rate
        std::array<QString, kProjectedYears> sales; // money texts, "" without a usable rate
    };

    // sentenceTemplate holds one "%s" where the rate's text goes. The projections grow the annual
    // sales by the rate as shown (12.345% shows as 12% and grows the sales by 12%), and keep the
    // annual sales' limits, so that a projection beyond them reads "OVERFLOW".
    static Result Compute(const Amount& netIncome, const Amount& ownersEquity, const Amount& annualSales,
                          const QString& sentenceTemplate);

    // The template with text in place of its first "%s"; the rest stays as it is.
    static QString FillSentence(const QString& sentenceTemplate, const QString& text);
};

} // namespace sheets
