// The break-even worksheet end to end: its dialog as template 111 lays it out, typed entries, its
// message shown and hidden, its limits and its saved fields.
#include "sheets/breakevenworksheet.h"

#include "appframe/controlsupport.h"
#include "dialogs/worksheettesting.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using B = BreakEvenWorksheet;

// The order must match the expected lists in the cases below, because Results() is compared with
// them as a whole, position by position.
constexpr int ResultFields[] = {B::kUnits,
                                B::kSales,
                                B::kCostOfGoodsSold,
                                B::kGrossMargin,
                                B::kOtherVariableCost,
                                B::kFixedCostsResult,
                                B::kNetProfit};

class BreakEvenWorksheetTest : public testing::Test,
                               protected dialogs::testsupport::WorksheetFixture<
                                   dialogs::testsupport::HelpRecording<BreakEvenWorksheet>> {
protected:
    // Qt reports a widget as visible only while its parents are visible too, so this answer means
    // something only after Open() has succeeded.
    bool MessageShown() const { return dialog->Control(B::kMessage)->isVisible(); }
    // Fills the four fields in tab order: price, unit cost, other variable costs, fixed costs.
    void Fill(const char* price, const char* unitCost, const char* otherCosts, const char* fixedCosts) {
        // The qualified name is needed because this Fill hides the fixture's function of the same
        // name; without it the call would look for a matching overload here. The assertion also
        // requires the enclosing function to return void.
        ASSERT_EQ(WorksheetFixture::Fill({{B::kPrice, price},
                                          {B::kUnitCost, unitCost},
                                          {B::kOtherVariableCosts, otherCosts},
                                          {B::kFixedCosts, fixedCosts}}),
                  0);
    }
    // Reads the texts from the controls themselves, so a result that was calculated but never put
    // into its control shows up as a difference.
    std::vector<QString> Results() const {
        std::vector<QString> texts;
        for (int id : ResultFields)
            texts.push_back(Text(id));
        return texts;
    }
};

// The layout, fonts, saving and help that every worksheet shares are checked on all five in
// worksheetdescriptions_test.cpp.
TEST_F(BreakEvenWorksheetTest, OpensWithOnlyTheFixedCostsShown) {
    ASSERT_TRUE(Open());
    // The window text is compared raw: a doubled ampersand is the usual way to write a literal one
    // that marks no shortcut key.
    EXPECT_EQ(appframe::GetWindowText(dialog->Control(B::kStatementHeading)),
              QStringLiteral("Break-even Profit && Loss:"));
    // All fields empty: a margin of 0, no message, and only the fixed costs shown.
    EXPECT_FALSE(MessageShown());
    // The empty fixed costs count as 0 and show as "$0"; the other six depend on a positive margin
    // and stay blank.
    EXPECT_EQ(Results(), (std::vector<QString>{"", "", "", "", "", "$0", ""}));
    EXPECT_TRUE(env.messages.empty());
}

// The unnamed namespace keeps this type apart from the differently laid out struct of the same
// name in the calculation's test.
struct BreakEvenCase {
    const char* name;
    const char* price;
    const char* unitCost;
    const char* otherCosts;
    const char* fixedCosts;
    bool message;
    std::vector<QString> results; // units, sales, cost of goods sold, gross margin, other, fixed, profit
};

// In the last row the margin is -10 - (-30) = 20, so -500 / 20 gives -25 units, sales of 250 and
// goods of 750. The gross margin of -500 less fixed costs of -500 leaves 0. The two rows before it
// differ only in the unit cost: 30 - 25 - 10 is -5 and shows the message, 30 - 20 - 10 is 0 and
// does not.
const BreakEvenCase BreakEvenCases[] = {
    {"WithOtherCosts",
     "50",
     "30",
     "5",
     "10,000",
     false,
     {"667", "$33,350.00", "$20,010.00", "$13,340.00", "$3335.00", "$10,000.00", "$5.00"}},
    {"WholeUnits",
     "25",
     "15",
     "",
     "10000",
     false,
     {"1000", "$25,000.00", "$15,000.00", "$10,000.00", "$0", "$10,000.00", "$0"}},
    {"NoFixedCosts", "50", "30", "5", "0", false, {"0", "$0", "$0", "$0", "$0", "$0", "$0"}},
    {"CostsAbovePrice", "30", "25", "10", "1000", true, {"", "", "", "", "", "$1000.00", ""}},
    {"CostsEqualPrice", "30", "20", "10", "1000", false, {"", "", "", "", "", "$1000.00", ""}},
    {"NegativeEntriesAccepted",
     "-10",
     "-30",
     "",
     "-500",
     false,
     {"-25", "$250.00", "$750.00", "$-500.00", "$0", "$-500.00", "$0"}},
};

