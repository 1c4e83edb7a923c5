// The discounting worksheet end to end: its dialog as template 108 lays it out, typed entries,
// the carry-over of the current cost, its message, its refusals and its saved fields.
#include "sheets/discountingworksheet.h"

#include "appframe/controlsupport.h"
#include "dialogs/worksheettesting.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using D = DiscountingWorksheet;

// Spelled out here and not loaded from the string table, so a changed table entry makes these
// tests fail.
const QString CostsExceed = QStringLiteral("Your costs exceed your sales price.");

// The shared fixture supplies Open, Focus, Text, Edit, ExpectRefused, env and dialog; this class
// adds only a shorter way to fill the four fields.
class DiscountingWorksheetTest : public testing::Test,
                                 protected dialogs::testsupport::WorksheetFixture<
                                     dialogs::testsupport::HelpRecording<DiscountingWorksheet>> {
protected:
    // Fills the four fields in tab order: current price and cost, discounted price and cost.
    void Fill(const char* currentPrice, const char* currentCost, const char* discountedPrice,
              const char* discountedCost) {
        // The base class's Fill has to be named in full because this one hides it. The discounted
        // cost comes last, so the text given for it stands even after the current cost was carried
        // over into it.
        ASSERT_EQ(WorksheetFixture::Fill({{D::kCurrentPrice, currentPrice},
                                          {D::kCurrentCost, currentCost},
                                          {D::kDiscountedPrice, discountedPrice},
                                          {D::kDiscountedCost, discountedCost}}),
                  0);
    }
};

// The layout, fonts, saving and help that every worksheet shares are checked on all five in
// worksheetdescriptions_test.cpp.
TEST_F(DiscountingWorksheetTest, OpensWithEveryFieldAtZeroAndNoIncrease) {
    ASSERT_TRUE(Open());
    EXPECT_EQ(dialog->Control(D::kNote)->font().pixelSize(), 14) << "font 5, as every other label";
    EXPECT_EQ(Text(D::kMessage), QString()) << "the template's text is replaced at the first recalculation";
    EXPECT_EQ(Text(D::kIncrease), QString()) << "all fields 0: the division is by zero";
    for (int id : {D::kCurrentPrice, D::kCurrentCost, D::kDiscountedPrice, D::kDiscountedCost})
        EXPECT_EQ(Text(id), QStringLiteral("$0")) << id;
    // Zero lies on the lower limit and is accepted, so opening with empty fields brings up no
    // message.
    EXPECT_TRUE(env.messages.empty());
}

struct DiscountingCase {
    const char* name;
    const char* currentPrice;
    const char* currentCost;
    const char* discountedPrice;
    const char* discountedCost;
    const char* increase;
    bool message;
};

// The same arithmetic as in the calculation's own test, here through typed entries: 50 / 40 - 1 =
// 25% and 40 / 30 - 1 = 33%. A discounted price equal to its cost leaves a margin of 0 and so no
// increase, but no message either; that needs a cost strictly above its price.
const DiscountingCase DiscountingCases[] = {
    {"TwentyOff", "100", "60", "80", "60", "100%", false},
    {"TenOffAtHalfCost", "100", "50", "90", "50", "25%", false},
    {"TenOffAtSixtyCost", "100", "60", "90", "60", "33%", false},
    {"NoCurrentMargin", "60", "60", "80", "60", "-100%", false},
    {"DiscountedPriceEqualsItsCost", "100", "60", "60", "60", "", false},
    {"CostAbovePrice", "50", "60", "80", "60", "", true},
    {"CostAboveTheDiscountedPrice", "100", "60", "50", "60", "", true},
};

