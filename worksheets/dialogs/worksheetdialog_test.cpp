// The worksheet dialog base through a real dialog on a small template, driven by key presses on
// the focused widget; message boxes are answered by the test hook and counted.
#include "dialogs/worksheetdialog.h"

#include "dialogs/worksheettesting.h"

#include "amount/currencysettings.h"
#include "appframe/controlsupport.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <sys/resource.h>

namespace dialogs {
namespace {

using namespace appframe::style;

// Each test opens a TestWorksheet from one of the two templates registered here, types into it,
// and checks the field texts, the focus, the messages collected and the texts left in the profile.
// Leaving a field makes the dialog read its bound fields, newest binding first, and a value it
// refuses raises a message and gets the focus back. Closing writes the bound values to the
// profile, so a test that reopens the dialog sees what the earlier one saved. The fixture owns the
// dialog and the environment, and the environment has to outlive the dialog. Parameterized suites
// run the same steps over tables of entries and of ways to close.
constexpr int kTestTemplate = 9100;
constexpr int kFarTemplate = 9101;

// The far template also gives its buttons the ids kFarFirst + 1 to kFarFirst + 13, that is 2101 to
// 2113, so no other control there may take one of these.
enum Ids {
    kMoney = 2001, // money, bound first ("First")
    kRate = 2002,  // percent, 0 to 100 ("Rate")
    kSales = 2003, // money, not below 0 with message 16, bound last ("Third")
    kRedLabel = 2010,
    kResult = 2011, // disabled: First + Third
    kPlainLabel = 2012,
    kHelp = 2020,
    kFarFirst = 2100,
    kFarLast = 2199,
};

// Runs before each test, so the same two ids are registered many times in one process. The order
// of the controls matters: the tests walk it with Tab, Backtab and Enter, and a control inserted
// between two tab stops changes where they land.
void RegisterTestTemplates() {
    // An entry field is a tab stop and is enabled; the result field below differs from it by
    // exactly these two, and the colour and font tests rely on that difference.
    constexpr std::uint32_t Entry = Visible | TabStop | EditRight | EditMultiLine;
    // The tab stops run 2001, 2002, 2003, 1024 (Print), 1012 (Done), after which the tests meet
    // one more stop that they call the result's. "?" and OK have no TabStop. OK lies at y 261 in a
    // template 192 high, so the user cannot see it, yet it is there to take Enter as the default
    // button.
    appframe::RegisterTemplate({
        .id = kTestTemplate,
        .caption = QStringLiteral("Test Worksheet"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .controls =
            {
                {"static", -1, "Money", {7, 10, 60, 8}, Visible},
                {"edit", kMoney, "", {105, 10, 47, 8}, Entry},
                {"Bevel", 3001, "User1", {102, 7, 52, 14}, Visible},
                {"static", -1, "Rate", {7, 26, 60, 8}, Visible},
                {"edit", kRate, "", {105, 26, 47, 8}, Entry},
                {"Bevel", 3002, "User1", {102, 23, 52, 14}, Visible},
                {"static", -1, "Sales", {7, 42, 60, 8}, Visible},
                {"edit", kSales, "", {105, 42, 47, 8}, Entry},
                {"Bevel", 3003, "User1", {102, 39, 52, 14}, Visible},
                {"button", kHelp, "?", {158, 41, 9, 9}, Visible | PushButton},
                {"static", kRedLabel, "Result:", {7, 60, 60, 8}, Visible},
                {"edit", kResult, "", {105, 60, 47, 8}, Visible | Disabled | EditRight | EditMultiLine},
                {"Bevel", 3004, "User1", {102, 57, 52, 13}, Visible},
                {"static", kPlainLabel, "Plain && simple", {7, 80, 80, 8}, Visible},
                {"ZCtl3dBtn", 1, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", 1024, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", 1012, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
            },
    });
    // One entry field, then thirteen tab stops that are not entry fields, then another entry field.
    appframe::DialogTemplate far{.id = kFarTemplate,
                                 .caption = QStringLiteral("Far"),
                                 .rect = {0, 0, 200, 200},
                                 .fontFace = QStringLiteral("Arial"),
                                 .fontPointSize = 11,
                                 .controls = {}};
    far.controls.push_back({"edit", kFarFirst, "", {5, 5, 40, 8}, Entry});
    // Enter gives up after twelve moves, so thirteen buttons keep the second entry field out of
    // its reach: from 2100 the twelfth move lands on 2112. With eleven buttons the twelfth move
    // would reach kFarLast and the test could not tell giving up from arriving.
    for (int i = 0; i < 13; ++i)
        far.controls.push_back(
            {"button", kFarFirst + 1 + i, "b", {60, 5 + 12 * i, 20, 10}, Visible | TabStop});
    far.controls.push_back({"edit", kFarLast, "", {100, 5, 40, 8}, Entry});
    // At y 250 in a template 200 high, this OK is out of sight just as the one in the first
    // template is.
    far.controls.push_back({"ZCtl3dBtn", 1, "OK;4000;2;0", {150, 250, 40, 14}, Visible});
    appframe::RegisterTemplate(far);
}

// The smallest worksheet that has the parts under test: two money fields, a percentage with both
// limits, a red label and a result computed from two of the fields.
class TestWorksheet : public WorksheetDialog {
public:
    explicit TestWorksheet(int templateId = kTestTemplate)
        : WorksheetDialog(templateId) {
        // One table serves both templates, so it names controls that a given dialog does not have.
        // Static storage keeps it alive after the constructor returns. A field needs both of its
        // entries: SetFocus to notice the entry, KillFocus to have the text read when it is left.
        static const appframe::MessageEntry<TestWorksheet> messageMap[] = {
            {kMoney, appframe::notify::SetFocus, &TestWorksheet::OnFieldSetFocus},
            {kMoney, appframe::notify::KillFocus, &TestWorksheet::OnFieldKillFocus},
            {kRate, appframe::notify::SetFocus, &TestWorksheet::OnFieldSetFocus},
            {kRate, appframe::notify::KillFocus, &TestWorksheet::OnFieldKillFocus},
            {kSales, appframe::notify::SetFocus, &TestWorksheet::OnFieldSetFocus},
            {kSales, appframe::notify::KillFocus, &TestWorksheet::OnFieldKillFocus},
            {kFarFirst, appframe::notify::SetFocus, &TestWorksheet::OnFieldSetFocus},
            {kFarFirst, appframe::notify::KillFocus, &TestWorksheet::OnFieldKillFocus},
            {kFarLast, appframe::notify::SetFocus, &TestWorksheet::OnFieldSetFocus},
            {kFarLast, appframe::notify::KillFocus, &TestWorksheet::OnFieldKillFocus},
        };
        AddMessageMap<TestWorksheet>(messageMap);
        // In the far template only the first edit is bound. The rest of the constructor must be
        // skipped, since it binds and limits fields whose controls exist in the first template
        // alone.
        if (templateId != kTestTemplate) {
            BindField(money, Amount::Kind::Currency, kFarFirst, QStringLiteral("FarFirst"), 0.0);
            return;
        }
        // The order of these three calls is part of what is tested: fields are visited from the
        // newest binding back, so sales is read first and money last. The text is the key of the
        // value in the profile, and 0.0 is the value a field has when it is empty or its key is
        // missing.
        BindField(money, Amount::Kind::Currency, kMoney, QStringLiteral("First"), 0.0);
        BindField(rate, Amount::Kind::Percent, kRate, QStringLiteral("Rate"), 0.0);
        BindField(sales, Amount::Kind::Currency, kSales, QStringLiteral("Third"), 0.0);
        // The second argument selects the message shown on refusal: the tests see "Value is too
        // big." for 12, "Value is too small." for 13 and the worksheet's own sentence for 16.
        // Limits are in the unit the user types, so a rate of 100 passes and 100.5 does not. Money
        // gets no limits here, so it accepts negative amounts and has just the default maximum.
        rate.SetMaximum(100.0, 12);
        rate.SetMinimum(0.0, 13);
        sales.SetMinimum(0.0, 16);
        AddRedLabel(kRedLabel);
    }

    // The base does its part first, then the result is rewritten from the amounts as they now
    // stand. If money or sales was refused, the sum carries that on and the tests expect an empty
    // result instead of a number built on an old value.
    void Recalculate(int controlId) override {
        WorksheetDialog::Recalculate(controlId);
        ++recalculations;
        // The far template has no result field, so Control gives null there and only the counting
        // is done.
        if (Control(kResult)) {
            QString text;
            (money + sales).Format(text, Amount::kDisplayBufferSize);
            SetControlText(kResult, text);
        }
    }

protected:
    bool OnInitDialog() override {
        WorksheetDialog::OnInitDialog();
        // No control of either template has the id 0, so this pass belongs to no field. It comes
        // after the base call and fills the result before the user has left a field for the first
        // time.
        Recalculate(0);
        return true;
    }

public:
    // Public so that a test can look at the state and the number behind a field as well as at its
    // text.
    Amount money, rate, sales;
    // Counts the passes, which lets a test notice a dialog that keeps recalculating on its own.
    int recalculations = 0;
};

// The order of the members matters. messages and onMessage are references into env, so env has to
// be declared before them; dialog comes last, so even without TearDown it would be destroyed
// before the environment it runs in.
class WorksheetDialogTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterTestTemplates(); }
    // Destroys the dialog while the rest of the fixture is still intact.
    void TearDown() override { dialog.reset(); }

    // A second call in one test replaces the dialog: the new one is constructed first, then the
    // old one is destroyed, then the new one is shown. References from an earlier call are invalid
    // from then on.
    TestWorksheet& Open(int templateId = kTestTemplate) {
        dialog = std::make_unique<TestWorksheet>(templateId);
        // EXPECT and not ASSERT, because ASSERT macros return without a value and so compile in
        // void functions only.
        EXPECT_TRUE(env.ShowActive(*dialog));
        return *dialog;
    }

    // Gives null for a control that is missing or is not a line edit, so callers pass the ids of
    // edits only.
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(dialog->Control(id)); }
    static int FocusId() { return testsupport::WorksheetEnvironment::FocusedId(); }
    static void Type(const QString& text) { testsupport::WorksheetEnvironment::Type(text); }
    static void Press(Qt::Key key) { testsupport::WorksheetEnvironment::Press(key); }
    // Gives the text as it stands in the profile, not a parsed amount, so a test can tell "$5.00"
    // from "5,00 €".
    QString Saved(const char* key) const { return env.Saved(QString::fromLatin1(key)); }
    void Save(const char* key, const QString& value) { env.Save(QString::fromLatin1(key), value); }
    // Moves the focus through the dialog itself, as a key would, so the field being left gets its
    // focus notification. A failed ASSERT here ends this helper but not the test that called it.
    void FocusField(int id) {
        dialog->GotoDlgCtrl(dialog->Control(id));
        ASSERT_EQ(FocusId(), id);
    }
    // Messages are answered in a window of their own that takes the activation and gives it back
    // to the dialog after it has gone, as a real message box does: the refused field then gets
    // the focus back only when the exchange that refused it is over.
    void AnswerMessagesInABoxOfTheirOwn() {
        // The edit belongs to box, a member of the fixture, so the pointer captured below stays
        // good for the whole test. The dialog is looked up only when a message arrives, which is
        // why this may be called before Open as well as after it.
        auto* boxEdit = new QLineEdit(&box);
        onMessage = [this, boxEdit] {
            box.show();
            box.activateWindow();
            boxEdit->setFocus();
            // Waiting inside the handler lets the activation really change hands while the dialog
            // is still in the middle of its exchange. Without it the box would be hidden again
            // before the dialog had lost anything.
            EXPECT_TRUE(QTest::qWaitForWindowActive(&box));
            box.hide();
            // This only asks for the activation. It arrives after the handler has returned, so
            // tests follow up with WaitUntilTheDialogIsActiveAgain before they look at the focus.
            dialog->activateWindow();
        };
    }
    // The extra round of events after the activation lets work that was queued for the return,
    // such as handing the focus back to the refused field, run before the test goes on.
    void WaitUntilTheDialogIsActiveAgain() {
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        QApplication::processEvents();
    }

