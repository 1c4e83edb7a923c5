#include "incomesplittingworksheet.h"

#include "incomesplittingcalculation.h"

#include "appframe/controlsupport.h"
#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace notify = appframe::notify;
namespace strings = resources::strings;
using W = IncomeSplittingWorksheet;

// Labels that take a font other than font 5, and which one.
struct LabelFont {
    int controlId;
    int fontId;
};

constexpr LabelFont LabelFonts[] = {
    {W::kTitle, strings::FontTitle},
    {W::kBonusHeading, strings::FontHeading},
    {W::kPayrollTaxNote, strings::FontSmall},
};

} // namespace

IncomeSplittingWorksheet::IncomeSplittingWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::IncomeSplitting, parent) {
    // The two rates in the order they are bound (and so read in the reverse order, the child's
    // first), each with its profile key, its "?" button and its help text.
    static constexpr struct {
        Amount IncomeSplittingWorksheet::*amount;
        int controlId;
        const char* profileKey;
        int helpButton;
        int helpText;
    } fields[] = {
        {&W::yourTaxRate, kYourTaxRate, "YourTaxRate", kYourTaxRateHelp, strings::HelpYourTaxRate},
        {&W::childsTaxRate, kChildsTaxRate, "ChildsTaxRate", kChildsTaxRateHelp, strings::HelpChildsTaxRate},
    };
    for (const auto& field : fields) {
        AddMessageEntry(field.controlId, notify::SetFocus, [this] { OnFieldSetFocus(); });
        AddMessageEntry(field.controlId, notify::KillFocus, [this] { OnFieldKillFocus(); });
        AddMessageEntry(field.helpButton, notify::Clicked, [this, text = field.helpText] { ShowHelp(text); });
    }
    for (const auto& field : fields)
        BindField(this->*field.amount, Amount::Kind::Percent, field.controlId,
                  QLatin1String(field.profileKey), 0.0);
    AddRedLabel(kSavingsLabel);
    AddRedLabel(kTotalLabel);
    for (const auto& field : fields) {
        (this->*field.amount).SetMaximum(kMaximumRate, strings::TaxRateOutOfRange);
        (this->*field.amount).SetMinimum(kMinimumRate, strings::TaxRateOutOfRange);
    }
    iconId = resources::icons::IncomeSplitting;
}

IncomeSplittingWorksheet::~IncomeSplittingWorksheet() = default;

bool IncomeSplittingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    for (const LabelFont& label : LabelFonts)
        if (QWidget* control = RequireControl(label.controlId))
            SendFont(control, *Font(label.fontId));
    Recalculate(0);
    return true;
}

void IncomeSplittingWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const IncomeSplittingCalculation::Result result =
        IncomeSplittingCalculation::Compute(yourTaxRate, childsTaxRate);
    SetControlText(kRateDifference, result.rateDifference);
    SetControlText(kSavings, result.savings);
    SetControlText(kPayrollTaxBenefit, result.payrollTaxBenefit);
    SetControlText(kTotal, result.total);
}

} // namespace sheets
