// The car expense worksheet end to end: its dialog as template 109 lays it out, typed entries,
// which "Use this method." shows, its refusals, its "?" buttons and its saved fields.
#include "sheets/carexpenseworksheet.h"

#include "amount/currencysettings.h"
#include "appframe/controlsupport.h"
#include "appframe/stringtable.h"
#include "dialogs/worksheettesting.h"
#include "resources/resourceids.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using W = CarExpenseWorksheet;
namespace strings = resources::strings;

// The entry fields in tab order.
constexpr int TabOrder[] = {W::kBusinessMiles,         W::kRatePerMile,  W::kFuelAndInsurance,
                            W::kMaintenanceAndRepairs, W::kDepreciation, W::kOtherExpenses,
                            W::kBusinessShare};

// The shared fixture supplies Open, Focus, Text, ExpectRefused, env and dialog. The worksheet
// class is wrapped in HelpRecording, so dialog points to that wrapper and not to a plain
// CarExpenseWorksheet.
class CarExpenseWorksheetTest : public testing::Test,
                                protected dialogs::testsupport::WorksheetFixture<
                                    dialogs::testsupport::HelpRecording<CarExpenseWorksheet>> {
protected:
    // isVisible is true only while the dialog itself is on screen too, so a false result says
    // something about the mark only after Open.
    bool Shown(int id) const { return dialog->Control(id)->isVisible(); }
    static void Enter(const char* text) { Env::Enter(QString::fromUtf8(text)); }
    // Types each text into the next field in tab order, from the first.
    void FillInTabOrder(const std::vector<const char*>& texts) {
        // TabOrder has seven entries and is indexed without a bounds check, so a caller may pass
        // at most seven texts.
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Checked before typing, this proves that the previous Enter moved the focus one field
            // on, and a mismatch stops the loop before texts land in the wrong fields. The ASSERT
            // leaves only this helper; the calling test still runs on.
            ASSERT_EQ(Env::FocusedId(), TabOrder[i]);
            Enter(texts[i]);
        }
    }
};

// The layout, fonts, saving and help that every worksheet shares are checked on all five in
// worksheetdescriptions_test.cpp.
TEST_F(CarExpenseWorksheetTest, OpensWithTheDefaultRateAndNeitherMethodMarked) {
    ASSERT_TRUE(Open());
    // Empty fields: no miles at the default 30 cents, no expenses, neither method marked.
    EXPECT_EQ(Text(W::kBusinessMiles), QStringLiteral("0"));
    EXPECT_EQ(Text(W::kRatePerMile), QStringLiteral("$.30"));
    EXPECT_EQ(Text(W::kBusinessShare), QStringLiteral("0%"));
    EXPECT_EQ(Text(W::kStandardDeduction), QStringLiteral("$0"));
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$0"));
    // Both deductions are 0 here, and a tie marks neither method.
    EXPECT_FALSE(Shown(W::kUseStandardMethod));
    EXPECT_FALSE(Shown(W::kUseActualMethod));
    EXPECT_TRUE(env.messages.empty());
}

// One row for the parameterized test. An empty text in typed leaves that field at its empty value,
// which is 30 cents for the rate and 0 for the others.
struct MethodCase {
    const char* name;
    std::vector<const char*> typed; // in tab order
    const char* standard;
    const char* actual;
    bool standardMarked;
    bool actualMarked;
};

// Google Test finds this overload by argument-dependent lookup, so it must stay in the namespace
// of MethodCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const MethodCase& c, std::ostream* os) {
    *os << c.name;
}

// The first three rows share 10,000 miles at $.30, which is $3000, and expenses of 2000 + 500 +
// 3000 + 500 = 6000, so the share alone decides: 60% gives 3600, 40% gives 2400 and 50% gives
// 3000, a tie. In the fourth, 100 miles at the default rate give $30 against 9000 x 0% = 0. In the
// last, 1000 - 1500 = -500 at 100% is below the $0 for no miles, so the standard method is marked.
const MethodCase MethodCases[] = {
    {"ActualExpensesWin",
     {"10000", ".30", "2000", "500", "3000", "500", "60"},
     "$3000.00",
     "$3600.00",
     false,
     true},
    {"StandardRateWins",
     {"10000", ".30", "2000", "500", "3000", "500", "40"},
     "$3000.00",
     "$2400.00",
     true,
     false},
    {"EqualDeductionsMarkNeither",
     {"10000", ".30", "2000", "500", "3000", "500", "50"},
     "$3000.00",
     "$3000.00",
     false,
     false},
    {"NoBusinessShare", {"100", "", "9000", "", "", "", "0"}, "$30.00", "$0", true, false},
    {"NegativeExpenseAccepted", {"0", "", "1000", "-1500", "", "", "100"}, "$0", "$-500.00", true, false},
};

class CarExpenseMethods : public CarExpenseWorksheetTest, public testing::WithParamInterface<MethodCase> {};

