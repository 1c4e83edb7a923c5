#include "player/timerbank.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace tour {
namespace {

TEST(TimerBank, ElevenTimersStartOffAndOnlyATimerThatIsOnTicks) {
    TimerBank timers(0);
    std::vector<int> ticks;
    timers.SetTickHandler([&](int number) { ticks.push_back(number); });
    for (int number = 1; number <= 11; ++number)
        EXPECT_FALSE(timers.IsOn(number)) << number;
    EXPECT_FALSE(timers.Fire(3));
    timers.SetOn(3, true);
    timers.SetOn(0, true);  // no such timer
    timers.SetOn(12, true); // no such timer
    EXPECT_TRUE(timers.Fire(3));
    EXPECT_FALSE(timers.Fire(12));
    EXPECT_EQ(ticks, std::vector<int>{3});
    EXPECT_FALSE(timers.IsOn(12));
    timers.SetOn(3, false);
    EXPECT_FALSE(timers.AnyOn());
}

TEST(TimerBank, ATickIsNotDeliveredWhileTheSameTimersTickRuns) {
    TimerBank timers(0);
    std::vector<std::pair<int, bool>> nested;
    timers.SetTickHandler([&](int number) {
        if (number == 1) {
            nested.emplace_back(1, timers.Fire(1)); // the same timer: refused
            nested.emplace_back(2, timers.Fire(2)); // another timer: delivered
        }
    });
    timers.SetOn(1, true);
    timers.SetOn(2, true);
    EXPECT_TRUE(timers.Fire(1));
    ASSERT_EQ(nested.size(), 2u);
    EXPECT_FALSE(nested[0].second);
    EXPECT_TRUE(nested[1].second);
    EXPECT_FALSE(timers.IsTicking(1));
}

// Told by the order of events, not by the time they take, so that a loaded machine cannot fail
// it: 200 ms into a 400 ms interval the timer is switched on again and a 300 ms marker started.
// Restarted, the tick comes a full interval after the switch, so after the marker; not restarted,
// it would come 200 ms after the switch, before the marker. Deadlines 100 ms apart keep their order
// however late the loop gets to them. A run whose first tick beat the switch itself (the loop was
// held up for more than 200 ms) shows nothing and is tried again.
TEST(TimerBank, SwitchingATimerOnAgainRestartsItsInterval) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        TimerBank timers(400);
        std::vector<std::string> events;
        QEventLoop loop;
        timers.SetTickHandler([&](int) {
            events.push_back("tick");
            loop.quit();
        });
        timers.SetOn(5, true);
        QTimer::singleShot(200, &loop, [&] {
            events.push_back("switched on again");
            timers.SetOn(5, true);
            QTimer::singleShot(300, &loop, [&] { events.push_back("marker"); });
        });
        QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only if the timer never ticks
        loop.exec();
        timers.SetOn(5, false);
        if (!events.empty() && events.front() == "tick")
            continue;
        EXPECT_EQ(events, (std::vector<std::string>{"switched on again", "marker", "tick"}));
        return;
    }
    ADD_FAILURE() << "the event loop was held up in every attempt";
}

// The first tick waits in the event loop for many intervals, as a narrated step does; the timer
// goes on meanwhile, and its ticks begin and end strictly in turn.
TEST(TimerBank, ALongTickOnTheRealEventLoopIsNeverEnteredTwice) {
    TimerBank timers(10);
    std::vector<std::string> events;
    QEventLoop loop;
    timers.SetTickHandler([&](int) {
        events.push_back("begin");
        const bool first = events.size() == 1;
        if (first) {
            QEventLoop wait;
            QTimer::singleShot(120, &wait, &QEventLoop::quit);
            wait.exec();
        }
        events.push_back("end");
        if (events.size() == 6) // three ticks
            loop.quit();
    });
    timers.SetOn(7, true);
    QTimer::singleShot(60000, &loop, &QEventLoop::quit); // only if ticks stop coming
    loop.exec();
    timers.SetOn(7, false);
    EXPECT_EQ(events, (std::vector<std::string>{"begin", "end", "begin", "end", "begin", "end"}));
}

} // namespace
} // namespace tour
