/*
 * Describes the growth worksheet in constant tables and refills its results on every
 * recalculation. The tables tie each entry field to its profile key, limits, refusal messages and
 * help, and reach the base dialog as one description passed to its constructor. From then on the
 * base class supplies the three amounts, GrowthCalculation turns them into texts, and Recalculate
 * writes those to the controls.
 */
#include "sheets/growthworksheet.h"

#include "sheets/growthcalculation.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using dialogs::FieldDescription;
using dialogs::FieldLimit;
using G = GrowthWorksheet;

constexpr FieldLimit kNotTooBig{dialogs::kMaximumEntry, strings::ValueTooBig};

// In the order they are bound (and so read in the reverse order); each refuses a negative entry
// with a message of its own.
constexpr FieldDescription kFields[] = {
    {.controlId = G::kNetIncome,
     .profileKey = "NetIncome",
     .maximum = kNotTooBig,
     .minimum = FieldLimit{0.0, strings::GrowthIncomeNegative},
     .helpButtonId = G::kNetIncomeHelp,
     .helpStringId = strings::HelpNetIncome},
    {.controlId = G::kOwnersEquity,
     .profileKey = "OwnersEquity",
     .maximum = kNotTooBig,
     .minimum = FieldLimit{0.0, strings::GrowthEquityNegative},
     .helpButtonId = G::kOwnersEquityHelp,
     .helpStringId = strings::HelpOwnersEquity},
    {.controlId = G::kAnnualSales,
     .profileKey = "AnnualSales",
     .maximum = kNotTooBig,
     .minimum = FieldLimit{0.0, strings::GrowthSalesNegative},
     .helpButtonId = G::kAnnualSalesHelp,
     .helpStringId = strings::HelpAnnualSales},
};

constexpr dialogs::LabelFont kLabelFonts[] = {
    {G::kEquityNote, strings::FontSmall}, {G::kSalesNote, strings::FontSmall},
    {G::kIncomeNote, strings::FontSmall}, {G::kSentence, strings::FontSmall},
    {G::kTitle, strings::FontTitle},      {G::kHeading, strings::FontHeading},
};

constexpr int kRedLabels[] = {G::kRateLabel};

constexpr dialogs::WorksheetDescription kDescription{
    .templateId = resources::templates::Growth,
    .iconId = resources::icons::Growth,
    .fields = kFields,
    .labelFonts = kLabelFonts,
    .redLabels = kRedLabels,
};

// In the order of Result::sales, whose index picks the control; there must be one entry for each
// of the kProjectedYears.
constexpr int kSalesFields[] = {G::kSalesNextYear, G::kSalesYear2, G::kSalesYear3};

} // namespace

// The template is read here, once the base class has built the controls and before a result
// replaces it: afterwards the control holds a filled sentence without its "%s".
GrowthWorksheet::GrowthWorksheet(QWidget* parent)
    : WorksheetDialog(kDescription, parent)
    , sentenceTemplate_(ControlText(kSentence)) {}

GrowthWorksheet::~GrowthWorksheet() = default;

const dialogs::WorksheetDescription& GrowthWorksheet::Description() {
    return kDescription;
}

void GrowthWorksheet::Recalculate(int controlId) {
    // The base class goes first; what follows ignores which control changed and rewrites all the
    // results.
    WorksheetDialog::Recalculate(controlId);
    const GrowthCalculation::Result result =
        GrowthCalculation::Compute(NetIncome(), OwnersEquity(), AnnualSales(), sentenceTemplate_);
    // Empty texts are written as well, so that old figures vanish when the rate cannot be
    // computed.
    SetControlText(kRate, result.rateText);
    SetControlText(kSentence, result.sentence);
    for (std::size_t year = 0; year < result.sales.size(); ++year)
        SetControlText(kSalesFields[year], result.sales[year]);
}

} // namespace sheets