TEST_P(CarExpenseMethods, TypedFieldsGiveBothDeductionsAndMarkTheLarger) {
    const MethodCase& c = GetParam();
    ASSERT_TRUE(Open());
    FillInTabOrder(c.typed);
    // A refused entry would empty a deduction, so this comes first to tell a refusal apart from
    // wrong arithmetic.
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(Text(W::kStandardDeduction), QString::fromUtf8(c.standard));
    EXPECT_EQ(Text(W::kActualDeduction), QString::fromUtf8(c.actual));
    EXPECT_EQ(Shown(W::kUseStandardMethod), c.standardMarked);
    EXPECT_EQ(Shown(W::kUseActualMethod), c.actualMarked);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Examples, CarExpenseMethods, testing::ValuesIn(MethodCases),
                         [](const testing::TestParamInfo<MethodCase>& test) { return test.param.name; });

TEST_F(CarExpenseWorksheetTest, EntriesAreRewrittenAndTheMarkMovesWithTheResults) {
    ASSERT_TRUE(Open());
    FillInTabOrder({"10000", ".30", "2000", "500", "3000", "500", "60"});
    // Leaving a field rewrites its text in the field's own style: miles get a thousands separator,
    // expenses a currency sign and two decimals, the share a percent sign.
    EXPECT_EQ(Text(W::kBusinessMiles), QStringLiteral("10,000"));
    EXPECT_EQ(Text(W::kFuelAndInsurance), QStringLiteral("$2000.00"));
    EXPECT_EQ(Text(W::kBusinessShare), QStringLiteral("60%"));
    ASSERT_TRUE(Shown(W::kUseActualMethod));
    // More miles make the standard method the larger one: the mark moves across.
    ASSERT_TRUE(Focus(W::kBusinessMiles));
    // 20,000 x .30 = 6000 now exceeds the unchanged 6000 x 60% = 3600 of the actual method.
    Enter("20000");
    EXPECT_EQ(Text(W::kStandardDeduction), QStringLiteral("$6000.00"));
    EXPECT_TRUE(Shown(W::kUseStandardMethod));
    EXPECT_FALSE(Shown(W::kUseActualMethod));
}

