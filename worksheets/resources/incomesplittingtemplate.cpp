// Template 110: the income splitting worksheet, "Income Splitting".
#include "resources/incomesplittingtemplate.h"

#include "resources/resourceids.h"
#include "resources/templates.h"

namespace resources {

using namespace worksheetstyle;
using namespace incomesplitting;

// Describes a form with two inputs and four outputs. Only kYourTaxRate and kChildsTaxRate use the
// Entry style; the four Result edits are also EditReadOnly, and tabbing goes from the inputs
// (1065, 1066) straight to Print and Done. The outputs can therefore be listed out of screen
// order: kPayrollTaxBenefit at y 155 comes first and kRateDifference at y 100 last. The amount of
// $10,000 is written into three labels, so the figures shown in kSavings, kPayrollTaxBenefit and
// kTotal have to be worked out on that same sum.
appframe::DialogTemplate IncomeSplittingTemplate() {
    // Positions are absolute and several gaps are only a unit or two wide, so longer text can run
    // into its neighbour. The title spans x 25 to 224 and y 3 to 25, just short of the buttons at
    // x 227 and the introduction at y 27. kPayrollTaxNote fills y 163 to 170, between the label
    // above it and kTotalFrame at y 172. The two lower outputs stand at x 176 instead of 135
    // because their labels start at x 6 and are 167 wide, which would reach under a field in the
    // upper column.
    return {
        .id = templates::IncomeSplitting,
        .caption = QStringLiteral("Income Splitting"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, "Your tax rate", {6, 63, 92, 8}, Label},
                {"edit", kYourTaxRate, "", {135, 63, 47, 8}, Entry},
                {"Bevel", kYourTaxRateFrame, "User1", {132, 60, 52, 14}, Frame},
                {"button", kYourTaxRateHelp, "?", {188, 62, 9, 9}, Question},
                {"static", -1, "Your child's tax rate", {6, 79, 119, 8}, Label},
                {"edit", kChildsTaxRate, "", {135, 79, 47, 8}, Entry | EditAutoHScroll},
                {"Bevel", kChildsTaxRateFrame, "User1", {132, 76, 52, 13}, Frame},
                {"button", kChildsTaxRateHelp, "?", {188, 78, 9, 9}, Question},
                {"static",
                 -1,
                 "It is possible to save a significant amount of tax dollars through employing your "
                 "children.  Fill out the worksheet below and see for yourself. (Meant to be an "
                 "approximation only. Please contact your accountant for a more complete analysis.)",
                 {6, 27, 213, 33},
                 Label},
                {"edit", kPayrollTaxBenefit, "", {176, 155, 47, 8}, Result | EditReadOnly},
                {"static", kTitle, "How Much You Can Save Through Income Splitting", {25, 3, 200, 23}, Label},
                {"static",
                 -1,
                 "Additional tax savings if you pay your child $10,000",
                 {6, 155, 167, 8},
                 Label},
                {"static", -1, IconText(icons::IncomeSplitting), {7, 2, 18, 20}, Visible | StaticIcon},
                {"Bevel", kPayrollTaxBenefitFrame, "User1", {174, 153, 52, 13}, Frame},
                {"static",
                 kBonusHeading,
                 "Bonus: Additional benefit realized if your child is under 18 years of age.",
                 {6, 138, 271, 11},
                 Label},
                {"edit", kTotal, "", {176, 174, 47, 8}, Result | EditReadOnly},
                {"static",
                 kTotalLabel,
                 "Total tax savings on $10,000 if your child is under 18 years of age.",
                 {6, 174, 167, 16}, // two lines high: one line cut it after "years"
                 Label},
                {"Bevel", kTotalFrame, "User1", {174, 172, 52, 13}, Frame},
                {"edit", kSavings, "", {135, 115, 47, 8}, Result | EditReadOnly},
                {"static",
                 kSavingsLabel,
                 "Tax savings if you pay your child $10,000",
                 {6, 115, 126, 8},
                 Label},
                {"Bevel", kSavingsFrame, "User1", {132, 113, 52, 13}, Frame},
                {"ZCtl3dBtn", controls::Ok, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", controls::Print, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", controls::Done, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
                {"edit", kRateDifference, "", {135, 100, 47, 8}, Result | EditReadOnly},
                {"static", -1, "% tax savings from paying your child", {6, 100, 126, 8}, Label},
                {"Bevel", kRateDifferenceFrame, "User1", {132, 97, 52, 13}, Frame},
                {"static", kPayrollTaxNote, "(from avoidance of FICA taxes.)", {6, 163, 165, 8}, Label},
            },
    };
}

} // namespace resources
