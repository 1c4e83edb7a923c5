// Template 108: the discounting worksheet, "Discounting Prices".
#include "resources/discountingtemplate.h"

#include "resources/resourceids.h"
#include "resources/templates.h"

namespace resources {

using namespace appframe::style;
using namespace worksheetstyle;
using namespace discounting;

// Builds a fresh description of the dialog on each call; InstallResources registers the result,
// and no window is created here. Controls that code must address carry a named id, and the rest
// carry -1, the one value that may repeat. Ids need to be unique only inside one template: 1003 is
// kDiscountedCost here and kRate in the growth worksheet. The order of the list matters too,
// because the tab order is read from it: the entry fields give 1034, 1035, 1036 and 1003, then
// come Print and Done, so moving a row can change how the keyboard walks the form.
appframe::DialogTemplate DiscountingTemplate() {
    // An input row is four controls (label, edit, Bevel and help button) placed by absolute
    // rectangles, so all four have to move together. A Bevel must keep its centre inside the edit
    // it frames: {132, 57, 52, 14} has its centre at (157, 63), and the edit kCurrentPrice spans x
    // 135 to 181 and y 60 to 67. The OK button has the Visible style but starts at y 261 in a
    // template 192 high, so its position is what keeps it out of sight.
    return {
        .id = templates::Discounting,
        .caption = QStringLiteral("Discounting Prices"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, "Current sales price per unit", {6, 60, 92, 8}, Label},
                {"edit", kCurrentPrice, "", {135, 60, 47, 8}, Entry},
                {"Bevel", kCurrentPriceFrame, "User1", {132, 57, 52, 14}, Frame},
                {"button", kCurrentPriceHelp, "?", {188, 59, 9, 9}, Question},
                {"static", -1, "Current cost (purchase price) per unit", {6, 76, 119, 8}, Label},
                {"edit", kCurrentCost, "", {135, 76, 47, 8}, Entry | EditAutoHScroll},
                {"Bevel", kCurrentCostFrame, "User1", {132, 73, 52, 13}, Frame},
                {"button", kCurrentCostHelp, "?", {188, 75, 9, 9}, Question},
                {"static", -1, "Discounted sales price per unit", {6, 92, 114, 8}, Label},
                {"edit", kDiscountedPrice, "", {135, 92, 47, 8}, Entry},
                {"Bevel", kDiscountedPriceFrame, "User1", {133, 88, 52, 13}, Frame},
                {"button", kDiscountedPriceHelp, "?", {188, 91, 9, 9}, Question},
                {"static",
                 -1,
                 "The quick calculation below gives you an idea of how much you'll need to boost sales in "
                 "order "
                 "to break even (maintain profits) if you reduce the price of a product or service you sell.",
                 {6, 32, 201, 25},
                 Label},
                {"static",
                 kHeading,
                 "How much do you need to increase sales to maintain profits?",
                 {6, 18, 218, 10},
                 Label},
                {"static",
                 kNote,
                 "The sales increase shown here is intended to give you a sense of how much you'd need to "
                 "grow "
                 "to keep current profit levels.  Note that increasing sales may require you to increase "
                 "overhead.  That factor is not reflected above.",
                 {6, 154, 245, 31},
                 Label},
                {"edit", kIncrease, "", {135, 138, 47, 8}, Result | EditReadOnly},
                {"static", kTitle, "Discounting Prices", {25, 3, 179, 14}, Label},
                {"static",
                 kIncreaseLabel,
                 "Required sales increase to maintain profit",
                 {6, 138, 126, 8},
                 Label},
                {"static", -1, IconText(icons::Discounting), {7, 2, 18, 20}, Visible | StaticIcon},
                {"Bevel", kIncreaseFrame, "User1", {133, 136, 52, 13}, Frame},
                {"static", -1, "Cost per unit if sales price is reduced", {6, 110, 125, 8}, Label},
                {"edit", kDiscountedCost, "", {135, 110, 47, 8}, Entry},
                {"Bevel", kDiscountedCostFrame, "User1", {133, 107, 52, 13}, Frame},
                {"button", kDiscountedCostHelp, "?", {188, 109, 9, 9}, Question},
                {"ZCtl3dBtn", controls::Ok, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", controls::Print, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", controls::Done, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
                {"static", kMessage, "Your costs exceed your sales price.", {189, 132, 82, 18}, Label},
            },
    };
}

} // namespace resources