    testsupport::WorksheetEnvironment env;
    QWidget box;
    std::vector<appframe::MessageRequest>& messages = env.messages;
    std::function<void()>& onMessage = env.onMessage;
    std::unique_ptr<TestWorksheet> dialog;
};

TEST_F(WorksheetDialogTest, OpensWithFocusInFirstEntryFieldAndSavedValuesShown) {
    Save("First", QStringLiteral("$1,250.00"));
    Save("Rate", QStringLiteral("28%"));
    Open();
    EXPECT_EQ(FocusId(), kMoney);
    // The saved text is parsed and written anew, not copied: "$1,250.00" loses its comma because
    // thousands are separated only from five digits on.
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("$1250.00"));
    EXPECT_EQ(Edit(kRate)->text(), QStringLiteral("28%"));
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("$0")) << "a missing key gives the empty value";
    EXPECT_EQ(Edit(kResult)->text(), QStringLiteral("$1250.00"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorksheetDialogTest, SavedValueThatNoLongerParsesOpensEmptyAndReadsAsEmptyValue) {
    Save("First", QStringLiteral("garbage"));
    Open();
    EXPECT_EQ(Edit(kMoney)->text(), QString());
    // The field looks empty but the amount is usable: state Ok with the 0.0 given to BindField.
    // Loading such a text is not treated as a bad entry, so no message appears.
    EXPECT_EQ(dialog->money.state, Amount::State::Ok);
    EXPECT_EQ(dialog->money.value, 0.0);
    EXPECT_TRUE(messages.empty());
}

// A value saved where other limits hold (a negative price saved by a worksheet that allows it)
// shows as the number it is, is refused with its own message only once the worksheet is on
// screen, and stays saved as it was until the user enters another value there.
TEST_F(WorksheetDialogTest, ASavedValueOutsideTheLimitsIsShownRefusedOnScreenAndKeptUntilChanged) {
    // Both values break a limit, 150 the rate's maximum of 100 and -20 the sales minimum of 0.
    // Sales was bound last and is read first, so its message is the one expected.
    Save("Rate", QStringLiteral("150%"));
    Save("Third", QStringLiteral("$-20.00"));
    // One entry for each message, so the comparison below checks the number of messages and the
    // visibility at once.
    std::vector<bool> shownDuringMessages;
    onMessage = [&] { shownDuringMessages.push_back(dialog->isVisible()); };
    Open();
    EXPECT_EQ(Edit(kRate)->text(), QStringLiteral("150%"));
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("$-20.00")) << "never UNDERFLOW";
    ASSERT_EQ(messages.size(), 1u) << "one refusal is told, the one read first";
    EXPECT_EQ(messages[0].text, QStringLiteral("Annual sales cannot be negative."));
    EXPECT_EQ(shownDuringMessages, std::vector<bool>{true}) << "no box before the worksheet is on screen";
    EXPECT_EQ(FocusId(), kSales);
    EXPECT_EQ(Edit(kSales)->selectedText(), QStringLiteral("$-20.00"));
    EXPECT_EQ(Edit(kResult)->text(), QString()) << "results built on a refused value are empty";
    // Nothing was typed, so closing must leave both out-of-range texts alone even though both were
    // read and at least one was refused.
    Press(Qt::Key_Escape);
    EXPECT_EQ(Saved("Rate"), QStringLiteral("150%"));
    EXPECT_EQ(Saved("Third"), QStringLiteral("$-20.00"));

    messages.clear();
    Open();
    ASSERT_EQ(FocusId(), kSales);
    // The refused text is selected, so the 7 replaces "$-20.00" instead of being added to it.
    Type(QStringLiteral("7"));
    Press(Qt::Key_Tab); // on to Print: the rate is refused now
    // The first message came from reopening, which refuses the sales again; the second is the
    // rate's, reached only now that the sales passes.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("Value is too big."));
    EXPECT_EQ(FocusId(), kRate);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Saved("Third"), QStringLiteral("$7.00")) << "the value entered is saved";
    EXPECT_EQ(Saved("Rate"), QStringLiteral("150%")) << "the one not changed stays as it was";
}

