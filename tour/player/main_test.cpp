/*
 * Exercises the tour window with real widgets and the engine's waits against the real clock. Most
 * tests build a `Main`, bring it to the needed state through its control methods or the engine's
 * state, send clicks, keys or events, and read back geometry, pixels, flags and timers. Opening
 * the version box and revealing a picture both keep an event loop running until they end, so a
 * test queues its timer before making such a call and acts from inside it. The clock tests leave
 * the window out and drive a `TourEngine` over fake controls.
 */
#include "player/main.h"

#include "content/tourcontent.h"
#include "fxkit/imagecontrol.h"
#include "fxkit/labelcontrol.h"
#include "player/fakecontrols.h"
#include "player/recordingsound.h"
#include "player/singleinstance.h"
#include "player/storedpictures.h"
#include "player/systemclock.h"
#include "player/timerbank.h"
#include "player/tourtesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <optional>

namespace tour {
namespace {

using namespace testsupport;

// One control's expected place in both layouts, in layout pixels. A design length keeps its twips,
// so going from 15 to 12 twips a pixel multiplies it by 1.25 and rounds: the stage's left edge
// goes from 149 to 186 (186.25), the width of Button1 from 131 to 164 (163.75).
struct Placement {
    const char* name;
    ControlId id;
    QRect pixels640;
    QRect pixels800;
};

// Design rectangles at 15 and at 12 twips a pixel.
const Placement kPlacements[] = {
    {"TheStage", Id(ControlName::TheStage), {149, 52, 466, 318}, {186, 65, 583, 398}},
    {"GSBut", Id(ControlName::HotSpot, 1), {17, 169, 281, 49}, {21, 211, 351, 61}},
    {"PROBut", Id(ControlName::HotSpot, 3), {323, 320, 294, 55}, {404, 400, 368, 69}},
    {"TaxBut", Id(ControlName::HotSpot, 10), {321, 273, 289, 49}, {401, 341, 361, 61}},
    {"Button1", Id(ControlName::Button, 1), {9, 52, 131, 48}, {11, 65, 164, 60}},
    {"Button6", Id(ControlName::Button, 6), {9, 288, 131, 48}, {11, 360, 164, 60}},
    {"TopicArea", Id(ControlName::TopicArea), {221, 13, 279, 33}, {276, 16, 349, 41}},
    {"Background", Id(ControlName::Background), {544, 24, 25, 18}, {680, 30, 31, 23}},
    // Stored pictures keep their own size.
    {"BigQuit", Id(ControlName::BigQuit), {532, 9, 80, 93}, {665, 11, 80, 93}},
    {"MainBut", Id(ControlName::MainBut), {392, 408, 150, 33}, {490, 510, 150, 33}},
    {"QuitBut", Id(ControlName::QuitBut, 0), {80, 408, 185, 33}, {100, 510, 185, 33}},
};

// googletest builds a new fixture for each test, and the content, being a member, outlives every
// window that a test body creates from it.
class Window : public testing::Test {
protected:
    TourContent content;
};

TEST_F(Window, BothLayoutsPlaceEveryControlFromItsDesignRectangle) {
    // The window itself scales like its controls: 630 * 15 / 12 = 787.5 gives 788, and 449 * 15 /
    // 12 = 561.25 gives 561.
    for (const bool layout640 : {true, false}) {
        Main window(content, layout640);
        EXPECT_EQ(window.size(), layout640 ? QSize(630, 449) : QSize(788, 561));
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Zenfold Overview"));
        for (const Placement& row : kPlacements)
            EXPECT_EQ(window.LayoutGeometry(row.id), layout640 ? row.pixels640 : row.pixels800)
                << row.name << (layout640 ? " 640" : " 800");
    }
}

TEST_F(Window, EveryControlButBackgroundStartsHiddenAndTheGreenOnesShowThrough) {
    Main window(content, true);
    int hidden = 0;
    // `isHidden` reads the control's own hidden state. `isVisible` would be false for every child
    // here, Background included, because the window has not been shown. The search stops at direct
    // children so that widgets nested inside a control do not upset the count.
    for (QWidget* child : window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        hidden += child->isHidden() ? 1 : 0;
    // The terms add up to 49. A control or overlay added to the window, or one that starts out
    // shown, changes this sum.
    EXPECT_EQ(hidden, 12 + 1 + 12 + 1 + 10 + 1 + 1 + 1 + 6 + 4); // all but Background; the caption band, the
                                                                 // focus ring, the paused mark, the key guide
    EXPECT_FALSE(window.Control(Id(ControlName::Background))->isHidden());
    const auto green = [&](ControlId id) {
        return qobject_cast<fxkit::ImageControl*>(window.Control(id))->TransparentGreen();
    };
    EXPECT_TRUE(green(Id(ControlName::BitmapPlayer, 11)));
    EXPECT_TRUE(green(Id(ControlName::TheStage)));
    EXPECT_TRUE(green(Id(ControlName::TopicArea)));
    EXPECT_TRUE(green(Id(ControlName::MainBut)));
    EXPECT_TRUE(green(Id(ControlName::QuitBut, 0)));
    EXPECT_FALSE(green(Id(ControlName::Background)));
    EXPECT_FALSE(green(Id(ControlName::Button, 1)));
    // The picture players run from 0 to 11, and an id outside the layout yields null instead of a
    // neighbouring control.
    EXPECT_EQ(window.Control(Id(ControlName::BitmapPlayer, 12)), nullptr); // no such player
    EXPECT_EQ(window.Control(Id(ControlName::QuitBut, 1)), nullptr);
}

TEST_F(Window, TheStoredPicturesHaveTheirSizesAndTheButtonsSitOnPureGreen) {
    EXPECT_EQ(PaperTexture().size(), QSize(630, 450));
    EXPECT_EQ(BigQuitPicture().size(), QSize(80, 93));
    const QRgb green = qRgb(0, 255, 0);
    // The two corners must match the transparent colour exactly, since that is where the window
    // behind has to show; the centre must differ or nothing of the button would be left to see.
    for (const QImage& button : {MainButPicture(), QuitButPicture()}) {
        EXPECT_EQ(button.pixel(0, 0), green);
        EXPECT_EQ(button.pixel(button.width() - 1, button.height() - 1), green);
        EXPECT_NE(button.pixel(button.width() / 2, button.height() / 2), green);
        // No half-green fringe: every pixel is pure green or clearly not green.
        int fringe = 0;
        for (int y = 0; y < button.height(); ++y)
            for (int x = 0; x < button.width(); ++x) {
                const QColor c = button.pixelColor(x, y);
                // A blend such as (30, 230, 30) counts as fringe: it is not the exact key colour,
                // so it would stay on screen as a green edge. Pure (0, 255, 0) is excluded by the
                // first condition.
                fringe += c.rgb() != green && c.green() > 200 && c.red() < 60 && c.blue() < 60 ? 1 : 0;
            }
        EXPECT_EQ(fringe, 0);
    }
    EXPECT_EQ(MainButPicture().size(), QSize(150, 33));
    EXPECT_EQ(QuitButPicture().size(), QSize(185, 33));
    EXPECT_FALSE(ProgramIcon().pixmap(32, 32).isNull());
}

TEST_F(Window, TheMainMenuButtonShowsTheWindowPictureThroughItsGreen) {
    Main window(content, true);
    window.show();
    window.SetVisible(Id(ControlName::MainBut), true);
    const QImage shot = window.grab().toImage();
    const QRect button = window.LayoutGeometry(Id(ControlName::MainBut));
    // Converted to an opaque 32-bit format so that its pixel values can be compared directly with
    // those of the grabbed window.
    const QImage paper = PaperTexture().convertToFormat(QImage::Format_RGB32);
    // The button's corner pixel is pure green, so at (392, 408) the grab must equal the paper at
    // the same coordinates; at the centre, (466, 424), the button's own picture covers it.
    EXPECT_EQ(shot.pixel(button.topLeft()), paper.pixel(button.topLeft()));
    EXPECT_NE(shot.pixel(button.center()), paper.pixel(button.center()));
}

// A picture player lies in front of the stage: its pure green shows the stage behind it, and the
// rest of the picture covers the stage.
TEST_F(Window, APicturePlacedOverTheStageShowsTheStageThroughItsGreen) {
    QTemporaryDir dir;
    QImage stagePicture(466, 318, QImage::Format_RGB32);
    stagePicture.fill(qRgb(20, 40, 200));
    QImage slide(60, 40, QImage::Format_RGB32);
    slide.fill(qRgb(0, 255, 0));
    // A red square over columns 20 to 39 and rows 10 to 29, leaving a green border on every side
    // of the slide.
    for (int y = 10; y < 30; ++y)
        for (int x = 20; x < 40; ++x)
            slide.setPixel(x, y, qRgb(255, 0, 0));
    // PNG is lossless, so the exact green survives the trip through the file; a lossy format could
    // shift it and the transparency would no longer match.
    ASSERT_TRUE(stagePicture.save(dir.filePath(QStringLiteral("stage.png"))));
    ASSERT_TRUE(slide.save(dir.filePath(QStringLiteral("slide.png"))));

    Main window(content, true);
    window.show();
    const ControlId stage = Id(ControlName::TheStage);
    const ControlId player = Id(ControlName::BitmapPlayer, 0);
    window.SetPicture(stage, dir.filePath(QStringLiteral("stage.png")));
    window.SetVisible(stage, true);
    // With the slide's corner at (200, 100), window pixel (205, 105) is slide pixel (5, 5), which
    // is green, and (230, 120) is slide pixel (30, 20), inside the red square. Both points lie
    // within the stage's rectangle.
    window.Move(player, 200, 100);
    window.SetPicture(player, dir.filePath(QStringLiteral("slide.png")));
    window.SetVisible(player, true);

    const QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixel(205, 105), qRgb(20, 40, 200)); // the slide's green: the stage
    EXPECT_EQ(shot.pixel(230, 120), qRgb(255, 0, 0));   // the slide itself
}

TEST_F(Window, MissingPicturesAndSoundsLeaveTheTourRunning) {
    QTemporaryDir empty;
    Main window(content, true);
    // The directory is empty, so no picture or sound can be found, yet the start-up must still get
    // as far as turning on Timer11.
    window.Start(empty.path());
    EXPECT_TRUE(window.Timers().IsOn(11));
    window.SetPicture(Id(ControlName::BitmapPlayer, 0), empty.path() + QStringLiteral("\\nothing.png"));
    EXPECT_FALSE(
        qobject_cast<fxkit::ImageControl*>(window.Control(Id(ControlName::BitmapPlayer, 0)))->HasPicture());
    window.SetWindowPicture(empty.path() + QStringLiteral("\\generic\\main640.bmp"));
    EXPECT_EQ(window.WindowPicture().size(), QSize(630, 450)); // the paper again
    // Start left the opening's timer on; it is stopped here so that no tour step is pending when
    // the test ends.
    window.Engine().KillTimers();
}

TEST_F(Window, CtrlROpensTheVersionBox) {
    Main window(content, true);
    window.show();
    QApplication::setActiveWindow(&window);
    QString text;
    // Queued before the key press because the press does not return until the box is answered. The
    // timer fires in the box's own event loop, notes the text and clicks OK, which lets `keyClick`
    // return. If no box were found, `text` would stay empty and the comparison would fail.
    QTimer::singleShot(0, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            text = box->text();
            box->button(QMessageBox::Ok)->click();
        }
    });
    QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(text, QStringLiteral("Rovex rev. 1.0.1 (11/21)"));
}

