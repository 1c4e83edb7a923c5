// The tour by keyboard: the focus ring over what can be clicked, in reading order, and Enter or
// Space as a click on it.
#include "player/main.h"

#include "content/tourcontent.h"
#include "player/focusring.h"
#include "player/keyguide.h"
#include "player/toursettings.h"
#include "player/tourtesting.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

namespace tour {
namespace {

using testsupport::Button;
using testsupport::Id;

ControlId Spot(int group) {
    return Id(ControlName::HotSpot, group);
}
const ControlId kBigQuit = Id(ControlName::BigQuit);
const ControlId kMainBut = Id(ControlName::MainBut);
const ControlId kQuitBut = Id(ControlName::QuitBut, 0);

// What a click or a key leaves behind in the window and the engine: the screen's clickable
// controls, the timers, the group and its step.
struct Trace {
    int topic = 0;
    int seeTime = 0;
    std::vector<bool> timersOn;
    std::vector<bool> visible;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    bool operator==(const Trace&) const = default;
};

Trace TraceOf(Main& window) {
    Trace trace;
    trace.topic = window.Engine().State().TopicNo;
    trace.seeTime = window.Engine().State().SeeTime;
    for (int t = 1; t <= TimerBank::kTimerCount; ++t)
        trace.timersOn.push_back(window.Timers().IsOn(t));
    for (ControlId id : {kBigQuit, kMainBut, kQuitBut, Id(ControlName::TheStage), Id(ControlName::TopicArea)})
        trace.visible.push_back(window.IsVisible(id));
    for (int group = 1; group <= 10; ++group)
        trace.visible.push_back(window.IsVisible(Spot(group)));
    trace.cursor = window.cursor().shape();
    return trace;
}

class Keyboard : public testing::Test {
protected:
    void SetUp() override {
        window.show();
        QApplication::setActiveWindow(&window);
        window.Engine().BuildMain();
    }
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(&window, key, modifiers);
    }
    const FocusRing* Ring() const { return window.findChild<FocusRing*>(); }

    TourContent content;
    Main window{content, true};
};

TEST_F(Keyboard, NoRingUntilTheFirstKeyThenTabWalksTheMainMenuInReadingOrderAndWraps) {
    EXPECT_FALSE(window.KeyboardFocus());
    EXPECT_TRUE(Ring()->isHidden());
    // The leave arrow at the top, then the two columns of hot spots row by row.
    const std::vector<ControlId> order{kBigQuit, Spot(1), Spot(8), Spot(2), Spot(9), Spot(5),
                                       Spot(10), Spot(6), Spot(3), Spot(7), Spot(4)};
    EXPECT_EQ(window.KeyboardTargets(), order);
    for (size_t i = 0; i < order.size() + 1; ++i) {
        Press(Qt::Key_Tab);
        ASSERT_TRUE(window.KeyboardFocus());
        EXPECT_EQ(*window.KeyboardFocus(), order[i % order.size()]) << i; // from the last to the first
    }
    EXPECT_FALSE(Ring()->isHidden());
}

TEST_F(Keyboard, ShiftTabAndTheArrowsGoBothWaysAndWrap) {
    Press(Qt::Key_Backtab, Qt::ShiftModifier); // the first key: the last control
    EXPECT_EQ(*window.KeyboardFocus(), Spot(4));
    Press(Qt::Key_Right);
    EXPECT_EQ(*window.KeyboardFocus(), kBigQuit); // wrapped forwards
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(*window.KeyboardFocus(), Spot(4)); // and backwards
    Press(Qt::Key_Up);
    EXPECT_EQ(*window.KeyboardFocus(), Spot(7));
    Press(Qt::Key_Down);
    Press(Qt::Key_Left);
    EXPECT_EQ(*window.KeyboardFocus(), Spot(7));
}

TEST_F(Keyboard, TheRingIsDrawnAroundItsControlAndGoesWithIt) {
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab); // hot spot 1
    const QRect spot = window.Control(Spot(1))->geometry();
    const QImage shot = window.grab().toImage();
    const int y = spot.center().y();
    EXPECT_EQ(shot.pixelColor(spot.left() - 2, y), QColor(255, 204, 0));
    EXPECT_EQ(shot.pixelColor(spot.left() - FocusRing::kWidth, y), QColor(20, 20, 20));
    EXPECT_EQ(shot.pixelColor(spot.right() + 2, y), QColor(255, 204, 0));
    window.Engine().ClearMain();
    EXPECT_TRUE(Ring()->isHidden());
    EXPECT_FALSE(window.KeyboardFocus());
}