// Saved in one currency style, read in another: every amount is the same number, shown in the
// style of the run, and the texts nobody changed stay as they were written.
TEST_F(WorksheetDialogTest, SavedAmountsReadAsTheSameNumbersInALaterCurrencyStyle) {
    // With placement 3 the symbol follows the number after a space, as in "5,00 €". The separators
    // differ from the default ones in both places, so a text of one style means another number, or
    // none, in the other.
    CurrencySettings european;
    european.symbol = QStringLiteral("€");
    european.thousandsSeparator = QStringLiteral(".");
    european.decimalSeparator = QStringLiteral(",");
    european.placement = 3;
    CurrencySettings::Pin(european);
    Open();
    Type(QStringLiteral("100000"));
    Press(Qt::Key_Tab);
    Type(QStringLiteral("0,5"));
    Press(Qt::Key_Tab);
    Type(QStringLiteral("1234,5"));
    // Moves on to Print so that the sales are read. Escape does not read the field being typed in,
    // and 1234,5 would otherwise be lost.
    Press(Qt::Key_Tab);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Saved("First"), QStringLiteral("100.000,00 €"));
    EXPECT_EQ(Saved("Rate"), QStringLiteral("0,50%"));
    EXPECT_EQ(Saved("Third"), QStringLiteral("1234,50 €"));

    // The same profile is now read in the default style. Taking "100.000,00 €" at face value would
    // fail or give another number; the expected result is 100000 + 1234.5 = 101234.50.
    CurrencySettings::Pin(CurrencySettings{});
    Open();
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("$100,000.00"));
    EXPECT_EQ(Edit(kRate)->text(), QStringLiteral("0.50%"));
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("$1234.50"));
    EXPECT_EQ(Edit(kResult)->text(), QStringLiteral("$101,234.50"));
    EXPECT_TRUE(messages.empty());
    // The first field alone is changed, so on closing its text changes style while the other two
    // keep theirs. The profile then holds both styles side by side, which the third opening has to
    // cope with.
    Type(QStringLiteral("5"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Saved("First"), QStringLiteral("$5.00"))
        << "what is entered is written in the style of the run";
    EXPECT_EQ(Saved("Third"), QStringLiteral("1234,50 €")) << "what is not stays as it was";

    CurrencySettings::Pin(european);
    Open();
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("5,00 €"));
    EXPECT_EQ(Edit(kRate)->text(), QStringLiteral("0,50%"));
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("1234,50 €"));
    // A text changed by hand (or by another program) since is read in the style of the run.
    dialog.reset();
    // The worksheet just checked was still open, so it is destroyed before its text is replaced in
    // the profile. Open alone would destroy it only after the next one had been constructed.
    Save("Third", QStringLiteral("99,5 €"));
    Open();
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("99,50 €"));
    EXPECT_TRUE(messages.empty());
}

