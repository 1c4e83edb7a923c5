// Frame rate of reveals at the tour's full window size, 630 x 450, against plain paints of the
// whole picture in the same run: the ratio says what an effect costs over just showing the picture.
#include "transition.h"

#include <QApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

QImage BenchPicture() {
    QImage picture(630, 450, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb((x * 7 + y) & 0xFF, (y * 5 + x * 3) & 0xFF, (x ^ y) & 0xFF));
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImage Canvas() {
    QImage canvas(630, 450, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(qRgb(230, 220, 200));
    return canvas;
}

void BM_PlainPaint(benchmark::State& state) {
    const QImage picture = BenchPicture();
    QImage canvas = Canvas();
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.drawImage(QPointF(0, 0), picture);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PlainPaint)->Unit(benchmark::kMicrosecond);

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
    for (auto _ : state) {
        QPainter painter(&canvas);
        painter.fillRect(canvas.rect(), QColor(230, 220, 200));
        transition.DrawFrame(painter, picture, frame);
        painter.end();
        benchmark::DoNotOptimize(canvas.constBits());
        frame = frame % transition.frameCount() + 1;
    }
    state.counters["fps"] = benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
    state.SetLabel(transition.description().toStdString());
}
// The profile's styles on a fast machine (36, 1, 2, 52, 101, 22, 40, 27), the slow profile's 3,
// a pixel dissolve, and the title picture's second style.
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
    ->Args({10, 0, 0})
    ->Args({22, 0, 6})
    ->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
