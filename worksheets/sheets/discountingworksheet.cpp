#include "discountingworksheet.h"

#include "discountingcalculation.h"
#include "unitkeys.h"

#include "appframe/stringtable.h"
#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using D = DiscountingWorksheet;

constexpr struct {
    int controlId;
    int fontId;
} LabelFonts[] = {
    {D::kTitle, strings::FontTitle},
    {D::kHeading, strings::FontHeading},
};

constexpr struct {
    int buttonId;
    int stringId;
} HelpButtons[] = {
    {D::kCurrentCostHelp, strings::HelpCurrentCost},
    {D::kCurrentPriceHelp, strings::HelpCurrentPrice},
    {D::kDiscountedCostHelp, strings::HelpDiscountedCost},
    {D::kDiscountedPriceHelp, strings::HelpDiscountedPrice},
};

} // namespace

DiscountingWorksheet::DiscountingWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::Discounting, parent) {
    // The entry fields in the order they are bound (and so read in the reverse order, the
    // discounted cost first) with their profile keys.
    static constexpr struct {
        Amount DiscountingWorksheet::*amount;
        int controlId;
        const char* profileKey;
    } fields[] = {
        {&DiscountingWorksheet::currentPrice, kCurrentPrice, keys::kCurrentSalesPricePerUnit},
        {&DiscountingWorksheet::currentCost, kCurrentCost, keys::kCurrentCostPerUnit},
        {&DiscountingWorksheet::discountedPrice, kDiscountedPrice, "DiscountedSalesPricePerUnit"},
        {&DiscountingWorksheet::discountedCost, kDiscountedCost, "DiscountedCostPerUnit"},
    };
    for (const auto& field : fields) {
        AddEntryField(field.controlId);
        BindField(this->*field.amount, Amount::Kind::Currency, field.controlId,
                  QLatin1String(field.profileKey), 0.0);
    }
    for (const auto& field : fields) {
        (this->*field.amount).SetMaximum(kMaximum, strings::ValueTooBig);
        (this->*field.amount).SetMinimum(0.0, strings::ValueTooSmall);
    }
    for (const auto& help : HelpButtons)
        AddHelpButton(help.buttonId, help.stringId);
    for (const auto& label : LabelFonts)
        AddLabelFont(label.controlId, label.fontId);
    iconId = resources::icons::Discounting;
    AddRedLabel(kIncreaseLabel);
}

DiscountingWorksheet::~DiscountingWorksheet() = default;

bool DiscountingWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    Recalculate(0);
    return true;
}

void DiscountingWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    // Only leaving the current cost carries it over, never the start of the dialog.
    if (controlId == kCurrentCost && DiscountingCalculation::TakesCurrentCost(discountedCost)) {
        discountedCost = currentCost;
        SetControlText(kDiscountedCost, discountedCost.Text());
    }
    const DiscountingCalculation::Result result =
        DiscountingCalculation::Compute(currentPrice, currentCost, discountedPrice, discountedCost);
    SetControlText(kMessage,
                   result.costsExceedPrice ? appframe::LoadString(strings::CostsExceedPrice) : QString());
    SetControlText(kIncrease, result.increaseText);
}

} // namespace sheets
