#pragma once
// The control ids of template 111, the break-even worksheet, which breakeventemplate.cpp lays out.
// The worksheet addresses its controls by these names and by nothing else.

namespace resources::breakeven {

enum ControlId : int {
    kPriceFrame = 1017,
    kUnitCostFrame = 1018,
    kOtherVariableCostsFrame = 1019,
    kFixedCostsFrame = 1020,
    kUnitsFrame = 1021,
    kSalesFrame = 1025,
    kCostOfGoodsSoldFrame = 1026,
    kGrossMarginFrame = 1027,
    kOtherVariableCostFrame = 1028,
    kFixedCostsResultFrame = 1029,
    kNetProfitFrame = 1030,
    kTitle = 1073,
    kPrice = 1074,
    kUnitCost = 1075,
    kOtherVariableCosts = 1076,
    kFixedCosts = 1077,
    kUnitsLabel = 1078,
    kUnits = 1079,
    kPriceHelp = 1080,
    kUnitCostHelp = 1081,
    kOtherVariableCostsHelp = 1082,
    kFixedCostsHelp = 1083,
    kStatementHeading = 1084,
    kSales = 1085,
    kCostOfGoodsSold = 1086,
    kGrossMargin = 1087,
    kOtherVariableCost = 1088,
    kFixedCostsResult = 1089,
    kNetProfit = 1090,
    kMessage = 1091,
};

} // namespace resources::breakeven
