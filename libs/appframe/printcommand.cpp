/*
 * Runs a view's print command from start to end: OnFilePrint names the job, has OnPreparePrinting
 * fill in the page range, shows the progress box, and only then starts the painter and loops over
 * the pages. One PrintInfo carries the printer, range and current page through the virtual steps,
 * and its continuePrinting flag can end the loop early. Events are processed by hand between
 * steps, because the loop would otherwise keep the Cancel button from being served.
 */
#include "appframe/printcommand.h"

#include "appframe/messagebox.h"
#include "appframe/printprogressbox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace appframe {

namespace {

PrintDialogHook& DialogHook() {
    static PrintDialogHook hook;
    return hook;
}

PrintProgressHook& ProgressHook() {
    static PrintProgressHook hook;
    return hook;
}

// Lets the progress box show itself and its Cancel button be pressed.
void LetTheBoxRun() {
    QApplication::processEvents();
}

bool PrintsToFile(const QPrinter& printer) {
    return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
}

} // namespace

QString PrintJobName(const QString& title) {
    return title.size() > kMaxJobName ? title.left(kMaxJobName) : title;
}

QPrinter& CurrentPrinter() {
    static std::unique_ptr<QPrinter> printer;
    // Created on the first call rather than during static initialisation, since a QPrinter needs
    // the application object to exist.
    if (!printer)
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer;
}

void SetPrintDialogHook(PrintDialogHook hook) {
    DialogHook() = std::move(hook);
}

void SetPrintProgressHook(PrintProgressHook hook) {
    ProgressHook() = std::move(hook);
}

PrintView::PrintView(QWidget* owner)
    : owner_(owner) {}

PrintView::~PrintView() = default;

bool PrintView::OnPreparePrinting(PrintInfo& info) {
    return DoPreparePrinting(info);
}

void PrintView::OnPrepareDC(QPainter&, PrintInfo& info) {
    // With an unknown count page 1 passes and page 2 stops the loop, although toPage may still be
    // 65535.
    info.continuePrinting = info.PageCountKnown() || info.currentPage == 1;
}

void PrintView::OnPrint(QPainter& painter, PrintInfo&) {
    OnDraw(painter);
}

bool PrintView::DoPreparePrinting(PrintInfo& info) {
    QPrinter& printer = *info.printer;
    // The printer is shared between jobs, so the range left by the last one is reset before the
    // dialog or hook sees it.
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    if (const PrintDialogHook& hook = DialogHook()) {
        if (!hook(printer))
            return false;
    } else {
        QPrintDialog dialog(&printer, owner_);
        dialog.setMinMax(info.minPage, info.maxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        info.fromPage = printer.fromPage();
        // An open end takes the view's last page: from 2 and to 0 with a maxPage of 3 gives 2 to
        // 3.
        info.toPage = printer.toPage() > 0 ? printer.toPage() : info.maxPage;
    } else {
        info.fromPage = info.minPage;
        info.toPage = info.maxPage;
    }
    return true;
}

void PrintView::OnFilePrint() {
    PrintInfo info;
    info.printer = &CurrentPrinter();
    QPrinter& printer = *info.printer;
    // Named before the dialog, whose proposed file name follows the job's.
    printer.setDocName(PrintJobName(document_.Title()));
    if (!OnPreparePrinting(info))
        return;

    const bool toFile = PrintsToFile(printer);
    const QString printerName = toFile ? QObject::tr("PDF file") : printer.printerName();
    PrintProgressBox box(owner_, document_.Title(), printerName,
                         toFile ? QFileInfo(printer.outputFileName()).fileName() : QString());
    box.show();
    LetTheBoxRun();
    if (const PrintProgressHook& hook = ProgressHook())
        hook(box);
    LetTheBoxRun();
    if (box.Cancelled())
        return;

    // A range that holds no page this view prints gives no job at all, rather than an empty one
    // (which a PDF file would show as a blank page).
    info.currentPage = info.fromPage;
    QPainter painter;
    // Asked once here before the painter begins, and again for each page in the loop. The painter
    // is not active during this first call, so an override cannot draw with it yet. A range of 2
    // to 9 with an unknown count ends here.
    OnPrepareDC(painter, info);
    if (info.fromPage > info.toPage || !info.continuePrinting)
        return;

    if (!painter.begin(&printer)) {
        box.hide();
        ShowMessageBox(owner_, QString::fromLatin1(kCouldNotStartPrintJob));
        return;
    }
    bool cancelled = false;
    for (int page = info.fromPage; page <= info.toPage; ++page) {
        info.currentPage = page;
        OnPrepareDC(painter, info);
        if (!info.continuePrinting)
            break;
        box.SetPage(page);
        LetTheBoxRun();
        if (box.Cancelled()) {
            cancelled = true;
            break;
        }
        // Beginning the painter has already opened the first page, so newPage is called only
        // between pages: once for the range 2 to 3.
        if (page != info.fromPage)
            printer.newPage();
        // Keeps pen, font or transform changes made for one page from reaching the next.
        painter.save();
        OnPrint(painter, info);
        painter.restore();
    }
    // The order of the tests matters: abort is called only after a cancel, and the file is removed
    // only when abort returned false.
    if (cancelled && !printer.abort() && toFile) {
        // A PDF file cannot be aborted; what was begun of it is removed instead.
        painter.end();
        QFile::remove(printer.outputFileName());
        return;
    }
    painter.end();
}

} // namespace appframe
