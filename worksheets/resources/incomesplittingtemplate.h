#pragma once
// The control ids of template 110, the income splitting worksheet, which
// incomesplittingtemplate.cpp lays out. The worksheet addresses its controls by these names and by
// nothing else.

namespace resources::incomesplitting {

enum ControlId : int {
    kYourTaxRateFrame = 1017,
    kChildsTaxRateFrame = 1018,
    kPayrollTaxBenefitFrame = 1025,
    kTotalFrame = 1026,
    kSavingsFrame = 1027,
    kRateDifferenceFrame = 1028,
    kTitle = 1058,
    kBonusHeading = 1060,
    kPayrollTaxBenefit = 1061,
    kTotal = 1062,
    kSavings = 1063,
    kSavingsLabel = 1064,
    kYourTaxRate = 1065,
    kChildsTaxRate = 1066,
    kRateDifference = 1067,
    kYourTaxRateHelp = 1070,
    kChildsTaxRateHelp = 1071,
    kPayrollTaxNote = 1088,
    kTotalLabel = 1089,
};

} // namespace resources::incomesplitting
