#pragma once
// The control ids of template 108, the discounting worksheet, which discountingtemplate.cpp lays
// out. The worksheet addresses its controls by these names and by nothing else.

namespace resources::discounting {

enum ControlId : int {
    kDiscountedCost = 1003,
    kNote = 1010,
    kCurrentPriceFrame = 1017,
    kCurrentCostFrame = 1018,
    kDiscountedPriceFrame = 1019,
    kDiscountedCostFrame = 1020,
    kIncreaseFrame = 1025,
    kDiscountedCostHelp = 1028,
    kTitle = 1032,
    kHeading = 1033,
    kCurrentPrice = 1034,
    kCurrentCost = 1035,
    kDiscountedPrice = 1036,
    kIncrease = 1037,
    kCurrentPriceHelp = 1038,
    kCurrentCostHelp = 1039,
    kDiscountedPriceHelp = 1040,
    kIncreaseLabel = 1056,
    kMessage = 1088,
};

} // namespace resources::discounting
