// The help pop-ups of the growth worksheet: the paragraphs of its three "?" buttons, the box under
// its button, what closes it (and what does not), where the focus goes afterwards, and F1.
#include "sheets/growthworksheet.h"

#include "appframe/controlsupport.h"
#include "dialogs/helppopup.h"
#include "dialogs/worksheettesting.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace sheets {
namespace {

using dialogs::HelpPopup;
using Env = dialogs::testsupport::WorksheetEnvironment;
using G = GrowthWorksheet;

// A window of its own that counts the presses that reach it, standing for another program's.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    // The press stops here and is only counted; a click that the help box keeps to itself leaves
    // the count at 0.
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

class GrowthHelpTest : public testing::Test {
protected:
    void SetUp() override {
        dialog = std::make_unique<GrowthWorksheet>();
        // Keys and focus checks depend on the dialog being the active window, so a test does not
        // go on without it.
        ASSERT_TRUE(Env::ShowActive(*dialog));
    }
    void TearDown() override { dialog.reset(); }

    // Runs whileOpen once the box that start opens is up; the box is closed by force (and the
    // test fails) when whileOpen leaves it open.
    void WithHelpBox(const std::function<void()>& start, const std::function<void(HelpPopup&)>& whileOpen) {
        // The shot is queued before start because start does not return while the box is open; the
        // box's own event loop is what runs the lambda. An ASSERT in the lambda leaves only the
        // lambda, so opened stays false and the check after start fails too.
        bool opened = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            HelpPopup* popup = OpenBox();
            ASSERT_NE(popup, nullptr) << "no help box is open";
            opened = true;
            // whileOpen normally closes the box, which may delete it; the guard then turns null
            // instead of dangling.
            QPointer<HelpPopup> guard(popup);
            whileOpen(*popup);
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the help box is still open";
                guard->EndDialog(appframe::TemplateDialog::IdCancel);
            }
        });
        // Returns once the box is closed, so by the next lines the lambda must have run and no box
        // may be left on screen.
        start();
        EXPECT_TRUE(opened);
        EXPECT_EQ(OpenBox(), nullptr);
    }
    void PressHelp(int buttonId, const std::function<void(HelpPopup&)>& whileOpen) {
        WithHelpBox([&] { QTest::mouseClick(dialog->Control(buttonId), Qt::LeftButton); }, whileOpen);
    }
    // The help box on screen, if any.
    static HelpPopup* OpenBox() {
        HelpPopup* box = HelpPopup::Current();
        return box && box->isVisible() ? box : nullptr;
    }
    static QString BoxText(HelpPopup& popup) {
        return qobject_cast<QLabel*>(popup.Control(HelpPopup::kTextControl))->text();
    }
    // A press of the real pointer at a point of a window, as the window system delivers it.
    static void ClickOn(QWidget& window, QPoint at, Qt::MouseButton button = Qt::LeftButton) {
        // Sent to the window handle rather than the widget, so that Qt decides who receives the
        // press while the box is open. A click given straight to a widget would skip that
        // decision, which is what the closing tests are about.
        QTest::mouseClick(window.windowHandle(), button, {}, at);
    }
    // A key as the window system delivers it while the box holds the keyboard.
    static void KeyOn(HelpPopup& popup, Qt::Key key) { QTest::keyClick(popup.windowHandle(), key); }
    static QRect ScreenRect(const QWidget& widget) {
        // A child's geometry is relative to its parent, so the corner is mapped to the screen to
        // make the button and the box comparable.
        return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size());
    }

    // Declared before the dialog, so it is set up first and outlives it.
    Env env;
    std::unique_ptr<GrowthWorksheet> dialog;
};