// Group 3 in short: a narration, a picture, a wait, then two sub-topic buttons.
void GiveGroup3Steps(TourContent& content) {
    using namespace testsupport;
    GroupScript& g3 = content.groups[3];
    g3.TopicNo = 3;
    g3.steps[0] = {Start("\\Topic14\\T14.wav"),
                   Show(0, 200, 70, "\\Topic14\\T14s1p01.png"),
                   Reveal(0),
                   Wait(0.3f),
                   Make(StatementKind::Clearstage),
                   SeeTime(5000)};
    g3.steps[5000] = {Buttons({QStringLiteral("\\Topic14\\a_up.png"), QStringLiteral("\\Topic14\\b_up.png")}),
                      Make(StatementKind::EndSequence)};
}

// What the window and the engine go through from the hot spot's click to the group's buttons: at
// once, when the group's timer comes on, and when the buttons wait for a choice.
std::vector<Trace> PlayGroup3(Main& window, const std::function<void()>& choose) {
    std::vector<Trace> traces;
    choose();
    traces.push_back(TraceOf(window));
    QElapsedTimer elapsed;
    elapsed.start();
    bool timerSeen = false;
    while (!window.IsVisible(Button(2)) && elapsed.elapsed() < 8000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (!timerSeen && window.Timers().IsOn(3)) {
            timerSeen = true;
            traces.push_back(TraceOf(window));
        }
    }
    traces.push_back(TraceOf(window));
    traces.back().visible.push_back(window.IsVisible(Button(1)));
    traces.back().visible.push_back(window.IsVisible(Button(2)));
    return traces;
}

// The same hot spot clicked with the mouse in one window and reached with Tab and pressed with
// Enter in another: the same screens, timers and steps, to the group's buttons.
TEST_F(Keyboard, TabToGroup3AndEnterStartsItAsAClickOnItsHotSpotDoes) {
    GiveGroup3Steps(content);
    TourContent otherContent;
    GiveGroup3Steps(otherContent);
    Main clicked(otherContent, true);
    clicked.show();
    QApplication::setActiveWindow(&clicked);
    clicked.Engine().BuildMain();
    const std::vector<Trace> byMouse =
        PlayGroup3(clicked, [&] { QTest::mouseClick(clicked.Control(Spot(3)), Qt::LeftButton); });
    clicked.hide();

    QApplication::setActiveWindow(&window);
    const std::vector<Trace> byKeys = PlayGroup3(window, [&] {
        while (!window.KeyboardFocus() || *window.KeyboardFocus() != Spot(3))
            Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
    });
    ASSERT_EQ(byKeys.size(), 3u);
    EXPECT_EQ(byKeys.front().topic, 3);
    EXPECT_EQ(byKeys.back().seeTime, 5000);
    EXPECT_TRUE(byKeys.back().visible.back()); // the buttons came
    EXPECT_EQ(byKeys, byMouse);
    EXPECT_TRUE(Ring()->isHidden()); // its hot spot went with the main menu
}

TEST_F(Keyboard, OnAGroupScreenTheButtonsThenTheBottomRowAndSpaceClicks) {
    window.Engine().HotSpot_Click(7);
    window.Engine().AddTopicButton({3, QString(), QString(), QString()});
    EXPECT_EQ(window.KeyboardTargets(),
              (std::vector<ControlId>{Button(1), Button(2), Button(3), kQuitBut, kMainBut}));
    Press(Qt::Key_Space); // no ring yet: nothing to click
    EXPECT_EQ(window.Engine().State().TopicNo, 7);
    Press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(*window.KeyboardFocus(), kMainBut);
    Press(Qt::Key_Space);
    EXPECT_EQ(window.Engine().State().TopicNo, 0); // as a click on "main menu"
    EXPECT_FALSE(window.IsVisible(kMainBut));
    EXPECT_TRUE(window.IsVisible(Spot(7)));
}

