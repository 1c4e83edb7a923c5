// The worksheet program's start-up: which dialogs a command line runs, "LastCommand", and the
// control classes around the run. Dialogs are answered through the application's dialog runner.
#include "shell/worksheetapp.h"

#include "appframe/controlsupport.h"
#include "appframe/stringtable.h"
#include "dialogs/controlclasses.h"
#include "dialogs/worksheettesting.h"
#include "resources/resourceids.h"
#include "sheets/breakevenworksheet.h"
#include "sheets/carexpenseworksheet.h"
#include "sheets/discountingworksheet.h"
#include "sheets/growthworksheet.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace shell {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;

// Replaces the application's DoModal runner with one that returns by itself, so a whole Run
// finishes inside a test. Each dialog goes through the same steps: its template id is noted, the
// profile is sampled, the test's hook acts on it, and it is rejected.
class WorksheetAppTest : public testing::Test {
protected:
    void SetUp() override {
        app.SetProfileDirectory(env.ProfileDirectory());
        app.SetTitle(appframe::LoadString(57344));
        app.SetDialogRunner([this](appframe::TemplateDialog& dialog) {
            shown.push_back(dialog.TemplateId());
            lastCommandWhileOpen = app.GetProfileString("Defaults", "LastCommand", "<none>");
            if (onDialog)
                onDialog(dialog);
            // Comes after the hook even if that has already closed the dialog, and is what ends
            // the dialog in tests that set no hook or whose hook leaves it open.
            dialog.reject();
        });
    }