// A saved text that this run's style does not read may be a number of another style: it shows
// empty, reads as the empty value, and stays saved unless the user enters another value there. A
// text without digits (a word an older copy wrote, an empty text) holds no number, and gives way
// to the field's value.
TEST_F(WorksheetDialogTest, AnUnreadableSavedTextStaysUnlessItHoldsNoNumber) {
    // Three kinds of text that give no number in this style: digits in a foreign format, a word
    // without digits, and an empty text. Only the first may hold a value worth keeping.
    Save("First", QStringLiteral("20.000,00 €"));
    Save("Rate", QStringLiteral("UNDERFLOW"));
    Save("Third", QString());
    Open();
    EXPECT_EQ(Edit(kMoney)->text(), QString());
    EXPECT_EQ(Edit(kRate)->text(), QString());
    // An empty saved text counts as a missing one and shows the empty value, whereas the word
    // above leaves its field blank.
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("$0"));
    EXPECT_TRUE(messages.empty());
    Press(Qt::Key_Escape);
    EXPECT_EQ(Saved("First"), QStringLiteral("20.000,00 €"));
    // Escape writes the fields although nothing was typed: the word and the empty text are
    // replaced by the value of zero, and the text with digits is left alone.
    EXPECT_EQ(Saved("Rate"), QStringLiteral("0%"));
    EXPECT_EQ(Saved("Third"), QStringLiteral("$0"));
    Open();
    // A value the user enters outweighs the text that was being kept, so the foreign amount is now
    // replaced.
    Type(QStringLiteral("5"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Escape);
    EXPECT_EQ(Saved("First"), QStringLiteral("$5.00"));
}

TEST_F(WorksheetDialogTest, FieldsAreVisitedNewestBindingFirst) {
    Open();
    std::vector<int> order;
    // The list is in visiting order, which also decides which of two bad fields is reported first.
    for (const auto& binding : dialog->FieldList())
        order.push_back(binding.controlId);
    EXPECT_EQ(order, (std::vector<int>{kSales, kRate, kMoney}));
}

// One row types a text into a field, leaves it with Tab and gives what has to be seen afterwards.
// The name becomes part of the test's name, so it may hold letters and digits only.
struct ExchangeCase {
    const char* name;
    int field;
    const char* typed;
    const char* shown;   // the field's text after Tab
    const char* message; // "" for none
};

// GoogleTest finds this through the argument's namespace and prints the name of the row where it
// would otherwise dump the bytes of the struct.
void PrintTo(const ExchangeCase& c, std::ostream* os) {
    *os << c.name;
}

// Accepted entries come back in the display format, refused ones exactly as typed. The two
// roundings differ: 0.315 shows as $.31, with the third decimal dropped, while 12.5 percent shows
// as 13%. 20000 is the first of these amounts long enough for a thousands separator; 1234.56 goes
// without one.
const ExchangeCase ExchangeCases[] = {
    {"MoneyRewrittenCanonically", kMoney, "1000", "$1000.00", ""},
    {"ThousandsShownFromFiveDigits", kMoney, "20000", "$20,000.00", ""},
    {"ParenthesesAreNegative", kMoney, "(1,234.56)", "$-1234.56", ""},
    {"KeepsOnlyThePrecisionShown", kMoney, "0.315", "$.31", ""},
    {"ClearedFieldGivesEmptyValue", kMoney, "", "$0", ""},
    {"NotANumber", kMoney, "12abc", "12abc", "Please enter a number."},
    {"SecondMinusSign", kMoney, "5-", "5-", "Please enter a number."},
    {"AboveDefaultMaximum", kMoney, "123456789", "123456789", "Value is too big."},
    {"BelowOwnMinimumShowsOwnMessage", kSales, "-5", "-5", "Annual sales cannot be negative."},
    {"PercentAtMaximumAccepted", kRate, "100", "100%", ""},
    {"PercentAboveMaximum", kRate, "100.5", "100.5", "Value is too big."},
    {"PercentBelowMinimum", kRate, "-1", "-1", "Value is too small."},
    {"PercentStoredAsFraction", kRate, "12.5", "13%", ""},
};

class ExchangeTest : public WorksheetDialogTest, public ::testing::WithParamInterface<ExchangeCase> {};

TEST_P(ExchangeTest, TabReadsTheFieldAndRewritesOrRefusesIt) {
    const ExchangeCase& c = GetParam();
    Open();
    FocusField(c.field);
    // Needed for the row that types nothing: without it the old text would stay and the field
    // would never be empty.
    Press(Qt::Key_Backspace); // the field's text is selected on entry
    Type(QString::fromUtf8(c.typed));
    Press(Qt::Key_Tab);
    EXPECT_EQ(Edit(c.field)->text(), QString::fromUtf8(c.shown));
    const QString message = QString::fromUtf8(c.message);
    if (message.isEmpty()) {
        // The streamed part is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
        EXPECT_NE(FocusId(), c.field);
        return;
    }
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, message);
    EXPECT_EQ(messages[0].caption, QStringLiteral("Tabulo Windows Application"));
    EXPECT_EQ(messages[0].icon, appframe::MessageIcon::Exclamation);
    EXPECT_EQ(FocusId(), c.field) << "the focus goes back to the refused field";
    EXPECT_EQ(Edit(c.field)->selectedText(), Edit(c.field)->text());
    // The rate has no part in the sum, so a refused rate leaves the result as it was.
    if (c.field != kRate) {
        EXPECT_EQ(Edit(kResult)->text(), QString()) << "results built on a refused field are empty";
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ExchangeTest, testing::ValuesIn(ExchangeCases),
                         [](const ::testing::TestParamInfo<ExchangeCase>& test) { return test.param.name; });

TEST_F(WorksheetDialogTest, TabUpdatesResultsAtOnce) {
    Open();
    Type(QStringLiteral("1000"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusId(), kRate);
    EXPECT_EQ(Edit(kResult)->text(), QStringLiteral("$1000.00"));
}

TEST_F(WorksheetDialogTest, SwitchingToAnotherWindowReadsTheFieldLeft) {
    Open();
    Type(QStringLiteral("1000"));
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // Losing the activation takes the focus from the field just as Tab does, so the entry is read
    // although no other control of the dialog was chosen. The focus went to no button either, so
    // LeavingToButton stays false.
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("$1000.00"));
    EXPECT_FALSE(dialog->LeavingToButton());
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(FocusId(), kMoney) << "the field has the focus again when the dialog comes back";
}

