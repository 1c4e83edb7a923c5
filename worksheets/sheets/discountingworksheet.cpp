#include "sheets/discountingworksheet.h"

#include "sheets/discountingcalculation.h"
#include "sheets/unitkeys.h"

#include "appframe/stringtable.h"
#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using D = DiscountingWorksheet;

constexpr D::LabelFont LabelFonts[] = {
    {D::kTitle, strings::FontTitle},
    {D::kHeading, strings::FontHeading},
};

constexpr D::HelpButton HelpButtons[] = {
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
    static constexpr EntryField<DiscountingWorksheet> fields[] = {
        {&DiscountingWorksheet::currentPrice, kCurrentPrice, keys::kCurrentSalesPricePerUnit},
        {&DiscountingWorksheet::currentCost, kCurrentCost, keys::kCurrentCostPerUnit},
        {&DiscountingWorksheet::discountedPrice, kDiscountedPrice, "DiscountedSalesPricePerUnit"},
        {&DiscountingWorksheet::discountedCost, kDiscountedCost, "DiscountedCostPerUnit"},
    };
    BindEntryFields<DiscountingWorksheet>(fields);
    for (const auto& field : fields) {
        (this->*field.amount).SetMaximum(kMaximum, strings::ValueTooBig);
        (this->*field.amount).SetMinimum(0.0, strings::ValueTooSmall);
    }
    AddHelpButtons(HelpButtons);
    AddLabelFonts(LabelFonts);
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
    // Only leaving the current cost carries it over, never the start of the dialog, and only a
    // cost that this pass read: a refused one, or one left unread, is not what the field shows.
    if (controlId == kCurrentCost && FieldWasRead(kCurrentCost) &&
        DiscountingCalculation::TakesCurrentCost(discountedCost)) {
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