void PrintTo(const DiscountingCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds the table row to the worksheet fixture, so these cases use the same Open and Fill as the
// plain tests.
class DiscountingExamples : public DiscountingWorksheetTest,
                            public testing::WithParamInterface<DiscountingCase> {};

TEST_P(DiscountingExamples, TypedFieldsGiveTheIncreaseAndTheMessage) {
    const DiscountingCase& c = GetParam();
    ASSERT_TRUE(Open());
    Fill(c.currentPrice, c.currentCost, c.discountedPrice, c.discountedCost);
    // No entry may have been refused; otherwise an empty increase below could come from the
    // refusal and not from the margins.
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(Text(D::kIncrease), QString::fromUtf8(c.increase));
    EXPECT_EQ(Text(D::kMessage), c.message ? CostsExceed : QString());
}

INSTANTIATE_TEST_SUITE_P(Examples, DiscountingExamples, testing::ValuesIn(DiscountingCases),
                         [](const testing::TestParamInfo<DiscountingCase>& test) { return test.param.name; });

TEST_F(DiscountingWorksheetTest, MessageGoesAgainOnceTheCostIsBelowThePrice) {
    ASSERT_TRUE(Open());
    Fill("50", "60", "80", "60");
    // Makes sure the message was there, so that its absence later shows it was removed.
    ASSERT_EQ(Text(D::kMessage), CostsExceed);
    ASSERT_TRUE(Focus(D::kCurrentPrice));
    // Correcting only the current price is enough: the margins become 40 and 20, and 40 / 20 - 1 =
    // 100%.
    Env::Enter(QStringLiteral("100"));
    EXPECT_EQ(Text(D::kMessage), QString());
    EXPECT_EQ(Text(D::kIncrease), QStringLiteral("100%"));
}

TEST_F(DiscountingWorksheetTest, LeavingTheCurrentCostFillsADiscountedCostOfZero) {
    ASSERT_TRUE(Open());
    // The dialog opens with the focus on the current price, so this entry needs no Focus call; the
    // check below confirms that the focus then moved to the current cost.
    Env::Enter(QStringLiteral("100"));
    ASSERT_EQ(Env::FocusedId(), D::kCurrentCost);
    Env::Enter(QStringLiteral("60"));
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$60.00"));
    // The amount is checked as well as the text, because the increase is computed from the amount.
    EXPECT_DOUBLE_EQ(dialog->DiscountedCost().value, 60.0);
    Env::Enter(QStringLiteral("80"));
    EXPECT_EQ(Text(D::kIncrease), QStringLiteral("100%")) << "computed with the carried-over cost";
    // Once it is no longer 0 the discounted cost stays as it is.
    ASSERT_TRUE(Focus(D::kCurrentCost));
    // The current cost is left a second time, but the discounted cost now holds 60 and not 0, so
    // the new 50 is not carried over.
    Env::Enter(QStringLiteral("50"));
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$60.00"));
}

TEST_F(DiscountingWorksheetTest, ADiscountedCostThatIsNotZeroIsKept) {
    // Saved before Open so that the discounted cost starts at 5; leaving the current cost then
    // finds no 0 to fill.
    env.Save(QStringLiteral("DiscountedCostPerUnit"), QStringLiteral("$5.00"));
    ASSERT_TRUE(Open());
    Env::Enter(QStringLiteral("100"));
    Env::Enter(QStringLiteral("60"));
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$5.00"));
}

TEST_F(DiscountingWorksheetTest, OnlyLeavingTheCurrentCostCarriesItOver) {
    env.Save(QStringLiteral("CurrentCostPerUnit"), QStringLiteral("$60.00"));
    ASSERT_TRUE(Open());
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$0")) << "not at the start of the dialog";
    Env::Press(Qt::Key_Backspace);
    // Type stays in the field, unlike Enter, which moves on to the current cost. The focus can
    // therefore jump straight to the discounted price without the current cost being left on the
    // way.
    Env::Type(QStringLiteral("100")); // the current price, left for the discounted price
    ASSERT_TRUE(Focus(D::kDiscountedPrice));
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$0"));
    Env::Enter(QStringLiteral("80"));
    ASSERT_EQ(Env::FocusedId(), D::kDiscountedCost);
    // A 0 typed into the discounted cost itself also stays: what counts is the field that was
    // left, not only the value 0.
    Env::Enter(QStringLiteral("0"));
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$0"));
    ASSERT_TRUE(Focus(D::kCurrentCost));
    Env::Press(Qt::Key_Tab); // left unchanged, still a move away from the current cost
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$60.00"));
}

// Only a cost that the pass read is carried over: the one typed while another field is refused,
// never the older one, and nothing while the cost itself is refused.
TEST_F(DiscountingWorksheetTest, TheCarryOverTakesTheCostThePassReadOnly) {
    env.Save(QStringLiteral("CurrentCostPerUnit"), QStringLiteral("$60.00"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(D::kCurrentCost));
    // setText puts an unreadable text into another field while the focus stays on the current
    // cost, so one pass meets both a refused field and a good cost.
    Edit(D::kDiscountedPrice)->setText(QStringLiteral("abc"));
    Env::Enter(QStringLiteral("70"));
    ASSERT_EQ(env.messages.size(), 1u) << "the discounted price is refused";
    EXPECT_EQ(Text(D::kCurrentCost), QStringLiteral("$70.00"));
    // The 70 typed just now is carried, not the saved 60: the pass still read the cost although
    // the discounted price was refused.
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$70.00"));

    // The second half needs a fresh dialog whose discounted cost is 0 again, and an empty message
    // list so that the count below starts from nothing.
    dialog.reset();
    env.messages.clear();
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(D::kCurrentCost));
    Env::Enter(QStringLiteral("abc"));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$0")) << "a refused cost is not carried";
    // The refused field kept the focus, so this entry replaces "abc" without a Focus call, and the
    // cost is now read and carried over.
    Env::Enter(QStringLiteral("80"));
    EXPECT_EQ(Text(D::kDiscountedCost), QStringLiteral("$80.00"));
}

struct RefusalCase {
    const char* name;
    int field;
    const char* typed;
    const char* message;
};

const RefusalCase RefusalCases[] = {
    {"NegativeCurrentPrice", D::kCurrentPrice, "-1", "Value is too small."},
    {"NegativeCurrentCost", D::kCurrentCost, "(5)", "Value is too small."},
    {"NegativeDiscountedPrice", D::kDiscountedPrice, "-0.01", "Value is too small."},
    {"DiscountedCostTooBig", D::kDiscountedCost, "100,000,000", "Value is too big."},
    {"PriceShownAboveTheLimit", D::kCurrentPrice, "99999999.99", "Value is too big."},
    {"NotANumber", D::kDiscountedPrice, "cheap", "Please enter a number."},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class DiscountingRefusals : public DiscountingWorksheetTest,
                            public testing::WithParamInterface<RefusalCase> {};

TEST_P(DiscountingRefusals, BadEntryShowsItsMessageKeepsTheFocusAndEmptiesTheIncrease) {
    const RefusalCase& c = GetParam();
    // All four values are saved, so the dialog opens with 40 / 20 - 1 = 100%. The discounted cost
    // is not 0, so the carry-over plays no part in these cases.
    for (const auto& [key, value] :
         {std::pair{"CurrentSalesPricePerUnit", "$100.00"}, std::pair{"CurrentCostPerUnit", "$60.00"},
          std::pair{"DiscountedSalesPricePerUnit", "$80.00"}, std::pair{"DiscountedCostPerUnit", "$60.00"}})
        env.Save(QString::fromLatin1(key), QString::fromLatin1(value));
    ASSERT_TRUE(Open());
    // The increase must be there first, or the last check would pass without the refusal having
    // emptied anything.
    ASSERT_EQ(Text(D::kIncrease), QStringLiteral("100%"));
    ExpectRefused(c.field, c.typed, QString::fromUtf8(c.message));
    // The four fields all enter the one formula, so a refusal in any of them leaves no increase to
    // show.
    EXPECT_EQ(Text(D::kIncrease), QString());
}

INSTANTIATE_TEST_SUITE_P(Cases, DiscountingRefusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

TEST_F(DiscountingWorksheetTest, LargestEntryIsAcceptedAndSaved) {
    ASSERT_TRUE(Open());
    // 99999999.94 rounds down to 99,999,999.90 and so stays within the limit as shown. Both
    // margins are equal, which makes the increase 0%.
    Fill("99999999.94", "1", "99999999.94", "1");
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(Text(D::kCurrentPrice), QStringLiteral("$99,999,999.90"));
    EXPECT_EQ(Text(D::kIncrease), QStringLiteral("0%"));
    QTest::mouseClick(dialog->Control(D::kDoneButton), Qt::LeftButton);
    // Done must accept the rewritten texts as well, so the shown form of the largest entry has to
    // pass the limits again.
    EXPECT_TRUE(env.messages.empty());
    // What is saved is the text as shown, with .90, and not the .94 that was typed.
    EXPECT_EQ(env.Saved(QStringLiteral("CurrentSalesPricePerUnit")), QStringLiteral("$99,999,999.90"));
}

} // namespace
} // namespace sheets
