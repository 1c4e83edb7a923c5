#include "breakevenworksheet.h"

#include "breakevencalculation.h"
#include "unitkeys.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using B = BreakEvenWorksheet;

constexpr struct {
    int controlId;
    int fontId;
} LabelFonts[] = {
    {B::kTitle, strings::FontTitle},
    {B::kStatementHeading, strings::FontHeading},
};

constexpr struct {
    int buttonId;
    int stringId;
} HelpButtons[] = {
    {B::kFixedCostsHelp, strings::HelpFixedCosts},
    {B::kUnitCostHelp, strings::HelpUnitCost},
    {B::kPriceHelp, strings::HelpUnitPrice},
    {B::kOtherVariableCostsHelp, strings::HelpVariableCosts},
};

} // namespace

BreakEvenWorksheet::BreakEvenWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::BreakEven, parent) {
    // The entry fields in the order they are bound (and so read in the reverse order, the fixed
    // costs first) with their profile keys. They keep the limits every amount starts with, so
    // negative entries are accepted.
    static constexpr struct {
        Amount BreakEvenWorksheet::*amount;
        int controlId;
        const char* profileKey;
    } fields[] = {
        {&BreakEvenWorksheet::price, kPrice, keys::kCurrentSalesPricePerUnit},
        {&BreakEvenWorksheet::unitCost, kUnitCost, keys::kCurrentCostPerUnit},
        {&BreakEvenWorksheet::otherVariableCosts, kOtherVariableCosts, "VariableCosts"},
        {&BreakEvenWorksheet::fixedCosts, kFixedCosts, "FixedCosts"},
    };
    for (const auto& field : fields) {
        AddEntryField(field.controlId);
        BindField(this->*field.amount, Amount::Kind::Currency, field.controlId,
                  QLatin1String(field.profileKey), 0.0);
    }
    for (const auto& help : HelpButtons)
        AddHelpButton(help.buttonId, help.stringId);
    for (const auto& label : LabelFonts)
        AddLabelFont(label.controlId, label.fontId);
    iconId = resources::icons::BreakEven;
    AddRedLabel(kUnitsLabel);
}

BreakEvenWorksheet::~BreakEvenWorksheet() = default;

bool BreakEvenWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    Recalculate(0);
    return true;
}

void BreakEvenWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const BreakEvenCalculation::Result result =
        BreakEvenCalculation::Compute(price, unitCost, otherVariableCosts, fixedCosts);
    if (result.costsExceedPrice)
        ShowControl(kMessage);
    else
        HideControl(kMessage);
    const struct {
        int controlId;
        const QString& text;
    } shown[] = {
        {kUnits, result.units},
        {kSales, result.sales},
        {kCostOfGoodsSold, result.costOfGoodsSold},
        {kGrossMargin, result.grossMargin},
        {kOtherVariableCost, result.otherVariableCost},
        {kFixedCostsResult, result.fixedCosts},
        {kNetProfit, result.netProfit},
    };
    for (const auto& field : shown)
        SetControlText(field.controlId, field.text);
}

} // namespace sheets
