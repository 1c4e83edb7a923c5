// The growth worksheet as a screen reader finds it through Qt's accessibility interface: every
// field named by its label with its help text as description, result fields as read-only text,
// the buttons named without their mnemonic marks.
#include "sheets/growthworksheet.h"

#include "appframe/controlsupport.h"
#include "appframe/stringtable.h"
#include "dialogs/accessibleresults.h"
#include "dialogs/worksheettesting.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;

class GrowthAccessibilityTest : public testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<GrowthWorksheet>();
        ASSERT_TRUE(Env::ShowActive(*dialog));
    }
    void TearDown() override { dialog.reset(); }

    QAccessibleInterface* Accessible(int controlId) const {
        QWidget* control = dialog->Control(controlId);
        return control ? QAccessible::queryAccessibleInterface(control) : nullptr;
    }
    // The help text that "?" button's pop-up shows, assembled from its string-table entries.
    static QString Help(int firstEntry) {
        return appframe::LoadContinuedString(firstEntry).replace(QStringLiteral("&&"), QStringLiteral("&"));
    }

    Env env;
    std::unique_ptr<GrowthWorksheet> dialog;
};

// Control ids as template 102 gives them; the help texts start at the entries the "?" buttons show.
TEST_F(GrowthAccessibilityTest, EntryFieldsAreNamedByTheirLabelsAndDescribedByTheirHelp) {
    const struct {
        int id;
        const char* name;
        int helpEntry;
        const char* helpEnd; // words of the last entry, so that the whole continued text is there
    } fields[] = {
        {1000, "Owner's Equity", 48, "then create a balance sheet as of 12/31/95.)"},
        {1002, "Annual Sales", 52, "for the period from 1/1/95-12/31/95.)"},
        {1001, "Net Income", 27, "during that same time period."},
    };
    for (const auto& field : fields) {
        SCOPED_TRACE(field.name);
        QAccessibleInterface* entry = Accessible(field.id);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->role(), QAccessible::EditableText);
        EXPECT_EQ(entry->text(QAccessible::Name).toStdString(), field.name);
        EXPECT_EQ(entry->text(QAccessible::Description).toStdString(), Help(field.helpEntry).toStdString());
        EXPECT_TRUE(entry->text(QAccessible::Description).endsWith(QString::fromUtf8(field.helpEnd)));
        EXPECT_FALSE(entry->state().readOnly);
        EXPECT_FALSE(entry->state().disabled);
        EXPECT_TRUE(entry->state().focusable);
        ASSERT_NE(entry->textInterface(), nullptr) << "typing is echoed through the text interface";
    }
    EXPECT_EQ(Help(27),
              QStringLiteral("For this amount, use the Net Income line on your Profit & Loss report "
                             "in Zenfold.  Make sure you deduct any distributions you may have "
                             "made to yourself during that same time period."));
}

TEST_F(GrowthAccessibilityTest, ResultFieldsAreReadOnlyTextNamedByTheLabelOnTheirRow) {
    // The template lists "Sales - Year 3" before the field of year 2 and "Sales - Year 2" after it:
    // a label is found on its field's row, not by its place in the list.
    const struct {
        int id;
        const char* name;
    } results[] = {
        {1003, "Your sustainable growth rate:"},
        {1004, "Sales - Next Year"},
        {1005, "Sales - Year 2"},
        {1006, "Sales - Year 3"},
    };
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("80000\t"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100000\t"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20000\t"));
    for (const auto& result : results) {
        SCOPED_TRACE(result.name);
        QAccessibleInterface* field = Accessible(result.id);
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Name).toStdString(), result.name);
        EXPECT_TRUE(field->state().readOnly);
        EXPECT_FALSE(field->state().disabled) << "a result is read, not greyed out";
        EXPECT_FALSE(field->state().focusable);
        const QString shown = appframe::GetWindowText(dialog->Control(result.id));
        EXPECT_FALSE(shown.isEmpty());
        EXPECT_EQ(field->text(QAccessible::Value).toStdString(), shown.toStdString());
        ASSERT_NE(field->textInterface(), nullptr);
        EXPECT_EQ(field->textInterface()->text(0, field->textInterface()->characterCount()).toStdString(),
                  shown.toStdString());
    }
    EXPECT_EQ(Accessible(1003)->text(QAccessible::Value).toStdString(), "25%");
    EXPECT_EQ(Accessible(1004)->text(QAccessible::Value).toStdString(), "$125,000.00");
}

