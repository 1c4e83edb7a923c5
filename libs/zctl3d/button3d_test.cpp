/*
 * Tests the button at three levels: parsing of window texts alone, registration with an
 * application, and live buttons in a dialog built from a template. The fixture registers the class
 * before a test body creates its dialog, since the template names that class. RecordingDialog
 * collects the notifications, and Show clears those caused by opening the window, so a test
 * compares just what it provoked. The drawing test reads single pixels from grabbed images.
 */
#include "zctl3d/button3d.h"

#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/iconregistry.h"
#include "appframe/templatedialog.h"
#include "zctl3d/zctl3d.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

namespace zctl3d {
namespace {

using namespace appframe::style;

constexpr int kTemplate = 9101;
constexpr int kEdit = 10;
constexpr int kPrint = 1024;
constexpr int kDone = 1012;

// The two buttons spell their class name differently on purpose of coverage: both must resolve to
// the registered class whatever the case. The order of the entries is also the Tab order the focus
// test walks through.
void RegisterButtonTemplate() {
    appframe::RegisterTemplate({
        .id = kTemplate,
        .caption = QStringLiteral("Buttons"),
        .rect = {0, 0, 120, 60},
        .fontFace = QStringLiteral("Liberation Sans"),
        .fontPointSize = 10,
        .controls =
            {
                {"edit", kEdit, "", {5, 5, 50, 10}, Visible | TabStop},
                {"ZCtl3dBtn", kPrint, "&Print;4001;2;0", {60, 5, 48, 15}, Visible | TabStop},
                {"zctl3dbtn", kDone, "&Done;4000;2;0", {60, 25, 48, 15}, Visible | TabStop},
            },
    });
}

// Records every notification that reaches the dialog.
class RecordingDialog : public appframe::TemplateDialog {
public:
    // The comma expression registers the template before the base constructor receives its id; the
    // constructor body would be too late, as the base is built first.
    RecordingDialog()
        : TemplateDialog((RegisterButtonTemplate(), kTemplate)) {}
    std::vector<std::pair<int, int>> commands;

protected:
    bool OnCommand(int controlId, int code) override {
        // Stored as control id, then code, the order in which the expected lists are written.
        commands.emplace_back(controlId, code);
        return true;
    }
};

class Button3dTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Register(app_)); }
    // Runs even after a failed assertion in the test body, so the class does not stay registered.
    void TearDown() override { Unregister(app_); }

    // Focus events need an active window, hence the wait. Clearing comes last, because activation
    // itself can give the first control the focus and record a notification.
    void Show(RecordingDialog& dialog) {
        dialog.show();
        QApplication::setActiveWindow(&dialog);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
        dialog.commands.clear();
    }
    Button3d* ButtonOf(RecordingDialog& dialog, int id) {
        // The cast gives null for another widget class, so using the result also relies on the
        // template having made a Button3d.
        return qobject_cast<Button3d*>(dialog.Control(id));
    }

    appframe::Application app_;
};

TEST(Button3dCaption, WindowTextHasCaptionIconAndTwoIgnoredNumbers) {
    struct Row {
        const char* text;
        const char* caption;
        int icon;
        const char* rest;
    };
    // The rows cover a text with all fields, one without the trailing numbers, one with no
    // semicolon, an icon field that is not a number (id 0, the rest still kept) and an empty
    // caption.
    const Row rows[] = {
        {"OK;4000;2;0", "OK", 4000, "2;0"}, {"&Print;4001;2;0", "&Print", 4001, "2;0"},
        {"&Done;4000", "&Done", 4000, ""},  {"Plain", "Plain", 0, ""},
        {"Bad;x;2;0", "Bad", 0, "2;0"},     {";4001;2;0", "", 4001, "2;0"},
    };
    for (const Row& row : rows) {
        const Button3d::Caption caption = Button3d::ParseWindowText(row.text);
        EXPECT_EQ(caption.text, row.caption) << row.text;
        EXPECT_EQ(caption.iconId, row.icon) << row.text;
        EXPECT_EQ(caption.rest, row.rest) << row.text;
    }
    Button3d button("&Print;4001;2;0");
    EXPECT_EQ(button.text(), "&Print");
    EXPECT_EQ(button.IconId(), 4001);
    // The full window text comes back, including the numbers the button does not use, while text()
    // holds the caption alone.
    EXPECT_EQ(appframe::GetWindowText(&button), "&Print;4001;2;0");
}

TEST(Zctl3dRegistration, RegisterTwiceFailsAndUnregisterRemovesTheClass) {
    appframe::Application app;
    EXPECT_TRUE(Register(app));
    EXPECT_TRUE(app.Classes().IsRegistered("zctl3dBTN"));
    // The refused second call leaves the first registration in force, which is why the Unregister
    // after it still succeeds.
    EXPECT_FALSE(Register(app));
    EXPECT_TRUE(Unregister(app));
    EXPECT_FALSE(app.Classes().IsRegistered(kButtonClass));
    EXPECT_FALSE(Unregister(app));
    EXPECT_TRUE(Register(app));
    EXPECT_TRUE(Unregister(app));
}

