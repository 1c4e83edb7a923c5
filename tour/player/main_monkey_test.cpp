// A monkey on the tour window: thousands of random clicks (on its controls and anywhere in the
// window) and keys, with the clock jumping hours at a time (across midnight too) and the window
// closed now and then and opened again. Nothing may crash, and closing the window must end the
// program's event loop with every reveal and wait below it unwound. The seed is printed;
// ZF_MONKEY_SEED=N plays the same run again.
#include "player/main.h"

#include "content/tourcontent.h"
#include "player/manualclock.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <set>

namespace tour {
namespace {

constexpr int kEvents = 6000;

unsigned MonkeySeed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariableIntValue("ZF_MONKEY_SEED", &ok);
    return ok ? seed : std::random_device{}();
}

void RandomAction(Main& window, ManualClock& clock, std::mt19937& random) {
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int kind = pick(1000);
    if (kind < 450) {
        // A visible control, or the window itself.
        QList<QWidget*> shown;
        for (QWidget* child : window.findChildren<QWidget*>())
            if (child->isVisible())
                shown.append(child);
        QWidget* target =
            shown.isEmpty() || pick(5) == 0 ? &window : shown[pick(static_cast<int>(shown.size()))];
        QTest::mouseClick(target, Qt::LeftButton, {},
                          QPoint(pick(std::max(1, target->width())), pick(std::max(1, target->height()))));
    } else if (kind < 700) {
        const QPoint at(pick(window.width()), pick(window.height()));
        QWidget* under = window.childAt(at);
        QWidget* receiver = under ? under : &window;
        QTest::mouseClick(receiver, Qt::LeftButton, {}, receiver->mapFrom(&window, at));
    } else if (kind < 900) {
        static const Qt::Key keys[] = {Qt::Key_A,   Qt::Key_Z,       Qt::Key_1,      Qt::Key_Space,
                                       Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_M,   Qt::Key_L,       Qt::Key_P,      Qt::Key_F1};
        const Qt::Key key = keys[pick(static_cast<int>(std::size(keys)))];
        QTest::keyClick(&window, key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    } else if (kind < 920) {
        QTest::keyClick(&window, Qt::Key_R, Qt::ControlModifier);
    } else if (kind < 998) {
        clock.Advance(pick(3) == 0 ? pick(7200) : pick(5)); // sometimes hours, across midnight too
    } else {
        window.close();
    }
}

TEST(TourMonkey, RandomClicksKeysAndClockJumpsNeverCrashAndClosingEndsTheProgram) {
    const unsigned seed = MonkeySeed();
    std::cout << "monkey seed " << seed << " (ZF_MONKEY_SEED=" << seed << " plays it again)" << std::endl;
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    const TourContent content;
    const QString programDir = QCoreApplication::applicationDirPath() + QStringLiteral("/../bin");
    int events = 0;
    int sessions = 0;
    int boxes = 0;
    std::set<int> topics; // the topics the tour was in while the monkey played
    while (events < kEvents) {
        auto owned = std::make_unique<ManualClock>(86400.0 - 600.0 * (sessions + 1));
        ManualClock& clock = *owned;
        Main window(content, true, nullptr, std::move(owned));
        window.show();
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, &window, [&] {
            if (!window.isVisible())
                return;
            if (events >= kEvents) {
                window.close();
                return;
            }
            ++events;
            RandomAction(window, clock, random);
            if (window.isVisible())
                topics.insert(window.Engine().State().TopicNo);
        });
        // The version box is answered as a user would.
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                ++boxes;
                box->button(QMessageBox::Ok)->click();
            }
        });
        QTimer::singleShot(0, &window, [&] {
            window.Start(programDir);
            driver.start(1);
        });
        answer.start(30);
        QTimer::singleShot(300000, [] { QCoreApplication::exit(1); }); // only if closing never ends it
        ASSERT_EQ(QCoreApplication::exec(), 0)
            << "the program did not end when its window closed; seed " << seed;
        driver.stop();
        answer.stop();
        ASSERT_TRUE(window.Engine().IsClosed()) << "seed " << seed;
        ++sessions;
    }
    std::cout << "monkey: " << events << " events in " << sessions << " sessions, " << boxes
              << " version boxes, " << topics.size() << " topics visited" << std::endl;
    EXPECT_GT(topics.size(), 1u) << "the monkey got past the main menu";
    EXPECT_GT(sessions, 1) << "the window was closed and opened again";
}

} // namespace
} // namespace tour
