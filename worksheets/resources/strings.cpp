// The worksheet program's string table: messages, font descriptions, help texts and the title.
// A help text that ends in a backslash continues in the next entry.
#include "resources/strings.h"

#include <iterator>
#include <string_view>

namespace resources {

namespace {

using namespace strings;

// One row of the table in a form the compiler can evaluate. Holding a view of a literal instead of
// a QString lets the whole table be constexpr, so its order is checked during the build, and
// StringTable makes the QStrings later. The literals live as long as the program, so the views
// stay valid.
struct Entry {
    // Gaps between ids are allowed, as from 9 to 11, except inside a help text that spans several
    // entries: a reader gets the next piece by adding one, so HelpCurrentPrice to
    // HelpCurrentPrice4 must stay 64, 65, 66 and 67.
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
    {HelpBusinessMiles, u"The total number of business auto miles you drove last year."},
    {HelpMileageRate, u"This is the standard deduction allowed by the IRS for each business mile you drive."},
    {HelpFuelExpense, u"The total amount of money you spent on fuel and insurance on your car last year for "
                      u"business and personal use."},
    {HelpAutoRepairs,
     u"The total amount of money you spent on maintainance and repair of your car last year."},
    {HelpAutoDepreciation, u"The total amount of depreciation on your car last year."},
    {HelpBusinessAutoPercent,
     u"The total amount of business auto miles you drove in your car last year divided "
     u"by the total numbers of miles (business and personal)."},
    {HelpChildsTaxRate, u"The tax rate your child paid on any income he/she may have earned last year."},
    {HelpYourTaxRate, u"The tax rate you paid your last fiscal year."},
    {HelpNetIncome,
     u"For this amount, use the Net Income line on your Profit && Loss report in Zenfold.  \\"},
    {HelpNetIncome2, u"Make sure you deduct any distributions you may have made to yourself during that same "
                     u"time period."},
    {TaxRateOutOfRange, u"Tax rate must be between 0 and 99%."},
    {CostsExceedPrice, u"Your costs exceed your sales price."},
    {HelpMiscAutoExpense, u"This field is for deductible auto expenses not covered in the other fields."},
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
    {HelpCurrentPrice, u"Current sales price or rate per unit.  \\"},
    {HelpCurrentPrice2,
     u"Enter the amount you currently charge for each unit of a product or service you sell to "
     u"customers.  \\"},
    {HelpCurrentPrice3, u"If you’re thinking about discounting your prices overall, \\"},
    {HelpCurrentPrice4, u"enter an average amount you charge per unit of product or service."},
    {HelpCurrentCost,
     u"Enter the amount it costs you to purchase the product you resell today, or the cost per "
     u"unit to provide the service."},
    {HelpDiscountedPrice, u"Enter the discounted price you’re considering.  \\"},
    {HelpDiscountedPrice2, u"For example, if you’re currently charging $100, \\"},
    {HelpDiscountedPrice3, u"but are considering a 20% discount, you would enter $80 in this field."},
    {HelpDiscountedCost, u"Usually this cost is the same as the current cost you entered above. \\"},
    {HelpDiscountedCost2, u"If  for some reason you get a price break because of the \\"},
    {HelpDiscountedCost3, u"discounting (maybe because of increased volume), you would \\"},
    {HelpDiscountedCost4, u"reflect that lower cost here."},
    {HelpUnitPrice,
     u"Enter the amount you would charge for each unit of the product or service you’d sell to "
     u"customers."},
    {HelpUnitCost,
     u"Enter the amount it would cost you to purchase the product or service  you’d plan to resell."},
    {HelpVariableCosts,
     u"Variable costs are costs that increase as a direct result of selling more units.  \\"},
    {HelpVariableCosts2, u"(If you didn’t sell more, you wouldn’t have these costs).  \\"},
    {HelpVariableCosts3, u"Examples could include sales commissions or shipping and handling costs.  \\"},
    {HelpVariableCosts4, u"If offering this new product or service results in additional costs that vary \\"},
    {HelpVariableCosts5, u"based on the number of units sold, enter those variable costs here.  \\"},
    {HelpVariableCosts6,
     u"Don’t include the purchase price of the item, as that was already reflected above."},
    {HelpFixedCosts,
     u"If your fixed costs or overhead will increase as a result of offering this new product \\"},
    {HelpFixedCosts2, u"or starting a new venture, enter the additional anticipated fixed costs here.  \\"},
    {HelpFixedCosts3,
     u"Some examples might be if you need to rent additional space or equipment to handle \\"},
    {HelpFixedCosts4, u"this new business or if you need to hire additional staff."},
    {BusinessShareOutOfRange, u"This field must be between 0 and 100%."},
    {SaveFailed, u"Your entries could not be saved to %1.\n\n%2."},
    {ApplicationTitle, u"Tabulo Windows Application"},
    {EnterANumber, u"Please enter a number."},
};

// Compares each entry with the one before it, which is enough to prove the whole table ascends.
// Equal ids are rejected along with swapped ones: 9 followed by 11 passes, while 11 followed by 11
// or by 9 gives false.
constexpr bool IdsAscendOnce() {
    // Starts at 1 because the body looks back one entry; a table with a single row would pass
    // without a comparison.
    for (std::size_t i = 1; i < std::size(Entries); ++i)
        if (Entries[i - 1].id >= Entries[i].id)
            return false;
    return true;
}
// Stops the build on a misplaced or repeated id. Without it a repeat would go unnoticed, since
// emplace in StringTable keeps the first text for a key and drops the later one.
static_assert(IdsAscendOnce(), "string table entries must be in id order, each id once");

} // namespace

// Builds a new map on each call and gives it to the caller, so changing the returned copy leaves
// the constant table as it was. InstallResources passes the result on to appframe::InstallStrings.
std::map<int, QString> StringTable() {
    std::map<int, QString> table;
    // The enum id converts to the map's int key. The length is passed along with the pointer
    // because a string_view does not promise a terminating zero; fromUtf16 would otherwise search
    // for one. It copies the characters, so the QStrings do not depend on the table.
    for (const Entry& entry : Entries)
        table.emplace(entry.id,
                      QString::fromUtf16(entry.text.data(), static_cast<qsizetype>(entry.text.size())));
    // Holds exactly one element per row, because the ids were proved distinct at compile time.
    return table;
}

} // namespace resources
