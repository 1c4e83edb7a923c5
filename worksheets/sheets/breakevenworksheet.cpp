/*
 * Describes the break-even dialog as constant tables and refreshes its result fields and message
 * from the current entries. The constructor hands the combined description to the base dialog, and
 * Description() gives out the same object, so fields can be examined without a window. On a
 * recalculation the base class goes first, then the four amounts pass through BreakEvenCalculation
 * and its texts go to the controls. No result is kept between recalculations.
 */
#include "sheets/breakevenworksheet.h"

#include "sheets/breakevencalculation.h"
#include "sheets/unitkeys.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using dialogs::FieldDescription;
using B = BreakEvenWorksheet;

// In the order they are bound (and so read in the reverse order, the fixed costs first). They keep
// the limits every amount starts with, so negative entries are accepted.
constexpr FieldDescription kFields[] = {
    {.controlId = B::kPrice,
     .profileKey = keys::kCurrentSalesPricePerUnit,
     .helpButtonId = B::kPriceHelp,
     .helpStringId = strings::HelpUnitPrice},
    {.controlId = B::kUnitCost,
     .profileKey = keys::kCurrentCostPerUnit,
     .helpButtonId = B::kUnitCostHelp,
     .helpStringId = strings::HelpUnitCost},
    {.controlId = B::kOtherVariableCosts,
     .profileKey = "VariableCosts",
     .helpButtonId = B::kOtherVariableCostsHelp,
     .helpStringId = strings::HelpVariableCosts},
    {.controlId = B::kFixedCosts,
     .profileKey = "FixedCosts",
     .helpButtonId = B::kFixedCostsHelp,
     .helpStringId = strings::HelpFixedCosts},
};

constexpr dialogs::LabelFont kLabelFonts[] = {
    {B::kTitle, strings::FontTitle},
    {B::kStatementHeading, strings::FontHeading},
};

constexpr int kRedLabels[] = {B::kUnitsLabel};

// The message shows while the costs exceed the price only.
constexpr dialogs::ShownWhile kShownWhile[] = {dialogs::Shown(B::kMessage, true)};

constexpr dialogs::WorksheetDescription kDescription{
    .templateId = resources::templates::BreakEven,
    .iconId = resources::icons::BreakEven,
    .fields = kFields,
    .labelFonts = kLabelFonts,
    .redLabels = kRedLabels,
    .shownWhile = kShownWhile,
};

} // namespace

BreakEvenWorksheet::BreakEvenWorksheet(QWidget* parent)
    : WorksheetDialog(kDescription, parent) {}

BreakEvenWorksheet::~BreakEvenWorksheet() = default;

// The description has static storage, so the reference stays valid without any dialog existing.
const dialogs::WorksheetDescription& BreakEvenWorksheet::Description() {
    return kDescription;
}

void BreakEvenWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const BreakEvenCalculation::Result result =
        BreakEvenCalculation::Compute(Price(), UnitCost(), OtherVariableCosts(), FixedCosts());
    // The flag is matched against the value true that kShownWhile gives for the message. A margin
    // of exactly 0 therefore hides the message although the units are empty.
    ShowWhile(result.costsExceedPrice);
    // The entries refer to the texts inside result, which must outlive the loop below. Each pass
    // writes all seven controls, so an empty text clears what an earlier calculation left there.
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
