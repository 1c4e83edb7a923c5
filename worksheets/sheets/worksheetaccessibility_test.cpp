// What a screen reader finds of each of the five worksheets through Qt's accessibility interface:
// only what is shown, each result once and reachable, and the help box as a tool tip of the
// program while it is open.
#include "sheets/breakevenworksheet.h"
#include "sheets/carexpenseworksheet.h"
#include "sheets/discountingworksheet.h"
#include "sheets/growthworksheet.h"
#include "sheets/incomesplittingworksheet.h"

#include "appframe/controlsupport.h"
#include "dialogs/accessibleresults.h"
#include "dialogs/helppopup.h"
#include "dialogs/worksheettesting.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;

// Pairs a label for failure traces with a factory. The table is filled during static
// initialization, before a QApplication can be relied on, and Qt allows no widget without one. So
// it holds functions, and a worksheet comes into being only when a test calls make().
struct Sheet {
    const char* name;
    std::function<std::unique_ptr<dialogs::WorksheetDialog>()> make;
};

// Growth has to stay first: the help box test opens kSheets[0] and expects the paragraph of the
// growth worksheet's first field.
const Sheet kSheets[] = {
    {"growth", [] { return std::make_unique<GrowthWorksheet>(); }},
    {"discounting", [] { return std::make_unique<DiscountingWorksheet>(); }},
    {"auto", [] { return std::make_unique<CarExpenseWorksheet>(); }},
    {"splitting", [] { return std::make_unique<IncomeSplittingWorksheet>(); }},
    {"breakeven", [] { return std::make_unique<BreakEvenWorksheet>(); }},
};

class WorksheetAccessibilityTest : public testing::Test {
protected:
    // Outlives the dialogs, which are locals of the test bodies and so are destroyed first.
    Env env;
};

// Works in two passes: the first records the tree's children in order, the second walks the
// controls in template order and looks each shown result up in that record.
TEST_F(WorksheetAccessibilityTest, OnlyWhatIsShownIsInTheTreeAndEachResultOnceInItsPlace) {
    for (const Sheet& sheet : kSheets) {
        SCOPED_TRACE(sheet.name);
        const std::unique_ptr<dialogs::WorksheetDialog> dialog = sheet.make();
        ASSERT_TRUE(Env::ShowActive(*dialog));
        QAccessibleInterface* tree = QAccessible::queryAccessibleInterface(dialog.get());
        ASSERT_NE(tree, nullptr);
        // Keeps the tree's order and any repeats, because the checks below count entries and
        // compare positions.
        std::vector<QObject*> listed;
        for (int i = 0; i < tree->childCount(); ++i) {
            QAccessibleInterface* child = tree->child(i);
            ASSERT_NE(child, nullptr);
            // The cast is unchecked and relies on each child of the dialog's interface standing
            // for a widget.
            auto* widget = static_cast<QWidget*>(child->object());
            SCOPED_TRACE(widget->metaObject()->className());
            EXPECT_EQ(tree->indexOfChild(child), i);
            EXPECT_FALSE(widget->isHidden()) << "hidden controls are hidden from the tree";
            EXPECT_TRUE(widget->geometry().intersects(dialog->rect())) << "as is what lies outside";
            // Client is the role of a widget with no more specific one. Such a child passes only
            // if it has a name to read out.
            EXPECT_FALSE(child->role() == QAccessible::Client && child->text(QAccessible::Name).isEmpty())
                << "no unnamed fillers (the frames around the fields)";
            listed.push_back(widget);
        }
        EXPECT_EQ(std::count(listed.begin(), listed.end(), dialog->Control(1)), 0)
            << "the default button below";
        // Each shown result is there once, as its stop, in the field's place in template order.
        int previous = -1;
        for (QWidget* control : dialog->Controls()) {
            auto* edit = qobject_cast<QLineEdit*>(control);
            // A result is recognised as a disabled line edit. Entry fields, hidden results and
            // those outside the window have no place to check.
            if (!edit || edit->isEnabled() || edit->isHidden() ||
                !control->geometry().intersects(dialog->rect()))
                continue;
            // A disabled edit can't take the focus itself, so its focus proxy stands for it. A
            // field without a proxy fails the next check too, as the cast of null gives null.
            QWidget* stop = control->focusProxy();
            ASSERT_NE(qobject_cast<dialogs::ResultStop*>(stop), nullptr) << dialog->ControlId(control);
            const auto at = std::find(listed.begin(), listed.end(), stop);
            ASSERT_NE(at, listed.end()) << dialog->ControlId(control);
            EXPECT_EQ(std::count(listed.begin(), listed.end(), control), 0);
            // Strictly greater, so stops at positions 4 and 7 pass, while 7 then 4 fails, and so
            // do two results sharing one stop.
            EXPECT_GT(at - listed.begin(), previous);
            previous = static_cast<int>(at - listed.begin());
            EXPECT_EQ(QAccessible::queryAccessibleInterface(stop)->text(QAccessible::Name),
                      control->accessibleName());
        }
        // Still -1 if the loop skipped every control, in which case the checks above would have
        // passed without testing anything.
        EXPECT_GE(previous, 0) << "every worksheet has results";
    }
}

TEST_F(WorksheetAccessibilityTest, TheOpenHelpBoxIsAToolTipOfTheProgramNamedByItsParagraph) {
    const std::unique_ptr<dialogs::WorksheetDialog> dialog = kSheets[0].make();
    ASSERT_TRUE(Env::ShowActive(*dialog));
    QAccessibleInterface* program = QAccessible::queryAccessibleInterface(qApp);
    // Reads the program's children afresh at each call, so the same lambda serves before, during
    // and after the box.
    const auto toolTips = [&] {
        std::vector<QAccessibleInterface*> found;
        for (int i = 0; i < program->childCount(); ++i)
            if (QAccessibleInterface* child = program->child(i);
                child && child->role() == QAccessible::ToolTip)
                found.push_back(child);
        return found;
    };
    EXPECT_TRUE(toolTips().empty());
    bool checked = false;
    // Queued before F1 is pressed, because the box runs its own modal loop inside that key click.
    // The timer fires in that loop, while the box is open.
    QTimer::singleShot(0, dialog.get(), [&] {
        dialogs::HelpPopup* box = dialogs::HelpPopup::Current();
        ASSERT_NE(box, nullptr);
        const std::vector<QAccessibleInterface*> shown = toolTips();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0]->object(), box);
        const QString paragraph = appframe::GetWindowText(box->Control(dialogs::HelpPopup::kTextControl));
        EXPECT_TRUE(
            shown[0]->text(QAccessible::Name).startsWith(QStringLiteral("Owner’s equity represents")));
        EXPECT_EQ(shown[0]->text(QAccessible::Name),
                  QAccessible::queryAccessibleInterface(box->Control(dialogs::HelpPopup::kTextControl))
                      ->text(QAccessible::Name));
        EXPECT_FALSE(paragraph.isEmpty());
        EXPECT_EQ(shown[0]->childCount(), 1) << "its paragraph; the border is drawing";
        // A failed ASSERT leaves only this lambda, so the flag tells the test body whether the
        // checks were reached and completed.
        checked = true;
        // Closing the box ends its loop and lets the F1 key click below return.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    // The focus is on the field the worksheet opened with, owner's equity, which decides the
    // paragraph expected above.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    EXPECT_TRUE(checked);
    EXPECT_TRUE(toolTips().empty()) << "gone with the box";
}

} // namespace
} // namespace sheets