void PrintTo(const BreakEvenCase& c, std::ostream* os) {
    *os << c.name;
}

// The base fixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BreakEvenExamples : public BreakEvenWorksheetTest, public testing::WithParamInterface<BreakEvenCase> {};

TEST_P(BreakEvenExamples, TypedFieldsGiveUnitsAndTheStatement) {
    const BreakEvenCase& c = GetParam();
    ASSERT_TRUE(Open());
    Fill(c.price, c.unitCost, c.otherCosts, c.fixedCosts);
    // An empty list shows that the entries, negative ones included, were accepted without a
    // message box; the red label in the dialog is checked separately.
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(MessageShown(), c.message);
    EXPECT_EQ(Results(), c.results);
}

INSTANTIATE_TEST_SUITE_P(Examples, BreakEvenExamples, testing::ValuesIn(BreakEvenCases),
                         [](const testing::TestParamInfo<BreakEvenCase>& test) { return test.param.name; });

// Follows one open dialog through three margins: 30 - 25 - 10 = -5 shows the message, other costs
// of 5 make it 0 and hide it with the units still blank, and a price of 40 makes it 10, so 1000 /
// 10 gives 100 units.
TEST_F(BreakEvenWorksheetTest, MessageShowsWhileTheCostsExceedThePriceOnly) {
    ASSERT_TRUE(Open());
    Fill("30", "25", "10", "1000");
    ASSERT_TRUE(MessageShown());
    EXPECT_EQ(appframe::GetWindowText(dialog->Control(B::kMessage)),
              QStringLiteral("Your costs exceed your sales price."));
    // Enter takes no control id, so the field has to hold the focus before anything is typed.
    ASSERT_TRUE(Focus(B::kOtherVariableCosts));
    Env::Enter(QStringLiteral("5"));
    EXPECT_FALSE(MessageShown()) << "costs equal to the price show no message";
    EXPECT_EQ(Text(B::kUnits), QString());
    ASSERT_TRUE(Focus(B::kPrice));
    Env::Enter(QStringLiteral("40"));
    EXPECT_FALSE(MessageShown());
    EXPECT_EQ(Text(B::kUnits), QStringLiteral("100"));
}

struct RefusalCase {
    const char* name;
    int field;
    const char* typed;
    const char* message;
};

// The two .49 rows belong with the .44 entries accepted in the last test: an amount this large is
// shown to a tenth, so .44 shows as .40 and is taken, while .49 rounds up to the next tenth and is
// refused.
const RefusalCase RefusalCases[] = {
    {"PriceTooBig", B::kPrice, "100,000,000", "Value is too big."},
    {"FixedCostsTooSmall", B::kFixedCosts, "-100,000,000", "Value is too small."},
    {"CostShownAboveTheLimit", B::kUnitCost, "99999999.49", "Value is too big."},
    {"CostsShownBelowTheLimit", B::kOtherVariableCosts, "-99999999.49", "Value is too small."},
    {"NotANumber", B::kFixedCosts, "lots", "Please enter a number."},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class BreakEvenRefusals : public BreakEvenWorksheetTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(BreakEvenRefusals, BadEntryShowsItsMessageAndKeepsTheFocus) {
    const RefusalCase& c = GetParam();
    ASSERT_TRUE(Open());
    // One field is typed into per case, so the expected message can only come from that entry.
    ExpectRefused(c.field, c.typed, QString::fromUtf8(c.message));
}

INSTANTIATE_TEST_SUITE_P(Cases, BreakEvenRefusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

TEST_F(BreakEvenWorksheetTest, EntriesAtTheLimitsThatShowWithinThemAreAcceptedAndSaved) {
    ASSERT_TRUE(Open());
    // The negative unit cost widens the margin, so this pair gives no cost message, and the empty
    // fixed costs count as 0.
    Fill("99999999.44", "-99999999.44", "", "");
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(Text(B::kPrice), QStringLiteral("$99,999,999.40"));
    EXPECT_EQ(Text(B::kUnitCost), QStringLiteral("$-99,999,999.40"));
    // By now the fields hold the rewritten texts, so closing with Done also checks that an amount
    // accepted once is not refused in its rounded form.
    QTest::mouseClick(dialog->Control(B::kDoneButton), Qt::LeftButton);
    EXPECT_TRUE(env.messages.empty());
    // What is saved is the text as shown, not the .44 typed. The keys are spelled out, so a
    // changed key constant would fail here.
    EXPECT_EQ(env.Saved(QStringLiteral("CurrentSalesPricePerUnit")), QStringLiteral("$99,999,999.40"));
    EXPECT_EQ(env.Saved(QStringLiteral("CurrentCostPerUnit")), QStringLiteral("$-99,999,999.40"));
}

} // namespace
} // namespace sheets
