/*
 * Describes the four money fields of a dialog in constant tables and turns their amounts into a
 * sales increase and a cost message. The constructor hands the description to WorksheetDialog, and
 * Description gives out the same constant, so a field can also be examined without a dialog. On a
 * recalculation the base class reads the fields first, then the current cost may be carried over,
 * and last DiscountingCalculation computes the two results that are written to the labels.
 */
#include "sheets/discountingworksheet.h"

#include "sheets/discountingcalculation.h"
#include "sheets/unitkeys.h"

#include "appframe/stringtable.h"
#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using dialogs::FieldDescription;
using dialogs::FieldLimit;
using D = DiscountingWorksheet;

constexpr FieldLimit kNotTooBig{dialogs::kMaximumEntry, strings::ValueTooBig};
// The limit itself is allowed, so a field left empty, which counts as 0, is accepted.
constexpr FieldLimit kNotNegative{0.0, strings::ValueTooSmall};

// In the order they are bound (and so read in the reverse order, the discounted cost first).
constexpr FieldDescription kFields[] = {
    {.controlId = D::kCurrentPrice,
     .profileKey = keys::kCurrentSalesPricePerUnit,
     .maximum = kNotTooBig,
     .minimum = kNotNegative,
     .helpButtonId = D::kCurrentPriceHelp,
     .helpStringId = strings::HelpCurrentPrice},
    {.controlId = D::kCurrentCost,
     .profileKey = keys::kCurrentCostPerUnit,
     .maximum = kNotTooBig,
     .minimum = kNotNegative,
     .helpButtonId = D::kCurrentCostHelp,
     .helpStringId = strings::HelpCurrentCost},
    {.controlId = D::kDiscountedPrice,
     .profileKey = "DiscountedSalesPricePerUnit",
     .maximum = kNotTooBig,
     .minimum = kNotNegative,
     .helpButtonId = D::kDiscountedPriceHelp,
     .helpStringId = strings::HelpDiscountedPrice},
    {.controlId = D::kDiscountedCost,
     .profileKey = "DiscountedCostPerUnit",
     .maximum = kNotTooBig,
     .minimum = kNotNegative,
     .helpButtonId = D::kDiscountedCostHelp,
     .helpStringId = strings::HelpDiscountedCost},
};

constexpr dialogs::LabelFont kLabelFonts[] = {
    {D::kTitle, strings::FontTitle},
    {D::kHeading, strings::FontHeading},
};

constexpr int kRedLabels[] = {D::kIncreaseLabel};

constexpr dialogs::WorksheetDescription kDescription{
    .templateId = resources::templates::Discounting,
    .iconId = resources::icons::Discounting,
    .fields = kFields,
    .labelFonts = kLabelFonts,
    .redLabels = kRedLabels,
};

} // namespace

DiscountingWorksheet::DiscountingWorksheet(QWidget* parent)
    : WorksheetDialog(kDescription, parent) {}

DiscountingWorksheet::~DiscountingWorksheet() = default;

const dialogs::WorksheetDescription& DiscountingWorksheet::Description() {
    return kDescription;
}

void DiscountingWorksheet::Recalculate(int controlId) {
    // This must run first: it reads the fields, and both FieldWasRead and the amounts used below
    // reflect that pass.
    WorksheetDialog::Recalculate(controlId);
    // Only leaving the current cost carries it over, never the start of the dialog, and only a
    // cost that this pass read: a refused one, or one left unread, is not what the field shows.
    Amount& discountedCost = FieldAmount(kDiscountedCost);
    if (controlId == kCurrentCost && FieldWasRead(kCurrentCost) &&
        DiscountingCalculation::TakesCurrentCost(discountedCost)) {
        // The reference leads into the dialog's own amounts, so Compute below already sees the new
        // cost. The text has to follow, because a later pass reads the field from it.
        discountedCost = CurrentCost();
        SetControlText(kDiscountedCost, discountedCost.Text());
    }
    const DiscountingCalculation::Result result =
        DiscountingCalculation::Compute(CurrentPrice(), CurrentCost(), DiscountedPrice(), discountedCost);
    // Both labels are written on every pass, with empty text too, so that an old message or
    // percentage does not stay beside new entries.
    SetControlText(kMessage,
                   result.costsExceedPrice ? appframe::LoadString(strings::CostsExceedPrice) : QString());
    SetControlText(kIncrease, result.increaseText);
}

} // namespace sheets
