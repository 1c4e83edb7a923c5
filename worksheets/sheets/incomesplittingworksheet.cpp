/*
 * Describes the income splitting dialog as constant data and refreshes its results. The
 * constructor hands the description to WorksheetDialog, and Description() gives out the same
 * object, so a test can bind a field just as the dialog does. On a recalculation the base class
 * goes first, then both rates pass through IncomeSplittingCalculation::Compute and its four texts
 * go to the result controls.
 */
#include "sheets/incomesplittingworksheet.h"

#include "sheets/incomesplittingcalculation.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using dialogs::FieldDescription;
using dialogs::FieldLimit;
using W = IncomeSplittingWorksheet;

// Both rates share these bounds and one message. The bounds are in percent, not fractions: 99 is
// accepted and 99.5 refused.
constexpr FieldLimit kRateAtMost{W::kMaximumRate, strings::TaxRateOutOfRange};
constexpr FieldLimit kRateAtLeast{W::kMinimumRate, strings::TaxRateOutOfRange};

// In the order they are bound (and so read in the reverse order, the child's first).
constexpr FieldDescription kFields[] = {
    {.controlId = W::kYourTaxRate,
     .profileKey = "YourTaxRate",
     .kind = Amount::Kind::Percent,
     .maximum = kRateAtMost,
     .minimum = kRateAtLeast,
     .helpButtonId = W::kYourTaxRateHelp,
     .helpStringId = strings::HelpYourTaxRate},
    {.controlId = W::kChildsTaxRate,
     .profileKey = "ChildsTaxRate",
     .kind = Amount::Kind::Percent,
     .maximum = kRateAtMost,
     .minimum = kRateAtLeast,
     .helpButtonId = W::kChildsTaxRateHelp,
     .helpStringId = strings::HelpChildsTaxRate},
};

constexpr dialogs::LabelFont kLabelFonts[] = {
    {W::kTitle, strings::FontTitle},
    {W::kBonusHeading, strings::FontHeading},
    {W::kPayrollTaxNote, strings::FontSmall},
};

constexpr int kRedLabels[] = {W::kSavingsLabel, W::kTotalLabel};

constexpr dialogs::WorksheetDescription kDescription{
    .templateId = resources::templates::IncomeSplitting,
    .iconId = resources::icons::IncomeSplitting,
    .fields = kFields,
    .labelFonts = kLabelFonts,
    .redLabels = kRedLabels,
};

} // namespace

IncomeSplittingWorksheet::IncomeSplittingWorksheet(QWidget* parent)
    : WorksheetDialog(kDescription, parent) {}

IncomeSplittingWorksheet::~IncomeSplittingWorksheet() = default;

const dialogs::WorksheetDescription& IncomeSplittingWorksheet::Description() {
    return kDescription;
}

void IncomeSplittingWorksheet::Recalculate(int controlId) {
    // This must come first: the rates read below are the base class's field amounts, which would
    // otherwise be those of the previous pass.
    WorksheetDialog::Recalculate(controlId);
    const IncomeSplittingCalculation::Result result =
        IncomeSplittingCalculation::Compute(YourTaxRate(), ChildsTaxRate());
    SetControlText(kRateDifference, result.rateDifference);
    SetControlText(kSavings, result.savings);
    SetControlText(kPayrollTaxBenefit, result.payrollTaxBenefit);
    SetControlText(kTotal, result.total);
}

} // namespace sheets
