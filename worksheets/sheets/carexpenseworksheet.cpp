/*
 * Connects the controls of a dialog template to the car expense arithmetic. The constructor binds
 * seven entry fields to Amount members and registers their limits, help buttons and fonts. From
 * then on everything goes through Recalculate: the base class has its turn first, Fields() hands
 * the members to CarExpenseCalculation::Compute, and the two deductions and the marker labels are
 * written back. OnInitDialog takes the same path once, so saved or empty fields already have
 * results when the dialog opens.
 */
#include "sheets/carexpenseworksheet.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using W = CarExpenseWorksheet;

constexpr W::LabelFont LabelFonts[] = {
    {W::kTitle, strings::FontTitle},
    {W::kStandardHeading, strings::FontHeading},
    {W::kActualHeading, strings::FontHeading},
    {W::kResultsHeading, strings::FontHeading},
};

constexpr W::HelpButton HelpButtons[] = {
    {W::kRatePerMileHelp, strings::HelpMileageRate},
    {W::kDepreciationHelp, strings::HelpAutoDepreciation},
    {W::kBusinessMilesHelp, strings::HelpBusinessMiles},
    {W::kMaintenanceAndRepairsHelp, strings::HelpAutoRepairs},
    {W::kFuelAndInsuranceHelp, strings::HelpFuelExpense},
    {W::kOtherExpensesHelp, strings::HelpMiscAutoExpense},
    {W::kBusinessShareHelp, strings::HelpBusinessAutoPercent},
};

} // namespace

CarExpenseWorksheet::CarExpenseWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::CarExpense, parent) {
    // The entry fields in the order they are bound (and so read in the reverse order, the business
    // share first), with their profile keys, kinds and the value an empty field stands for.
    static constexpr EntryField<CarExpenseWorksheet> fields[] = {
        {&W::businessMiles, kBusinessMiles, "AutoMileage", Amount::Kind::Number},
        {&W::ratePerMile, kRatePerMile, "MileageRate", Amount::Kind::Currency, kDefaultMileageRate},
        {&W::fuelAndInsurance, kFuelAndInsurance, "FuelExpense"},
        {&W::maintenanceAndRepairs, kMaintenanceAndRepairs, "AutoRepairs"},
        {&W::depreciation, kDepreciation, "AutoDepreciation"},
        {&W::otherExpenses, kOtherExpenses, "MiscAutoExpense"},
        {&W::businessShare, kBusinessShare, "BusinessAutoPercent", Amount::Kind::Percent},
    };
    BindEntryFields<CarExpenseWorksheet>(fields);
    // Limits are given in percent as typed although the member holds a fraction: 100 is accepted
    // and counts as 1.0, 100.5 is refused. Both bounds share one message.
    businessShare.SetMaximum(kMaximumShare, strings::BusinessShareOutOfRange);
    businessShare.SetMinimum(kMinimumShare, strings::BusinessShareOutOfRange);
    AddHelpButtons(HelpButtons);
    AddLabelFonts(LabelFonts);
    iconId = resources::icons::CarExpense;
    AddRedLabel(kUseStandardMethod);
    AddRedLabel(kUseActualMethod);
}

CarExpenseWorksheet::~CarExpenseWorksheet() = default;

CarExpenseCalculation::Inputs CarExpenseWorksheet::Fields() const {
    // Matched by position, and the values are all Amounts, so two of them swapped would still
    // compile and give wrong deductions.
    return {businessMiles, ratePerMile,   fuelAndInsurance, maintenanceAndRepairs,
            depreciation,  otherExpenses, businessShare};
}

bool CarExpenseWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    // 0 stands for no field having been left; the call only fills in the results.
    Recalculate(0);
    return true;
}

void CarExpenseWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const CarExpenseCalculation::Result result = CarExpenseCalculation::Compute(Fields());
    SetControlText(kStandardDeduction, result.standard);
    SetControlText(kActualDeduction, result.actual);
    ShowLargerMethod(result.larger);
}

void CarExpenseWorksheet::ShowLargerMethod(CarExpenseCalculation::Method larger) {
    using Method = CarExpenseCalculation::Method;
    // Two separate tests, because equal deductions such as $3000.00 and $3000.00 select neither
    // method and both labels must then be hidden.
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