    QString LastCommand() const { return env.Saved(QStringLiteral("LastCommand")); }
    // The line of the profile file that holds "LastCommand", as it stands (reading a value trims it).
    QString LastCommandLine() const {
        QFile file(app.ProfilePath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        // Splitting at the line feed and dropping the carriage return lets the comparison work
        // with either line ending, while blanks at the end of the value survive.
        for (const QByteArray& line : file.readAll().split('\n'))
            if (line.startsWith("LastCommand="))
                return QString::fromUtf8(line).remove(u'\r');
        return {};
    }

    Env env; // made first, so that the program's own application object is the current one
    WorksheetApp app;
    std::vector<int> shown;
    QString lastCommandWhileOpen;
    // Empty unless a test sets it. The tests' lambdas capture locals by reference, which holds
    // because the hook is called only during Run, inside the test body.
    std::function<void(appframe::TemplateDialog&)> onDialog;
};

// One row of the table: the test's name suffix, the command line, and the template ids expected,
// in the order the dialogs open.
struct CommandCase {
    const char* name;
    const char* commandLine;
    std::vector<int> dialogs;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the struct's namespace.
// Without it a failure would print the row as raw bytes.
void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

// The rows pin down how words match: letter case is ignored, but blanks count, so "growth" gives
// 102 while "growth " and "growth auto" fall through to the unknown box, 103. The names become
// parts of test names, so they must be unique and free of blanks.
const CommandCase CommandCases[] = {
    {"Growth", "growth", {102}},
    {"UpperCase", "GROWTH", {102}},
    {"Capitalised", "Growth", {102}},
    {"About", "about", {100}},
    {"Unknown", "nonsense", {103}},
    {"TrailingBlank", "growth ", {103}},
    {"TwoWords", "growth auto", {103}},
    {"Discounting", "discounting", {108}},
    {"Auto", "auto", {109}},
    {"Splitting", "Splitting", {110}},
    {"BreakEven", "BreakEven", {111}},
    // Every worksheet, in the order of "all".
    {"All", "all", {111, 110, 109, 108, 102}},
    {"AllUpperCase", "ALL", {111, 110, 109, 108, 102}},
};

// WithParamInterface rather than TestWithParam, because the fixture already derives from
// testing::Test and TestWithParam would bring in a second copy of that base.
class CommandTest : public WorksheetAppTest, public testing::WithParamInterface<CommandCase> {};

// For "growth " the run shows 103, the file line ends in the blank, and the value read back is
// "growth". A word that names no worksheet is thus recorded like the others.
TEST_P(CommandTest, RunsWhatTheWordNamesThenRecordsItAsTyped) {
    const CommandCase& c = GetParam();
    app.SetCommandLine(QString::fromUtf8(c.commandLine));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(shown, c.dialogs);
    const QString typed = QString::fromUtf8(c.commandLine);
    // The file holds the word exactly as typed; reading a profile value drops the blanks around it.
    EXPECT_EQ(LastCommandLine(), QStringLiteral("LastCommand=") + typed);
    EXPECT_EQ(LastCommand(), typed.trimmed());
    EXPECT_EQ(lastCommandWhileOpen, QStringLiteral("<none>")) << "written after the dialogs have closed";
}

// The lambda replaces the default numeric suffixes, so a failing row is reported by its name, for
// instance with "TrailingBlank" at the end.
INSTANTIATE_TEST_SUITE_P(Words, CommandTest, testing::ValuesIn(CommandCases),
                         [](const testing::TestParamInfo<CommandCase>& test) { return test.param.name; });

// A line break would end the profile's line: the command is recorded with it written as \n, so
// the word is still recorded, the rest of the profile stays as it was, and nothing after the break
// becomes a key of its own.
TEST_F(WorksheetAppTest, ACommandWithALineBreakIsRecordedOnOneLine) {
    env.Save(QStringLiteral("NetIncome"), QStringLiteral("$10,000.00"));
    app.SetCommandLine(QStringLiteral("growth\nNetIncome=5\r"));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(shown, std::vector<int>{103});
    EXPECT_EQ(LastCommandLine(), QStringLiteral("LastCommand=growth\\nNetIncome=5\\r"));
    EXPECT_EQ(env.Saved(QStringLiteral("NetIncome")), QStringLiteral("$10,000.00"));
}

// The "about" that InitInstance substitutes is not recorded. Checking that the file does not exist
// covers more than the one key: nothing in the run, the closing dialog included, may write to the
// profile.
TEST_F(WorksheetAppTest, EmptyCommandLineShowsAboutAndLeavesTheProfileAlone) {
    app.SetCommandLine(QString());
    app.Run();
    EXPECT_EQ(shown, std::vector<int>{100});
    EXPECT_FALSE(QFile::exists(app.ProfilePath()));
}

TEST_F(WorksheetAppTest, AboutAndUnknownBoxesShowTheirTexts) {
    std::vector<QStringList> texts;
    onDialog = [&](appframe::TemplateDialog& dialog) {
        // The window title goes in first, then the labels that have text. The checks below compare
        // whole entries, so a label must match its expected text completely.
        QStringList lines{dialog.windowTitle()};
        for (QLabel* label : dialog.findChildren<QLabel*>())
            if (!label->text().isEmpty())
                lines << label->text();
        texts.push_back(lines);
        EXPECT_TRUE(dialog.TemplateError().isEmpty()) << dialog.TemplateError().toStdString();
    };
    app.SetCommandLine(QStringLiteral("about"));
    app.Run();
    // The same application object runs a second time; the first run has unregistered its control
    // classes, so they can be registered again.
    app.SetCommandLine(QStringLiteral("Zap"));
    app.Run();
    // An assertion rather than an expectation, since texts[1] would be read out of range if only
    // one dialog had opened.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("About ZFTABULO")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Zenfold Worksheet Application")));
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Version 0.0")));
    EXPECT_TRUE(texts[1].contains(QStringLiteral("Unknown Worksheet")));
    EXPECT_TRUE(texts[1].contains(
        QStringLiteral("There seems to be a configuration problem.  Please try re-installing.")));
}

TEST_F(WorksheetAppTest, ClassesAndColoursLastForTheRunOnly) {
    onDialog = [&](appframe::TemplateDialog& dialog) {
        EXPECT_TRUE(app.Classes().IsRegistered(QStringLiteral("Bevel")));
        EXPECT_TRUE(app.Classes().IsRegistered(QStringLiteral("ZCtl3dBtn")));
        EXPECT_EQ(app.DialogBackgroundColor(), QColor(192, 192, 192));
        EXPECT_TRUE(dialog.TemplateError().isEmpty()) << dialog.TemplateError().toStdString();
    };
    app.SetCommandLine(QStringLiteral("growth"));
    app.Run();
    // Proves that the hook ran. Its expectations would otherwise be skipped without a sound if no
    // dialog had opened.
    EXPECT_EQ(shown.size(), 1u);
    EXPECT_FALSE(app.Classes().IsRegistered(QStringLiteral("Bevel")));
    EXPECT_FALSE(app.Classes().IsRegistered(QStringLiteral("ZCtl3dBtn")));
}

TEST_F(WorksheetAppTest, GrowthSavesItsFieldsBeforeLastCommandIsWritten) {
    onDialog = [&](appframe::TemplateDialog& dialog) {
        // A failed ASSERT leaves only the lambda: the runner still rejects the dialog and the test
        // body goes on.
        ASSERT_TRUE(Env::ShowActive(dialog));
        dialog.GotoDlgCtrl(dialog.Control(sheets::GrowthWorksheet::kNetIncome));
        Env::Type(QStringLiteral("20000"));
        Env::Press(Qt::Key_Tab);
        EXPECT_EQ(appframe::GetWindowText(dialog.Control(sheets::GrowthWorksheet::kNetIncome)),
                  QStringLiteral("$20,000.00"));
    };
    app.SetCommandLine(QStringLiteral("growth"));
    app.Run();
    // The hook presses no button, so the dialog ends through the runner's reject, and the amount
    // must be saved all the same, in its formatted form.
    EXPECT_EQ(env.Saved(QStringLiteral("NetIncome")), QStringLiteral("$20,000.00"));
    EXPECT_EQ(LastCommand(), QStringLiteral("growth"));
}

TEST_F(WorksheetAppTest, OwnClassesRegisterInTheirOrderWithTheirExtraBytes) {
    // The position in this array matters: the loop below compares indexes to decide which classes
    // should have been registered.
    const struct {
        QString name;
        int extraBytes;
    } order[] = {
        {QStringLiteral("Bevel"), 0}, {QStringLiteral("ZfwsText"), 4}, {QStringLiteral("ZfwsCheck"), 12}};
    ASSERT_TRUE(dialogs::RegisterControlClasses(app));
    for (const auto& own : order)
        EXPECT_EQ(app.Classes().ExtraBytes(own.name), own.extraBytes) << own.name.toStdString();
    ASSERT_TRUE(dialogs::UnregisterControlClasses(app));
    // A class that another copy holds stops the registration there: those before it are
    // registered, those after it are not.
    for (std::size_t taken = 0; taken < std::size(order); ++taken) {
        // A placeholder takes the name first. With taken = 1, "ZfwsText" is held, so "Bevel" (0 <
        // 1) must be registered and "ZfwsCheck" (2 < 1 is false) must not. The held name itself is
        // left out of the check, as the placeholder keeps it registered.
        ASSERT_TRUE(app.Classes().RegisterClass(
            order[taken].name,
            [](QWidget* parent, const appframe::ControlTemplate&) { return new QWidget(parent); }));
        EXPECT_FALSE(dialogs::RegisterControlClasses(app));
        for (std::size_t i = 0; i < std::size(order); ++i)
            if (i != taken) {
                EXPECT_EQ(app.Classes().IsRegistered(order[i].name), i < taken)
                    << order[i].name.toStdString() << " with " << order[taken].name.toStdString() << " taken";
            }
        // Clears the placeholder and whatever was registered before it, so the next round starts
        // with all three names free.
        for (const auto& own : order)
            app.Classes().UnregisterClass(own.name);
    }
}

// "all" opens each worksheet only after the previous one has closed, whichever way it was closed,
// and each sees what the previous ones saved: the price and cost per unit that break-even saves
// are the discounting worksheet's starting values.
TEST_F(WorksheetAppTest, AllRunsTheWorksheetsInTurnEachSeeingWhatThePreviousSaved) {
    std::vector<QString> openAtOnce;
    std::vector<QString> pricesSeen;
    onDialog = [&](appframe::TemplateDialog& dialog) {
        ASSERT_TRUE(Env::ShowActive(dialog));
        // Notes any other template dialog still visible while this one is open; hidden ones and
        // other kinds of top-level window do not count.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget != &dialog && qobject_cast<appframe::TemplateDialog*>(widget))
                openAtOnce.push_back(widget->windowTitle());
        switch (dialog.TemplateId()) {
        case resources::templates::BreakEven:
            pricesSeen.push_back(appframe::GetWindowText(dialog.Control(sheets::BreakEvenWorksheet::kPrice)));
            Env::Enter(QStringLiteral("50"));
            Env::Enter(QStringLiteral("30"));
            QTest::mouseClick(dialog.Control(sheets::BreakEvenWorksheet::kDoneButton), Qt::LeftButton);
            break;
        case resources::templates::IncomeSplitting:
            Env::Enter(QStringLiteral("28"));
            Env::PressAlt(dialog, Qt::Key_D);
            // Processes events until the dialog is hidden, and fails if that does not happen
            // within Qt's default time limit.
            EXPECT_TRUE(QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }));
            break;
        case resources::templates::CarExpense:
            Env::Enter(QStringLiteral("10000"));
            QTest::mouseClick(dialog.Control(sheets::CarExpenseWorksheet::kDoneButton), Qt::LeftButton);
            break;
        case resources::templates::Discounting:
            pricesSeen.push_back(
                appframe::GetWindowText(dialog.Control(sheets::DiscountingWorksheet::kCurrentPrice)));
            pricesSeen.push_back(
                appframe::GetWindowText(dialog.Control(sheets::DiscountingWorksheet::kCurrentCost)));
            Env::Enter(QStringLiteral("60"));
            Env::Press(Qt::Key_Escape);
            break;
        case resources::templates::Growth:
            dialog.close();
            break;
        }
        // Checked before the runner's own reject, which would otherwise hide an action that failed
        // to close the dialog.
        EXPECT_FALSE(dialog.isVisible()) << dialog.TemplateId();
    };
    app.SetCommandLine(QStringLiteral("all"));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(shown, (std::vector<int>{111, 110, 109, 108, 102}));
    EXPECT_TRUE(openAtOnce.empty());
    // One price comes from break-even, "$0" with nothing saved yet, then two values from
    // discounting: the 50 and 30 typed into break-even, now formatted.
    EXPECT_EQ(pricesSeen, (std::vector<QString>{"$0", "$50.00", "$30.00"}));
    // Break-even saved 50 under this key and discounting then typed 60. It was left with Escape,
    // so that way out saves too.
    EXPECT_EQ(env.Saved(QStringLiteral("CurrentSalesPricePerUnit")), QStringLiteral("$60.00"))
        << "the discounting worksheet saved its own entry over the break-even one";
    EXPECT_EQ(env.Saved(QStringLiteral("YourTaxRate")), QStringLiteral("28%"));
    EXPECT_EQ(env.Saved(QStringLiteral("AutoMileage")), QStringLiteral("10,000"));
    EXPECT_EQ(LastCommandLine(), QStringLiteral("LastCommand=all"));
    // This is the sample taken in the last dialog, growth, so the word was still unwritten after
    // the four before it had closed.
    EXPECT_EQ(lastCommandWhileOpen, QStringLiteral("<none>"));
}

