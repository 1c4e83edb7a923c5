// The program's own "ZfwsText" and "ZfwsCheck" controls: the marked runs of DrawMarkedText, the
// check box's messages, its keyboard and mouse toggling with the notifications its dialog gets,
// and its painting, checked pixel by pixel.
#include "dialogs/drawmarkedtext.h"
#include "dialogs/zfwscheck.h"
#include "dialogs/zfwstext.h"

#include "dialogs/worksheettesting.h"

#include "appframe/controlsupport.h"
#include "appframe/templatedialog.h"

#include <QImage>
#include <QPainter>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace dialogs {
namespace {

using namespace appframe::style;
using Env = testsupport::WorksheetEnvironment;

// Ids of the fixture's template and its three controls. SetUp registers the template under
// kControlsTemplate before it builds a ControlsDialog, whose constructor has nothing but this
// number to find the layout by.
constexpr int kControlsTemplate = 9300;
constexpr int kText = 2301;
constexpr int kCheck = 2302;
constexpr int kOther = 2303;

// Compared for equality with QImage::pixel. qRgb sets alpha to 255 and so does pixel on a
// Format_RGB32 image, so == really compares red, green and blue.
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb Red = qRgb(255, 0, 0);
const QRgb Blue = qRgb(0, 0, 255);
const QRgb DarkGrey = qRgb(128, 128, 128);
const QRgb LightGrey = qRgb(192, 192, 192);

// A dialog that records the notifications its controls send.
class ControlsDialog : public appframe::TemplateDialog {
public:
    ControlsDialog()
        : TemplateDialog(kControlsTemplate) {}
    // Pairs of control id and notification code, in order of arrival. Nothing clears the list, so
    // a test compares running totals.
    std::vector<std::pair<int, int>> notifications;

protected:
    // Records commands from every control, the edit included, which is why Notifications() filters
    // by id and code.
    bool OnCommand(int controlId, int code) override {
        notifications.emplace_back(controlId, code);
        return true;
    }
};

// Each test gets a fresh dialog with a label, a check box and an edit, and starts with the focus
// on the edit and the check box unchecked.
class ZfwsControlsTest : public testing::Test {
protected:
    void SetUp() override {
        appframe::RegisterTemplate({
            .id = kControlsTemplate,
            .caption = QStringLiteral("Controls"),
            .rect = {0, 0, 200, 100},
            .fontFace = QStringLiteral("Arial"),
            .fontPointSize = 11,
            .controls =
                {
                    {"ZfwsText", kText, "Plain <@marked@> after", {5, 5, 150, 10}, Visible},
                    {"ZfwsCheck", kCheck, "Remember", {5, 20, 80, 10}, Visible | TabStop},
                    {"edit", kOther, "", {5, 40, 60, 8}, Visible | TabStop},
                },
        });
        dialog = std::make_unique<ControlsDialog>();
        // A fatal failure here or below ends SetUp, and the test body is then skipped, so no test
        // runs with a null dialog or check.
        ASSERT_TRUE(dialog->TemplateError().isEmpty()) << dialog->TemplateError().toStdString();
        ASSERT_TRUE(Env::ShowActive(*dialog));
        // The cast gives null if the template's class name "ZfwsCheck" led to a widget of another
        // type.
        check = qobject_cast<ZfwsCheck*>(dialog->Control(kCheck));
        ASSERT_NE(check, nullptr);
        EXPECT_EQ(check->SendMessage(ZfwsCheck::CM_GETSTATE), ZfwsCheck::kFocused) << "the first tab stop";
        // Takes the focus off the check box, so that tests start from state 0 and can compare
        // State() with exact values.
        dialog->GotoDlgCtrl(dialog->Control(kOther));
    }

    int Checked() const { return check->SendMessage(ZfwsCheck::CM_GETCHECK); }
    int State() const { return check->SendMessage(ZfwsCheck::CM_GETSTATE); }
    // Counts the check box's Clicked notifications since the dialog was built. The comparison
    // yields a bool, which adds 0 or 1.
    int Notifications() const {
        int count = 0;
        for (const auto& [id, code] : dialog->notifications)
            count += id == kCheck && code == appframe::notify::Clicked;
        return count;
    }

