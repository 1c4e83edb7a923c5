/*
 * Exercises template dialogs end to end: it builds them from registered templates, drives them
 * with synthetic keys, clicks and timers, and checks ids, geometry, focus, results and painted
 * pixels. Most tests share a fixture holding a live application object and a test dialog; those
 * concerned with focus or activation show the dialog and wait for its window to become active
 * first. What the dialog did is read from counters and recorded notifications, and colours from
 * images grabbed from the widgets. The later tests derive a dialog that refuses a field through a
 * real message box, so timers have to close the box or quit the program while the test itself is
 * blocked inside a nested event loop.
 */
#include "appframe/templatedialog.h"

#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/iconregistry.h"
#include "appframe/messagebox.h"
#include "appframe/staticcontrol.h"
#include "appframe/testdialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

namespace appframe {
namespace {

using namespace appframe::testing;

// The member order matters: widgets need an application object, so app_ is declared before
// dialog_, which also makes the dialog go first on destruction. The dialog is built but still
// hidden when a test body starts, which lets a test set colours or failures before calling Show().
class TemplateDialogTest : public ::testing::Test {
protected:
    // Shows the dialog and makes it the active window, so that focus and keys reach it.
    void Show() {
        dialog_.show();
        QApplication::setActiveWindow(&dialog_);
        // ASSERT_TRUE returns from the function it stands in and needs that function to return
        // void, so Show() cannot be turned into one that returns a value.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
    }
    QWidget* Focus() const { return QApplication::focusWidget(); }
    int FocusId() const { return ControlIdOf(QApplication::focusWidget()); }
    // Gives nullptr when the id is unknown as well as when the control is no line edit, since
    // qobject_cast passes a null pointer through.
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(dialog_.Control(id)); }
    QImage Picture(QWidget* widget) const { return widget->grab().toImage(); }

