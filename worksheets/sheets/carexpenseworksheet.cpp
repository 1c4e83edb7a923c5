/*
 * Defines the car expense dialog through constant tables and updates its two deductions and the
 * labels beside them. The combined description goes to the base dialog in the constructor and is
 * also available through Description(). On a recalculation the base class runs first, then
 * Fields() gathers the seven amounts, CarExpenseCalculation works out both deductions, and the
 * texts and the winning method go back to the controls. The result lives only for that one call.
 */
#include "sheets/carexpenseworksheet.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using dialogs::FieldDescription;
using dialogs::FieldLimit;
using W = CarExpenseWorksheet;
using Method = CarExpenseCalculation::Method;

// In the order they are bound (and so read in the reverse order, the business share first). The
// money fields keep the limits every amount starts with.
constexpr FieldDescription kFields[] = {
    {.controlId = W::kBusinessMiles,
     .profileKey = "AutoMileage",
     .kind = Amount::Kind::Number,
     .helpButtonId = W::kBusinessMilesHelp,
     .helpStringId = strings::HelpBusinessMiles},
    {.controlId = W::kRatePerMile,
     .profileKey = "MileageRate",
     .emptyValue = W::kDefaultMileageRate,
     .helpButtonId = W::kRatePerMileHelp,
     .helpStringId = strings::HelpMileageRate},
    {.controlId = W::kFuelAndInsurance,
     .profileKey = "FuelExpense",
     .helpButtonId = W::kFuelAndInsuranceHelp,
     .helpStringId = strings::HelpFuelExpense},
    {.controlId = W::kMaintenanceAndRepairs,
     .profileKey = "AutoRepairs",
     .helpButtonId = W::kMaintenanceAndRepairsHelp,
     .helpStringId = strings::HelpAutoRepairs},
    {.controlId = W::kDepreciation,
     .profileKey = "AutoDepreciation",
     .helpButtonId = W::kDepreciationHelp,
     .helpStringId = strings::HelpAutoDepreciation},
    {.controlId = W::kOtherExpenses,
     .profileKey = "MiscAutoExpense",
     .helpButtonId = W::kOtherExpensesHelp,
     .helpStringId = strings::HelpMiscAutoExpense},
    {.controlId = W::kBusinessShare,
     .profileKey = "BusinessAutoPercent",
     .kind = Amount::Kind::Percent,
     .maximum = FieldLimit{W::kMaximumShare, strings::BusinessShareOutOfRange},
     .minimum = FieldLimit{W::kMinimumShare, strings::BusinessShareOutOfRange},
     .helpButtonId = W::kBusinessShareHelp,
     .helpStringId = strings::HelpBusinessAutoPercent},
};

constexpr dialogs::LabelFont kLabelFonts[] = {
    {W::kTitle, strings::FontTitle},
    {W::kStandardHeading, strings::FontHeading},
    {W::kActualHeading, strings::FontHeading},
    {W::kResultsHeading, strings::FontHeading},
};

// Both labels are red, yet at most one is seen at a time, since each is tied to a different Method
// value below.
constexpr int kRedLabels[] = {W::kUseStandardMethod, W::kUseActualMethod};

// "Use this method." shows beside the larger deduction only.
constexpr dialogs::ShownWhile kShownWhile[] = {
    dialogs::Shown(W::kUseStandardMethod, Method::Standard),
    dialogs::Shown(W::kUseActualMethod, Method::Actual),
};

constexpr dialogs::WorksheetDescription kDescription{
    .templateId = resources::templates::CarExpense,
    .iconId = resources::icons::CarExpense,
    .fields = kFields,
    .labelFonts = kLabelFonts,
    .redLabels = kRedLabels,
    .shownWhile = kShownWhile,
};

} // namespace

CarExpenseWorksheet::CarExpenseWorksheet(QWidget* parent)
    : WorksheetDialog(kDescription, parent) {}

CarExpenseWorksheet::~CarExpenseWorksheet() = default;

// Refers to a constant with static storage, so callers may keep the reference and need no dialog
// to get it.
const dialogs::WorksheetDescription& CarExpenseWorksheet::Description() {
    return kDescription;
}

// The values are matched to the members of Inputs by position. All seven are amounts, so a swapped
// pair would still compile and quietly change a deduction; keep this order in step with the
// struct. Inputs holds its amounts by value, so the result does not follow later changes to the
// fields.
CarExpenseCalculation::Inputs CarExpenseWorksheet::Fields() const {
    return {FieldAmount(kBusinessMiles),         FieldAmount(kRatePerMile),  FieldAmount(kFuelAndInsurance),
            FieldAmount(kMaintenanceAndRepairs), FieldAmount(kDepreciation), FieldAmount(kOtherExpenses),
            FieldAmount(kBusinessShare)};
}

void CarExpenseWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const CarExpenseCalculation::Result result = CarExpenseCalculation::Compute(Fields());
    // Both texts are written on each pass; an empty one, from an entry that cannot be read, clears
    // the deduction shown before.
    SetControlText(kStandardDeduction, result.standard);
    SetControlText(kActualDeduction, result.actual);
    // Method::None appears in no kShownWhile entry, so equal deductions, or one that cannot be
    // worked out, hide both labels.
    ShowWhile(result.larger);
}

} // namespace sheets
