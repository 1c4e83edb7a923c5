// Benchmarks of the tour's timing: how late pictures appear after their cues on the real clock
// (with the narration's captions off and on, how late the captions come, and both after a pause
// and resume against none), what a wait costs in processor time against an idle event loop, and the
// frame rate of a reveal of a full-stage picture.
#include "content/tourcontent.h"
#include "content/webvtt.h"
#include "fxkit/imagecontrol.h"
#include "fxkit/transition.h"
#include "player/benchsteps.h"
#include "player/fakecontrols.h"
#include "player/recordingsound.h"
#include "player/stepplayer.h"
#include "player/systemclock.h"
#include "player/timerbank.h"
#include "player/tourengine.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <functional>
#include <vector>

namespace tour {
namespace {

double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

struct Rig {
    FakeControls controls;
    RecordingSound sound;
    SystemClock clock;
    TimerBank timers{0};
    TourContent content;
    TourEngine engine{controls, sound, clock, timers, content};
};

// The step every benchmark here plays: Topic25's narration and one of its slides at each cue.
StatementList Step(int cues, float spacing) {
    return testsupport::CueStep(cues, spacing, QStringLiteral("\\Topic25\\T25.wav"),
                                QStringLiteral("\\Topic25\\T25s1p01.png"));
}

// Plays the step on the wall clock, noting how late each picture appears after its cue (cues
// `spacing` apart) and, to `onCaption`, each caption with the milliseconds since the start.
void PlayTimed(Rig& rig, const StatementList& step, float spacing, std::vector<double>& lateness,
               const std::function<void(const QString&, double)>& onCaption = {}) {
    QElapsedTimer sinceStart;
    int cue = 0;
    rig.controls.onReveal = [&](ControlId id) {
        if (id.name != ControlName::BitmapPlayer)
            return;
        ++cue;
        lateness.push_back(sinceStart.nsecsElapsed() / 1e6 - cue * spacing * 1000.0);
    };
    if (onCaption)
        rig.controls.onCaption = [&](const QString& text) {
            onCaption(text, sinceStart.nsecsElapsed() / 1e6);
        };
    // The narration clock starts on a millisecond of the wall clock, as StartTopics reads it.
    const double startMs = rig.clock.Now();
    while (rig.clock.Now() == startMs) {
    }
    sinceStart.start();
    StepPlayer(rig.engine).Play(step);
}

void BM_PictureLatenessAfterCue(benchmark::State& state) {
    constexpr int kCues = 24;
    constexpr float kSpacing = 0.06f;
    const StatementList step = Step(kCues, kSpacing);
    std::vector<double> lateness;
    for (auto _ : state) {
        Rig rig;
        PlayTimed(rig, step, kSpacing, lateness);
    }
    std::sort(lateness.begin(), lateness.end());
    state.counters["cues"] = static_cast<double>(lateness.size());
    state.counters["median_late_ms"] = lateness[lateness.size() / 2];
    state.counters["worst_late_ms"] = lateness.back();
}
BENCHMARK(BM_PictureLatenessAfterCue)->Iterations(3)->Unit(benchmark::kMillisecond);

// Captions "Caption 0", "Caption 1", ... changing every `spacing` seconds over `seconds`, written
// beside the step's narration in `data`.
std::vector<CaptionCue> WriteCaptions(const QTemporaryDir& data, double seconds, double spacing) {
    QDir(data.path()).mkpath(QStringLiteral("Topic25"));
    std::vector<CaptionCue> cues;
    for (int i = 0; i * spacing < seconds; ++i)
        cues.push_back(
            {0.025 + i * spacing, 0.025 + (i + 1) * spacing - 0.005, QStringLiteral("Caption %1").arg(i)});
    QFile file(data.filePath(QStringLiteral("Topic25/T25.vtt")));
    file.open(QIODevice::WriteOnly);
    file.write(WriteWebVtt(cues).toUtf8());
    return cues;
}

// The same step with the captions off and on, one after the other in each iteration: how late
// the pictures come in each, and how late each caption comes after its own cue. The captions
// change every 50 ms, between the pictures' cues, so that their wake-ups fall inside the waits.
void BM_CueLatenessCaptionsOffAgainstOn(benchmark::State& state) {
    constexpr int kCues = 24;
    constexpr float kSpacing = 0.06f;
    constexpr double kCaptionSpacing = 0.05;
    const StatementList step = Step(kCues, kSpacing);
    QTemporaryDir data;
    const std::vector<CaptionCue> cues = WriteCaptions(data, kCues * kSpacing, kCaptionSpacing);

    std::vector<double> lateness[2], captionLateness;
    for (auto _ : state) {
        for (const bool captions : {false, true}) {
            Rig rig;
            rig.engine.State().DataDir = data.path();
            rig.engine.Captions().SetShown(captions);
            PlayTimed(rig, step, kSpacing, lateness[captions], [&](const QString& text, double ms) {
                if (!text.isEmpty())
                    captionLateness.push_back(ms - cues[size_t(text.mid(8).toInt())].start * 1000.0);
            });
        }
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const auto worst = [](const std::vector<double>& v) { return v.empty() ? 0.0 : v.back(); };
    state.counters["off_median_late_ms"] = median(lateness[0]);
    state.counters["off_worst_late_ms"] = worst(lateness[0]);
    state.counters["on_median_late_ms"] = median(lateness[1]);
    state.counters["on_worst_late_ms"] = worst(lateness[1]);
    state.counters["on_vs_off_median"] =
        median(lateness[0]) > 0 ? median(lateness[1]) / median(lateness[0]) : 0;
    state.counters["captions"] = static_cast<double>(captionLateness.size());
    state.counters["caption_median_late_ms"] = median(captionLateness);
    state.counters["caption_worst_late_ms"] = worst(captionLateness);
}
BENCHMARK(BM_CueLatenessCaptionsOffAgainstOn)->Iterations(3)->Unit(benchmark::kMillisecond);

// A whole sequence of pictures and captions with the captions on, played once straight through and
// once paused (P) for 300 ms a third of the way in: how late each picture and caption comes after
// its place against the narration, the pause's length added to every place after it.
void BM_LatenessAfterAPauseAgainstNone(benchmark::State& state) {
    constexpr int kCues = 24;
    constexpr float kSpacing = 0.06f;
    constexpr double kCaptionSpacing = 0.05;
    constexpr int kPauseAtMs = 500;
    constexpr int kPauseMs = 300;
    const StatementList step = Step(kCues, kSpacing);
    QTemporaryDir data;
    const std::vector<CaptionCue> cues = WriteCaptions(data, kCues * kSpacing, kCaptionSpacing);

    std::vector<double> pictures[2], captions[2];
    for (auto _ : state) {
        for (const bool pause : {false, true}) {
            Rig rig;
            rig.engine.State().DataDir = data.path();
            rig.engine.Captions().SetShown(true);
            // As while a group plays: its timer is on (this bank never ticks by itself), so P holds it.
            rig.timers.SetOn(7, true);
            QElapsedTimer sinceStart;
            double pausedAtMs = -1, resumedAtMs = -1;
            // Where a moment of the narration (ms after its start) falls on the wall clock.
            const auto placed = [&](double narrationMs) {
                return pause && pausedAtMs >= 0 && narrationMs > pausedAtMs
                           ? narrationMs + (resumedAtMs - pausedAtMs)
                           : narrationMs;
            };
            std::vector<double> pictureAt, captionAt;
            std::vector<int> captionIndex;
            rig.controls.onReveal = [&](ControlId id) {
                if (id.name == ControlName::BitmapPlayer)
                    pictureAt.push_back(sinceStart.nsecsElapsed() / 1e6);
            };
            rig.controls.onCaption = [&](const QString& text) {
                if (text.isEmpty())
                    return;
                captionAt.push_back(sinceStart.nsecsElapsed() / 1e6);
                captionIndex.push_back(text.mid(8).toInt());
            };
            QTimer press, release;
            press.setSingleShot(true);
            release.setSingleShot(true);
            press.setTimerType(Qt::PreciseTimer);
            release.setTimerType(Qt::PreciseTimer);
            QObject::connect(&press, &QTimer::timeout, [&] {
                pausedAtMs = sinceStart.nsecsElapsed() / 1e6;
                rig.engine.KeyPress('P');
                release.start(kPauseMs);
            });
            QObject::connect(&release, &QTimer::timeout, [&] {
                resumedAtMs = sinceStart.nsecsElapsed() / 1e6;
                rig.engine.KeyPress('P');
            });
            const double startMs = rig.clock.Now();
            while (rig.clock.Now() == startMs) {
            }
            sinceStart.start();
            if (pause)
                press.start(kPauseAtMs);
            StepPlayer(rig.engine).Play(step);
            for (size_t i = 0; i < pictureAt.size(); ++i)
                pictures[pause].push_back(pictureAt[i] - placed((i + 1) * kSpacing * 1000.0));
            for (size_t i = 0; i < captionAt.size(); ++i)
                captions[pause].push_back(captionAt[i] -
                                          placed(cues[size_t(captionIndex[i])].start * 1000.0));
        }
    }
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    const auto worst = [](const std::vector<double>& v) { return v.empty() ? 0.0 : v.back(); };
    state.counters["pictures"] = static_cast<double>(pictures[1].size()) / state.iterations();
    state.counters["captions"] = static_cast<double>(captions[1].size()) / state.iterations();
    state.counters["none_picture_median_ms"] = median(pictures[0]);
    state.counters["none_picture_worst_ms"] = worst(pictures[0]);
    state.counters["none_caption_median_ms"] = median(captions[0]);
    state.counters["none_caption_worst_ms"] = worst(captions[0]);
    state.counters["paused_picture_median_ms"] = median(pictures[1]);
    state.counters["paused_picture_worst_ms"] = worst(pictures[1]);
    state.counters["paused_caption_median_ms"] = median(captions[1]);
    state.counters["paused_caption_worst_ms"] = worst(captions[1]);
}
BENCHMARK(BM_LatenessAfterAPauseAgainstNone)->Iterations(3)->Unit(benchmark::kMillisecond);

// Processor time per second of waiting: the engine's wait, an idle event loop (the baseline) and
// a wait that polls without sleeping, each for the same span of wall time.
void BM_WaitCpuAgainstIdleLoop(benchmark::State& state) {
    constexpr int kSpanMs = 500;
    double idle = 0, wait = 0, poll = 0;
    for (auto _ : state) {
        double before = ProcessCpuMs();
        QEventLoop loop;
        QTimer::singleShot(kSpanMs, &loop, &QEventLoop::quit);
        loop.exec();
        idle += ProcessCpuMs() - before;

        Rig rig;
        rig.engine.StartTopics(QStringLiteral("\\Topic25\\T25.wav"));
        before = ProcessCpuMs();
        rig.engine.Wait_till(kSpanMs / 1000.0f);
        wait += ProcessCpuMs() - before;

        before = ProcessCpuMs();
        QElapsedTimer span;
        span.start();
        while (span.elapsed() < kSpanMs)
            QCoreApplication::processEvents();
        poll += ProcessCpuMs() - before;
    }
    const double seconds = state.iterations() * kSpanMs / 1000.0;
    state.counters["idle_cpu_ms_per_s"] = idle / seconds;
    state.counters["wait_cpu_ms_per_s"] = wait / seconds;
    state.counters["polling_cpu_ms_per_s"] = poll / seconds;
    state.counters["wait_vs_idle"] = idle > 0 ? wait / idle : 0;
    state.counters["polling_vs_wait"] = wait > 0 ? poll / wait : 0;
}
BENCHMARK(BM_WaitCpuAgainstIdleLoop)->Iterations(4)->Unit(benchmark::kMillisecond);

// A reveal of a 630 x 450 picture on a shown window: frames drawn per second, against the
// control's own frame interval.
void BM_RevealFrameRate630x450(benchmark::State& state) {
    QWidget window;
    window.resize(640, 460);
    window.show();
    auto* control = new fxkit::ImageControl(&window);
    QImage picture(630, 450, QImage::Format_RGB32);
    QPainter painter(&picture);
    painter.fillRect(picture.rect(), QColor(233, 222, 193));
    for (int i = 0; i < 40; ++i)
        painter.fillRect(QRect(i * 15, (i * 37) % 400, 60, 40), QColor::fromHsv(i * 9, 180, 200));
    painter.end();
    control->SetStoredPicture(picture);
    control->hide();
    int frames = 0;
    double seconds = 0;
    struct Counter : QObject {
        int* frames;
        explicit Counter(int* f)
            : frames(f) {}
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                ++*frames;
            return false;
        }
    } counter(&frames);
    control->installEventFilter(&counter);
    for (auto _ : state) {
        control->hide();
        control->SetTransitionStyle(36);
        control->SetTransitionA(20);
        control->SetTransitionB(5);
        QElapsedTimer reveal;
        reveal.start();
        control->setVisible(true);
        seconds += reveal.nsecsElapsed() / 1e9;
    }
    const double fps = seconds > 0 ? frames / seconds : 0;
    state.counters["frames_per_reveal"] = static_cast<double>(frames) / state.iterations();
    state.counters["reveal_ms"] = seconds * 1000.0 / state.iterations();
    state.counters["fps"] = fps;
    state.counters["fps_vs_nominal"] = fps * fxkit::Transition::kFrameIntervalMs / 1000.0;
}
BENCHMARK(BM_RevealFrameRate630x450)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tour

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