TEST_F(WorksheetDialogTest, SwitchingToAnotherWindowFromAButtonKeepsItsFocus) {
    Open();
    // Starts from the first stop of the cycle, so that two steps back pass the result's stop and
    // reach Done.
    FocusField(kMoney);
    Press(Qt::Key_Backtab); // wraps back to the result's stop, the last of the cycle
    Press(Qt::Key_Backtab); // and on to Done
    ASSERT_EQ(FocusId(), 1012);
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(FocusId(), 1012) << "the focus went to no control of the dialog, so none took it";
    Press(Qt::Key_Tab); // the result's stop
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusId(), kMoney);
}

TEST_F(WorksheetDialogTest, EnterMovesToNextEntryFieldAndNeverCloses) {
    Open();
    Type(QStringLiteral("5"));
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusId(), kRate);
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("$5.00")) << "Enter recalculates like Tab";
    // Qt::Key_Enter is the key of the number pad, and it has to act as Key_Return does.
    Press(Qt::Key_Enter);
    EXPECT_EQ(FocusId(), kSales);
    // From the last entry field the search goes over the buttons and wraps round the end of the
    // tab cycle, well within its twelve moves.
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusId(), kMoney) << "past Print and Done, wrapping to the first entry field";
    EXPECT_TRUE(dialog->isVisible());
    // Still the initial value, since nothing has ended the dialog.
    EXPECT_EQ(dialog->result(), 0);
    EXPECT_FALSE(dialog->LeavingToButton());
}

TEST_F(WorksheetDialogTest, EnterOnABadEntryStaysInTheField) {
    Open();
    Type(QStringLiteral("x"));
    Press(Qt::Key_Return);
    // One message means that the entry was read once, and the unchanged focus that the search for
    // the next field did not go on from a refused one.
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(FocusId(), kMoney);
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WorksheetDialogTest, EnterOnABadEntryStaysInTheFieldWhenTheBoxTakesTheActivation) {
    Open();
    // With the box in between, the focus is outside the dialog while the Enter key is still being
    // handled, and the refused field gets it back only later. Enter must not take that for a field
    // successfully left and move on.
    AnswerMessagesInABoxOfTheirOwn();
    FocusField(kRate);
    Type(QStringLiteral("x"));
    Press(Qt::Key_Return);
    WaitUntilTheDialogIsActiveAgain();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(FocusId(), kRate);
    EXPECT_EQ(Edit(kRate)->selectedText(), QStringLiteral("x"));
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WorksheetDialogTest, EnterGivesUpAfterTwelveMoves) {
    Open(kFarTemplate);
    ASSERT_EQ(FocusId(), kFarFirst);
    Press(Qt::Key_Return);
    // The search ends where its last move put it, on a button, and does not return to the field it
    // started from.
    EXPECT_EQ(FocusId(), kFarFirst + 12) << "the twelfth move lands on the twelfth button";
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WorksheetDialogTest, TabThroughTheButtonsLeavesOkTheDefaultButton) {
    Open();
    FocusField(kSales);
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusId(), 1024);
    // Set because the focus went from a field to a button; it has to be false again once an entry
    // field has the focus, as checked further down.
    EXPECT_TRUE(dialog->LeavingToButton());
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusId(), 1012);
    Press(Qt::Key_Tab); // the result's stop, after the last tab stop
    Press(Qt::Key_Tab);
    EXPECT_EQ(FocusId(), kMoney) << "the restore puts the focus back where it landed";
    EXPECT_FALSE(dialog->LeavingToButton());
    EXPECT_EQ(dialog->LastFocusId(), kMoney);
    // Both buttons have had the focus by now. Had one of them remained the default button, this
    // key would press it, and Done would close the worksheet.
    Press(Qt::Key_Return);
    EXPECT_EQ(FocusId(), kRate) << "Enter is still the hidden OK's, not Done's";
    EXPECT_TRUE(dialog->isVisible());
}

TEST_F(WorksheetDialogTest, EscapeClosesWithTheValueFromBeforeTheTyping) {
    Save("First", QStringLiteral("$5.00"));
    Open();
    Type(QStringLiteral("777"));
    // 777 is never read, since Escape closes without taking the focus from the field first. What
    // is written is the amount as it was last read.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), appframe::TemplateDialog::IdCancel);
    EXPECT_EQ(Saved("First"), QStringLiteral("$5.00"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorksheetDialogTest, ClosingWithABadEntryBeingTypedShowsNoMessage) {
    Open();
    Type(QStringLiteral("not a number"));
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(messages.empty());
    // The key did not exist before, so this is the empty value written on closing, not a text that
    // was left alone.
    EXPECT_EQ(Saved("First"), QStringLiteral("$0"));
}

// One way to end the worksheet. The function gets the open dialog and must have closed it by the
// time it returns, because the test does not wait.
struct CloseCase {
    const char* name;
    std::function<void(TestWorksheet&)> close;
};

void PrintTo(const CloseCase& c, std::ostream* os) {
    *os << c.name;
}

// None of these moves the focus to a button first. The notification for Done is sent straight to
// the dialog, unlike a real mouse click, which takes the focus and so makes the field be read.
const CloseCase CloseCases[] = {
    {"Escape", [](TestWorksheet&) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
    {"DoneSecondPressCode", [](TestWorksheet& d) { d.Notify(1012, appframe::notify::DoubleClicked); }},
    {"WindowClose", [](TestWorksheet& d) { d.close(); }},
};

class CloseTest : public WorksheetDialogTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTest, SavesEveryFieldAndEnds) {
    Open();
    Type(QStringLiteral("20000"));
    Press(Qt::Key_Tab);
    // After the refusal the focus is back on the rate with "abc" in it, so every row closes from a
    // field whose text is known to be bad.
    Type(QStringLiteral("abc")); // refused, so the rate keeps the value from before it
    Press(Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1u);
    GetParam().close(*dialog);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), appframe::TemplateDialog::IdCancel);
    EXPECT_EQ(Saved("First"), QStringLiteral("$20,000.00"));
    EXPECT_EQ(Saved("Rate"), QStringLiteral("0%")) << "the empty value it had, never an empty text";
    EXPECT_EQ(Saved("Third"), QStringLiteral("$0"));
    EXPECT_EQ(messages.size(), 1u) << "none of these reads the refused field again";
}