    // Declared before dialog because members are destroyed in reverse order: the dialog goes
    // first, while the environment still exists. The check pointer is borrowed from the dialog.
    Env env;
    std::unique_ptr<ControlsDialog> dialog;
    ZfwsCheck* check = nullptr;
};

// Draws text with DrawMarkedText on blue in white, and tells which colours it wrote.
struct MarkedDrawing {
    QImage image{300, 30, QImage::Format_RGB32};
    explicit MarkedDrawing(const QString& text, QRect rect = QRect(5, 5, 280, 20)) {
        // The control is declared after its parent window, so it is destroyed first and leaves the
        // parent's child list. In the other order the window would delete an object that lives on
        // the stack.
        QWidget window;
        appframe::SetControlId(window, 1);
        ZfwsText control(text, &window);
        // Green is neither the background nor one of the run colours, so a pixel that is still
        // green was not drawn on.
        image.fill(qRgb(0, 255, 0));
        QPainter painter(&image);
        // The pen gives the colour of the first run and the painter's background the fill. Red and
        // black come from DrawMarkedText itself.
        painter.setPen(QColor(White));
        painter.setBackground(QColor(Blue));
        QFont font(QStringLiteral("Arial"));
        // A size in pixels keeps the text extent independent of the screen resolution.
        font.setPixelSize(16);
        painter.setFont(font);
        DrawMarkedText(control, painter, rect);
    }
    // Searches columns fromX up to but not including toX, over the full height. The default of 300
    // is the image width, and a larger toX would read outside the image.
    bool Has(const std::function<bool(QRgb)>& matches, int fromX = 0, int toX = 300) const {
        for (int y = 0; y < image.height(); ++y)
            for (int x = fromX; x < toX; ++x)
                if (matches(image.pixel(x, y)))
                    return true;
        return false;
    }
    // The right-most column with any text colour in it.
    int InkEnd() const {
        // Scans columns from the right and stops at the first pixel that is neither fill nor
        // untouched green. Blended glyph edges count as ink too; -1 means that no text was drawn.
        for (int x = image.width() - 1; x >= 0; --x)
            for (int y = 0; y < image.height(); ++y)
                if (image.pixel(x, y) != Blue && image.pixel(x, y) != qRgb(0, 255, 0))
                    return x;
        return -1;
    }
};

// Thresholds instead of equality, because smoothed glyph edges blend with the background. White
// fails here on its green part.
bool Reddish(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 80;
}
bool Whitish(QRgb p) {
    return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
}
// Black blended into the blue fill keeps some blue: (0, 0, 100) counts as black, while the pure
// fill with blue 255 does not. The green part rules out untouched pixels.
bool Blackish(QRgb p) {
    return qRed(p) < 50 && qGreen(p) < 50 && qBlue(p) < 120 && p != Blue;
}

TEST(DrawMarkedText, RunsTakeTheParentsColourRedAndThenBlack) {
    struct Case {
        const char* name;
        QString text;
        bool white, red, black;
    };
    // Expected colours per text. In the marked case "First " is white, "marked" red and " last"
    // black. A lone "@>" makes the text before it red, so no white may appear, and a lone "<@"
    // changes no colour.
    const Case cases[] = {
        {"plain text", QStringLiteral("Plain words"), true, false, false},
        {"marked run between plain ones", QStringLiteral("First <@marked@> last"), true, true, true},
        {"<@ without @>", QStringLiteral("First <@second"), true, false, false},
        {"@> without <@: all before it red", QStringLiteral("Red part@> black part"), false, true, true},
    };
    for (const Case& c : cases) {
        const MarkedDrawing drawing(c.text);
        EXPECT_EQ(drawing.Has(Whitish), c.white) << c.name;
        EXPECT_EQ(drawing.Has(Reddish), c.red) << c.name;
        EXPECT_EQ(drawing.Has(Blackish), c.black) << c.name;
        // The rectangle starts at (5, 5) and is 20 high, so row 24 is its last row and column 4
        // lies just outside it.
        EXPECT_EQ(drawing.image.pixel(5, 24), Blue) << c.name << ": the rectangle is filled";
        EXPECT_EQ(drawing.image.pixel(4, 5), qRgb(0, 255, 0)) << c.name << ": and nothing left of it";
    }
}

TEST(DrawMarkedText, MarkersAreNotDrawnAndTextIsNotClippedToTheRectangle) {
    // If the four marker characters were drawn or measured, the first text would end well to the
    // right of the second.
    const int withMarkers = MarkedDrawing(QStringLiteral("ab<@cd@>ef")).InkEnd();
    const int without = MarkedDrawing(QStringLiteral("abcdef")).InkEnd();
    EXPECT_NEAR(withMarkers, without, 1) << "the markers take no room";
    // The rectangle covers columns 5 to 44, so ink beyond column 100 can come only from text drawn
    // past its edge.
    const MarkedDrawing narrow(QStringLiteral("A long text in a narrow rectangle"), QRect(5, 5, 40, 20));
    EXPECT_GT(narrow.InkEnd(), 100) << "one line that runs on past the rectangle";
    // A tab drawn like a space would end where "a b" ends; the margin of 20 pixels tells the two
    // apart.
    const int tabbed = MarkedDrawing(QStringLiteral("a\tb")).InkEnd();
    EXPECT_GT(tabbed, MarkedDrawing(QStringLiteral("a b")).InkEnd() + 20) << "a tab moves to the next stop";
}

TEST_F(ZfwsControlsTest, TextControlDrawsItsMarkedRunInRedOnTheDialogsColours) {
    QImage image(dialog->size(), QImage::Format_RGB32);
    dialog->render(&image);
    // The geometry is in the parent's coordinates, which are also those of the rendered image, so
    // it can index pixels directly.
    const QRect text = dialog->Control(kText)->geometry();
    bool red = false, black = false;
    for (int y = text.top(); y <= text.bottom(); ++y)
        for (int x = text.left(); x <= text.right(); ++x) {
            red |= Reddish(image.pixel(x, y));
            // Pure red has a qGray of 87, so a limit of 60 keeps the red run from passing as
            // black.
            black |= qGray(image.pixel(x, y)) < 60;
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(black);
    EXPECT_EQ(image.pixel(text.right() - 1, text.bottom() - 1), LightGrey) << "the dialog's grey behind it";
    EXPECT_EQ(appframe::GetWindowText(dialog->Control(kText)), QStringLiteral("Plain <@marked@> after"));
}

TEST_F(ZfwsControlsTest, MessagesSetAndReadValueAndStateAndEverySettingIsTold) {
    EXPECT_EQ(Checked(), 0);
    EXPECT_EQ(State(), 0);
    // A set message answers 0 and not the old or new value, so the result has to be read back with
    // CM_GETCHECK.
    EXPECT_EQ(check->SendMessage(ZfwsCheck::CM_SETCHECK, 1), 0);
    EXPECT_EQ(Checked(), 1);
    EXPECT_EQ(Notifications(), 1);
    check->SendMessage(ZfwsCheck::CM_SETCHECK, 1);
    EXPECT_EQ(Notifications(), 2) << "also a setting that changes nothing";
    // CM_SETSTATE replaces all the bits instead of adding to them, and State() must equal kPressed
    // exactly.
    check->SendMessage(ZfwsCheck::CM_SETSTATE, ZfwsCheck::kPressed);
    EXPECT_EQ(State(), ZfwsCheck::kPressed);
    EXPECT_EQ(Notifications(), 2) << "a state change is not told";
    EXPECT_EQ(check->SendMessage(0x0404, 7), 0) << "an unknown message";
    EXPECT_EQ(ZfwsCheck::CM_GETCHECK, 0x0400u);
    EXPECT_EQ(ZfwsCheck::CM_SETSTATE, 0x0403u);
}

TEST_F(ZfwsControlsTest, SpaceTogglesTheFocusedCheckAndFocusSetsItsStateBit) {
    dialog->GotoDlgCtrl(check);
    ASSERT_EQ(Env::Focused(), check);
    EXPECT_EQ(State(), ZfwsCheck::kFocused);
    // Three presses starting from 0 give 1, 0 and 1, each with one notification, hence the total
    // of 3 below.
    for (int expected : {1, 0, 1}) {
        Env::Press(Qt::Key_Space);
        EXPECT_EQ(Checked(), expected);
    }
    EXPECT_EQ(Notifications(), 3);
    Env::Press(Qt::Key_A);
    EXPECT_EQ(Checked(), 1) << "other keys do not toggle";
    dialog->GotoDlgCtrl(dialog->Control(kOther));
    EXPECT_EQ(State(), 0) << "the focus bit goes with the focus";
}

TEST_F(ZfwsControlsTest, PressMoveReleaseTogglesOnlyWhenReleasedInside) {
    const QPoint inside = check->rect().center();
    // Lies 30 pixels beyond the right edge at the same height, so the horizontal position alone
    // makes it outside.
    const QPoint outside(check->width() + 30, inside.y());
    struct Case {
        const char* name;
        std::vector<QPoint> moves;
        bool toggles;
    };
    const Case cases[] = {
        {"click", {}, true},
        {"out and released outside", {outside}, false},
        {"out and back in", {outside, inside}, true},
    };
    // The expected running total. The value goes 0 to 1 on the click, stays 1 when released
    // outside and returns to 0 after moving back in, so told reads 1, 1 and 2.
    int told = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int before = Checked();
        QTest::mousePress(check, Qt::LeftButton, {}, inside);
        EXPECT_TRUE(State() & ZfwsCheck::kPressed);
        bool pressedLook = true;
        for (const QPoint& at : c.moves) {
            // A move is caused by no button but carries the held left one. Sending it straight to
            // the check box delivers it even for a point outside the widget, and synchronously, so
            // State() can be read at once.
            QMouseEvent move(QEvent::MouseMove, at, check->mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                             Qt::NoModifier);
            QApplication::sendEvent(check, &move);
            pressedLook = State() & ZfwsCheck::kPressed;
            EXPECT_EQ(pressedLook, check->rect().contains(at)) << "the pressed look follows the pointer";
        }
        // Releases where the pointer was last, because the place of release decides whether the
        // value toggles.
        QTest::mouseRelease(check, Qt::LeftButton, {}, c.moves.empty() ? inside : c.moves.back());
        EXPECT_FALSE(State() & ZfwsCheck::kPressed);
        EXPECT_EQ(Checked(), c.toggles ? 1 - before : before);
        told += c.toggles;
        EXPECT_EQ(Notifications(), told);
    }
    QTest::mouseClick(check, Qt::RightButton, {}, inside);
    EXPECT_EQ(Notifications(), told) << "the right button does nothing";
}

TEST_F(ZfwsControlsTest, CheckPaintsASunkenSquareCrossedWhenChecked) {
    // Paints through PaintControl into an image of the control's size. The blue fill would show
    // any pixel left unpainted, and the light grey background reaches the control through the
    // painter.
    const auto render = [this] {
        QImage image(check->size(), QImage::Format_RGB32);
        image.fill(Blue);
        QPainter painter(&image);
        painter.setBackground(QColor(LightGrey));
        check->PaintControl(painter, check->rect());
        return image;
    };
    // The box is a square measured from the control's height. With a side of 20 its outer edge
    // runs from 2 to 17, its inner edge from 3 to 16, and the inside from 4 to 15.
    const int side = check->height();
    // Not focused: the box starts 2 pixels in, dark grey and white, then black and light grey.
    QImage plain = render();
    EXPECT_EQ(plain.pixel(0, 0), LightGrey) << "background";
    EXPECT_EQ(plain.pixel(2, 2), DarkGrey);
    EXPECT_EQ(plain.pixel(side - 3, side - 3), White);
    EXPECT_EQ(plain.pixel(3, 3), Black);
    EXPECT_EQ(plain.pixel(side - 4, side - 4), LightGrey);
    EXPECT_EQ(plain.pixel(side / 2, side / 2), White) << "white inside";
    EXPECT_EQ(plain.pixel(4, 4), White) << "no cross";

    check->SendMessage(ZfwsCheck::CM_SETCHECK, 1);
    // Sets both bits by message, so the focused and pressed looks are painted without real focus
    // or a held button.
    check->SendMessage(ZfwsCheck::CM_SETSTATE, ZfwsCheck::kFocused | ZfwsCheck::kPressed);
    QImage crossed = render();
    EXPECT_EQ(crossed.pixel(0, 0), Black) << "focus frame";
    EXPECT_EQ(crossed.pixel(1, side - 2), Black);
    EXPECT_EQ(crossed.pixel(4, 4), Black) << "cross from the top-left";
    EXPECT_EQ(crossed.pixel(side - 5, 4), Black) << "and from the top-right";
    EXPECT_EQ(crossed.pixel(side - 5, side - 5), Black) << "down to the bottom-right";
    // Probes a point off both diagonals: with a side of 20 it is (11, 4), while the cross meets
    // row 4 at columns 4 and 15.
    EXPECT_EQ(crossed.pixel(side / 2 + 1, 4), DarkGrey) << "pressed: dark grey inside";
}

} // namespace
} // namespace dialogs
