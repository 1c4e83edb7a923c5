// Frame rate of reveals at the tour's full window size, 630 x 450, against plain paints of the
// whole picture in the same run: "x_plain" says how many plain paints one frame of the effect
// costs, "fps" how many frames a second one core draws.
#include "fxkit/transition.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;

constexpr QRgb kBehind = qRgb(230, 220, 200);

// Seconds per plain paint, measured first in every run.
double g_plainPaintSeconds = 0;

QImage BenchPicture() {
    QImage picture(630, 450, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5 + x * 3) & 0xFF, (x ^ y) & 0xFF));
    return picture;
}

QImage Canvas() {
    QImage canvas(630, 450, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(kBehind);
    return canvas;
}

void Report(benchmark::State& state, Clock::time_point start) {
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double perFrame = seconds / double(state.iterations());
    state.counters["fps"] = 1.0 / perFrame;
    if (g_plainPaintSeconds > 0)
        state.counters["x_plain"] = perFrame / g_plainPaintSeconds;
}

// What the control draws without a reveal: the background behind it, then the whole picture.
void BM_PlainPaint(benchmark::State& state) {
    const QImage picture = BenchPicture();
    QImage canvas = Canvas();
    const auto start = Clock::now();
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), QColor(kBehind));
        painter.drawImage(QPointF(0, 0), picture);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    g_plainPaintSeconds =
        std::chrono::duration<double>(Clock::now() - start).count() / double(state.iterations());
    state.counters["fps"] = 1.0 / g_plainPaintSeconds;
}
BENCHMARK(BM_PlainPaint)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Draws every frame of a reveal in turn, each over the background, as the control does.
void BM_Reveal(benchmark::State& state) {
    fxkit::TransitionSettings settings;
    settings.style = static_cast<int>(state.range(0));
    settings.b = 15;
    settings.extraOption = static_cast<int>(state.range(1));
    settings.secondStyle = static_cast<int>(state.range(2));
    fxkit::Transition transition(settings);
    const QImage picture = BenchPicture();
    QImage canvas = Canvas();
    int frame = 0;
    const auto start = Clock::now();
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), QColor(kBehind));
        transition.DrawFrame(painter, picture, frame);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
        frame = frame % transition.FrameCount() + 1;
    }
    Report(state, start);
    state.SetLabel(transition.Description().toStdString());
}
// The fast profile's styles (1, 2, 22, 27, 36, 40, 52, 101), the slow profile's 3, the dissolve by
// blocks and by pixels, the iris, and the title picture's second style.
BENCHMARK(BM_Reveal)
    ->ArgNames({"style", "extra", "second"})
    ->Args({1, 0, 0})
    ->Args({2, 0, 0})
    ->Args({3, 0, 0})
    ->Args({22, 0, 0})
    ->Args({27, 0, 0})
    ->Args({36, 0, 0})
    ->Args({40, 0, 0})
    ->Args({52, 0, 0})
    ->Args({101, 0, 0})
    ->Args({4, 0, 0})
    ->Args({4, 1, 0})
    ->Args({6, 0, 0})
    ->Args({22, 0, 6})
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