TEST_F(Window, AHotSpotClickStartsTheGroupWhenTheBackgroundRevealEnds) {
    Main window(content, true);
    window.show();
    QApplication::setActiveWindow(&window);
    // Puts up the main menu directly, without the start-up and its opening, so the hot spots are
    // there to be clicked.
    window.Engine().BuildMain();
    QWidget* purchases = window.Control(Id(ControlName::HotSpot, 7));
    QTest::mouseClick(purchases, Qt::LeftButton);
    // The topic number, the hidden hot spot and the wait cursor are all checked as soon as the
    // click returns; only the group's timer, which here has the topic's number, comes later.
    EXPECT_EQ(window.Engine().State().TopicNo, 7);
    EXPECT_TRUE(purchases->isHidden());
    EXPECT_EQ(window.cursor().shape(), Qt::WaitCursor);
    // The group starts once the background's reveal has ended, however long that takes here.
    EXPECT_TRUE(QTest::qWaitFor([&] { return window.Timers().IsOn(7); }, 60000));
    EXPECT_FALSE(window.Control(Id(ControlName::MainBut))->isHidden());
    // The main menu button must undo the whole topic: number back to 0, the group's timer off, and
    // the hot spot on show again for another choice.
    QTest::mouseClick(window.Control(Id(ControlName::MainBut)), Qt::LeftButton);
    EXPECT_EQ(window.Engine().State().TopicNo, 0);
    EXPECT_FALSE(window.Timers().IsOn(7));
    EXPECT_FALSE(purchases->isHidden());
    QTest::mouseClick(window.Control(Id(ControlName::BigQuit)), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(window.Engine().IsClosed());
}

// "leave overview" closes the window, which quits the program and so ends every running event
// loop, the wait of a picture being revealed among them; the step that showed it then runs on to
// clear the stage.
TEST_F(Window, LeavingWhileAPictureIsRevealedEndsTheTour) {
    QTemporaryDir dir;
    QImage picture(120, 90, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QString file = dir.filePath(QStringLiteral("slide.png"));
    ASSERT_TRUE(picture.save(file));
    Main window(content, true);
    window.show();
    QApplication::setActiveWindow(&window);
    const ControlId player = Id(ControlName::BitmapPlayer, 2);
    // Set by hand because the picture is put up through the window here and not by a step of the
    // engine that would have kept this state.
    window.Engine().State().HighestPicture = 2;
    window.SetPicture(player, file);
    window.SetSetting(player, ImageSetting::TransitionStyle, 4);
    window.SetSetting(player, ImageSetting::TransitionB, 100);
    QWidget* leave = window.Control(Id(ControlName::QuitBut, 0));
    window.SetVisible(Id(ControlName::QuitBut, 0), true);
    // The callbacks only record what they saw; the flags are checked after `exec` returns, once
    // all nested loops have unwound.
    bool revealing = false;
    bool revealedOnReturn = false;
    bool cleared = false;
    // Runs inside `exec`, as a tour step would. `SetVisible` then waits in the reveal's nested
    // loop, where the 40 ms timer fires and clicks the leave button. Closing the window ends that
    // loop, so `SetVisible` returns and `Clearstage` still runs on the closed window.
    QTimer::singleShot(0, &window, [&] {
        QTimer::singleShot(40, &window, [&] {
            // Proves that the click really lands in the middle of a reveal; with a reveal shorter
            // than 40 ms the test would show nothing about leaving during one.
            revealing = qobject_cast<fxkit::ImageControl*>(window.Control(player))->IsRevealRunning();
            QTest::mouseClick(leave, Qt::LeftButton);
        });
        window.SetVisible(player, true);
        revealedOnReturn = !qobject_cast<fxkit::ImageControl*>(window.Control(player))->IsRevealRunning();
        window.Engine().Clearstage();
        cleared = true;
    });
    // Turns a hang into a failure: if closing the window did not end the loops, `exec` would
    // return 1 after 20 seconds.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(1); }); // never reached when it works
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(revealing);
    EXPECT_TRUE(revealedOnReturn);
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(window.Engine().IsClosed());
    EXPECT_TRUE(window.Control(player)->isHidden());
}

TEST_F(Window, AClickOnTheWindowAPictureACaptionOrTheSmallPictureAbortsTheStep) {
    Main window(content, true);
    window.show();
    const struct {
        const char* name;
        std::optional<ControlId> id; // none: the window's own surface
    } rows[] = {
        {"window surface", std::nullopt},
        {"picture player 11", Id(ControlName::BitmapPlayer, 11)},
        {"caption player 0", Id(ControlName::TextPlayer, 0)},
        {"Background", Id(ControlName::Background)},
    };
    for (const auto& row : rows) {
        // Cleared for each row, or the flag left by the previous click would let the next row pass
        // without doing anything.
        window.Engine().State().AbortFlag = false;
        if (!row.id) {
            QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(300, 300));
        } else {
            QWidget* control = window.Control(*row.id);
            // The qualified call runs the plain QWidget version and bypasses any override in the
            // control's class, so the control appears without going through the window's
            // `SetVisible`. The resize then guarantees that the click at (5, 5) falls inside it,
            // even though no picture or text was loaded.
            control->QWidget::setVisible(true);
            control->resize(20, 20);
            QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, 5));
        }
        EXPECT_TRUE(window.Engine().State().AbortFlag) << row.name;
    }
}

