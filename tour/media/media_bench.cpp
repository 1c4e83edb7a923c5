// Benchmarks of the media generator: drawing a slide and a background against simply filling and
// keying an image of the same size, speech synthesis against real time, and the whole media set
// from the real content against a second, unchanged run into the same folder.
#include "media/greenkey.h"
#include "media/mediagenerator.h"
#include "media/mediaplan.h"
#include "media/narrationtexts.h"
#include "media/picturepainter.h"
#include "media/speechsynthesizer.h"
#include "media/wavfile.h"

#include "content/tourcontent.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace tour::media {
namespace {

// Time of one call of `work`, in seconds, averaged over `rounds`.
template <typename Work> double SecondsPer(int rounds, Work work) {
    // The whole batch is timed once and then divided, which spreads the timer's own cost: 20
    // rounds that take 40 ms together give 0.002. The number of rounds must be above zero.
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < rounds; ++i)
        work();
    return double(timer.nsecsElapsed()) / 1e9 / rounds;
}

// The baseline for the drawing benchmarks: allocate, fill and key, with nothing painted. The image
// is opaque white throughout, so keying turns none of it green.
QImage FilledAndKeyed(const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return KeyOnGreen(image, Qt::white);
}

// Both halves run inside the same iteration, so a change in the machine's load touches both. The
// time the library reports covers the two together; the counters are what tell them apart.
// DoNotOptimize keeps the unused images from being dropped along with the work.
void BM_SlideAgainstFilledImage(benchmark::State& state) {
    const QSize size(280, 180);
    double slide = 0, baseline = 0;
    for (auto _ : state) {
        baseline += SecondsPer(20, [&] { benchmark::DoNotOptimize(FilledAndKeyed(size)); });
        slide += SecondsPer(20, [&] {
            benchmark::DoNotOptimize(
                PicturePainter::Slide(size, QStringLiteral("Bills in one place"), {}, 3));
        });
    }
    // The sums hold one per-call average for each iteration: five averages of 0.002 s add up to
    // 0.010, which gives 2 ms. The ratio needs no such division, as both sums have equally many
    // terms.
    state.counters["slide_ms"] = slide * 1000 / state.iterations();
    state.counters["ratio_to_fill"] = slide / baseline;
}
BENCHMARK(BM_SlideAgainstFilledImage)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_MainMenuAgainstFilledImage(benchmark::State& state) {
    const QStringList labels{QStringLiteral("Getting started"), QStringLiteral("What's new")};
    double menu = 0, baseline = 0;
    for (auto _ : state) {
        // The baseline has the size of a 640-pixel layout background, 630 by 450. Five calls a
        // round, against the slide's twenty, keep this larger picture's run short.
        baseline += SecondsPer(5, [&] { benchmark::DoNotOptimize(FilledAndKeyed(QSize(630, 450))); });
        menu +=
            SecondsPer(5, [&] { benchmark::DoNotOptimize(PicturePainter::Background(1, false, labels)); });
    }
    state.counters["menu_ms"] = menu * 1000 / state.iterations();
    state.counters["ratio_to_fill"] = menu / baseline;
}
BENCHMARK(BM_MainMenuAgainstFilledImage)->Iterations(5)->Unit(benchmark::kMillisecond);

void BM_SpeechAgainstRealTime(benchmark::State& state) {
    // Made once outside the loop, so setting up the voice is not counted as speaking time.
    std::unique_ptr<SpeechSynthesizer> voice = MakeSpeechSynthesizer();
    const QString sentence =
        QStringLiteral("Enter each bill when it arrives, and Zenfold keeps it in one list with its "
                       "due date, so nothing is paid late or twice.");
    double audio = 0, spent = 0;
    for (auto _ : state) {
        size_t samples = 0;
        // One round only, because the sample count is carried out of the lambda by reference and
        // must belong to the call that was timed.
        spent += SecondsPer(1, [&] { samples = voice->Speak(sentence, 160).samples.size(); });
        audio += double(samples) / kNarrationSampleRate;
    }
    // Seconds of sound per second of work: 8 s spoken in 0.1 s gives 80, and a value above 1 is
    // faster than real time.
    state.counters["times_real_time"] = audio / spent;
    state.SetLabel(voice->Description().toStdString());
}
BENCHMARK(BM_SpeechAgainstRealTime)->Iterations(10)->Unit(benchmark::kMillisecond);

void BM_WholeSetAgainstUnchangedRun(benchmark::State& state) {
    const ContentResult content = ReadTourContent(QStringLiteral(TOUR_CONTENT_DIR));
    if (!content.IsOk()) {
        state.SkipWithError("the tour content does not parse");
        return;
    }
    const MediaPlan plan =
        BuildMediaPlan(*content.content, ReadNarrationTexts(QStringLiteral(TOUR_CONTENT_DIR "/narration")));
    double full = 0, unchanged = 0;
    for (auto _ : state) {
        // A new folder for each iteration, deleted at its end, so the first run below starts from
        // an empty folder and the second finds what the first wrote. Both must stay at one round
        // with the same options, or the full figure would mix in unchanged runs.
        QTemporaryDir dir;
        GenerationOptions options;
        options.outputFolder = dir.path();
        full += SecondsPer(1, [&] { MediaGenerator::Generate(plan, options); });
        unchanged += SecondsPer(1, [&] { MediaGenerator::Generate(plan, options); });
    }
    state.counters["files"] = double(plan.items.size());
    state.counters["full_s"] = full / state.iterations();
    state.counters["full_to_unchanged"] = full / unchanged;
}
BENCHMARK(BM_WholeSetAgainstUnchangedRun)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace tour::media

// Written out instead of using the library's ready-made main, because painting text needs a
// QGuiApplication that lives as long as the benchmarks run. Initialize takes its own flags out of
// argc and argv.
int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
