// The income splitting worksheet end to end: its dialog as template 110 lays it out, typed rates,
// the rewrite of a rate to its shown precision, its refusals, its "?" buttons and its saved fields.
#include "sheets/incomesplittingworksheet.h"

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
using W = IncomeSplittingWorksheet;
namespace strings = resources::strings;

// The four results, from the rate difference to the total.
struct Results {
    const char* difference;
    const char* savings;
    // The payroll tax benefit has no member here because ExpectResults checks it as a constant.
    const char* total;
};

class IncomeSplittingWorksheetTest : public testing::Test,
                                     protected dialogs::testsupport::WorksheetFixture<
                                         dialogs::testsupport::HelpRecording<IncomeSplittingWorksheet>> {
protected:
    static void Enter(const char* text) { Env::Enter(QString::fromUtf8(text)); }
    // Passing three empty texts still requires the payroll tax benefit to be shown, which is how
    // the refusal tests use it.
    void ExpectResults(const Results& expected) const {
        EXPECT_EQ(Text(W::kRateDifference), QString::fromUtf8(expected.difference));
        EXPECT_EQ(Text(W::kSavings), QString::fromUtf8(expected.savings));
        EXPECT_EQ(Text(W::kPayrollTaxBenefit), QStringLiteral("$1430.00")) << "the constant always shows";
        EXPECT_EQ(Text(W::kTotal), QString::fromUtf8(expected.total));
    }
};

// The layout, fonts, saving and help that every worksheet shares are checked on all five in
// worksheetdescriptions_test.cpp.
TEST_F(IncomeSplittingWorksheetTest, OpensWithTheConstantBenefitOnly) {
    ASSERT_TRUE(Open());
    // Two empty rates count as 0%, so nothing is saved and the total is the benefit alone.
    ExpectResults({"0%", "$0", "$1430.00"});
    EXPECT_TRUE(env.messages.empty());
}

// The calculation's test has a struct of the same name; the unnamed namespace keeps the two apart.
struct SplittingCase {
    const char* name;
    const char* yourRate;
    const char* childsRate;
    Results results;
};

void PrintTo(const SplittingCase& c, std::ostream* os) {
    *os << c.name;
}

// When the child's rate is the higher one, the savings turn negative and reduce the total: 15 less
// 28 is -13%, or -1300, and 1430 less 1300 leaves 130.
const SplittingCase SplittingCases[] = {
    {"TwentyEightAndFifteen", "28", "15", {"13%", "$1300.00", "$2730.00"}},
    {"ChildPaysMore", "15", "28", {"-13%", "$-1300.00", "$130.00"}},
    {"EqualRates", "33", "33", {"0%", "$0", "$1430.00"}},
    {"HighestRateAccepted", "99", "0", {"99%", "$9900.00", "$11,330.00"}},
};

class IncomeSplittingExamples : public IncomeSplittingWorksheetTest,
                                public testing::WithParamInterface<SplittingCase> {};

TEST_P(IncomeSplittingExamples, TypedRatesGiveTheSavings) {
    const SplittingCase& c = GetParam();
    ASSERT_TRUE(Open());
    Enter(c.yourRate);
    // A refusal would have kept the focus on the first rate, so this also shows that it was
    // accepted.
    ASSERT_EQ(Env::FocusedId(), W::kChildsTaxRate);
    Enter(c.childsRate);
    EXPECT_TRUE(env.messages.empty());
    ExpectResults(c.results);
}

INSTANTIATE_TEST_SUITE_P(Examples, IncomeSplittingExamples, testing::ValuesIn(SplittingCases),
                         [](const testing::TestParamInfo<SplittingCase>& test) { return test.param.name; });

TEST_F(IncomeSplittingWorksheetTest, ARateIsUsedAsTypedOnceThenAsShownAndSavedSo) {
    // The child's rate is in place from the start, so the first pass after the typing already has
    // both rates.
    env.Save(QStringLiteral("ChildsTaxRate"), QStringLiteral("15%"));
    ASSERT_TRUE(Open());
    Enter("39.6");
    // Right after the typing, the exact 24.6% difference gives the money.
    EXPECT_EQ(Text(W::kYourTaxRate), QStringLiteral("40%"));
    // 39.6 less 15 is 24.6%, which is 2460 of the 10,000, although the field and the difference
    // show rounded percentages.
    ExpectResults({"25%", "$2460.00", "$3890.00"});
    // Every later pass reads the 40% the field shows.
    ASSERT_EQ(Env::FocusedId(), W::kChildsTaxRate);
    // Nothing is typed here; leaving the field is enough to start another pass. It reads 40%, so
    // the savings go from 2460 to 2500.
    Env::Press(Qt::Key_Tab);
    ExpectResults({"25%", "$2500.00", "$3930.00"});
    QTest::mouseClick(dialog->Control(resources::controls::Done), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(env.Saved(QStringLiteral("YourTaxRate")), QStringLiteral("40%"));
    EXPECT_EQ(env.Saved(QStringLiteral("ChildsTaxRate")), QStringLiteral("15%"));
    // Only the rounded 40% was saved, so the reopened dialog starts from 2500 and the 39.6 is
    // gone.
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(W::kYourTaxRate), QStringLiteral("40%"));
    ExpectResults({"25%", "$2500.00", "$3930.00"});
}