TEST_F(CarExpenseWorksheetTest, ARateIsUsedAsTypedOnceThenAsShown) {
    env.Save(QStringLiteral("AutoMileage"), QStringLiteral("10,000"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(W::kRatePerMile));
    Enter("0.315");
    // The pass that accepts the entry computes with the typed value, 10,000 x .315 = 3150,
    // although the field keeps only two decimals in its text.
    EXPECT_EQ(Text(W::kStandardDeduction), QStringLiteral("$3150.00"));
    EXPECT_EQ(Text(W::kRatePerMile), QStringLiteral("$.31"));
    Enter("62.5"); // the fuel expense, so that the fields are read again
    // This pass took the rate from its shown text, so the result is 10,000 x .31 = 3100.
    EXPECT_EQ(Text(W::kStandardDeduction), QStringLiteral("$3100.00"));
}

TEST_F(CarExpenseWorksheetTest, AShareIsUsedAsTypedOnceThenAsShown) {
    env.Save(QStringLiteral("FuelExpense"), QStringLiteral("$1000.00"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(W::kBusinessShare));
    Enter("62.5");
    // 1000 x 62.5% = 625, while the text is rounded to a whole percent.
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$625.00"));
    EXPECT_EQ(Text(W::kBusinessShare), QStringLiteral("63%"));
    ASSERT_TRUE(Focus(W::kOtherExpenses));
    // Leaving a field with nothing typed is enough for a new pass, which reads 63% back: 1000 x
    // 63% = 630.
    Env::Press(Qt::Key_Tab);
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$630.00"));
}

// message is a string-table id; the test loads its text when it runs.
struct RefusalCase {
    const char* name;
    int field;
    const char* typed;
    int message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// The share may run from 0 to 100, so 100.5 and -1 fall outside at either end. "30c" shows that a
// trailing letter makes the whole entry unreadable and is not simply dropped.
const RefusalCase RefusalCases[] = {
    {"ShareAboveAHundred", W::kBusinessShare, "100.5", strings::BusinessShareOutOfRange},
    {"NegativeShare", W::kBusinessShare, "-1", strings::BusinessShareOutOfRange},
    {"ExpenseTooBig", W::kFuelAndInsurance, "100,000,000", strings::ValueTooBig},
    {"ExpenseTooSmall", W::kDepreciation, "-99999999.5", strings::ValueTooSmall},
    // Within the limits as typed, beyond them as shown ($99,999,999.50): refused at once.
    {"ExpenseShownAboveTheLimit", W::kFuelAndInsurance, "99999999.49", strings::ValueTooBig},
    {"ExpenseShownBelowTheLimit", W::kOtherExpenses, "-99999999.46", strings::ValueTooSmall},
    {"MilesNotANumber", W::kBusinessMiles, "many", strings::EnterANumber},
    {"RateNotANumber", W::kRatePerMile, "30c", strings::EnterANumber},
};

class CarExpenseRefusals : public CarExpenseWorksheetTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(CarExpenseRefusals, BadEntryShowsItsMessageEmptiesWhatDependsOnItAndKeepsTheFocus) {
    const RefusalCase& c = GetParam();
    // 10,000 miles at the default 30 cents make 3000 and 6000 x 60% makes 3600, so the test starts
    // with both deductions filled and the actual method marked.
    for (const auto& [key, value] : {std::pair{"AutoMileage", "10,000"}, std::pair{"FuelExpense", "$6000.00"},
                                     std::pair{"BusinessAutoPercent", "60%"}})
        env.Save(QLatin1String(key), QLatin1String(value));
    ASSERT_TRUE(Open());
    // Without a mark at the start, the last two checks would pass even if the refusal cleared
    // nothing.
    ASSERT_TRUE(Shown(W::kUseActualMethod));
    ExpectRefused(c.field, c.typed, appframe::LoadString(c.message));
    // Miles and rate enter the standard deduction; the expenses and the share enter the actual
    // one.
    const bool standardNeedsIt = c.field == W::kBusinessMiles || c.field == W::kRatePerMile;
    EXPECT_EQ(Text(standardNeedsIt ? W::kStandardDeduction : W::kActualDeduction), QString());
    // With one deduction empty there is nothing to compare, so the other must not be marked as the
    // larger.
    EXPECT_FALSE(Shown(W::kUseStandardMethod));
    EXPECT_FALSE(Shown(W::kUseActualMethod));
}

INSTANTIATE_TEST_SUITE_P(Cases, CarExpenseRefusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

TEST_F(CarExpenseWorksheetTest, LimitsOfTheShareAreAccepted) {
    env.Save(QStringLiteral("FuelExpense"), QStringLiteral("$1000.00"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(W::kBusinessShare));
    // Both ends of the range are inclusive: 100 passes here and 0 below, while the refusal table
    // has 100.5 and -1 turned away.
    Enter("100");
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$1000.00"));
    ASSERT_TRUE(Focus(W::kBusinessShare));
    Enter("0");
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$0"));
    EXPECT_TRUE(env.messages.empty());
}

TEST_F(CarExpenseWorksheetTest, ASavedShareThatNoLongerParsesReadsAsAPercentageAgain) {
    env.Save(QStringLiteral("FuelExpense"), QStringLiteral("$1000.00"));
    env.Save(QStringLiteral("BusinessAutoPercent"), QStringLiteral("sixty"));
    ASSERT_TRUE(Open());
    // The share is read as empty, a percentage of 0, so the actual expense is money, not "***".
    EXPECT_EQ(Text(W::kBusinessShare), QString());
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$0"));
    ASSERT_TRUE(Focus(W::kBusinessShare));
    // A good entry must bring back the percent format that the unreadable text could not show:
    // 1000 x 60% = 600.
    Enter("60");
    EXPECT_EQ(Text(W::kBusinessShare), QStringLiteral("60%"));
    EXPECT_EQ(Text(W::kActualDeduction), QStringLiteral("$600.00"));
    // Checked at the end, this also covers the opening: the unreadable saved share raised no
    // message there.
    EXPECT_TRUE(env.messages.empty());
}

// With no fraction digits the empty rate of $.30 shows as $0: it is still $.30, and since its
// text would read back as 0 it is not written, so a later run takes the $.30 again.
TEST_F(CarExpenseWorksheetTest, AnEmptyRateThatItsTextCannotShowStaysTheEmptyValue) {
    CurrencySettings noFraction;
    noFraction.fractionDigits = 0;
    // The style has to be pinned before Open, since the opening dialog already formats the rate
    // with it.
    CurrencySettings::Pin(noFraction);
    env.Save(QStringLiteral("AutoMileage"), QStringLiteral("1,000"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(W::kRatePerMile), QStringLiteral("$0"));
    EXPECT_EQ(Text(W::kStandardDeduction), QStringLiteral("$300.")) << "1,000 miles at $.30";
    Env::Press(Qt::Key_Escape);
    // "<missing>" stands for a key with no entry. A saved "$0" would make the next run start with
    // a rate of 0.
    EXPECT_EQ(env.Saved(QStringLiteral("MileageRate")), QStringLiteral("<missing>"));
    // The default style returns before the second Open, so that the two decimals of the rate can
    // be seen again.
    CurrencySettings::Pin(CurrencySettings{});
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(W::kRatePerMile), QStringLiteral("$.30"));
}

TEST(CarExpenseHelp, TheRateHelpStartsWithTheStandardRate) {
    const Env env; // the program's string table
    // Only the opening words are compared, so the rest of the help text may change without failing
    // this test.
    EXPECT_TRUE(
        appframe::LoadString(strings::HelpMileageRate).startsWith(QStringLiteral("This is the standard")));
}

} // namespace
} // namespace sheets
