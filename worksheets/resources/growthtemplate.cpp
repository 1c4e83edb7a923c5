// Template 102: the growth worksheet, "How Fast Can Your Business Grow?".
#include "resources/growthtemplate.h"

#include "resources/resourceids.h"
#include "resources/templates.h"

namespace resources {

using namespace appframe::style;
using namespace worksheetstyle;
using namespace growth;

// Returns the description by value for InstallResources to register under templates::Growth. Tab
// order comes from the order of the list, not from ids or positions: Annual Sales (1002) stands
// before Net Income (1001), and Print (1024) before Done (1012) although Done sits higher on the
// form. The Result edits take no tab stop, so their place in the list does not affect tabbing.
// Labels with an id of their own, such as kEquityNote, can be addressed singly at run time, while
// those with -1 can't be told apart by id. A new control needs an id that no other control of this
// template uses.
appframe::DialogTemplate GrowthTemplate() {
    // In these texts && stands for one drawn ampersand, whereas a single one, as in &Print, marks
    // the next letter as the shortcut. kSentence holds %s where the growth rate belongs, so a new
    // wording must keep that placeholder. kIncomeNote starts with no text but reserves its place
    // under Net Income. The result frames are packed tightly: kSalesNextYearFrame covers y 150 to
    // 162 and kSalesYear2Frame y 162 to 174, so they share a line, yet their centres at y 156 and
    // 168 still fall in their own edits, which start at y 152 and 165.
    return {
        .id = templates::Growth,
        .caption = QStringLiteral("How Fast Can Your Business Grow?"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, "Owner's Equity", {7, 47, 75, 8}, Label},
                {"static", kEquityNote, "(from balance sheet)", {7, 54, 75, 7}, Label},
                {"edit", kOwnersEquity, "", {105, 47, 47, 8}, Entry},
                {"Bevel", kOwnersEquityFrame, "User1", {102, 44, 52, 14}, Frame},
                {"button", kOwnersEquityHelp, "?", {158, 46, 9, 9}, Question},
                {"static", -1, "Annual Sales", {7, 63, 75, 8}, Label},
                {"static", kSalesNote, "(from profit && loss report)", {7, 71, 85, 7}, Label},
                {"edit", kAnnualSales, "", {105, 63, 47, 8}, Entry | EditAutoHScroll},
                {"Bevel", kAnnualSalesFrame, "User1", {102, 59, 52, 13}, Frame},
                {"button", kAnnualSalesHelp, "?", {158, 62, 9, 9}, Question},
                {"static", -1, "Net Income", {7, 79, 75, 8}, Label},
                {"static", kIncomeNote, "", {7, 86, 75, 7}, Label},
                {"edit", kNetIncome, "", {105, 79, 47, 8}, Entry},
                {"Bevel", kNetIncomeFrame, "User1", {103, 75, 52, 13}, Frame},
                {"button", kNetIncomeHelp, "?", {158, 78, 9, 9}, Question},
                {"static",
                 kIntroduction,
                 "Here's a quick way to get an idea of how much growth you can handle.  To complete this "
                 "worksheet, create a balance sheet and profit && loss report (for 12 months)",
                 {7, 19, 201, 25},
                 Label},
                {"static", kRateLabel, "Your sustainable growth rate:", {7, 98, 93, 8}, Label},
                {"edit", kRate, "", {105, 98, 47, 8}, Result},
                {"static",
                 kSentence,
                 "This tells you that your business can grow by about %s per year using funds generated in "
                 "the business.  To grow at a faster pace, you'll probably need to find an external source "
                 "for financing.",
                 {7, 108, 271, 17},
                 Label},
                {"static",
                 kHeading,
                 "What level of sales would you have at this growth rate?",
                 {7, 126, 206, 12},
                 Label},
                {"static",
                 kSalesIntroduction,
                 "With this growth rate, your sales should be less than or equal to:",
                 {7, 140, 202, 8},
                 Label},
                {"edit", kSalesNextYear, "", {105, 152, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Sales - Year 3", {7, 178, 64, 8}, Label},
                {"edit", kSalesYear2, "", {105, 165, 47, 8}, Result},
                {"static", -1, "Sales - Year 2", {7, 165, 62, 8}, Label},
                {"edit", kSalesYear3, "", {105, 178, 47, 8}, Result},
                {"static", kTitle, "How Fast Can Your Business Grow?", {25, 3, 179, 14}, Label},
                {"static", -1, "Sales - Next Year", {7, 152, 59, 8}, Label},
                {"static", -1, IconText(icons::Growth), {7, 2, 18, 20}, Visible | StaticIcon},
                {"Bevel", kRateFrame, "User1", {103, 95, 52, 13}, Frame},
                {"Bevel", kSalesNextYearFrame, "User1", {102, 150, 52, 13}, Frame},
                {"Bevel", kSalesYear2Frame, "User1", {102, 162, 52, 13}, Frame},
                {"Bevel", kSalesYear3Frame, "User1", {102, 175, 52, 13}, Frame},
                {"ZCtl3dBtn", controls::Ok, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", controls::Print, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", controls::Done, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
            },
    };
}

} // namespace resources