// Through "all", a price and cost per unit that one worksheet saved and the other refuses are
// shown by the other as they are, refused there only once it is on screen, and left saved as
// they were: first negative ones from break-even, then in a second run ones above break-even's
// maximum from discounting.
TEST_F(WorksheetAppTest, AllKeepsThePriceAndCostOneWorksheetSavedAndTheOtherRefuses) {
    const QString price = QStringLiteral("CurrentSalesPricePerUnit");
    const QString cost = QStringLiteral("CurrentCostPerUnit");
    struct Seen {
        int templateId;
        QString price;
        QString cost;
        std::vector<QString> messages;
        bool shownDuringMessages = true;
    };
    std::vector<Seen> seen;
    const char* typedIntoBreakEven[2] = {"-5", "-10"};
    const char* typedIntoDiscounting[2] = {nullptr, nullptr};
    onDialog = [&](appframe::TemplateDialog& dialog) {
        const bool breakEven = dialog.TemplateId() == resources::templates::BreakEven;
        if (!breakEven && dialog.TemplateId() != resources::templates::Discounting)
            return;
        env.messages.clear();
        Seen entry{dialog.TemplateId(), {}, {}, {}};
        env.onMessage = [&] { entry.shownDuringMessages = entry.shownDuringMessages && dialog.isVisible(); };
        ASSERT_TRUE(Env::ShowActive(dialog));
        env.onMessage = nullptr;
        const int priceId = breakEven ? int(sheets::BreakEvenWorksheet::kPrice)
                                      : int(sheets::DiscountingWorksheet::kCurrentPrice);
        const int costId = breakEven ? int(sheets::BreakEvenWorksheet::kUnitCost)
                                     : int(sheets::DiscountingWorksheet::kCurrentCost);
        entry.price = appframe::GetWindowText(dialog.Control(priceId));
        entry.cost = appframe::GetWindowText(dialog.Control(costId));
        for (const auto& message : env.messages)
            entry.messages.push_back(message.text);
        seen.push_back(entry);
        const char* const* typed = breakEven ? typedIntoBreakEven : typedIntoDiscounting;
        // The cost first, where the refusal of a cost puts the focus; moving on to the price then
        // refuses a price that this worksheet does not take, and leaves the focus there too.
        for (const auto& [id, text] : {std::pair{costId, typed[1]}, std::pair{priceId, typed[0]}}) {
            if (!text)
                continue;
            dialog.GotoDlgCtrl(dialog.Control(id));
            ASSERT_EQ(Env::FocusedId(), id);
            Env::Enter(QString::fromUtf8(text));
        }
        Env::Press(Qt::Key_Escape);
    };
    app.SetCommandLine(QStringLiteral("all"));
    app.Run();
    EXPECT_EQ(env.Saved(price), QStringLiteral("$-5.00"));
    EXPECT_EQ(env.Saved(cost), QStringLiteral("$-10.00"));
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[1].price, QStringLiteral("$-5.00")) << "discounting shows them, never UNDERFLOW";
    EXPECT_EQ(seen[1].cost, QStringLiteral("$-10.00"));
    EXPECT_EQ(seen[1].messages, std::vector<QString>{QStringLiteral("Value is too small.")});
    EXPECT_TRUE(seen[1].shownDuringMessages);

    seen.clear();
    typedIntoBreakEven[0] = nullptr;
    typedIntoDiscounting[0] = "99999999.6";
    typedIntoDiscounting[1] = "99999999.5";
    app.Run(); // discounting saves them after break-even has shown the negative ones
    app.Run();
    EXPECT_EQ(env.Saved(price), QStringLiteral("$99,999,999.60"));
    EXPECT_EQ(env.Saved(cost), QStringLiteral("$99,999,999.50"));
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].price, QStringLiteral("$-5.00")) << "break-even shows what it saved";
    EXPECT_TRUE(seen[0].messages.empty());
    EXPECT_EQ(seen[2].price, QStringLiteral("$99,999,999.60")) << "break-even shows them, never OVERFLOW";
    EXPECT_EQ(seen[2].cost, QStringLiteral("$99,999,999.50"));
    EXPECT_EQ(seen[2].messages, std::vector<QString>{QStringLiteral("Value is too big.")});
    EXPECT_TRUE(seen[2].shownDuringMessages);
}

