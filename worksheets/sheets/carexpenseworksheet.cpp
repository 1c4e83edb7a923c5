#include "carexpenseworksheet.h"

#include "appframe/controlsupport.h"
#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace notify = appframe::notify;
namespace strings = resources::strings;
using Inputs = CarExpenseCalculation::Inputs;
using W = CarExpenseWorksheet;

// The entry fields in the order they are bound (and so read in the reverse order), each with its
// profile key, its kind, the value an empty field stands for, and its "?" button and help text.
struct Field {
    Amount Inputs::*amount;
    int controlId;
    const char* profileKey;
    Amount::Kind kind;
    double emptyValue;
    int helpButton;
    int helpText;
};

constexpr Field EntryFields[] = {
    {&Inputs::businessMiles, W::kBusinessMiles, "AutoMileage", Amount::Kind::Number, 0.0,
     W::kBusinessMilesHelp, strings::HelpBusinessMiles},
    {&Inputs::ratePerMile, W::kRatePerMile, "MileageRate", Amount::Kind::Currency, W::kDefaultMileageRate,
     W::kRatePerMileHelp, strings::HelpMileageRate},
    {&Inputs::fuelAndInsurance, W::kFuelAndInsurance, "FuelExpense", Amount::Kind::Currency, 0.0,
     W::kFuelAndInsuranceHelp, strings::HelpFuelExpense},
    {&Inputs::maintenanceAndRepairs, W::kMaintenanceAndRepairs, "AutoRepairs", Amount::Kind::Currency, 0.0,
     W::kMaintenanceAndRepairsHelp, strings::HelpAutoRepairs},
    {&Inputs::depreciation, W::kDepreciation, "AutoDepreciation", Amount::Kind::Currency, 0.0,
     W::kDepreciationHelp, strings::HelpAutoDepreciation},
    {&Inputs::otherExpenses, W::kOtherExpenses, "MiscAutoExpense", Amount::Kind::Currency, 0.0,
     W::kOtherExpensesHelp, strings::HelpMiscAutoExpense},
    {&Inputs::businessShare, W::kBusinessShare, "BusinessAutoPercent", Amount::Kind::Percent, 0.0,
     W::kBusinessShareHelp, strings::HelpBusinessAutoPercent},
};

// Labels that take a font other than font 5, and which one.
struct LabelFont {
    int controlId;
    int fontId;
};

constexpr LabelFont LabelFonts[] = {
    {W::kTitle, strings::FontTitle},
    {W::kStandardHeading, strings::FontHeading},
    {W::kActualHeading, strings::FontHeading},
    {W::kResultsHeading, strings::FontHeading},
};

} // namespace

CarExpenseWorksheet::CarExpenseWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::CarExpense, parent) {
    for (const Field& field : EntryFields) {
        AddMessageEntry(field.controlId, notify::SetFocus, [this] { OnFieldSetFocus(); });
        AddMessageEntry(field.controlId, notify::KillFocus, [this] { OnFieldKillFocus(); });
        AddMessageEntry(field.helpButton, notify::Clicked, [this, text = field.helpText] { ShowHelp(text); });
    }
    for (const Field& field : EntryFields)
        BindField(fields.*field.amount, field.kind, field.controlId, QLatin1String(field.profileKey),
                  field.emptyValue);
    fields.businessShare.SetMaximum(kMaximumShare, strings::BusinessShareOutOfRange);
    fields.businessShare.SetMinimum(kMinimumShare, strings::BusinessShareOutOfRange);
    iconId = resources::icons::CarExpense;
    AddRedLabel(kUseStandardMethod);
    AddRedLabel(kUseActualMethod);
}

CarExpenseWorksheet::~CarExpenseWorksheet() = default;

bool CarExpenseWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    for (const LabelFont& label : LabelFonts)
        if (QWidget* control = RequireControl(label.controlId))
            SendFont(control, *Font(label.fontId));
    Recalculate(0);
    return true;
}

void CarExpenseWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const CarExpenseCalculation::Result result = CarExpenseCalculation::Compute(fields);
    SetControlText(kStandardDeduction, result.standard);
    SetControlText(kActualDeduction, result.actual);
    ShowLargerMethod(result.larger);
}

void CarExpenseWorksheet::ShowLargerMethod(CarExpenseCalculation::Method larger) {
    using Method = CarExpenseCalculation::Method;
    if (larger == Method::Standard)
        ShowControl(kUseStandardMethod);
    else
        HideControl(kUseStandardMethod);
    if (larger == Method::Actual)
        ShowControl(kUseActualMethod);
    else
        HideControl(kUseActualMethod);
}

} // namespace sheets
