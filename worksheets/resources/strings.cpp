// The worksheet program's string table: messages, font descriptions, help texts and the title.
// A help text that ends in a backslash continues in the next entry.
#include "strings.h"

#include <iterator>
#include <string_view>

namespace resources {

namespace {

using namespace strings;

struct Entry {
    StringId id;
    std::u16string_view text;
};

// In the order of their ids, each id once (checked below).
constexpr Entry Entries[] = {
    {Overflow, u"OVERFLOW"},
    {FontNormal, u"Arial.11"},
    {FontBold, u"Arial.11b"},
    {FontSmall, u"Arial.9"},
    {FontTitle, u"Times New Roman.16b"},
    {FontHeading, u"Times New Roman.14b"},
    {Underflow, u"UNDERFLOW"},
    {ValueTooBig, u"Value is too big."},
    {ValueTooSmall, u"Value is too small."},
    {GrowthIncomeNegative, u"Cannot calculate growth rate when income is negative."},
    {GrowthEquityNegative, u"Cannot calculate growth rate when owner's equity is negative."},
    {GrowthSalesNegative, u"Annual sales cannot be negative."},
    {HelpNetIncome,
     u"For this amount, use the Net Income line on your Profit && Loss report in Zenfold.  \\"},
    {HelpNetIncome2, u"Make sure you deduct any distributions you may have made to yourself during that same "
                     u"time period."},
    {HelpOwnersEquity, u"Owner’s equity represents the value of the owner’s holdings in the business. \\"},
    {HelpOwnersEquity2, u"Create a Balance Sheet report in Zenfold to find this amount. \\"},
    {HelpOwnersEquity3, u"It’s probably most useful to use the Owner’s Equity figure as of the end of your "
                        u"last fiscal year. \\"},
    {HelpOwnersEquity4,
     u"(If your fiscal year ended on 12/31/95, then create a balance sheet as of 12/31/95.)"},
    {HelpAnnualSales, u"Enter an amount here that represents 12 months worth of sales or income. \\"},
    {HelpAnnualSales2, u"You can get that figure by creating a Profit and Loss report in Zenfold. \\"},
    {HelpAnnualSales3, u"You probably want to create a report for last year. \\"},
    {HelpAnnualSales4,
     u"(If your fiscal year ended on 12/31/95, then you’d want a profit and loss report for "
     u"“Last Year” or for the period from 1/1/95-12/31/95.)"},
    {ApplicationTitle, u"Tabulo Windows Application"},
    {EnterANumber, u"Please enter a number."},
};

constexpr bool IdsAscendOnce() {
    for (std::size_t i = 1; i < std::size(Entries); ++i)
        if (Entries[i - 1].id >= Entries[i].id)
            return false;
    return true;
}
static_assert(IdsAscendOnce(), "string table entries must be in id order, each id once");

} // namespace

std::map<int, QString> StringTable() {
    std::map<int, QString> table;
    for (const Entry& entry : Entries)
        table.emplace(entry.id,
                      QString::fromUtf16(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    return table;
}

} // namespace resources