TEST_F(Keyboard, CTurnsCaptionsOnAndOffAndTheChoiceIsRememberedForTheNextRun) {
    QTemporaryDir config;
    const QString settings = config.filePath(QStringLiteral("rovex/rovex.ini"));
    window.UseCaptions(false, settings);
    EXPECT_FALSE(QFile::exists(settings)); // the start-up's own choice is not written
    Press(Qt::Key_C);
    EXPECT_TRUE(window.Engine().Captions().IsShown());
    EXPECT_TRUE(TourSettings::Load(settings).captionsShown);
    Press(Qt::Key_C, Qt::ShiftModifier);
    EXPECT_FALSE(window.Engine().Captions().IsShown());
    EXPECT_FALSE(TourSettings::Load(settings).captionsShown);
}

TEST_F(Keyboard, EscapeOnTheMainMenuDoesNothing) {
    window.Engine().State().PressedButton = 3;
    Press(Qt::Key_Escape);
    EXPECT_FALSE(window.Engine().State().AbortFlag);
    EXPECT_EQ(window.Engine().State().PressedButton, 3);
}

} // namespace
} // namespace tour

namespace tour {
namespace {

// F1 or "?" opens the key guide over the tour; any key or click closes it and does nothing else.
TEST_F(Keyboard, TheKeyGuideListsEveryKeyAndClosesOnAnyKeyOrClick) {
    const KeyGuide& guide = window.Guide();
    EXPECT_TRUE(guide.isHidden());
    for (const char* key : {"Tab", "arrows", "Enter", "Space", "Escape", "C\t", "P\t", "M\t", "Ctrl+R", "F1"})
        EXPECT_TRUE(KeyGuide::KeyList().contains(QString::fromLatin1(key))) << key;
    EXPECT_EQ(guide.accessibleName(), QStringLiteral("Keys of the tour"));
    EXPECT_TRUE(guide.accessibleDescription().contains(QStringLiteral("P: pause")));

    Press(Qt::Key_F1);
    EXPECT_TRUE(guide.isVisible());
    EXPECT_EQ(guide.geometry(), window.rect());
    const Trace before = TraceOf(window);
    Press(Qt::Key_Tab); // only closes: the ring does not move
    EXPECT_TRUE(guide.isHidden());
    EXPECT_FALSE(window.KeyboardFocus());
    EXPECT_EQ(TraceOf(window), before);

    QTest::keyClick(&window, Qt::Key_Question, Qt::ShiftModifier); // "?"
    EXPECT_TRUE(guide.isVisible());
    QTest::mouseClick(const_cast<KeyGuide*>(&guide), Qt::LeftButton, {}, window.rect().center());
    EXPECT_TRUE(guide.isHidden());
    EXPECT_EQ(TraceOf(window), before); // the click reached nothing behind it
}

// P shows the small "Paused" mark while a sequence is held, and hides it when it goes on.
TEST_F(Keyboard, PShowsThePausedMarkWhileASequenceIsHeld) {
    const PausedMark& mark = window.PauseMark();
    Press(Qt::Key_P); // the idle main menu has nothing to hold
    EXPECT_TRUE(mark.isHidden());
    window.Timers().SetOn(7, true); // a group's step is due
    Press(Qt::Key_P);
    EXPECT_TRUE(window.Engine().IsPaused());
    EXPECT_TRUE(mark.isVisible());
    EXPECT_EQ(mark.accessibleName(), QStringLiteral("Paused"));
    EXPECT_TRUE(window.rect().contains(mark.geometry()));
    Press(Qt::Key_P);
    EXPECT_FALSE(window.Engine().IsPaused());
    EXPECT_TRUE(mark.isHidden());
    window.Timers().SetOn(7, false);
}

} // namespace
} // namespace tour