TEST_F(Window, SwitchingToAnotherWindowAbortsThePlayingStep) {
    Main window(content, true);
    // Imitates a topic in progress, its number set and its timer on, without playing one.
    // `sendEvent` delivers the deactivation synchronously, so the result can be checked on the
    // next line.
    window.Engine().State().TopicNo = 7;
    window.Timers().SetOn(7, true);
    QEvent deactivate(QEvent::WindowDeactivate);
    QApplication::sendEvent(&window, &deactivate);
    EXPECT_TRUE(window.Engine().State().AbortFlag);
    EXPECT_FALSE(window.Timers().IsOn(7));
}

// Copies compete when they share both name and directory; a temporary directory keeps the test
// apart from any copy running on the machine. The inner block ends the lifetime of `first`, and
// the name must then be free again.
TEST(SingleInstance, ASecondCopyIsRefusedUntilTheFirstEnds) {
    QTemporaryDir dir;
    {
        const SingleInstance first(QStringLiteral("rovex"), dir.path());
        EXPECT_TRUE(first.IsFirst());
        const SingleInstance second(QStringLiteral("rovex"), dir.path());
        EXPECT_FALSE(second.IsFirst());
    }
    const SingleInstance again(QStringLiteral("rovex"), dir.path());
    EXPECT_TRUE(again.IsFirst());
}