INSTANTIATE_TEST_SUITE_P(Ways, CloseTest, testing::ValuesIn(CloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& test) { return test.param.name; });

// A save that fails is told, naming the profile and the reason, while the worksheet is still on
// screen; the worksheet then closes as it would have. (Permission bits do not stop root, so these
// are cases that fail for every user; the profile's own tests cover the read-only ones.)
TEST_F(WorksheetDialogTest, AFailedSaveIsToldWithTheFileAndTheReasonBeforeTheWorksheetCloses) {
    // Each row prepares a folder in which the profile cannot be written, and says what the message
    // has to contain. cutShort marks the row that also needs a limit on file size while it saves.
    const struct {
        const char* name;
        std::function<QString(const QString& base)> arrange; // gives the profile folder
        QString reason;
        bool cutShort = false;
    } rows[] = {
        {"the folder is a file",
         [](const QString& base) {
             QFile file(base + "/zenfold");
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             return base + "/zenfold";
         },
         "is a file, not a folder"},
        {"the profile is a folder",
         [](const QString& base) {
             EXPECT_TRUE(QDir(base).mkpath("folder/TABULO_TEST.INI"));
             return base + "/folder";
         },
         "is a folder, not a file"},
        {"the disk fills up during the write",
         [](const QString& base) {
             // Constructing a QFile opens nothing, so the folder can still be made before the open
             // call below. The file is closed when the function returns, before the application is
             // pointed at it.
             QFile file(base + "/full/TABULO_TEST.INI");
             EXPECT_TRUE(QDir(base).mkpath("full"));
             EXPECT_TRUE(file.open(QIODevice::WriteOnly));
             // This makes 3014 bytes, already more than the limit of 1024 set during the save, so
             // writing the contents out again breaks off part way. It is a comment in the file and
             // so gives no field a value.
             file.write("[Defaults]\n; " + QByteArray(3000, 'x') + "\n");
             return base + "/full";
         },
         "", true},
    };
    // Taken once, before the rows point the application at other folders below it.
    const QString base = env.ProfileDirectory();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        env.App().SetProfileName("TABULO_TEST.INI");
        // The folder is arranged before the dialog opens. That the profile is missing or
        // unreadable must pass in silence on opening: just one message is expected in all, the one
        // for the save.
        env.App().SetProfileDirectory(row.arrange(base));
        Open();
        Type(QStringLiteral("20000"));
        bool visibleDuringTheMessage = false;
        onMessage = [&] { visibleDuringTheMessage = dialog->isVisible(); };
        rlimit saved{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Exceeding the file size limit raises SIGXFSZ, which ends the process by default. When it
        // is ignored, the write fails with an error that the program can report. This has to be in
        // place before the limit is lowered.
        const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        if (row.cutShort) {
            rlimit small = saved;
            // Only the soft limit is lowered. A process may raise that again up to its hard limit
            // without privileges, which the restore below depends on.
            small.rlim_cur = 1024;
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        }
        Press(Qt::Key_Escape);
        // Put back straight after the key press and in reverse order, limit first, so that nothing
        // but the save runs under the small limit, neither later rows nor output the test itself
        // writes to a file.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        // The handler refers to a variable of this turn of the loop, so it is removed before that
        // variable goes.
        onMessage = nullptr;
        EXPECT_FALSE(dialog->isVisible());
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(visibleDuringTheMessage);
        EXPECT_EQ(messages[0].icon, appframe::MessageIcon::Stop);
        EXPECT_TRUE(messages[0].text.contains(env.App().ProfilePath())) << messages[0].text.toStdString();
        EXPECT_TRUE(messages[0].text.contains(row.reason)) << messages[0].text.toStdString();
        EXPECT_GT(messages[0].text.size(), env.App().ProfilePath().size() + 40)
            << "a reason follows the file";
        // Lets the next row count its own message from zero.
        messages.clear();
    }
}

TEST_F(WorksheetDialogTest, ClickingDoneReadsTheFieldItTakesTheFocusFromThenSavesAndEnds) {
    Open();
    Type(QStringLiteral("20000"));
    // The press gives the focus to Done, so the field is left and read before the click closes the
    // worksheet. This is why 20000 is saved here, while text typed just before Escape is not.
    QTest::mouseClick(dialog->Control(1012), Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), appframe::TemplateDialog::IdCancel);
    EXPECT_EQ(Saved("First"), QStringLiteral("$20,000.00"));
    EXPECT_TRUE(messages.empty());
}

// Alt+D and Alt+P while an entry is being typed act as a click on Done and Print: the focus goes
// to the button first, so the typed text is read, checked and (by Done) saved.
class ShortcutTest : public WorksheetDialogTest {
protected:
    // A worksheet that counts its print requests.
    class PrintCounting : public TestWorksheet {
    public:
        // Replaces the real printing, so the test needs no printer and can tell whether a request
        // got through.
        void PrintWorksheet() override { ++prints; }
        int prints = 0;
    };

    // Takes the reference before ownership moves to the fixture, whose pointer knows the base type
    // only. The reference is good until the dialog is replaced or reset.
    PrintCounting& OpenCounting() {
        auto counting = std::make_unique<PrintCounting>();
        PrintCounting& shown = *counting;
        dialog = std::move(counting);
        EXPECT_TRUE(env.ShowActive(*dialog));
        return shown;
    }
    // Sent to the window and not to the focused widget, as the platform delivers keys, so the
    // shortcuts of the buttons get to see it. The window handle exists only once the dialog has
    // been shown.
    void PressAlt(Qt::Key key) { QTest::keyClick(dialog->windowHandle(), key, Qt::AltModifier); }
    // The button animates the press its shortcut starts, and clicks only when that is over.
    static void WaitForTheAnimatedPress() { QTest::qWait(250); }
};

