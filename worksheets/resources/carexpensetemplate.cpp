// Template 109: the car expense worksheet, "How to Maximize Your Car Expense Deduction".
#include "resources/carexpensetemplate.h"

#include "resources/resourceids.h"
#include "resources/templates.h"

namespace resources {

using namespace worksheetstyle;
using namespace carexpense;

// Describes the layout of both methods' inputs and results without computing or choosing anything.
// The positions come from the rectangles and not from the order of the list: the standard method's
// heading is listed near the end but stands at 44, above the first input at 57. Each edit, its
// Bevel and its "?" button have separate ids and have to be moved together. The mileage frames
// start at 132 and the frames below them at 133, all 52 wide, so they end at 184 and 185, short of
// the help buttons at 188.
appframe::DialogTemplate CarExpenseTemplate() {
    // Vertical room is tight. The two-line label of the business share runs from 139 to 154 and
    // the results heading starts at 155, so a taller label would run into it. The last frame
    // covers 178 to 191 of a height of 192, which leaves no space for another row. Both "Use this
    // method." labels have the same style here and stand level with their results, at 168 and 180;
    // their separate ids let the worksheet address each on its own. The OK button at 261 is below
    // the visible area, while Done at 5 and Print at 25 are within it.
    return {
        .id = templates::CarExpense,
        .caption = QStringLiteral("How to Maximize Your Car Expense Deduction"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, IconText(icons::CarExpense), {7, 2, 18, 20}, Visible | StaticIcon},
                {"static",
                 -1,
                 "The IRS allows you 2 ways to calculate your car expenses. Calculate your expenses using "
                 "both "
                 "methods and select the method that yields the greatest deduction.",
                 {6, 18, 201, 25},
                 Label},
                {"static", kTitle, "How to Maximize Your Car Expense Deduction", {25, 3, 199, 14}, Label},
                {"static", -1, "Annual business miles", {6, 57, 125, 8}, Label},
                {"edit", kBusinessMiles, "", {135, 57, 47, 8}, Entry},
                {"Bevel", kBusinessMilesFrame, "User1", {132, 55, 52, 14}, Frame},
                {"button", kBusinessMilesHelp, "?", {188, 56, 9, 9}, Question},
                {"static", -1, "IRS $/mile deduction rate", {6, 69, 119, 8}, Label},
                {"edit", kRatePerMile, "", {135, 69, 47, 8}, Entry | EditAutoHScroll},
                {"Bevel", kRatePerMileFrame, "User1", {132, 67, 52, 13}, Frame},
                {"button", kRatePerMileHelp, "?", {188, 68, 9, 9}, Question},
                {"static", kActualHeading, "Actual Expense Method:", {6, 81, 124, 9}, Label},
                {"static", -1, "Annual fuel && insurance expense", {6, 93, 114, 8}, Label},
                {"edit", kFuelAndInsurance, "", {135, 93, 47, 8}, Entry},
                {"Bevel", kFuelAndInsuranceFrame, "User1", {133, 91, 52, 13}, Frame},
                {"button", kFuelAndInsuranceHelp, "?", {188, 92, 9, 9}, Question},
                {"static", -1, "Annual auto maintenence && repairs", {6, 105, 126, 8}, Label},
                {"edit", kMaintenanceAndRepairs, "", {135, 105, 47, 8}, Entry},
                {"Bevel", kMaintenanceAndRepairsFrame, "User1", {133, 103, 52, 13}, Frame},
                {"button", kMaintenanceAndRepairsHelp, "?", {188, 104, 9, 9}, Question},
                {"static", -1, "Annual auto depreciation", {6, 117, 126, 8}, Label},
                {"edit", kDepreciation, "", {135, 117, 47, 8}, Entry},
                {"Bevel", kDepreciationFrame, "User1", {133, 115, 52, 13}, Frame},
                {"button", kDepreciationHelp, "?", {188, 116, 9, 9}, Question},
                {"static", -1, "Annual misc. auto expenses", {6, 130, 126, 8}, Label},
                {"edit", kOtherExpenses, "", {135, 130, 47, 8}, Entry},
                {"Bevel", kOtherExpensesFrame, "User1", {133, 128, 52, 13}, Frame},
                {"button", kOtherExpensesHelp, "?", {188, 129, 9, 9}, Question},
                // Two lines high, so that the label shows whole; one line cut it after "driven".
                {"static",
                 -1,
                 "Business miles as a % of total miles driven annually",
                 {6, 139, 126, 15},
                 Label},
                {"edit", kBusinessShare, "", {135, 142, 47, 8}, Entry},
                {"Bevel", kBusinessShareFrame, "User1", {133, 140, 52, 13}, Frame},
                {"button", kBusinessShareHelp, "?", {188, 141, 9, 9}, Question},
                {"static", kStandardHeading, "Standard Mileage Rate Method:", {6, 44, 125, 12}, Label},
                {"edit", kStandardDeduction, "", {135, 168, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Standard Mileage Rate Method", {6, 168, 126, 8}, Label},
                {"Bevel", kStandardDeductionFrame, "User1", {133, 165, 52, 13}, Frame},
                {"edit", kActualDeduction, "", {135, 180, 47, 8}, Result | EditReadOnly},
                {"static", -1, "Actual Expense Method", {6, 180, 118, 8}, Label},
                {"Bevel", kActualDeductionFrame, "User1", {133, 178, 52, 13}, Frame},
                {"static", kResultsHeading, "Annual Car Expense Using:", {6, 155, 123, 11}, Label},
                {"ZCtl3dBtn", controls::Ok, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", controls::Print, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", controls::Done, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
                {"static", kUseStandardMethod, "Use this method.", {191, 168, 78, 8}, Label},
                {"static", kUseActualMethod, "Use this method.", {191, 180, 78, 8}, Label},
            },
    };
}

} // namespace resources