// ---- the real clock and event loop ---------------------------------------------------------------

class RealClock : public testing::Test {
protected:
    // Order matters: members are initialised as declared, so `content` must come before the rig
    // built from it, and the rig before the references into it.
    TourContent content;
    RealClockRig rig{content};
    FakeControls& controls = rig.controls;
    SystemClock& clock = rig.clock;
    TourEngine& engine = rig.engine;
};

TEST_F(RealClock, AWaitEndsWhenTheWallClockReachesItsTarget) {
    engine.StartTopics(QStringLiteral("\\Topic25\\T25.wav"));
    QElapsedTimer elapsed;
    elapsed.start();
    engine.Wait_till(0.25f);
    // The target counts from the narration's start, slightly before `elapsed` was started, so a
    // correct wait may measure a little under 250 ms here. The next check uses the engine's own
    // start time and allows no such slack.
    EXPECT_GE(elapsed.elapsed(), 240); // the clock reads milliseconds
    EXPECT_GE(SecondsAfter(engine.State().NarrationStart, clock.Now()), 0.25);
    // `activeChecks` is counted by the fake controls; a wait that kept polling in a loop would
    // push it far past 10 in a quarter of a second.
    EXPECT_LE(controls.activeChecks, 10); // woken at its deadline, not spinning
}

TEST_F(RealClock, AClickDuringARealWaitEndsItEarly) {
    engine.StartTopics(QStringLiteral("\\Topic25\\T25.wav"));
    bool clicked = false;
    // Fires while `Wait_till` is running, which works only because the wait keeps processing
    // events; the click reaches the engine directly, as there is no window here.
    QTimer::singleShot(50, [&] {
        clicked = true;
        engine.Stage_Click();
    });
    engine.Wait_till(30);
    // The click came, and the wait ended on it, before its target.
    EXPECT_TRUE(clicked);
    EXPECT_TRUE(engine.State().AbortFlag);
    // Compared with the 30-second target and not with the 50 ms of the click, so a slow machine
    // does not fail the test.
    EXPECT_LT(SecondsAfter(engine.State().NarrationStart, clock.Now()), 30.0);
}

} // namespace
} // namespace tour