TEST_F(ShortcutTest, AltDWhileTypingSavesTheTypedEntryAndEnds) {
    Save("First", QStringLiteral("$5.00"));
    Open();
    Type(QStringLiteral("20000"));
    PressAlt(Qt::Key_D);
    // The click follows the key press with a delay, so the test has to wait for the dialog to go.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }));
    EXPECT_EQ(dialog->result(), appframe::TemplateDialog::IdCancel);
    EXPECT_EQ(Saved("First"), QStringLiteral("$20,000.00"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShortcutTest, AltDOnAnEntryThatIsRefusedShowsItsMessageAndStaysOpen) {
    AnswerMessagesInABoxOfTheirOwn();
    Save("Rate", QStringLiteral("28%"));
    Open();
    FocusField(kRate);
    Type(QStringLiteral("abc"));
    PressAlt(Qt::Key_D);
    // A refusal leaves no change to wait for, so the full time of the animation has to pass. A
    // click that still came through would close the dialog by then and be caught below.
    WaitForTheAnimatedPress();
    WaitUntilTheDialogIsActiveAgain();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Please enter a number."));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(FocusId(), kRate);
    EXPECT_EQ(Edit(kRate)->selectedText(), QStringLiteral("abc"));
    // Escape still closes without reading the field again; the refused entry is not saved, the
    // rate saved before it stays.
    Press(Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Saved("Rate"), QStringLiteral("28%"));
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(ShortcutTest, AltPWhileTypingReadsTheEntryThenPrints) {
    PrintCounting& counting = OpenCounting();
    Type(QStringLiteral("20000"));
    PressAlt(Qt::Key_P);
    // The count is polled because the click comes later than the key. Once it has reached 1 the
    // entry must already have been read, which the texts checked next show.
    EXPECT_TRUE(QTest::qWaitFor([&counting] { return counting.prints == 1; }));
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("$20,000.00"));
    EXPECT_EQ(Edit(kResult)->text(), QStringLiteral("$20,000.00"));
    EXPECT_EQ(FocusId(), 1024);
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_TRUE(messages.empty());
}

TEST_F(ShortcutTest, AltPOnAnEntryThatIsRefusedDoesNotPrint) {
    PrintCounting& counting = OpenCounting();
    Type(QStringLiteral("abc"));
    PressAlt(Qt::Key_P);
    // Only after the delay does a count of zero mean anything; directly after the key no click
    // could have happened yet.
    WaitForTheAnimatedPress();
    EXPECT_EQ(counting.prints, 0);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(FocusId(), kMoney);
}

TEST_F(ShortcutTest, AltDFromTheButtonItselfEndsAsBefore) {
    Open();
    // The first Tab reads the amount; the other three go over Rate and Sales to Print and Done.
    // The shortcut then finds its button already focused, with no field left to read.
    Type(QStringLiteral("20000"));
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_EQ(FocusId(), 1012);
    PressAlt(Qt::Key_D);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !dialog->isVisible(); }));
    EXPECT_EQ(Saved("First"), QStringLiteral("$20,000.00"));
    EXPECT_TRUE(messages.empty());
}

TEST_F(WorksheetDialogTest, ClickingDoneOnARefusedEntryLeavesTheButtonUpAndTheDialogOpen) {
    Open();
    Type(QStringLiteral("abc"));
    auto* done = qobject_cast<QAbstractButton*>(dialog->Control(1012));
    ASSERT_NE(done, nullptr);
    QTest::mousePress(done, Qt::LeftButton);
    // Taken between press and release, because the release puts the button up in either case. The
    // press moves the focus, the field is refused and takes it back, and the button must be up by
    // then so that the release makes no click.
    const bool downAfterPress = done->isDown();
    QTest::mouseRelease(done, Qt::LeftButton);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(downAfterPress) << "the press lost the focus to the refused field";
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(FocusId(), kMoney);
    EXPECT_EQ(Edit(kMoney)->selectedText(), QStringLiteral("abc"));
}

TEST_F(WorksheetDialogTest, TwoBadFieldsReportTheOneBoundLastFirst) {
    Open();
    FocusField(kRate);
    // Both texts are set without moving the focus, so neither is read yet. Leaving the rate then
    // reads all the fields, not just the rate, and stops at the first bad one in visiting order.
    Edit(kMoney)->setText(QStringLiteral("abc"));
    Edit(kSales)->setText(QStringLiteral("-1"));
    Press(Qt::Key_Tab);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, QStringLiteral("Annual sales cannot be negative."));
    EXPECT_EQ(FocusId(), kSales);
    Type(QStringLiteral("5"));
    Press(Qt::Key_Tab);
    // The second Tab accepts the sales and goes on through the list to money, whose text has been
    // bad all along.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, QStringLiteral("Please enter a number."));
    EXPECT_EQ(FocusId(), kMoney);
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("$5.00"));
}

TEST_F(WorksheetDialogTest, MessageBoxTakingTheFocusStartsNoFurtherPass) {
    Open();
    // The answer to the message comes from a window of its own that takes the activation and
    // the keyboard focus, as a real message box does.
    QWidget answerBox;
    auto* boxEdit = new QLineEdit(&answerBox);
    // Unlike the shared helper, this handler also runs the pending events before it returns and
    // leaves it to the test to bring the dialog back. Focus changes thus reach the dialog while
    // the refusal is still being handled, and they must not start another pass.
    onMessage = [&] {
        answerBox.show();
        answerBox.activateWindow();
        boxEdit->setFocus();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&answerBox));
        answerBox.hide();
        QApplication::processEvents();
    };
    Type(QStringLiteral("bad"));
    Press(Qt::Key_Tab);
    dialog->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    QApplication::processEvents();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(FocusId(), kMoney);
    // Taken after the dialog has settled. A focus restore that set off a new pass would raise the
    // count in the rounds of events that follow.
    const int recalculations = dialog->recalculations;
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
    EXPECT_EQ(dialog->recalculations, recalculations) << "nothing keeps recalculating";
    // Also shows that the dialog is not stuck: the next exchange reads the corrected entry and
    // raises no second message.
    Press(Qt::Key_Backspace);
    Type(QStringLiteral("7"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Edit(kMoney)->text(), QStringLiteral("$7.00"));
}