// The texts are compared character for character, including the curly quotes and the two blanks
// after "Zenfold." in the net income paragraph.
TEST_F(GrowthHelpTest, EachButtonShowsItsJoinedParagraph) {
    struct Case {
        int button;
        QString text;
    };
    const Case cases[] = {
        {G::kOwnersEquityHelp,
         QStringLiteral("Owner’s equity represents the value of the owner’s holdings in the business. "
                        "Create a Balance Sheet report in Zenfold to find this amount. "
                        "It’s probably most useful to use the Owner’s Equity figure as of the end of your "
                        "last fiscal year. (If your fiscal year ended on 12/31/95, then create a balance "
                        "sheet as of 12/31/95.)")},
        {G::kNetIncomeHelp,
         QStringLiteral("For this amount, use the Net Income line on your Profit & Loss report in "
                        "Zenfold.  Make sure you deduct any distributions you may have made to yourself "
                        "during that same time period.")},
        {G::kAnnualSalesHelp,
         QStringLiteral("Enter an amount here that represents 12 months worth of sales or income. You can "
                        "get that figure by creating a Profit and Loss report in Zenfold. You probably want "
                        "to create a report for last year. (If your fiscal year ended on 12/31/95, then "
                        "you’d want a profit and loss report for “Last Year” or for the period from "
                        "1/1/95-12/31/95.)")},
    };
    for (const Case& c : cases) {
        PressHelp(c.button, [&](HelpPopup& popup) {
            EXPECT_EQ(BoxText(popup), c.text) << c.button;
            // The box has to be closed here, or WithHelpBox reports it and the next button could
            // not be tried.
            QTest::keyClick(&popup, Qt::Key_Escape);
        });
    }
}

TEST_F(GrowthHelpTest, BoxIsWhiteCentredUnderItsButtonAndTallEnoughForItsText) {
    QWidget* button = dialog->Control(G::kOwnersEquityHelp);
    const QRect buttonRect = ScreenRect(*button);
    PressHelp(G::kOwnersEquityHelp, [&](HelpPopup& popup) {
        const QRect box = ScreenRect(popup);
        // Top plus height is the first row below the button; QRect::bottom() would be one less,
        // the button's own last row.
        EXPECT_EQ(box.top(), buttonRect.top() + buttonRect.height()) << "just below the button";
        // Whole-number centre, rounded the same way for both rectangles: left 100 and width 25
        // give 225 / 2 = 112.
        const int buttonCentre = (2 * buttonRect.left() + buttonRect.width()) / 2;
        const int boxCentre = (2 * box.left() + box.width()) / 2;
        EXPECT_EQ(boxCentre, buttonCentre);
        // The width is 148 dialog units, converted to pixels by the popup itself. The height of 40
        // is not compared, because the box has to fit its text.
        EXPECT_EQ(popup.width(), popup.MapDialogRect(QRect(0, 0, 148, 40)).width());

        auto* text = qobject_cast<QLabel*>(popup.Control(HelpPopup::kTextControl));
        // The height the text needs when wrapped at the label's present width. The label's y is
        // the top margin, counted twice to leave the same room at the bottom.
        const int wrapped = text->heightForWidth(text->width());
        EXPECT_GE(popup.height(), wrapped + 2 * text->y()) << "the wrapped text fits with its margins";
        EXPECT_GE(text->height(), wrapped);

        // Drawn into an image to check real pixels: two opposite corners lie on the border, and
        // (2, 2) is already inside it.
        QImage image(popup.size(), QImage::Format_RGB32);
        popup.render(&image);
        EXPECT_EQ(image.pixel(0, 0), qRgb(0, 0, 0)) << "thin border";
        EXPECT_EQ(image.pixel(popup.width() - 1, popup.height() - 1), qRgb(0, 0, 0));
        EXPECT_EQ(image.pixel(2, 2), qRgb(255, 255, 255)) << "white box";
        EXPECT_EQ(popup.OnCtlColor(text, appframe::ColorKind::Static).background, QColor(255, 255, 255));
        QTest::keyClick(&popup, Qt::Key_Escape);
    });
}

