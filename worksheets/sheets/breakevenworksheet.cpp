/*
 * Connects the break-even dialog's controls to the calculation. The constructor ties each entry
 * control to an Amount member and a profile key, and registers the help buttons, fonts, icon and
 * red label. From then on results take one path: Recalculate runs the base class's step, passes
 * the four members to Compute and writes the returned texts to the controls. Opening the dialog
 * takes the same path once, so the results are filled before anything is typed.
 */
#include "sheets/breakevenworksheet.h"

#include "sheets/breakevencalculation.h"
#include "sheets/unitkeys.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using B = BreakEvenWorksheet;

constexpr B::LabelFont LabelFonts[] = {
    {B::kTitle, strings::FontTitle},
    {B::kStatementHeading, strings::FontHeading},
};

constexpr B::HelpButton HelpButtons[] = {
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
    static constexpr EntryField<BreakEvenWorksheet> fields[] = {
        {&BreakEvenWorksheet::price, kPrice, keys::kCurrentSalesPricePerUnit},
        {&BreakEvenWorksheet::unitCost, kUnitCost, keys::kCurrentCostPerUnit},
        {&BreakEvenWorksheet::otherVariableCosts, kOtherVariableCosts, "VariableCosts"},
        {&BreakEvenWorksheet::fixedCosts, kFixedCosts, "FixedCosts"},
    };
    BindEntryFields<BreakEvenWorksheet>(fields);
    AddHelpButtons(HelpButtons);
    AddLabelFonts(LabelFonts);
    iconId = resources::icons::BreakEven;
    AddRedLabel(kUnitsLabel);
}

BreakEvenWorksheet::~BreakEvenWorksheet() = default;

bool BreakEvenWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    // Comes after the base class's set-up, so the results match the values the dialog opens with;
    // with blank fields only the fixed costs show, as "$0".
    Recalculate(0);
    return true;
}

void BreakEvenWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const BreakEvenCalculation::Result result =
        BreakEvenCalculation::Compute(price, unitCost, otherVariableCosts, fixedCosts);
    // Both branches are needed, since a later entry can bring the costs back down to the price and
    // the message must then go.
    if (result.costsExceedPrice)
        ShowControl(kMessage);
    else
        HideControl(kMessage);
    // The entries refer to texts inside result, which outlives the loop. Every result control is
    // written on each pass, so an empty text wipes a figure left by earlier entries.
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
