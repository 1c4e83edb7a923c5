// Opening the growth worksheet (construction from its template, initialisation, first
// recalculation, first paint into an image) against a plain QDialog holding as many line edits,
// labels and buttons, measured side by side in one run; the "ratio" counter is growth / plain.
#include "shell/worksheetapp.h"

#include "amount/currencysettings.h"
#include "appframe/stringtable.h"
#include "dialogs/controlclasses.h"
#include "resources/resources.h"
#include "sheets/growthworksheet.h"

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// The growth template's counts: 7 edits, 16 labels, 6 buttons.
constexpr int kEdits = 7;
constexpr int kLabels = 16;
constexpr int kButtons = 6;

void OpenPlainDialog() {
    QDialog dialog;
    dialog.resize(630, 408);
    for (int i = 0; i < kLabels; ++i)
        (new QLabel(QStringLiteral("Label number %1").arg(i), &dialog))
            ->setGeometry(10, 10 + 24 * i, 200, 20);
    for (int i = 0; i < kEdits; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("$100,000.00"), &dialog);
        edit->setGeometry(240, 10 + 30 * i, 110, 20);
        edit->setAlignment(Qt::AlignRight);
        edit->setEnabled(i < 3);
    }
    for (int i = 0; i < kButtons; ++i)
        (new QPushButton(QStringLiteral("Button"), &dialog))->setGeometry(400, 10 + 30 * i, 100, 28);
    dialog.show();
    QImage image(dialog.size(), QImage::Format_RGB32);
    dialog.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

void OpenGrowthWorksheet() {
    sheets::GrowthWorksheet dialog;
    dialog.show();
    QImage image(dialog.size(), QImage::Format_RGB32);
    dialog.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

template <void (*Open)()> double Seconds() {
    const auto start = std::chrono::steady_clock::now();
    Open();
    QApplication::processEvents(); // deferred deletions and pending events belong to the open
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_OpenGrowthWorksheetAgainstPlainDialog(benchmark::State& state) {
    double growth = 0.0, plain = 0.0;
    for (auto _ : state) {
        const double g = Seconds<&OpenGrowthWorksheet>();
        plain += Seconds<&OpenPlainDialog>();
        growth += g;
        state.SetIterationTime(g);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["growth_us"] = growth / n * 1e6;
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["ratio"] = plain > 0.0 ? growth / plain : 0.0;
}
BENCHMARK(BM_OpenGrowthWorksheetAgainstPlainDialog)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_GrowthRecalculation(benchmark::State& state) {
    sheets::GrowthWorksheet dialog;
    dialog.show();
    for (auto _ : state)
        dialog.Recalculate(sheets::GrowthWorksheet::kNetIncome);
}
BENCHMARK(BM_GrowthRecalculation)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir profile;
    resources::InstallResources();
    shell::WorksheetApp app;
    app.SetProfileDirectory(profile.path());
    app.SetTitle(appframe::LoadString(57344));
    CurrencySettings::Pin(CurrencySettings{});
    dialogs::RegisterControlClasses(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dialogs::UnregisterControlClasses(app);
    return 0;
}