TEST_F(WorksheetDialogTest, BadEntryLeftForAButtonIsReportedOnce) {
    Open();
    AnswerMessagesInABoxOfTheirOwn();
    FocusField(kSales);
    Type(QStringLiteral("bad"));
    // Leaving for a button takes a longer path than leaving for another field, because the default
    // button has to be restored afterwards; that step must not have the bad text read a second
    // time.
    Press(Qt::Key_Tab); // on to Print
    WaitUntilTheDialogIsActiveAgain();
    ASSERT_EQ(messages.size(), 1u) << "the default-button restore reads no field again";
    EXPECT_EQ(FocusId(), kSales);
    EXPECT_FALSE(dialog->LeavingToButton());
    Press(Qt::Key_Backspace);
    Type(QStringLiteral("7"));
    Press(Qt::Key_Tab);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(Edit(kSales)->text(), QStringLiteral("$7.00"));
    // With a good entry the same Tab does reach Print.
    EXPECT_EQ(FocusId(), 1024);
}

TEST_F(WorksheetDialogTest, ColourRules) {
    Open();
    const QColor grey(192, 192, 192), red(255, 0, 0);
    // The constructor made only the caption red. Adding the disabled field shows that the red list
    // decides the text colour, while the grey background stays.
    dialog->AddRedLabel(kResult);
    using appframe::ColorKind;
    const auto red1 = dialog->OnCtlColor(dialog->Control(kRedLabel), ColorKind::Static);
    EXPECT_EQ(red1.text, red);
    EXPECT_EQ(red1.background, grey);
    const auto redResult = dialog->OnCtlColor(dialog->Control(kResult), ColorKind::Edit);
    EXPECT_EQ(redResult.text, red) << "a red label may be a disabled result field";
    EXPECT_EQ(redResult.background, grey);
    const auto plain = dialog->OnCtlColor(dialog->Control(kPlainLabel), ColorKind::Static);
    EXPECT_EQ(plain.text, QColor(Qt::black));
    EXPECT_EQ(plain.background, grey);
    const auto entry = dialog->OnCtlColor(dialog->Control(kMoney), ColorKind::Edit);
    EXPECT_EQ(entry.background, QColor(Qt::white));
    EXPECT_EQ(dialog->OnCtlColor(dialog.get(), ColorKind::Dialog).background, grey);
}

// Draws the widget into an image and counts the pixels that match exactly. Smoothed edges of
// letters have mixed colours and are not counted, so callers compare text colours with a low
// threshold.
int CountPixels(QWidget* widget, const QColor& colour) {
    const QImage image = widget->grab().toImage();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += QColor(image.pixel(x, y)) == colour;
    return count;
}

TEST_F(WorksheetDialogTest, RedLabelPaintsRedAndPlainLabelDoesNot) {
    Open();
    // Ten pixels are far fewer than a word covers, but enough to show that the colour reached the
    // screen and not just OnCtlColor.
    EXPECT_GT(CountPixels(dialog->Control(kRedLabel), QColor(255, 0, 0)), 10);
    EXPECT_EQ(CountPixels(dialog->Control(kPlainLabel), QColor(255, 0, 0)), 0);
    EXPECT_GT(CountPixels(dialog->Control(kPlainLabel), QColor(192, 192, 192)), 10);
}

TEST_F(WorksheetDialogTest, ResultFieldPaintsOnTheBackgroundAndEntryFieldOnWhite) {
    Open();
    QWidget* result = dialog->Control(kResult);
    QWidget* entry = dialog->Control(kMoney);
    const int area = result->width() * result->height();
    // Over half of the area leaves room for the text. The zero in the next check is the stricter
    // part: not one pixel of the other background may show.
    EXPECT_GT(CountPixels(result, QColor(192, 192, 192)), area / 2);
    EXPECT_EQ(CountPixels(result, QColor(Qt::white)), 0);
    EXPECT_GT(CountPixels(entry, QColor(Qt::white)), area / 2);
    EXPECT_EQ(CountPixels(entry, QColor(192, 192, 192)), 0);
}

TEST_F(WorksheetDialogTest, FontsFromTheStringTable) {
    Open();
    const QFont entry = dialog->Control(kMoney)->font();
    EXPECT_EQ(entry.family(), QStringLiteral("Arial"));
    // The template asks for 11 points, yet the controls have 14 pixels: the worksheet gives them
    // its own fonts after they are created. The help button, checked below, is the one left with
    // the template's font.
    EXPECT_EQ(entry.pixelSize(), 14);
    EXPECT_NE(entry.weight(), QFont::Bold);
    const QFont result = dialog->Control(kResult)->font();
    EXPECT_EQ(result.pixelSize(), 14);
    EXPECT_EQ(result.weight(), QFont::Bold) << "disabled entry fields are bold";
    EXPECT_EQ(dialog->Control(kPlainLabel)->font().pixelSize(), 14);
    EXPECT_EQ(dialog->Control(1012)->font().pixelSize(), 14) << "the 3-D buttons take font 5";
    const appframe::DialogTemplate* dialogTemplate = appframe::FindTemplate(dialog->TemplateId());
    ASSERT_NE(dialogTemplate, nullptr);
    EXPECT_EQ(dialog->Control(kHelp)->font(), appframe::TemplateDialog::TemplateFont(*dialogTemplate))
        << "\"?\" keeps the template font";
    // Fonts are looked up by number, and a number without a font gives null, as 4 does here, so a
    // caller has to check before use.
    ASSERT_NE(dialog->Font(8), nullptr);
    EXPECT_EQ(dialog->Font(8)->family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(dialog->Font(8)->pixelSize(), 21);
    EXPECT_EQ(dialog->Font(4), nullptr);
}

TEST_F(WorksheetDialogTest, AmpersandPairInALabelShowsOne) {
    Open();
    // A QLabel without a buddy shows each ampersand in its text, so the doubled one of the
    // template must already be reduced to one in the label's text.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->Control(kPlainLabel))->text(), QStringLiteral("Plain & simple"));
}

TEST_F(WorksheetDialogTest, HideAndShowControl) {
    Open();
    dialog->HideControl(kPlainLabel);
    EXPECT_FALSE(dialog->Control(kPlainLabel)->isVisible());
    dialog->ShowControl(kPlainLabel);
    EXPECT_TRUE(dialog->Control(kPlainLabel)->isVisible());
    EXPECT_EQ(FocusId(), kMoney) << "showing does not take the focus";
    // Control finds nothing for this id, and both calls have to cope with that, so callers may
    // name a control that a template lacks.
    dialog->HideControl(4242); // no such control: nothing happens
    dialog->ShowControl(4242);
}

} // namespace
} // namespace dialogs