TEST_F(GrowthHelpTest, LeftClickAnywhereEnterOrEscapeClosesAndTypingGoesBackToTheField) {
    PressCounter other;
    // Placed 20 pixels beyond the dialog's right edge, so that the two windows do not overlap and
    // a click on one cannot be meant for the other.
    other.setGeometry(dialog->geometry().right() + 20, dialog->y(), 100, 100);
    other.show();
    // Showing the second window can take the activation away, so the dialog is made active again.
    ASSERT_TRUE(Env::ShowActive(*dialog));
    struct Case {
        const char* name;
        std::function<void(HelpPopup&)> close;
    };
    // The worksheet click aims at the middle of the annual sales field on purpose: if it got
    // through the box, the focus would move there and the check for net income would fail.
    const Case cases[] = {
        {"left click inside the box", [](HelpPopup& popup) { ClickOn(popup, QPoint(10, 10)); }},
        {"left click on the worksheet",
         [this](HelpPopup&) { ClickOn(*dialog, dialog->Control(G::kAnnualSales)->geometry().center()); }},
        {"left click on another window", [&other](HelpPopup&) { ClickOn(other, QPoint(50, 50)); }},
        {"Enter", [](HelpPopup& popup) { KeyOn(popup, Qt::Key_Return); }},
        {"Escape", [](HelpPopup& popup) { KeyOn(popup, Qt::Key_Escape); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The focus starts in net income while the help of owner's equity is opened, so the check
        // tells the field that had the focus apart from the field the button belongs to.
        dialog->GotoDlgCtrl(dialog->Control(G::kNetIncome));
        ASSERT_EQ(Env::FocusedId(), G::kNetIncome);
        PressHelp(G::kOwnersEquityHelp, c.close);
        // The offscreen window system hands the activation to every window it shows, the box too.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_TRUE(dialog->isVisible()) << "the worksheet stays open";
        EXPECT_EQ(Env::FocusedId(), G::kNetIncome) << "the field that had the focus has it again";
        // End drops any selection and puts the cursor last, so the 7 is appended. Only the last
        // character is compared, as each case types into the same field.
        Env::Press(Qt::Key_End);
        Env::Type(QStringLiteral("7"));
        EXPECT_TRUE(qobject_cast<QLineEdit*>(dialog->Control(G::kNetIncome))->text().endsWith(u'7'));
    }
    EXPECT_EQ(other.presses, 0) << "the click that closed the box reached no other window";
    EXPECT_EQ(Env::FocusedId(), G::kNetIncome) << "nor moved the focus on the worksheet";
}

TEST_F(GrowthHelpTest, RightClickLeavesTheBoxOpen) {
    PressHelp(G::kNetIncomeHelp, [&](HelpPopup& popup) {
        ClickOn(popup, QPoint(10, 10), Qt::RightButton);
        ClickOn(*dialog, QPoint(20, 20), Qt::RightButton);
        EXPECT_TRUE(popup.isVisible());
        EXPECT_TRUE(popup.HasTimer());
        // The same point as the right click before it, so the button pressed is what makes the
        // difference, not the place. It also closes the box, as WithHelpBox requires.
        ClickOn(*dialog, QPoint(20, 20));
        EXPECT_FALSE(popup.isVisible());
    });
}

TEST_F(GrowthHelpTest, F1InAnEntryFieldOpensThatFieldsHelpUnderItsButton) {
    struct Case {
        int field;
        int button;
        int firstString;
    };
    // Each field with its "?" button and the id of the string its paragraph begins with.
    const Case cases[] = {
        {G::kOwnersEquity, G::kOwnersEquityHelp, 48},
        {G::kAnnualSales, G::kAnnualSalesHelp, 52},
        {G::kNetIncome, G::kNetIncomeHelp, 27},
    };
    for (const Case& c : cases) {
        dialog->GotoDlgCtrl(dialog->Control(c.field));
        ASSERT_EQ(Env::FocusedId(), c.field);
        EXPECT_EQ(dialog->HelpButtonOf(dialog->Control(c.field)), dialog->Control(c.button));
        const QRect buttonRect = ScreenRect(*dialog->Control(c.button));
        WithHelpBox([] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1); },
                    [&](HelpPopup& popup) {
                        EXPECT_EQ(popup.StringId(), c.firstString);
                        // The box hangs from the button although the key was pressed in the field:
                        // horizontally at the button's centre, vertically at the first row below
                        // it.
                        EXPECT_EQ(popup.Anchor(), QPoint((2 * buttonRect.left() + buttonRect.width()) / 2,
                                                         buttonRect.top() + buttonRect.height()));
                        KeyOn(popup, Qt::Key_Return);
                    });
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(Env::FocusedId(), c.field);
    }
}

TEST_F(GrowthHelpTest, F1ElsewhereOpensNothing) {
    dialog->GotoDlgCtrl(dialog->Control(G::kPrintButton));
    ASSERT_EQ(Env::FocusedId(), G::kPrintButton);
    bool opened = false;
    // Queued before the key, so that it would also run inside a box's own loop. Without a box
    // keyClick returns at once and processEvents runs the shot, so opened is settled before it is
    // read.
    QTimer::singleShot(0, dialog.get(), [&] { opened = OpenBox() != nullptr; });
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QApplication::processEvents();
    EXPECT_FALSE(opened);
    EXPECT_EQ(OpenBox(), nullptr);
    EXPECT_EQ(Env::FocusedId(), G::kPrintButton);
}

} // namespace
} // namespace sheets
