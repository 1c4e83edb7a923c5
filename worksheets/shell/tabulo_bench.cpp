// Opening each worksheet (construction from its template, initialisation, first recalculation,
// first paint into an image) against a plain QDialog holding the same controls as stock Qt widgets
// (a label for each static, a line edit for each edit, a push button for each button, a frame for
// each Bevel) at the same places with the same texts in the template's font, measured side by side
// in one run; the "ratio" counter is worksheet / plain, "ratio_counts" worksheet / a plain dialog
// with only the control counts (short texts, no frames). The recalculation a field's exit runs is
// measured on its own.
#include "shell/worksheetapp.h"

#include "amount/currencysettings.h"
#include "appframe/dialogtemplate.h"
#include "appframe/iconregistry.h"
#include "appframe/stringtable.h"
#include "appframe/windowclass.h"
#include "dialogs/controlclasses.h"
#include "dialogs/worksheetdialog.h"
#include "resources/resourceids.h"
#include "resources/resources.h"
#include "shell/commandword.h"
#include "zctl3d/zctl3d.h"

#include <QApplication>
#include <QDialog>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

namespace {

using appframe::ControlTemplate;
using appframe::DialogTemplate;
namespace style = appframe::style;

// Whether the template entry names window class className (as the registry compares, ignoring case).
bool NamesClass(const ControlTemplate& control, const char* className) {
    return control.className.compare(QLatin1String(className), Qt::CaseInsensitive) == 0;
}

// The text a template gives a control, as a stock widget shows it ("&&" is a plain "&").
QString StockText(const ControlTemplate& control) {
    QString text = control.text;
    if (NamesClass(control, zctl3d::kButtonClass))
        text = text.section(u';', 0, 0);
    return NamesClass(control, appframe::kStaticClass)
               ? QString(text).replace(QStringLiteral("&&"), QStringLiteral("&"))
               : text;
}

QWidget* StockControl(const ControlTemplate& control, QDialog& dialog) {
    if (NamesClass(control, appframe::kEditClass)) {
        auto* edit = new QLineEdit(QStringLiteral("$100,000.00"), &dialog);
        edit->setAlignment(Qt::AlignRight);
        edit->setEnabled((control.style & style::Disabled) == 0);
        return edit;
    }
    if (NamesClass(control, appframe::kButtonClass) || NamesClass(control, zctl3d::kButtonClass))
        return new QPushButton(StockText(control), &dialog);
    if (NamesClass(control, dialogs::kBevelClass)) {
        auto* frame = new QFrame(&dialog);
        frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        return frame;
    }
    auto* label = new QLabel(&dialog);
    if (style::TypeOf(control.style) == style::StaticIcon) {
        label->setPixmap(appframe::LoadIcon(control.text.mid(1).toInt()).pixmap(32, 32));
    } else {
        label->setText(StockText(control));
        label->setWordWrap(true);
    }
    return label;
}

// The template's controls as stock widgets, placed with the template font's dialog units.
[[gnu::noinline]] void OpenPlainDialog(const DialogTemplate& dialogTemplate) {
    QDialog dialog;
    dialog.setWindowTitle(dialogTemplate.caption);
    const QFont font = appframe::TemplateDialog::TemplateFont(dialogTemplate);
    dialog.setFont(font);
    const appframe::DialogBaseUnits units = appframe::TemplateDialog::ComputeBaseUnits(font);
    const auto map = [&units](const QRect& r) {
        return QRect(r.x() * units.x / 4, r.y() * units.y / 8, r.width() * units.x / 4,
                     r.height() * units.y / 8);
    };
    dialog.setFixedSize(map(dialogTemplate.rect).size());
    for (const ControlTemplate& control : dialogTemplate.controls) {
        QWidget* widget = StockControl(control, dialog);
        widget->setGeometry(map(control.rect));
        widget->setVisible((control.style & style::Visible) != 0);
    }
    dialog.show();
    QImage image(dialog.size(), QImage::Format_RGB32);
    dialog.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// The earlier yardstick: only as many labels (statics, the icon among them), line edits and push
// buttons as the template has, with short texts in a column each, no frames and the default font.
struct ControlCounts {
    int edits = 0;
    int labels = 0;
    int buttons = 0;
};

ControlCounts CountControls(const DialogTemplate& dialogTemplate) {
    ControlCounts counts;
    for (const ControlTemplate& control : dialogTemplate.controls) {
        if (NamesClass(control, appframe::kEditClass))
            ++counts.edits;
        else if (NamesClass(control, appframe::kStaticClass))
            ++counts.labels;
        else if (NamesClass(control, appframe::kButtonClass) || NamesClass(control, zctl3d::kButtonClass))
            ++counts.buttons;
    }
    return counts;
}

[[gnu::noinline]] void OpenCountsDialog(const ControlCounts& counts) {
    QDialog dialog;
    dialog.resize(630, 408);
    for (int i = 0; i < counts.labels; ++i)
        (new QLabel(QStringLiteral("Label number %1").arg(i), &dialog))
            ->setGeometry(10, 10 + 24 * i, 200, 20);
    for (int i = 0; i < counts.edits; ++i) {
        auto* edit = new QLineEdit(QStringLiteral("$100,000.00"), &dialog);
        edit->setGeometry(240, 10 + 30 * i, 110, 20);
        edit->setAlignment(Qt::AlignRight);
        edit->setEnabled(i < 3);
    }
    for (int i = 0; i < counts.buttons; ++i)
        (new QPushButton(QStringLiteral("Button"), &dialog))->setGeometry(400, 10 + 30 * i, 100, 28);
    dialog.show();
    QImage image(dialog.size(), QImage::Format_RGB32);
    dialog.render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

// The three openings stay functions of their own, so that a profile can be limited to one of them
// (valgrind --tool=callgrind --toggle-collect='*OpenWorksheet*').
[[gnu::noinline]] void OpenWorksheet(const shell::CommandWord& word) {
    const std::unique_ptr<appframe::TemplateDialog> dialog = word.create();
    dialog->show();
    QImage image(dialog->size(), QImage::Format_RGB32);
    dialog->render(&image);
    benchmark::DoNotOptimize(image.constBits());
}

template <typename Open> double Seconds(Open open) {
    const auto start = std::chrono::steady_clock::now();
    open();
    QApplication::processEvents(); // deferred deletions and pending events belong to the open
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void OpenAgainstPlainDialog(benchmark::State& state, const shell::CommandWord* word, int templateId) {
    const DialogTemplate* dialogTemplate = appframe::FindTemplate(templateId);
    if (!dialogTemplate) {
        state.SkipWithError("no template");
        return;
    }
    const ControlCounts counts = CountControls(*dialogTemplate);
    double worksheet = 0.0, plain = 0.0, countsOnly = 0.0;
    for (auto _ : state) {
        const double w = Seconds([word] { OpenWorksheet(*word); });
        plain += Seconds([dialogTemplate] { OpenPlainDialog(*dialogTemplate); });
        countsOnly += Seconds([&counts] { OpenCountsDialog(counts); });
        worksheet += w;
        state.SetIterationTime(w);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["worksheet_us"] = worksheet / n * 1e6;
    state.counters["plain_us"] = plain / n * 1e6;
    state.counters["ratio"] = plain > 0.0 ? worksheet / plain : 0.0;
    // Against the earlier yardstick, which has the control counts but not the texts or frames.
    state.counters["ratio_counts"] = countsOnly > 0.0 ? worksheet / countsOnly : 0.0;
}

void Recalculation(benchmark::State& state, const shell::CommandWord* word) {
    const std::unique_ptr<appframe::TemplateDialog> created = word->create();
    auto* dialog = dynamic_cast<dialogs::WorksheetDialog*>(created.get());
    if (!dialog || dialog->FieldList().empty()) {
        state.SkipWithError("not a worksheet with fields");
        return;
    }
    dialog->show();
    const int field = dialog->FieldList().back().controlId;
    for (auto _ : state)
        dialog->Recalculate(field);
}

// Every worksheet that exists, in the order "all" runs them.
void RegisterBenchmarks() {
    for (QStringView name : shell::AllOrder()) {
        const shell::CommandWord* word = shell::FindCommandWord(name);
        if (!word)
            continue;
        const int templateId = word->create()->TemplateId();
        const std::string label = name.toString().toStdString();
        benchmark::RegisterBenchmark(("BM_Open/" + label).c_str(), OpenAgainstPlainDialog, word, templateId)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("BM_Recalculation/" + label).c_str(), Recalculation, word)
            ->Unit(benchmark::kMicrosecond);
    }
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir profile;
    resources::InstallResources();
    shell::WorksheetApp app;
    app.SetProfileDirectory(profile.path());
    app.SetTitle(appframe::LoadString(resources::strings::ApplicationTitle));
    CurrencySettings::Pin(CurrencySettings{});
    dialogs::RegisterControlClasses(app);
    RegisterBenchmarks();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    dialogs::UnregisterControlClasses(app);
    return 0;
}