TEST_F(GrowthAccessibilityTest, ButtonsAreNamedWithoutMnemonicMarks) {
    const struct {
        int id;
        const char* name;
        int helpEntry; // 0: no description
    } buttons[] = {
        {1021, "Help for Owner's Equity", 48},
        {1022, "Help for Annual Sales", 52},
        {1023, "Help for Net Income", 27},
        {1012, "Done", 0},
        {1024, "Print", 0},
    };
    for (const auto& button : buttons) {
        SCOPED_TRACE(button.name);
        QAccessibleInterface* control = Accessible(button.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->role(), QAccessible::Button);
        EXPECT_EQ(control->text(QAccessible::Name).toStdString(), button.name);
        EXPECT_EQ(control->text(QAccessible::Description),
                  button.helpEntry ? Help(button.helpEntry) : QString());
        ASSERT_NE(control->actionInterface(), nullptr);
        EXPECT_TRUE(
            control->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }
}

TEST_F(GrowthAccessibilityTest, APassThatChangesResultsIsAnnouncedOnceWithEachChangedResult) {
    auto* announcer = dialog->findChild<dialogs::ResultsAnnouncer*>();
    ASSERT_NE(announcer, nullptr);
    EXPECT_EQ(announcer->Announcements(), 0) << "what the dialog shows when it opens is not news";
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("80000\t"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("100000\t"));
    const int before = announcer->Announcements();
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("20000\t"));
    EXPECT_EQ(announcer->Announcements(), before + 1) << "one announcement for the pass, not one per field";
    EXPECT_EQ(announcer->LastAnnouncement().toStdString(),
              "Your sustainable growth rate: 25%, Sales - Next Year: $125,000.00, Sales - Year 2: "
              "$156,250.00, Sales - Year 3: $195,312.50");
    // Leaving a field without changing anything changes no result.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("\t\t"));
    EXPECT_EQ(announcer->Announcements(), before + 1);
    // Only what changed is said again.
    dialog->GotoDlgCtrl(dialog->Control(1001));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("40000\t"));
    EXPECT_EQ(announcer->Announcements(), before + 2);
    EXPECT_TRUE(
        announcer->LastAnnouncement().startsWith(QStringLiteral("Your sustainable growth rate: 50%, ")))
        << announcer->LastAnnouncement().toStdString();
}

// The first key of a fresh worksheet already finds the results' stops: Shift+Tab from the first
// field goes round to the last result.
TEST_F(GrowthAccessibilityTest, ShiftTabFromTheFirstFieldOfAFreshWorksheetReachesTheLastResult) {
    ASSERT_EQ(dialog->ControlId(QApplication::focusWidget()), 1000);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    auto* stop = qobject_cast<dialogs::ResultStop*>(QApplication::focusWidget());
    ASSERT_NE(stop, nullptr);
    EXPECT_EQ(dialog->ControlId(&stop->Field()), 1006);
}

TEST_F(GrowthAccessibilityTest, TabReachesTheResultsAfterTheLastTabStopAndTheEntriesKeepTheirOrder) {
    // Where the focus is, as the control it stands for: a result's stop stands for its field.
    const auto focused = [this]() -> int {
        QWidget* widget = QApplication::focusWidget();
        if (auto* stop = qobject_cast<dialogs::ResultStop*>(widget))
            return dialog->ControlId(&stop->Field());
        return dialog->ControlId(widget);
    };
    for (const char* entry : {"80000\t", "100000\t", "20000\t"})
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(entry));
    dialog->GotoDlgCtrl(dialog->Control(1000));
    ASSERT_EQ(focused(), 1000);
    std::vector<int> order;
    for (int i = 0; i < 12 && (order.empty() || focused() != 1000); ++i) {
        order.push_back(focused());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order, (std::vector<int>{1000, 1002, 1001, 1024, 1012, 1003, 1004, 1005, 1006}))
        << "entries and buttons as before, then the results, then round to the first entry";
    // A result is read-only text with its value, focused where its stop is.
    dialog->Control(1004)->focusProxy()->setFocus();
    ASSERT_EQ(focused(), 1004);

    QAccessibleInterface* result = QAccessible::queryAccessibleInterface(QApplication::focusWidget());
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->text(QAccessible::Name).toStdString(), "Sales - Next Year");
    EXPECT_EQ(result->text(QAccessible::Value).toStdString(), "$125,000.00");
    EXPECT_TRUE(result->state().focused);
    EXPECT_TRUE(result->state().readOnly);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("9"));
    EXPECT_EQ(appframe::GetWindowText(dialog->Control(1004)).toStdString(), "$125,000.00")
        << "nothing is typed into it";
    // Screen readers find the stop in the field's place, once.
    QAccessibleInterface* sheet = QAccessible::queryAccessibleInterface(dialog.get());
    int named = 0;
    for (int i = 0; i < sheet->childCount(); ++i)
        named += sheet->child(i)->text(QAccessible::Name) == QStringLiteral("Sales - Next Year") &&
                 sheet->child(i)->role() == QAccessible::EditableText;
    EXPECT_EQ(named, 1);
}

} // namespace
} // namespace sheets
