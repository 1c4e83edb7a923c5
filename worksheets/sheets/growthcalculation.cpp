/*
 * Compute divides net income by equity and formats the quotient as a percentage, then compounds
 * annual sales with that displayed figure, not the exact one.
 */
#include "sheets/growthcalculation.h"

namespace sheets {

QString GrowthCalculation::FillSentence(const QString& sentenceTemplate, const QString& text) {
    QString sentence = sentenceTemplate;
    const qsizetype placeholder = sentence.indexOf(QStringLiteral("%s"));
    if (placeholder >= 0)
        sentence.replace(placeholder, 2, text);
    return sentence;
}

GrowthCalculation::Result GrowthCalculation::Compute(const Amount& netIncome, const Amount& ownersEquity,
                                                     const Amount& annualSales,
                                                     const QString& sentenceTemplate) {
    Result result;
    // No separate check for zero equity: the quotient then formats as an empty text, which leaves
    // the sentence empty too.
    Amount rate = netIncome / ownersEquity;
    rate.SetKind(Amount::Kind::Percent);
    rate.Format(result.rateText, Amount::kDisplayBufferSize);
    if (!result.rateText.isEmpty()) {
        result.sentence = FillSentence(sentenceTemplate, result.rateText);
        // From here on the rate is the one the user sees, with its two significant digits.
        rate.SetText(result.rateText);
    }
    Amount sales = annualSales;
    for (QString& text : result.sales) {
        // Each pass builds on the previous year: at 12%, 100,000 gives 112,000, then 125,440, then
        // 140,492.80.
        sales *= rate + 1.0;
        sales.Format(text, Amount::kDisplayBufferSize);
    }
    return result;
}

} // namespace sheets
