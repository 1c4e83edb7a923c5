#include "player/timerbank.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>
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

TEST(TimerBank, SwitchingATimerOnAgainRestartsItsInterval) {
    TimerBank timers(400);
    timers.SetOn(5, true);
    QElapsedTimer elapsed;
    elapsed.start();
    while (elapsed.elapsed() < 250)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    int ticks = 0;
    timers.SetTickHandler([&](int) { ++ticks; });
    timers.SetOn(5, true);
    // Restarted: the next tick is a full interval away again, not the 150 ms left of the first one.
    QEventLoop loop;
    QTimer::singleShot(250, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 0);
}

TEST(TimerBank, ALongTickOnTheRealEventLoopIsNeverEnteredTwice) {
    TimerBank timers(10);
    int running = 0;
    int deepest = 0;
    int ticks = 0;
    timers.SetTickHandler([&](int) {
        ++ticks;
        deepest = std::max(deepest, ++running);
        if (ticks == 1) {
            // The first tick waits in the event loop for many intervals, as a narrated step does.
            QEventLoop wait;
            QTimer::singleShot(120, &wait, &QEventLoop::quit);
            wait.exec();
        }
        --running;
    });
    timers.SetOn(7, true);
    QEventLoop loop;
    QTimer::singleShot(300, &loop, &QEventLoop::quit);
    loop.exec();
    timers.SetOn(7, false);
    EXPECT_EQ(deepest, 1);
    EXPECT_GE(ticks, 2); // ticks go on after the long one has ended
}

} // namespace
} // namespace tour
