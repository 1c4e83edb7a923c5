// The click of a group's first screen, heard through the real audio path: a private sound server
// with a null output, whose monitor is recorded while the real window plays group 1's introduction
// on the wall clock, as a viewer does: the opening cut short by a click, then "Getting started".
// The recording must hold the click after the narration, every time. Skips, saying why, where no
// sound server can be started (pulseaudio and its tools are not installed, or it refuses to run).
// ZF_CLICK_RUNS=N plays N introductions instead of the default.
#include "player/main.h"

#include "content/tourcontent.h"
#include "layout/windowlayout.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

namespace tour {
namespace {

constexpr int kRate = 22050; // the click's and the narration's own rate; recorded in mono

std::vector<double> ReadWavSamples(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    const qsizetype data = bytes.indexOf("data");
    std::vector<double> samples;
    for (qsizetype i = data + 8; data >= 0 && i + 1 < bytes.size(); i += 2)
        samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(bytes[i]) |
                                                    (static_cast<std::uint8_t>(bytes[i + 1]) << 8)));
    return samples;
}

// The best normalised correlation of `pattern` anywhere in `signal`: 1 for an exact copy (at any
// loudness), near 0 for unrelated sound or silence.
double BestMatch(const std::vector<double>& signal, const std::vector<double>& pattern) {
    if (pattern.empty() || signal.size() < pattern.size())
        return 0.0;
    double patternEnergy = 0.0;
    for (double p : pattern)
        patternEnergy += p * p;
    double windowEnergy = 0.0;
    for (size_t i = 0; i < pattern.size(); ++i)
        windowEnergy += signal[i] * signal[i];
    double best = 0.0;
    for (size_t at = 0; at + pattern.size() <= signal.size(); ++at) {
        if (at > 0) {
            const double out = signal[at - 1];
            const double in = signal[at + pattern.size() - 1];
            windowEnergy = std::max(0.0, windowEnergy - out * out + in * in);
        }
        if (windowEnergy < 1e3 * static_cast<double>(pattern.size())) // quieter than the click
            continue;
        double dot = 0.0;
        for (size_t i = 0; i < pattern.size(); ++i)
            dot += signal[at + i] * pattern[i];
        best = std::max(best, dot / std::sqrt(windowEnergy * patternEnergy));
    }
    return best;
}

// A sound server of this test's own, in a temporary folder, with one null output; the tour's
// sound goes there because PULSE_SERVER names it before the first sound is made.
class PrivateSoundServer {
public:
    bool Start(QString& why) {
        const QString server = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
        recorder_ = QStandardPaths::findExecutable(QStringLiteral("parec"));
        if (server.isEmpty() || recorder_.isEmpty()) {
            why = QStringLiteral("pulseaudio and parec are not installed");
            return false;
        }
        socket_ = dir_.filePath(QStringLiteral("native"));
        env_ = QProcessEnvironment::systemEnvironment();
        env_.insert(QStringLiteral("HOME"), dir_.path());
        env_.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        env_.insert(QStringLiteral("PULSE_SERVER"), QStringLiteral("unix:") + socket_);
        server_.setProcessEnvironment(env_);
        server_.setProcessChannelMode(QProcess::MergedChannels);
        server_.start(server, {QStringLiteral("-n"), QStringLiteral("--daemonize=no"),
                               QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--disable-shm=yes"),
                               QStringLiteral("--load=module-null-sink sink_name=zfnull"),
                               QStringLiteral("--load=module-native-protocol-unix socket=") + socket_});
        QElapsedTimer waited;
        waited.start();
        while (!QFile::exists(socket_) && server_.state() != QProcess::NotRunning && waited.elapsed() < 10000)
            QThread::msleep(50);
        if (!QFile::exists(socket_)) {
            why = QStringLiteral("pulseaudio did not start: ") + QString::fromLocal8Bit(server_.readAll());
            return false;
        }
        qputenv("PULSE_SERVER", env_.value(QStringLiteral("PULSE_SERVER")).toLocal8Bit());
        return true;
    }
    ~PrivateSoundServer() {
        StopRecording();
        if (server_.state() != QProcess::NotRunning) {
            server_.terminate();
            if (!server_.waitForFinished(3000))
                server_.kill();
            server_.waitForFinished(1000);
        }
    }

