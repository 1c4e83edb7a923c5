#pragma once
// Numbers of the worksheet program's resources: dialog templates, icons and string-table entries.
// Controls keep the numbers their templates give them; these are the ones code elsewhere asks for.

namespace resources {

namespace templates {
inline constexpr int About = 100;
inline constexpr int Growth = 102;
inline constexpr int UnknownWorksheet = 103;
inline constexpr int Help = 104;
} // namespace templates

namespace icons {
inline constexpr int Program = 2;
inline constexpr int Growth = 115;
} // namespace icons

namespace strings {
inline constexpr int Overflow = 4;
inline constexpr int FontNormal = 5;  // every child control except "button" push buttons
inline constexpr int FontBold = 6;    // disabled entry fields
inline constexpr int FontSmall = 7;   // chosen labels
inline constexpr int FontTitle = 8;   // the worksheet's title
inline constexpr int FontHeading = 9; // headings
inline constexpr int Underflow = 11;
inline constexpr int ValueTooBig = 12;
inline constexpr int ValueTooSmall = 13;
inline constexpr int GrowthIncomeNegative = 14;
inline constexpr int GrowthEquityNegative = 15;
inline constexpr int GrowthSalesNegative = 16;
inline constexpr int HelpNetIncome = 27;
inline constexpr int HelpOwnersEquity = 48;
inline constexpr int HelpAnnualSales = 52;
inline constexpr int ApplicationTitle = 57344;
inline constexpr int EnterANumber = 61713;
} // namespace strings

} // namespace resources
