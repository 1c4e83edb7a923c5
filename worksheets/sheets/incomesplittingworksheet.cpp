/*
 * Connects two percentage fields to the income splitting arithmetic and shows its four results.
 * The constructor binds each rate to its control and profile key and sets its limits, labels,
 * fonts and help buttons. After that, each Recalculate lets the base class do its part, then
 * passes both rates to Compute and writes the texts it returns into the controls. OnInitDialog
 * runs the same path once, so the results are filled in from the start.
 */
#include "sheets/incomesplittingworksheet.h"

#include "sheets/incomesplittingcalculation.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using W = IncomeSplittingWorksheet;

constexpr W::LabelFont LabelFonts[] = {
    {W::kTitle, strings::FontTitle},
    {W::kBonusHeading, strings::FontHeading},
    {W::kPayrollTaxNote, strings::FontSmall},
};

constexpr W::HelpButton HelpButtons[] = {
    {W::kChildsTaxRateHelp, strings::HelpChildsTaxRate},
    {W::kYourTaxRateHelp, strings::HelpYourTaxRate},
};

} // namespace

IncomeSplittingWorksheet::IncomeSplittingWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::IncomeSplitting, parent) {
    // The two rates in the order they are bound (and so read in the reverse order, the child's
    // first), with their profile keys.
    static constexpr EntryField<IncomeSplittingWorksheet> fields[] = {
        {&W::yourTaxRate, kYourTaxRate, "YourTaxRate", Amount::Kind::Percent},
        {&W::childsTaxRate, kChildsTaxRate, "ChildsTaxRate", Amount::Kind::Percent},
    };
    BindEntryFields<IncomeSplittingWorksheet>(fields);
    AddRedLabel(kSavingsLabel);
    AddRedLabel(kTotalLabel);
    // The same table drives binding and limits, so a rate added to it gets both. Either limit
    // gives the same message.
    for (const auto& field : fields) {
        (this->*field.amount).SetMaximum(kMaximumRate, strings::TaxRateOutOfRange);
        (this->*field.amount).SetMinimum(kMinimumRate, strings::TaxRateOutOfRange);
    }
    AddHelpButtons(HelpButtons);
    AddLabelFonts(LabelFonts);
    iconId = resources::icons::IncomeSplitting;
}

IncomeSplittingWorksheet::~IncomeSplittingWorksheet() = default;

bool IncomeSplittingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    // The base class has set up the dialog by now; 0 stands for no particular control.
    Recalculate(0);
    return true;
}

void IncomeSplittingWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const IncomeSplittingCalculation::Result result =
        IncomeSplittingCalculation::Compute(yourTaxRate, childsTaxRate);
    // All four are written on every pass. When a rate cannot be read, the empty texts clear
    // results left from the previous rates.
    SetControlText(kRateDifference, result.rateDifference);
    SetControlText(kSavings, result.savings);
    SetControlText(kPayrollTaxBenefit, result.payrollTaxBenefit);
    SetControlText(kTotal, result.total);
}

} // namespace sheets