    // What the null output plays, from now on, in the sounds' own format.
    void StartRecording() {
        recording_.clear();
        parec_.setProcessEnvironment(env_);
        parec_.start(recorder_, {QStringLiteral("--device=zfnull.monitor"), QStringLiteral("--rate=22050"),
                                 QStringLiteral("--channels=1"), QStringLiteral("--format=s16le"),
                                 QStringLiteral("--latency-msec=20")});
        parec_.waitForStarted(5000);
        QObject::connect(&parec_, &QProcess::readyReadStandardOutput,
                         [this] { recording_ += parec_.readAll(); });
    }
    std::vector<double> StopRecording() {
        if (parec_.state() == QProcess::NotRunning)
            return {};
        QObject::disconnect(&parec_, nullptr, nullptr, nullptr);
        parec_.terminate();
        parec_.waitForFinished(3000);
        recording_ += parec_.readAll();
        std::vector<double> samples;
        for (qsizetype i = 0; i + 1 < recording_.size(); i += 2)
            samples.push_back(static_cast<std::int16_t>(static_cast<std::uint8_t>(recording_[i]) |
                                                        (static_cast<std::uint8_t>(recording_[i + 1]) << 8)));
        return samples;
    }

private:
    QTemporaryDir dir_;
    QString socket_;
    QString recorder_;
    QProcessEnvironment env_;
    QProcess server_;
    QProcess parec_;
    QByteArray recording_;
};

// Waits on the wall clock, handling the window's events, until `done` or the limit.
template <typename Done> bool WaitFor(Done done, int limitMs) {
    QElapsedTimer waited;
    waited.start();
    while (!done()) {
        if (waited.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

TEST(ClickThroughTheSoundServer, IsHeardAtTheEndOfEveryFirstIntroduction) {
    PrivateSoundServer server;
    QString why;
    if (!server.Start(why))
        GTEST_SKIP() << why.toStdString();
    const QString data = QStringLiteral(TOUR_DATA_DIR);
    const std::vector<double> click = ReadWavSamples(data + QStringLiteral("/generic/clickt.wav"));
    ASSERT_FALSE(click.empty());
    const ContentResult content = ReadTourContent();
    ASSERT_TRUE(content.IsOk());
    bool ok = false;
    const int runs = std::max(1, qEnvironmentVariableIntValue("ZF_CLICK_RUNS", &ok));
    int heard = 0;
    for (int run = 0; run < (ok ? runs : 3); ++run) {
        Main window(*content.content, true);
        window.show();
        window.Start(data);
        // The opening cut short by a click on its picture, as soon as there is one.
        ASSERT_TRUE(WaitFor(
            [&] { return window.Engine().State().NarrationStart > 0.0 || window.Timers().AnyOn(); }, 10000));
        QTest::qWait(500);
        window.Engine().Stage_Click();
        QWidget* hotSpot = window.Control({ControlName::HotSpot, 1});
        ASSERT_TRUE(WaitFor([&] { return hotSpot->isVisible(); }, 10000));
        server.StartRecording();
        QTest::qWait(300);
        QTest::mouseClick(hotSpot, Qt::LeftButton);
        QWidget* firstButton = window.Control({ControlName::Button, 1});
        ASSERT_TRUE(WaitFor([&] { return firstButton->isVisible(); }, 60000));
        QTest::qWait(1500); // the click and what the server still holds of it
        const std::vector<double> recording = server.StopRecording();
        // Only the end: the narration's last seconds and what follows.
        const size_t tail = std::min(recording.size(), size_t(6 * kRate));
        const double match = BestMatch({recording.end() - long(tail), recording.end()}, click);
        std::printf("run %d: %.1f s recorded, the click's best match %.2f\n", run + 1,
                    double(recording.size()) / kRate, match);
        heard += match > 0.7 ? 1 : 0;
        window.close();
    }
    EXPECT_EQ(heard, ok ? runs : 3);
}

} // namespace
} // namespace tour
