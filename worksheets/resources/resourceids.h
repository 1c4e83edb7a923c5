#pragma once
// Numbers of the worksheet program's resources: dialog templates, icons, the buttons every
// worksheet template shares and the string table's entries. The ids of a template's own controls
// are declared beside that template (growthtemplate.h and its kind).

namespace resources {

namespace templates {
inline constexpr int About = 100;
inline constexpr int Growth = 102;
inline constexpr int UnknownWorksheet = 103;
inline constexpr int Help = 104;
inline constexpr int Discounting = 108;
inline constexpr int CarExpense = 109;
inline constexpr int IncomeSplitting = 110;
inline constexpr int BreakEven = 111;
} // namespace templates

namespace icons {
inline constexpr int Program = 2;
inline constexpr int BreakEven = 108;
inline constexpr int CarExpense = 112;
inline constexpr int Discounting = 113;
inline constexpr int IncomeSplitting = 114;
inline constexpr int Growth = 115;
} // namespace icons

// The buttons of every worksheet template: the hidden OK that Enter presses, Done and Print.
namespace controls {
inline constexpr int Ok = 1;
inline constexpr int Done = 1012;
inline constexpr int Print = 1024;
} // namespace controls

// The string table is keyed by these and by nothing else. A help text that ends in a backslash
// continues in the next entry (the entries named ...2, ...3 after it).
namespace strings {
enum StringId : int {
    Overflow = 4,
    FontNormal = 5,  // every child control except "button" push buttons
    FontBold = 6,    // disabled entry fields
    FontSmall = 7,   // chosen labels
    FontTitle = 8,   // the worksheet's title
    FontHeading = 9, // headings
    Underflow = 11,
    ValueTooBig = 12,
    ValueTooSmall = 13,
    GrowthIncomeNegative = 14,
    GrowthEquityNegative = 15,
    GrowthSalesNegative = 16,
    HelpBusinessMiles = 19,
    HelpMileageRate = 20,
    HelpFuelExpense = 21,
    HelpAutoRepairs = 22,
    HelpAutoDepreciation = 23,
    HelpBusinessAutoPercent = 24,
    HelpChildsTaxRate = 25,
    HelpYourTaxRate = 26,
    HelpNetIncome = 27,
    HelpNetIncome2 = 28,
    TaxRateOutOfRange = 33,
    CostsExceedPrice = 38,
    HelpMiscAutoExpense = 39,
    HelpOwnersEquity = 48,
    HelpOwnersEquity2 = 49,
    HelpOwnersEquity3 = 50,
    HelpOwnersEquity4 = 51,
    HelpAnnualSales = 52,
    HelpAnnualSales2 = 53,
    HelpAnnualSales3 = 54,
    HelpAnnualSales4 = 55,
    HelpCurrentPrice = 64,
    HelpCurrentPrice2 = 65,
    HelpCurrentPrice3 = 66,
    HelpCurrentPrice4 = 67,
    HelpCurrentCost = 68,
    HelpDiscountedPrice = 72,
    HelpDiscountedPrice2 = 73,
    HelpDiscountedPrice3 = 74,
    HelpDiscountedCost = 76,
    HelpDiscountedCost2 = 77,
    HelpDiscountedCost3 = 78,
    HelpDiscountedCost4 = 79,
    HelpUnitPrice = 80,
    HelpUnitCost = 81,
    HelpVariableCosts = 82,
    HelpVariableCosts2 = 83,
    HelpVariableCosts3 = 84,
    HelpVariableCosts4 = 85,
    HelpVariableCosts5 = 86,
    HelpVariableCosts6 = 87,
    HelpFixedCosts = 88,
    HelpFixedCosts2 = 89,
    HelpFixedCosts3 = 90,
    HelpFixedCosts4 = 91,
    BusinessShareOutOfRange = 94,
    SaveFailed = 95, // %1 the profile, %2 the reason
    ApplicationTitle = 57344,
    EnterANumber = 61713,
};
} // namespace strings

} // namespace resources