TEST(Zctl3dRegistration, ProvidesItsIconsUnlessTheProgramHasItsOwn) {
    // Unregister leaves icons in the registry, so an earlier test may have put these there; both
    // are removed to start from a known state.
    appframe::UnregisterIcon(kExitIcon);
    appframe::UnregisterIcon(kPrintIcon);
    QPixmap own(16, 16);
    own.fill(Qt::red);
    const QIcon programIcon(own);
    appframe::RegisterIcon(kPrintIcon, programIcon);

    appframe::Application app;
    ASSERT_TRUE(Register(app));
    const QIcon exit = appframe::LoadIcon(kExitIcon);
    ASSERT_FALSE(exit.isNull());
    // Drawn from SVG, so it is sharp at any size: a large rendering has detail in it.
    const QImage large = exit.pixmap(QSize(128, 128)).toImage();
    EXPECT_EQ(large.size(), QSize(128, 128));
    // The centre and a point near the corner would have the same colour if the picture were blank.
    EXPECT_NE(large.pixelColor(64, 64), large.pixelColor(4, 4));
    // Equal cache keys mean it is still the program's own icon and not a replacement from the
    // library.
    EXPECT_EQ(appframe::LoadIcon(kPrintIcon).cacheKey(), programIcon.cacheKey());
    Unregister(app);
    // Takes the red square out again, so that a later Register supplies the library's printer.
    appframe::UnregisterIcon(kPrintIcon);
}

TEST_F(Button3dTest, PressesAndFocusChangesReachTheDialog) {
    RecordingDialog dialog;
    ASSERT_TRUE(dialog.TemplateError().isEmpty()) << dialog.TemplateError().toStdString();
    Show(dialog);
    // Keys go to whichever widget has the focus at that moment, so each Tab decides which control
    // receives the next key.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // edit -> Print
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); // Print -> Done
    QTest::mouseClick(ButtonOf(dialog, kDone), Qt::LeftButton);
    // In order: the edit loses focus, Print gains it, Space and Return each click Print, Print
    // loses focus, Done gains it, and the mouse clicks Done. The mouse click adds no focus entry
    // because Done already has the keyboard.
    const std::vector<std::pair<int, int>> expected = {{kEdit, 0x200}, {kPrint, 0x100}, {kPrint, 0},
                                                       {kPrint, 0},    {kPrint, 0x200}, {kDone, 0x100},
                                                       {kDone, 0}};
    EXPECT_EQ(dialog.commands, expected);
}

TEST_F(Button3dTest, AltMnemonicPressesTheButton) {
    RecordingDialog dialog;
    Show(dialog);
    // The key is sent to the dialog and not to the button, so the press has to come through the
    // shortcut made from "&Done".
    QTest::keyClick(&dialog, Qt::Key_D, Qt::AltModifier);
    // A shortcut presses the button with a short animation before the click arrives.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        // Searches for the click instead of comparing the whole list, which may also hold focus
        // notifications.
        return std::find(dialog.commands.begin(), dialog.commands.end(), std::pair{kDone, 0}) !=
               dialog.commands.end();
    }));
}

TEST_F(Button3dTest, TakesTheFontTheDialogSends) {
    RecordingDialog dialog;
    // Family, size and weight all differ from the template's font, so equality cannot come from
    // the font the button started with.
    QFont font("Liberation Serif");
    font.setPixelSize(21);
    font.setBold(true);
    appframe::TemplateDialog::SendFont(ButtonOf(dialog, kDone), font);
    EXPECT_EQ(ButtonOf(dialog, kDone)->font(), font);
}

TEST_F(Button3dTest, DrawsARaisedFrameThatSinksWhilePressed) {
    RecordingDialog dialog;
    Show(dialog);
    Button3d* button = ButtonOf(dialog, kDone);
    // Done does not have the focus yet, so it has a single outline at pixel 0 and its bevel on
    // pixels 1 and 2; (4, 4) is already face.
    const QImage up = button->grab().toImage();
    const int w = up.width();
    const int h = up.height();
    EXPECT_EQ(up.pixelColor(w / 2, 0), QColor(Qt::black));
    EXPECT_EQ(up.pixelColor(w / 2, 1), QColor(Qt::white)) << "light from the top left";
    EXPECT_EQ(up.pixelColor(1, h / 2), QColor(Qt::white));
    EXPECT_EQ(up.pixelColor(w / 2, h - 2), QColor(128, 128, 128)) << "shadow at the bottom right";
    EXPECT_EQ(up.pixelColor(w - 2, h / 2), QColor(128, 128, 128));
    EXPECT_EQ(up.pixelColor(4, 4), QColor(192, 192, 192)) << "the dialog's grey face";

    // Changes the drawn state without making a click.
    button->setDown(true);
    const QImage down = button->grab().toImage();
    EXPECT_EQ(down.pixelColor(w / 2, 1), QColor(128, 128, 128));
    // The pressed bevel has top and left edges only, so the face shows where the bottom shadow
    // was.
    EXPECT_EQ(down.pixelColor(w / 2, h - 2), QColor(192, 192, 192));
    button->setDown(false);

    // With the keyboard focus the outline doubles and the bevel moves one pixel in.
    button->setFocus();
    const QImage focused = button->grab().toImage();
    EXPECT_EQ(focused.pixelColor(w / 2, 1), QColor(Qt::black));
    EXPECT_EQ(focused.pixelColor(w / 2, 2), QColor(Qt::white));
    // With an inset of 2 the outer shadow row is h - 1 - 2.
    EXPECT_EQ(focused.pixelColor(w / 2, h - 3), QColor(128, 128, 128));

    // The icon is drawn left of the caption: the left part of the face holds non-grey pixels.
    bool iconSeen = false;
    // Starts at 4 to pass the frame and stops at a third of the width; black is left out because
    // the caption has that colour.
    for (int x = 4; x < w / 3 && !iconSeen; ++x)
        for (int y = 4; y < h - 4 && !iconSeen; ++y) {
            const QColor c = up.pixelColor(x, y);
            iconSeen = c != QColor(192, 192, 192) && c != QColor(Qt::black);
        }
    EXPECT_TRUE(iconSeen);
}

} // namespace
} // namespace zctl3d