TEST_F(WorksheetAppTest, ClassThatCannotBeRegisteredStillLetsTheWorksheetOpen) {
    // A copy of the program that is still open holds "Bevel" already.
    ASSERT_TRUE(app.Classes().RegisterClass(
        QStringLiteral("Bevel"),
        [](QWidget* parent, const appframe::ControlTemplate&) { return new QWidget(parent); }));
    // "Bevel" is the first class in the order, so this call stops at once. Run below makes the
    // same call again, and InitInstance goes on to the dialog without looking at its result.
    EXPECT_FALSE(dialogs::RegisterControlClasses(app));
    EXPECT_FALSE(app.Classes().IsRegistered(QStringLiteral("ZCtl3dBtn"))) << "the library's call is skipped";
    onDialog = [&](appframe::TemplateDialog& dialog) {
        ASSERT_TRUE(Env::ShowActive(dialog));
        dialog.GotoDlgCtrl(dialog.Control(sheets::GrowthWorksheet::kOwnersEquity));
        Env::Type(QStringLiteral("1000"));
        Env::Press(Qt::Key_Tab);
        // A four-digit amount is shown without a separator, "$1000.00", whereas 20000 in the
        // growth test above becomes "$20,000.00".
        EXPECT_EQ(appframe::GetWindowText(dialog.Control(sheets::GrowthWorksheet::kOwnersEquity)),
                  QStringLiteral("$1000.00"));
    };
    app.SetCommandLine(QStringLiteral("growth"));
    EXPECT_EQ(app.Run(), 0);
    EXPECT_EQ(shown, std::vector<int>{102});
    EXPECT_EQ(LastCommand(), QStringLiteral("growth"));
}

} // namespace
} // namespace shell
