// Benchmarks of the narration as stored against the same narration as 16-bit WAV, in one run:
// what opening it costs (the Ogg file is decoded whole on a loading thread), the processor time
// while it plays, and how late the pictures of a step appear after their cues while it plays.
// Run with a sound server (a null sink will do); without one nothing plays and the figures show it.
#include "fxkit/soundcontrol.h"
#include "fxkit/vorbissound.h"
#include "player/benchsteps.h"
#include "player/fakecontrols.h"
#include "player/fxsoundbackend.h"
#include "player/stepplayer.h"
#include "player/systemclock.h"
#include "player/timerbank.h"
#include "player/tourengine.h"

#include "content/tourcontent.h"

#include <QApplication>
#include <QAudioDevice>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QMediaDevices>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <ctime>
#include <vector>

namespace tour {
namespace {

double ProcessCpuMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

QByteArray Wav(const fxkit::VorbisSound::Decoded& sound) {
    QByteArray out("RIFF....WAVEfmt ");
    const auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    const auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    u32(16);
    u16(1);
    u16(quint16(sound.channels));
    u32(quint32(sound.sampleRate));
    u32(quint32(sound.sampleRate * 2 * sound.channels));
    u16(quint16(2 * sound.channels));
    u16(16);
    out.append("data");
    u32(quint32(sound.pcm.size()));
    out.append(sound.pcm);
    qToLittleEndian(quint32(out.size() - 8), out.data() + 4);
    return out;
}

// The opening narration as generated, and the same sound as a WAV file, each in a data folder of
// its own under the name the scripts use.
struct Narrations {
    QTemporaryDir wav;
    QTemporaryDir ogg;
    bool ok = false;
    Narrations() {
        QFile stored(QStringLiteral(TOUR_DATA_DIR "/Topic1/T1.ogg"));
        if (!stored.open(QIODevice::ReadOnly))
            return;
        const QByteArray bytes = stored.readAll();
        const fxkit::VorbisSound::Decoded sound = fxkit::VorbisSound::Decode(bytes);
        for (const QTemporaryDir* dir : {&wav, &ogg})
            QDir(dir->path()).mkpath(QStringLiteral("Topic1"));
        QFile w(wav.filePath(QStringLiteral("Topic1/T1.wav")));
        QFile o(ogg.filePath(QStringLiteral("Topic1/T1.ogg")));
        ok = sound.channels == 1 && w.open(QIODevice::WriteOnly) && w.write(Wav(sound)) > 0 &&
             o.open(QIODevice::WriteOnly) && o.write(bytes) == bytes.size();
    }
};

Narrations& Files() {
    static Narrations files;
    return files;
}

void Spin(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Opening and playing through the sound control: the processor time of the first half second
// after Open and Play (the Ogg file is decoded then, on a loading thread), then the processor time
// per second while it plays on, each against an idle event loop of the same span.
void BM_NarrationPlayingWavAgainstOgg(benchmark::State& state) {
    if (!Files().ok) {
        state.SkipWithError("no generated narration in " TOUR_DATA_DIR);
        return;
    }
    constexpr int kStartMs = 500;
    constexpr int kSpanMs = 3000;
    double startCpu[2] = {}, playCpu[2] = {}, idleStartCpu = 0, idleCpu = 0;
    int playing[2] = {};
    for (auto _ : state) {
        double before = ProcessCpuMs();
        Spin(kStartMs);
        idleStartCpu += ProcessCpuMs() - before;
        before = ProcessCpuMs();
        Spin(kSpanMs);
        idleCpu += ProcessCpuMs() - before;
        for (const int ogg : {0, 1}) {
            fxkit::SoundControl sound;
            sound.SetFileName((ogg ? Files().ogg.path() : Files().wav.path()) +
                              QStringLiteral("/Topic1/T1.wav"));
            before = ProcessCpuMs();
            sound.SendCommand(fxkit::SoundControl::Open);
            sound.SendCommand(fxkit::SoundControl::Play);
            Spin(kStartMs);
            startCpu[ogg] += ProcessCpuMs() - before;
            before = ProcessCpuMs();
            Spin(kSpanMs);
            playCpu[ogg] += ProcessCpuMs() - before;
            playing[ogg] += sound.isPlaying() ? 1 : 0;
            sound.SendCommand(fxkit::SoundControl::Close);
        }
    }
    const double n = double(state.iterations());
    const double seconds = n * kSpanMs / 1000.0;
    state.counters["audio_device"] = QMediaDevices::defaultAudioOutput().isNull() ? 0 : 1;
    state.counters["idle_first_half_s_cpu_ms"] = idleStartCpu / n;
    state.counters["idle_cpu_ms_per_s"] = idleCpu / seconds;
    for (const int ogg : {0, 1}) {
        const std::string name = ogg ? "ogg_" : "wav_";
        state.counters[name + "first_half_s_cpu_ms"] = startCpu[ogg] / n;
        state.counters[name + "cpu_ms_per_s"] = playCpu[ogg] / seconds;
        state.counters[name + "still_playing"] = playing[ogg] / n;
    }
    state.counters["ogg_vs_wav_cpu_playing"] = playCpu[0] > 0 ? playCpu[1] / playCpu[0] : 0;
}
BENCHMARK(BM_NarrationPlayingWavAgainstOgg)->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_PictureLatenessWhileNarratingWavAgainstOgg(benchmark::State& state) {
    if (!Files().ok) {
        state.SkipWithError("no generated narration in " TOUR_DATA_DIR);
        return;
    }
    constexpr int kCues = 40;
    constexpr float kSpacing = 0.06f;
    const StatementList step = testsupport::CueStep(kCues, kSpacing, QStringLiteral("/Topic1/T1.wav"),
                                                    QStringLiteral("/Topic1/T01S1P01.png"));
    std::vector<double> lateness[2];
    for (auto _ : state) {
        for (const int ogg : {0, 1}) {
            FakeControls controls;
            FxSoundBackend sound;
            SystemClock clock;
            TimerBank timers{0};
            TourContent content;
            TourEngine engine{controls, sound, clock, timers, content};
            engine.State().DataDir = ogg ? Files().ogg.path() : Files().wav.path();
            QElapsedTimer sinceStart;
            int cue = 0;
            controls.onReveal = [&](ControlId id) {
                if (id.name != ControlName::BitmapPlayer)
                    return;
                ++cue;
                lateness[ogg].push_back(sinceStart.nsecsElapsed() / 1e6 - cue * kSpacing * 1000.0);
            };
            const double startMs = clock.Now();
            while (clock.Now() == startMs) {
            }
            sinceStart.start();
            StepPlayer(engine).Play(step);
            sound.SendCommand(SoundCommand::Close);
        }
    }
    for (const int ogg : {0, 1}) {
        std::vector<double>& v = lateness[ogg];
        std::sort(v.begin(), v.end());
        const std::string name = ogg ? "ogg_" : "wav_";
        state.counters[name + "median_late_ms"] = v[v.size() / 2];
        state.counters[name + "p90_late_ms"] = v[v.size() * 9 / 10];
        state.counters[name + "worst_late_ms"] = v.back();
    }
    state.counters["cues"] = double(lateness[0].size());
}
BENCHMARK(BM_PictureLatenessWhileNarratingWavAgainstOgg)->Iterations(5)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tour

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