TEST_F(IncomeSplittingWorksheetTest, ARateLeftWhileTheOtherIsRefusedIsReadShownAndSaved) {
    env.Save(QStringLiteral("YourTaxRate"), QStringLiteral("28%"));
    ASSERT_TRUE(Open());
    // The child's rate is changed without being visited, so its bad text comes to light only when
    // the other field is left.
    Edit(W::kChildsTaxRate)->setText(QStringLiteral("abc"));
    ASSERT_EQ(Env::FocusedId(), W::kYourTaxRate);
    Enter("40");
    ASSERT_EQ(env.messages.size(), 1u);
    // The focus lands here because this field was refused, not merely because it is next in the
    // tab order.
    EXPECT_EQ(Env::FocusedId(), W::kChildsTaxRate);
    EXPECT_EQ(Text(W::kYourTaxRate), QStringLiteral("40%")) << "not the saved 28% again";
    Env::Press(Qt::Key_Escape);
    EXPECT_EQ(env.Saved(QStringLiteral("YourTaxRate")), QStringLiteral("40%"));
}

struct RefusalCase {
    const char* name;
    int field;
    const char* typed;
    // A string id and not the text, since the table is built before a test has set up the string
    // table that LoadString needs.
    int message;
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

// The limit is checked against the rate as typed, and "(0.5)" is read as -0.5. Text that is no
// number gets a different message from a rate out of range.
const RefusalCase RefusalCases[] = {
    {"OwnRateAboveNinetyNine", W::kYourTaxRate, "99.5", strings::TaxRateOutOfRange},
    {"NegativeOwnRate", W::kYourTaxRate, "-1", strings::TaxRateOutOfRange},
    {"ChildsRateAboveNinetyNine", W::kChildsTaxRate, "100", strings::TaxRateOutOfRange},
    {"NegativeChildsRate", W::kChildsTaxRate, "(0.5)", strings::TaxRateOutOfRange},
    {"NotANumber", W::kChildsTaxRate, "high", strings::EnterANumber},
};

class IncomeSplittingRefusals : public IncomeSplittingWorksheetTest,
                                public testing::WithParamInterface<RefusalCase> {};

TEST_P(IncomeSplittingRefusals, BadRateShowsItsMessageEmptiesTheResultsAndKeepsTheFocus) {
    const RefusalCase& c = GetParam();
    // Two valid saved rates give results at opening, so the empty texts checked below come from
    // the refusal.
    env.Save(QStringLiteral("YourTaxRate"), QStringLiteral("28%"));
    env.Save(QStringLiteral("ChildsTaxRate"), QStringLiteral("15%"));
    ASSERT_TRUE(Open());
    ExpectRefused(c.field, c.typed, appframe::LoadString(c.message));
    ExpectResults({"", "", ""});
}

INSTANTIATE_TEST_SUITE_P(Cases, IncomeSplittingRefusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

TEST_F(IncomeSplittingWorksheetTest, SavedRatesThatNoLongerParseReadAsPercentagesAgain) {
    env.Save(QStringLiteral("YourTaxRate"), QStringLiteral("28 per cent"));
    env.Save(QStringLiteral("ChildsTaxRate"), QStringLiteral("15%"));
    ASSERT_TRUE(Open());
    // Your rate is read as empty, a percentage of 0: the difference is a percentage and its
    // savings money, as with any rate.
    EXPECT_EQ(Text(W::kYourTaxRate), QString());
    // 0 less 15 is -15%, or -1500 of the 10,000, and adding 1430 leaves -70.
    ExpectResults({"-15%", "$-1500.00", "$-70.00"});
    Enter("28");
    EXPECT_EQ(Text(W::kYourTaxRate), QStringLiteral("28%"));
    ExpectResults({"13%", "$1300.00", "$2730.00"});
    // The unreadable saved text was dropped at opening without a message, unlike the same kind of
    // text left in a field.
    EXPECT_TRUE(env.messages.empty());
}

TEST(IncomeSplittingHelp, TheRatesHelpTextsReadAsWritten) {
    // Must stay alive through both LoadString calls; no dialog is opened.
    const Env env; // the program's string table
    EXPECT_EQ(appframe::LoadString(strings::HelpYourTaxRate),
              QStringLiteral("The tax rate you paid your last fiscal year."));
    EXPECT_EQ(appframe::LoadString(strings::HelpChildsTaxRate),
              QStringLiteral("The tax rate your child paid on any income he/she may have earned last year."));
}

} // namespace
} // namespace sheets
