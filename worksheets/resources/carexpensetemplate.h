#pragma once
// The control ids of template 109, the car expense worksheet, which carexpensetemplate.cpp lays
// out. The worksheet addresses its controls by these names and by nothing else.

namespace resources::carexpense {

enum ControlId : int {
    kBusinessShareHelp = 24,
    kDepreciation = 1004,
    kBusinessShare = 1005,
    kOtherExpenses = 1006,
    kBusinessMilesFrame = 1017,
    kRatePerMileFrame = 1018,
    kFuelAndInsuranceFrame = 1019,
    kMaintenanceAndRepairsFrame = 1020,
    kDepreciationFrame = 1021,
    kBusinessShareFrame = 1022,
    kOtherExpensesFrame = 1023,
    kStandardDeductionFrame = 1025,
    kActualDeductionFrame = 1026,
    kDepreciationHelp = 1029,
    kOtherExpensesHelp = 1030,
    kTitle = 1041,
    kStandardHeading = 1042,
    kActualHeading = 1043,
    kActualDeduction = 1044,
    kBusinessMiles = 1046,
    kRatePerMile = 1047,
    kFuelAndInsurance = 1048,
    kMaintenanceAndRepairs = 1049,
    kStandardDeduction = 1050,
    kBusinessMilesHelp = 1052,
    kRatePerMileHelp = 1053,
    kFuelAndInsuranceHelp = 1054,
    kMaintenanceAndRepairsHelp = 1055,
    kResultsHeading = 1057,
    kUseStandardMethod = 1090,
    kUseActualMethod = 1091,
};

} // namespace resources::carexpense