    Application app_;
    TestDialog dialog_;
};

TEST_F(TemplateDialogTest, DialogUnitsUseTheTemplateFontsBaseUnits) {
    ASSERT_TRUE(dialog_.TemplateError().isEmpty()) << dialog_.TemplateError().toStdString();
    const QFontMetrics metrics(dialog_.font());
    // The average is taken over the width of the whole 52-letter string, not over single rounded
    // letter widths, so kerning and fractions enter once.
    const double average =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0;
    const DialogBaseUnits base = dialog_.BaseUnits();
    EXPECT_EQ(base.x, std::lround(average));
    EXPECT_EQ(base.y, metrics.height());
    // One horizontal dialog unit is a quarter of base.x, so a base of at least 4 makes it at least
    // one pixel. A base of 0 would let the rectangle checks below compare nothing but empty sizes.
    EXPECT_GT(base.x, 3);

    // Converts one dialog-unit length, rounding halves away from zero. With a base of 6 and
    // divisor 4, 30 units give 45 pixels and 7 units give 10.5, hence 11; with a base of 13 and
    // divisor 8, 10 units give 16.25, hence 16.
    auto pixels = [](int units, int baseUnit, int divisor) {
        return static_cast<int>(std::lround(static_cast<double>(units) * baseUnit / divisor));
    };
    for (const ControlTemplate& entry : RegisterTestTemplate().controls) {
        if (entry.id == kIcon)
            continue; // an icon control takes the icon's size
        const QWidget* control = dialog_.Control(entry.id);
        ASSERT_NE(control, nullptr) << entry.id;
        // Position and size are rounded separately, so a right edge may differ from the rounded
        // sum. With base.x 5, x = 10 gives 13 and width 30 gives 38, ending at 51, while 40 units
        // converted at once would give 50.
        const QRect expected(pixels(entry.rect.x(), base.x, 4), pixels(entry.rect.y(), base.y, 8),
                             pixels(entry.rect.width(), base.x, 4), pixels(entry.rect.height(), base.y, 8));
        EXPECT_EQ(control->geometry(), expected) << entry.id;
    }
    // size() leaves out the window frame, so the template's 200 by 120 units describe the client
    // area. With base units of 6 and 13 that is 300 by 195 pixels.
    EXPECT_EQ(dialog_.size(), QSize(pixels(200, base.x, 4), pixels(120, base.y, 8)));
    EXPECT_EQ(dialog_.Control(kIcon)->size(), QSize(32, 32));
    EXPECT_EQ(dialog_.windowTitle(), "Test Dialog");
}

TEST_F(TemplateDialogTest, BaseUnitsAreThoseOfTheFontAskedAbout) {
    const auto measured = [](const QFont& font) {
        const QFontMetrics metrics(font);
        const int width = metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        // Integer form of rounding width / 52 to the nearest whole number. A width of 338 gives
        // 13, then 14 / 2 = 7 (6.5 rounded up); 337 gives 12, then 13 / 2 = 6.
        return std::pair((width / 26 + 1) / 2, metrics.height());
    };
    QFont small("Liberation Sans");
    small.setPixelSize(11);
    QFont large = small;
    large.setPixelSize(29);
    // Bold shares its family and pixel size with small, so an answer remembered under those two
    // properties alone would show up here once the bold letters are wider.
    QFont bold = small;
    bold.setBold(true);
    // Asked in turn and again: each answer is its own font's, not one measured before.
    for (const QFont& font : {small, large, bold, small, large}) {
        const DialogBaseUnits units = TemplateDialog::ComputeBaseUnits(font);
        EXPECT_EQ(std::pair(units.x, units.y), measured(font)) << font.key().toStdString();
    }
    // Guards the loop above: if both sizes measured alike, a stale answer would pass unnoticed.
    EXPECT_NE(TemplateDialog::ComputeBaseUnits(small).y, TemplateDialog::ComputeBaseUnits(large).y);
}

TEST_F(TemplateDialogTest, TemplateFontHasThePointSizeInWholePixels) {
    DialogTemplate t;
    t.fontFace = "Liberation Serif";
    t.fontPointSize = 11;
    const QFont font = TemplateDialog::TemplateFont(t);
    EXPECT_EQ(font.family(), "Liberation Serif");
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // At 96 dots per inch 11 points are 14.67 pixels, so 15 is expected. QFont::pixelSize() is -1
    // for a font sized in points, so this also proves that the size was set in pixels.
    EXPECT_EQ(font.pixelSize(), std::lround(11 * dpi / 72));
}

TEST_F(TemplateDialogTest, ControlsAreFoundByIdWithTheirClassAndStyle) {
    EXPECT_EQ(dialog_.Control(999), nullptr);
    EXPECT_EQ(dialog_.Control(-1), nullptr);
    for (const ControlTemplate& entry : RegisterTestTemplate().controls) {
        QWidget* control = dialog_.Control(entry.id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(dialog_.ControlId(control), entry.id);
        // The template's spelling is turned to upper case before the question, so a class written
        // as "edit" in a template has to answer to "EDIT" too.
        EXPECT_TRUE(IsClass(control, entry.className.toUpper()));
        EXPECT_EQ(control->isEnabled(), (entry.style & style::Disabled) == 0) << entry.id;
        // The dialog has not been shown, so isVisible() would be false for its controls whatever
        // their style. isVisibleTo() tells whether the control would appear once the dialog does.
        EXPECT_EQ(control->isVisibleTo(&dialog_), (entry.style & style::Visible) != 0) << entry.id;
    }
    EXPECT_EQ(dialog_.ControlId(&dialog_), -1);
    // alignment() also carries the vertical flag, which the mask removes before the comparison.
    EXPECT_EQ(Edit(kRightEdit)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(Edit(kFirstEdit)->hasFrame());
    EXPECT_EQ(dialog_.DefaultButtonId(), TemplateDialog::IdOk);
}

TEST_F(TemplateDialogTest, ARepeatedIdFindsItsFirstControlAndEachControlKeepsItsOwnId) {
    DialogTemplate t;
    t.id = 9003;
    t.rect = {0, 0, 80, 50};
    // Id 5 is given twice, to a label and then to an edit. Looking up the id must yield the label,
    // while asking the edit for its id must still yield 5, so the two directions cannot simply be
    // inverses of one another.
    t.controls = {{"static", 5, "first", {0, 0, 30, 8}, style::Visible},
                  {"edit", 5, "second", {0, 10, 30, 10}, style::Visible | style::TabStop},
                  {"button", 6, "Go", {40, 10, 30, 14}, style::Visible | style::TabStop}};
    RegisterTemplate(t);
    TemplateDialog dialog(9003);
    ASSERT_EQ(dialog.Controls().size(), 3u);
    EXPECT_EQ(dialog.Control(5), dialog.Controls()[0]);
    EXPECT_EQ(dialog.ControlId(dialog.Controls()[1]), 5);
    EXPECT_EQ(dialog.Control(6), dialog.Controls()[2]);
    // The control asked about has an id of its own in the fixture's dialog, so -1 shows that
    // ownership is checked before the id is returned.
    EXPECT_EQ(dialog.ControlId(dialog_.Control(kFirstEdit)), -1) << "a control of another dialog";
}

TEST_F(TemplateDialogTest, MissingClassOrTemplateIsReportedByName) {
    // A failed build does not throw: the dialog object exists, and the caller has to ask
    // TemplateError() to learn that something was left out.
    TemplateDialog missing(424242);
    EXPECT_TRUE(missing.TemplateError().contains("424242"));

    DialogTemplate t;
    t.id = 9002;
    t.rect = {0, 0, 50, 50};
    t.controls = {{"NoSuchClass", 7, "", {0, 0, 10, 10}, style::Visible}};
    RegisterTemplate(t);
    TemplateDialog dialog(9002);
    EXPECT_TRUE(dialog.TemplateError().contains("NoSuchClass"));
    EXPECT_EQ(dialog.Control(7), nullptr);
}

TEST_F(TemplateDialogTest, InitialisationExchangesOnceAndFocusesTheFirstTabStopWithTextSelected) {
    // Construction must not run the exchange. A virtual call made from the base constructor would
    // not reach the derived DoDataExchange, so the first exchange waits until the dialog is shown.
    EXPECT_EQ(dialog_.exchanges, 0);
    Show();
    EXPECT_EQ(dialog_.exchanges, 1);
    EXPECT_EQ(FocusId(), kFirstEdit);
    EXPECT_EQ(Edit(kFirstEdit)->selectedText(), "first");
}

TEST_F(TemplateDialogTest, TabFollowsTemplateOrderSkippingNonTabStopsDisabledAndHidden) {
    Show();
    // The walk starts on kFirstEdit, where Show() leaves the focus. The fourth press wraps from
    // the last stop to the first, and the fifth proves that the second round follows the same
    // path.
    const int expected[] = {kRightEdit, kGoButton, TemplateDialog::IdOk, kFirstEdit, kRightEdit};
    for (int id : expected) {
        QTest::keyClick(Focus(), Qt::Key_Tab);
        EXPECT_EQ(FocusId(), id);
    }
    QTest::keyClick(Focus(), Qt::Key_Backtab);
    EXPECT_EQ(FocusId(), kFirstEdit);

    // The dialog's own helpers walk the same chain.
    const int viaHelper[] = {kRightEdit, kGoButton, TemplateDialog::IdOk, kFirstEdit};
    for (int id : viaHelper) {
        dialog_.NextDlgCtrl();
        EXPECT_EQ(FocusId(), id);
    }
    // The helper loop ended on the first stop, so one step back has to wrap to the last one.
    dialog_.PrevDlgCtrl();
    EXPECT_EQ(FocusId(), TemplateDialog::IdOk);
}

TEST_F(TemplateDialogTest, ANonTabStopEditTakesTheFocusByClick) {
    Show();
    QTest::mouseClick(dialog_.Control(kNoTabEdit), Qt::LeftButton);
    EXPECT_EQ(FocusId(), kNoTabEdit);
    // A control outside the tab order still needs a way out by keyboard: Tab continues from its
    // place to the next tab stop instead of starting again at the first.
    QTest::keyClick(Focus(), Qt::Key_Tab);
    EXPECT_EQ(FocusId(), kRightEdit);
}

TEST_F(TemplateDialogTest, GotoDlgCtrlSelectsAnEditsWholeText) {
    Show();
    // setText() clears any selection, so the selection found below must come from GotoDlgCtrl().
    Edit(kRightEdit)->setText("1234");
    dialog_.GotoDlgCtrl(Edit(kRightEdit));
    EXPECT_EQ(FocusId(), kRightEdit);
    EXPECT_EQ(Edit(kRightEdit)->selectedText(), "1234");
}

TEST_F(TemplateDialogTest, EnterGoesToOnOkAndDoesNotClose) {
    Show();
    // Return and the keypad's Enter are different keys in Qt and both have to reach OnOK(). The
    // second press also depends on the first having left the dialog open.
    QTest::keyClick(Focus(), Qt::Key_Return);
    QTest::keyClick(Focus(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(dialog_.okCount, 2);
    EXPECT_EQ(dialog_.cancelCount, 0);
    EXPECT_TRUE(dialog_.isVisible());
}

TEST_F(TemplateDialogTest, EnterOnAFocusedButtonPressesThatButton) {
    Show();
    // With the focus on a push button, Return belongs to that button and not to the default one,
    // so goCount rises for both keys while okCount stays at 0.
    dialog_.GotoDlgCtrl(dialog_.Control(kGoButton));
    QTest::keyClick(Focus(), Qt::Key_Return);
    QTest::keyClick(Focus(), Qt::Key_Space);
    EXPECT_EQ(dialog_.goCount, 2);
    EXPECT_EQ(dialog_.okCount, 0);
}

TEST_F(TemplateDialogTest, BaseOkValidatesAndEndsWithIdOk) {
    dialog_.closeOnOk = true;
    // Set before Show() without harm: the initial exchange runs towards the controls, where
    // nothing fails, so the refusal first appears when Enter asks for validation.
    dialog_.failOn = kRightEdit;
    Show();
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_TRUE(dialog_.isVisible()) << "a failing exchange keeps the dialog open";
    dialog_.failOn = 0;
    // Focus() is asked again because the failed exchange has moved the focus to the refused field.
    QTest::keyClick(Focus(), Qt::Key_Return);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.result(), TemplateDialog::IdOk);
}

TEST_F(TemplateDialogTest, EscapeGoesToOnCancelAndEndsWithIdCancel) {
    Show();
    QTest::keyClick(Focus(), Qt::Key_Escape);
    EXPECT_EQ(dialog_.cancelCount, 1);
    EXPECT_FALSE(dialog_.isVisible());
    EXPECT_EQ(dialog_.result(), TemplateDialog::IdCancel);
}

TEST_F(TemplateDialogTest, CloseAndRejectGoToOnCancel) {
    Show();
    dialog_.close();
    // A count of exactly one matters, because OnCancel() ends the dialog and hides it from within
    // the close; going through the cancel path twice would show here.
    EXPECT_EQ(dialog_.cancelCount, 1);
    EXPECT_FALSE(dialog_.isVisible());

    TestDialog second;
    second.show();
    second.reject();
    EXPECT_EQ(second.cancelCount, 1);
    EXPECT_FALSE(second.isVisible());
}

TEST_F(TemplateDialogTest, DoModalReturnsTheEndDialogResult) {
    // DoModal() blocks until the dialog ends, so the call that ends it has to be queued
    // beforehand; it runs once the modal loop turns. 42 is neither IdOk nor IdCancel, which shows
    // that the result is passed through unchanged.
    QTimer::singleShot(0, &dialog_, [this] { dialog_.EndDialog(42); });
    EXPECT_EQ(dialog_.DoModal(), 42);
}

TEST_F(TemplateDialogTest, FailedExchangeGivesTheFieldTheFocusWithItsTextSelected) {
    Show();
    Edit(kRightEdit)->setText("12x4");
    dialog_.failOn = kRightEdit;
    EXPECT_FALSE(dialog_.UpdateData(true));
    EXPECT_EQ(FocusId(), kRightEdit);
    EXPECT_EQ(Edit(kRightEdit)->selectedText(), "12x4");

    // Towards the controls nothing fails, and an id that is no edit prepares nothing.
    EXPECT_TRUE(dialog_.UpdateData(false));
    DataExchange dx(dialog_, DataExchange::Direction::ToMembers);
    EXPECT_EQ(dx.PrepareEditControl(kGoButton), nullptr);
    EXPECT_EQ(dx.PrepareEditControl(kRightEdit), Edit(kRightEdit));
}

TEST_F(TemplateDialogTest, FocusChangesAndPressesArriveAsNotifications) {
    Show();
    // Drops whatever was recorded while the dialog was shown and took its first focus, so the list
    // below starts with the first Tab.
    dialog_.commands.clear();
    QTest::keyClick(Focus(), Qt::Key_Tab); // first edit -> right edit
    QTest::keyClick(Focus(), Qt::Key_Tab); // right edit -> Go
    QTest::mouseClick(dialog_.Control(kGoButton), Qt::LeftButton);
    // The control losing the focus reports before the one gaining it. The click adds no pair
    // because Go already has the focus by then, and its press is handled by an entry, so it does
    // not reach OnCommand().
    const std::vector<std::pair<int, int>> expected = {{kFirstEdit, notify::KillFocus},
                                                       {kRightEdit, notify::SetFocus},
                                                       {kRightEdit, notify::KillFocus},
                                                       {kGoButton, notify::SetFocus}};
    EXPECT_EQ(dialog_.commands, expected);
    EXPECT_EQ(dialog_.goCount, 1) << "the message map, not OnCommand, takes the press";
}

TEST_F(TemplateDialogTest, PressWhoseFocusAnEntryTookBackLeavesTheButtonUp) {
    Show();
    // The first edit refuses to give up the focus, as an entry field with a refused text does.
    QLineEdit* edit = Edit(kFirstEdit);
    // Puts the focus back on the edit from within its own FocusOut event, while the button's press
    // is still being delivered. Returning false lets the edit process the event as usual.
    struct TakeBack : QObject {
        QLineEdit* edit;
        explicit TakeBack(QLineEdit* e)
            : edit(e) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::FocusOut)
                edit->setFocus(Qt::OtherFocusReason);
            return false;
        }
    } takeBack(edit);
    // The focus has to be on the edit before the filter goes in, so that the first FocusOut the
    // filter sees is the one caused by the press on Go.
    dialog_.GotoDlgCtrl(edit);
    edit->installEventFilter(&takeBack);
    auto* go = qobject_cast<QAbstractButton*>(dialog_.Control(kGoButton));
    QTest::mousePress(go, Qt::LeftButton);
    // The press moved the focus to Go and the filter took it back, so the button must not stay
    // down; otherwise the release that follows would count as a click.
    EXPECT_FALSE(go->isDown());
    QTest::mouseRelease(go, Qt::LeftButton);
    // Without the filter the next click keeps its focus, which shows that the refusal left no
    // lasting state in the button.
    edit->removeEventFilter(&takeBack);
    EXPECT_EQ(dialog_.goCount, 0);
    EXPECT_EQ(Focus(), edit);
    QTest::mouseClick(go, Qt::LeftButton);
    EXPECT_EQ(dialog_.goCount, 1) << "a press that keeps the focus clicks as before";
}

TEST_F(TemplateDialogTest, LabelMnemonicMovesTheFocusToTheNextControl) {
    Show();
    dialog_.GotoDlgCtrl(dialog_.Control(kGoButton));
    QTest::keyClick(Focus(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(FocusId(), kFirstEdit);
    // A mnemonic passes over controls that cannot take the focus: here a hidden edit and a label.
    QTest::keyClick(Focus(), Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(FocusId(), TemplateDialog::IdOk);
    // Replaces the text and clears the selection, so the selected text below shows that a mnemonic
    // selects an edit's whole content just as GotoDlgCtrl() does.
    Edit(kFirstEdit)->setText("typed");
    QTest::keyClick(Focus(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(Edit(kFirstEdit)->selectedText(), "typed");
    auto* label = qobject_cast<StaticControl*>(dialog_.Control(kLabel));
    EXPECT_EQ(label->buddy(), dialog_.Control(kFirstEdit));
    auto* ampersand = qobject_cast<QLabel*>(dialog_.Control(kAmpersandLabel));
    // The label displays the text with its marks resolved, while GetWindowText() gives back the
    // raw form with the doubled ampersand.
    EXPECT_EQ(ampersand->text(), "Profit & Loss");
    EXPECT_EQ(GetWindowText(ampersand), "Profit && Loss");
}

TEST(StaticControlText, MnemonicMarksAreRemovedForDisplay) {
    struct Row {
        const char* raw;
        const char* shown;
        bool mnemonic;
    };
    // A doubled ampersand stands for one literal character, and a single one marks the character
    // after it. In "&&&x" the first two become "&" and the third marks x, giving "&x" with a
    // mnemonic. A lone mark at the end is dropped and marks nothing.
    const Row rows[] = {
        {"&Name", "Name", true},         {"Profit && Loss", "Profit & Loss", false},
        {"A && &B", "A & B", true},      {"trailing &", "trailing ", false},
        {"no marks", "no marks", false}, {"&&&x", "&x", true},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StaticControl::StripMnemonics(row.raw), row.shown) << row.raw;
        EXPECT_EQ(StaticControl::HasMnemonic(row.raw), row.mnemonic) << row.raw;
    }
}

TEST_F(TemplateDialogTest, DefaultColoursAreTheApplicationsGreyAndWhiteForEnabledEdits) {
    // Set before the dialog is shown, since its colours are put into its palette before the first
    // paint and the controls inherit them from there.
    app_.SetDialogBkColor(QColor(192, 192, 192), Qt::black);
    Show();
    const QImage dialogPicture = Picture(&dialog_);
    EXPECT_EQ(dialogPicture.pixelColor(2, dialogPicture.height() - 3), QColor(192, 192, 192));
    const QImage enabled = Picture(Edit(kFirstEdit));
    // This edit has no frame, so a pixel next to its corner already shows the background.
    EXPECT_EQ(enabled.pixelColor(1, 1), QColor(Qt::white));
    const QImage disabled = Picture(Edit(kDisabledEdit));
    EXPECT_EQ(disabled.pixelColor(1, 1), QColor(192, 192, 192));
    const QImage label = Picture(dialog_.Control(kAmpersandLabel));
    EXPECT_EQ(label.pixelColor(0, label.height() - 1), QColor(192, 192, 192));

    // List boxes get no default answer, so the result equals an empty ControlColors. Both calls
    // pass no control, so these two kinds must be answered without looking at one.
    EXPECT_EQ(TemplateDialog::DefaultColors(nullptr, ColorKind::ListBox), ControlColors{});
    const ControlColors box = TemplateDialog::DefaultColors(nullptr, ColorKind::MessageBox);
    EXPECT_EQ(box.background, QColor(192, 192, 192));
}

TEST_F(TemplateDialogTest, ColourAnswerOfTheDialogReachesTheControlsPainting) {
    app_.SetDialogBkColor(QColor(0, 0, 128), Qt::white);
    // The text colour comes first and the background second: the checks below expect green in the
    // corner and red in the letters.
    dialog_.labelColors = {QColor(255, 0, 0), QColor(0, 255, 0)};
    Show();
    const QImage label = Picture(dialog_.Control(kLabel));
    EXPECT_EQ(label.pixelColor(label.width() - 1, label.height() - 1), QColor(0, 255, 0));
    // Smoothed letter edges blend red with green, so the search looks for one fully covered pixel
    // instead of testing a fixed position.
    bool hasRed = false;
    for (int y = 0; y < label.height() && !hasRed; ++y)
        for (int x = 0; x < label.width() && !hasRed; ++x)
            hasRed = label.pixelColor(x, y) == QColor(255, 0, 0);
    EXPECT_TRUE(hasRed) << "the label's text is drawn in the answered colour";
    // A label without an answer of its own must keep the dialog's blue, so the special colours may
    // not spread to its neighbours.
    const QImage other = Picture(dialog_.Control(kAmpersandLabel));
    EXPECT_EQ(other.pixelColor(0, other.height() - 1), QColor(0, 0, 128));
}

TEST_F(TemplateDialogTest, ControlsPaintTheirAnswerInEveryStateTheyComeTo) {
    // A platform whose inactive and disabled colours differ from its active ones, so that a colour
    // group the answer did not reach shows.
    const QPalette platform = QApplication::palette();
    QPalette odd = platform;
    for (auto role : {QPalette::Text, QPalette::Base, QPalette::WindowText, QPalette::Window}) {
        odd.setColor(QPalette::Inactive, role, QColor(0, 0, 255));
        odd.setColor(QPalette::Disabled, role, QColor(255, 0, 255));
    }
    QApplication::setPalette(odd);
    // The application palette is global, so it is put back by a destructor, which also runs when
    // one of the ASSERT lines below leaves the test early.
    struct Restore {
        QPalette palette;
        ~Restore() { QApplication::setPalette(palette); }
    } restorePlatform{platform};
    app_.SetDialogBkColor(QColor(192, 192, 192), Qt::black);
    dialog_.labelColors = {QColor(255, 0, 0), QColor(0, 255, 0)};
    Show();
    QLineEdit* edit = Edit(kFirstEdit);
    // Grabs a new picture at each call, so it reflects the state the edit is in at that moment.
    const auto editBackground = [this, edit] { return Picture(edit).pixelColor(1, 1); };
    EXPECT_EQ(editBackground(), QColor(Qt::white));
    edit->setEnabled(false);
    EXPECT_EQ(editBackground(), QColor(192, 192, 192)) << "a disabled edit is in the dialog's colours";
    edit->setEnabled(true);
    EXPECT_EQ(editBackground(), QColor(Qt::white));

    const auto labelPainted = [this](bool active) {
        const QImage label = Picture(dialog_.Control(kLabel));
        EXPECT_EQ(label.pixelColor(label.width() - 1, label.height() - 1), QColor(0, 255, 0)) << active;
        bool hasRed = false;
        for (int y = 0; y < label.height() && !hasRed; ++y)
            for (int x = 0; x < label.width() && !hasRed; ++x)
                hasRed = label.pixelColor(x, y) == QColor(255, 0, 0);
        EXPECT_TRUE(hasRed) << active;
    };
    labelPainted(true);
    // Another window takes the activation: the dialog's controls paint as an inactive window's.
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    // If the dialog were still active, the checks below would merely repeat the active case and
    // prove nothing about the inactive colours.
    ASSERT_FALSE(dialog_.isActiveWindow());
    labelPainted(false);
    EXPECT_EQ(editBackground(), QColor(Qt::white));
    edit->setEnabled(false);
    EXPECT_EQ(editBackground(), QColor(192, 192, 192));
}

// A control whose palette changed while it painted would be painted twice: every answer is in
// place before the first paint, in the active and the inactive window alike.
TEST_F(TemplateDialogTest, ControlsHaveTheirColoursBeforeTheyFirstPaint) {
    struct PaletteChanges : QObject {
        int count = 0;
        bool eventFilter(QObject*, QEvent* event) override {
            // Adds 1 for a palette change and 0 for other events.
            count += event->type() == QEvent::PaletteChange;
            return false;
        }
    } changes;
    app_.SetDialogBkColor(QColor(192, 192, 192), Qt::black);
    TestDialog dialog;
    dialog.labelColors = {QColor(255, 0, 0), QColor(0, 255, 0)};
    dialog.show(); // the first paint follows from the event loop
    // The filters go in between show() and the event loop. Palettes set while showing are
    // therefore not counted, but one set from the first paint onwards is.
    for (QWidget* control : dialog.Controls())
        control->installEventFilter(&changes);
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    for (QWidget* control : {dialog.Control(kLabel), dialog.Control(kDisabledEdit)}) {
        const QImage picture = Picture(control);
        EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1),
                  control == dialog.Control(kLabel) ? QColor(0, 255, 0) : QColor(192, 192, 192));
    }
    EXPECT_EQ(changes.count, 0) << "a palette set while painting";
    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    (void)Picture(dialog.Control(kLabel));
    EXPECT_EQ(changes.count, 0) << "a palette set when the window lost the focus";
}

TEST_F(TemplateDialogTest, IconControlDrawsTheRegisteredIcon) {
    QPixmap pixmap(32, 32);
    pixmap.fill(QColor(10, 200, 30));
    // The dialog and its icon control already exist, so the control has to pick up an icon
    // registered after it was made.
    RegisterIcon(7, QIcon(pixmap));
    const QImage picture = Picture(dialog_.Control(kIcon));
    EXPECT_EQ(picture.pixelColor(16, 16), QColor(10, 200, 30));
    // The registry is reached through free functions and does not belong to the fixture, so the
    // entry is taken out again to keep it from later tests.
    UnregisterIcon(7);
}

} // namespace
} // namespace appframe

namespace appframe {
namespace {

// A dialog that refuses its first field whenever it is left, as a worksheet does with a bad entry:
// a real message box, then the focus back on the field.
class RefusingDialog : public testing::TestDialog {
public:
    RefusingDialog() {
        // Leaving either field checks the entries; the first one is always refused.
        AddMessageEntry(testing::kFirstEdit, notify::KillFocus, [this] { Refuse(); });
        // Needed for the re-entrant case: when the focus is sent back from this field to the first
        // one, this field loses it too, and a notification then would refuse a second time.
        AddMessageEntry(testing::kRightEdit, notify::KillFocus, [this] { Refuse(); });
    }
    int refusals = 0;

private:
    void Refuse() {
        // Counted before the box opens, because ShowMessageBox() returns only after the box has
        // gone; a refusal started in the meantime would be counted as well.
        ++refusals;
        ShowMessageBox(this, "Please enter a number.");
        GotoDlgCtrl(Control(testing::kFirstEdit));
    }
};

TEST(TemplateDialogMessageBox, FocusChangesCausedByTheBoxStartNoFurtherNotification) {
    Application app;
    RefusingDialog dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTimer closer;
    // The Tab key below does not return until the box is closed, so the box must be closed from
    // its own event loop. The timer looks every 20 ms; a tick without an open message box does
    // nothing.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
            box->button(QMessageBox::Ok)->click();
    });
    closer.start(20);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Leaves time for about ten more ticks and for late focus events, so that a second refusal
    // would have happened before the count is checked.
    QTest::qWait(200);
    EXPECT_EQ(dialog.refusals, 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(ControlIdOf(QApplication::focusWidget()), testing::kFirstEdit);
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(testing::kFirstEdit))->selectedText(), "first");
}

// Under load the window system may still report another window as the active one when the box
// has gone (the box itself, or a window whose activation it was late to report): the dialog that
// asked gets the activation back all the same, and its refused field the keyboard.
TEST(TemplateDialogMessageBox, TheRefusedFieldGetsTheKeyboardBackWhateverWindowIsReportedActive) {
    Application app;
    RefusingDialog dialog;
    QWidget elsewhere;
    elsewhere.resize(80, 40);
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTimer closer;
    bool reported = false;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->button(QMessageBox::Ok)->click();
            // The late report: another window active just as the box returns (once only, since
            // the field is refused again whenever the dialog loses the activation).
            if (!std::exchange(reported, true)) {
                // Runs in the same tick as the click on Ok, so the other window asks for the
                // activation before the box's event loop has returned to Refuse().
                elsewhere.show();
                QApplication::setActiveWindow(&elsewhere);
            }
        }
    });
    closer.start(20);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(dialog.refusals, 1);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(QApplication::activeWindow(), &dialog);
    EXPECT_EQ(ControlIdOf(QApplication::focusWidget()), testing::kFirstEdit);
    EXPECT_EQ(qobject_cast<QLineEdit*>(dialog.Control(testing::kFirstEdit))->selectedText(), "first");
}

