// Template 111: the break-even worksheet, "What is Your Break-even Point?".
#include "resources/breakeventemplate.h"

#include "resources/resourceids.h"
#include "resources/templates.h"

namespace resources {

using namespace appframe::style;
using namespace worksheetstyle;
using namespace breakeven;

// Describes the layout only: no figure is computed here, and the result fields start empty.
// Controls that the worksheet addresses carry a name from breakeventemplate.h, while fixed texts
// have id -1. An input row consists of a label at 6, an edit at 135, its Bevel at 132 and a "?"
// button at 188, and these move together. For the price, the edit spans 135 to 182 and the Bevel
// 132 to 184, so the frame shows on both sides. The rows follow at 72, 85, 98, 111 and 124, 13
// units apart.
appframe::DialogTemplate BreakEvenTemplate() {
    // The units field in the fifth row is disabled and has no "?" button, since it shows a result;
    // the profit and loss fields below are read-only instead. Those stand in two columns, with
    // edits at 74 and 223, on rows 153, 165 and 177. Long texts are split into adjacent literals
    // that the compiler joins with nothing between them, so each piece but the last must end in a
    // space. "&&" shows as a single ampersand, where a single "&" marks a shortcut key. The OK
    // button at 261 lies below the dialog's height of 192 and so out of sight.
    return {
        .id = templates::BreakEven,
        .caption = QStringLiteral("What is Your Break-even Point?"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, IconText(icons::BreakEven), {7, 2, 18, 20}, Visible | StaticIcon},
                {"static", kTitle, "What is Your Break-even Point?", {25, 3, 199, 14}, Label},
                {"static",
                 -1,
                 "Use this worksheet to determine your break-even point for a new business venture or "
                 "product.",
                 {6, 18, 214, 16},
                 Label},
                {"static",
                 -1,
                 "For a new business: the sales price, purchase price and cost figures should represent "
                 "totals "
                 "for the business.",
                 {6, 35, 214, 18},
                 Label},
                {"static",
                 -1,
                 "For a new venture or product: the inputs should only reflect additional costs to your "
                 "business.",
                 {6, 54, 214, 17},
                 Label},
                {"static", -1, "Units sales price", {6, 72, 125, 8}, Label},
                {"edit", kPrice, "", {135, 72, 47, 8}, Entry},
                {"Bevel", kPriceFrame, "User1", {132, 69, 52, 14}, Frame},
                {"button", kPriceHelp, "?", {188, 71, 9, 9}, Question},
                {"static", -1, "Unit cost", {6, 85, 119, 8}, Label},
                {"edit", kUnitCost, "", {135, 85, 47, 8}, Entry | EditAutoHScroll},
                {"Bevel", kUnitCostFrame, "User1", {132, 83, 52, 13}, Frame},
                {"button", kUnitCostHelp, "?", {188, 84, 9, 9}, Question},
                {"static", -1, "Other variable costs (optional)", {6, 98, 114, 8}, Label},
                {"edit", kOtherVariableCosts, "", {135, 98, 47, 8}, Entry},
                {"Bevel", kOtherVariableCostsFrame, "User1", {132, 96, 52, 13}, Frame},
                {"button", kOtherVariableCostsHelp, "?", {188, 97, 9, 9}, Question},
                {"static", -1, "Fixed costs/overhead", {6, 111, 126, 8}, Label},
                {"edit", kFixedCosts, "", {135, 111, 47, 8}, Entry},
                {"Bevel", kFixedCostsFrame, "User1", {132, 109, 52, 13}, Frame},
                {"button", kFixedCostsHelp, "?", {188, 110, 9, 9}, Question},
                {"static", kUnitsLabel, "Break-even point in units", {6, 124, 126, 8}, Label},
                {"edit",
                 kUnits,
                 "",
                 {135, 124, 47, 8},
                 Visible | Disabled | TabStop | EditRight | EditMultiLine},
                {"Bevel", kUnitsFrame, "User1", {132, 122, 52, 13}, Frame},
                {"edit", kSales, "", {74, 153, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Sales", {6, 153, 62, 8}, Label},
                {"Bevel", kSalesFrame, "User1", {71, 151, 52, 13}, Frame},
                {"edit", kCostOfGoodsSold, "", {74, 165, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Cost of Good Sold", {6, 165, 62, 8}, Label},
                {"Bevel", kCostOfGoodsSoldFrame, "User1", {71, 163, 52, 13}, Frame},
                {"static", kStatementHeading, "Break-even Profit && Loss:", {6, 136, 123, 11}, Label},
                {"edit", kGrossMargin, "", {74, 177, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Gross Margin", {6, 178, 62, 8}, Label},
                {"Bevel", kGrossMarginFrame, "User1", {71, 175, 52, 13}, Frame},
                {"edit", kOtherVariableCost, "", {223, 153, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Other Variable Cost", {155, 153, 62, 8}, Label},
                {"Bevel", kOtherVariableCostFrame, "User1", {220, 151, 52, 13}, Frame},
                {"edit", kFixedCostsResult, "", {223, 165, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Fixed Costs", {155, 165, 62, 8}, Label},
                {"Bevel", kFixedCostsResultFrame, "User1", {220, 163, 52, 13}, Frame},
                {"edit", kNetProfit, "", {223, 177, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Net Profit", {155, 177, 62, 8}, Label},
                {"Bevel", kNetProfitFrame, "User1", {220, 175, 52, 13}, Frame},
                {"ZCtl3dBtn", controls::Ok, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", controls::Print, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", controls::Done, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
                {"static", kMessage, "Your costs exceed your sales price.", {190, 121, 82, 18}, Label},
            },
    };
}

} // namespace resources
