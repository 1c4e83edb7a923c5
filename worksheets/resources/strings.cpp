// The worksheet program's string table: messages, font descriptions, help texts and the title.
// A help text that ends in a backslash continues in the next entry.
#include "strings.h"

namespace resources {

std::map<int, QString> StringTable() {
    return {
        {4, QStringLiteral("OVERFLOW")},
        {5, QStringLiteral("Arial.11")},
        {6, QStringLiteral("Arial.11b")},
        {7, QStringLiteral("Arial.9")},
        {8, QStringLiteral("Times New Roman.16b")},
        {9, QStringLiteral("Times New Roman.14b")},
        {11, QStringLiteral("UNDERFLOW")},
        {12, QStringLiteral("Value is too big.")},
        {13, QStringLiteral("Value is too small.")},
        {14, QStringLiteral("Cannot calculate growth rate when income is negative.")},
        {15, QStringLiteral("Cannot calculate growth rate when owner's equity is negative.")},
        {16, QStringLiteral("Annual sales cannot be negative.")},
        {27, QStringLiteral(
                 "For this amount, use the Net Income line on your Profit && Loss report in Zenfold.  \\")},
        {28, QStringLiteral(
                 "Make sure you deduct any distributions you may have made to yourself during that same "
                 "time period.")},
        {48,
         QStringLiteral("Owner’s equity represents the value of the owner’s holdings in the business. \\")},
        {49, QStringLiteral("Create a Balance Sheet report in Zenfold to find this amount. \\")},
        {50, QStringLiteral(
                 "It’s probably most useful to use the Owner’s Equity figure as of the end of your last "
                 "fiscal year. \\")},
        {51, QStringLiteral(
                 "(If your fiscal year ended on 12/31/95, then create a balance sheet as of 12/31/95.)")},
        {52, QStringLiteral("Enter an amount here that represents 12 months worth of sales or income. \\")},
        {53, QStringLiteral("You can get that figure by creating a Profit and Loss report in Zenfold. \\")},
        {54, QStringLiteral("You probably want to create a report for last year. \\")},
        {55, QStringLiteral(
                 "(If your fiscal year ended on 12/31/95, then you’d want a profit and loss report for "
                 "“Last Year” or for the period from 1/1/95-12/31/95.)")},
        {57344, QStringLiteral("Tabulo Windows Application")},
        {61713, QStringLiteral("Please enter a number.")},
    };
}

} // namespace resources