// Quitting the program ends every running event loop, the box's and the dialog's, and makes every
// later one return at once: a box shown then returns at once too, and the refusals that the
// closing dialog's focus changes start come to an end with it.
TEST(TemplateDialogMessageBox, QuittingWhileTheBoxIsOpenEndsTheBoxAndThenTheDialog) {
    Application app;
    RefusingDialog dialog;
    bool returned = false;
    bool boxWasOpen = false;
    // DoModal() blocks inside this callback, so the two inner timers are queued before it. At 30
    // ms Tab leaves the first field and opens the box; at 200 ms the box is looked for and the
    // program told to quit.
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(30, [&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); });
        QTimer::singleShot(200, [&] {
            boxWasOpen = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()) != nullptr;
            QCoreApplication::exit(0);
        });
        dialog.DoModal();
        returned = true;
    });
    // The exit code 1 makes the check on exec() fail, so a hang ends as a failed test instead of a
    // run that does not finish.
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); }); // only if something hangs
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(boxWasOpen);
    // The callback runs inside exec(), so the flag is set before exec() returns, provided that the
    // dialog's loop ended as well.
    EXPECT_TRUE(returned);
    EXPECT_GE(dialog.refusals, 1);
    // The Tab key causes one refusal, and focus changes during closing may add a few. The upper
    // bound catches a dialog that goes on refusing while it closes.
    EXPECT_LE(dialog.refusals, 3);
}

} // namespace
} // namespace appframe
