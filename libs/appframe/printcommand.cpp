/*
 * Takes a print from the dialog to the finished job. One PrintInfo travels through the virtual
 * steps: OnPreparePrinting settles the page range, OnPrepareDC decides before each page whether
 * the loop goes on, and OnPrint draws the page. Printer work goes through the on-demand support,
 * and a job is started only once the range is known to hold a page. The two hooks are shared by
 * all views and stay in force until they are replaced.
 */
#include "appframe/printcommand.h"

#include "appframe/messagebox.h"
#include "appframe/ondemand.h"
#include "appframe/printprogressbox.h"
#include "appframe/printsupport.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>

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

} // namespace

QString PrintJobName(const QString& title) {
    return title.size() > kMaxJobName ? title.left(kMaxJobName) : title;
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

// With an unknown count maxPage is 0xFFFF: page 1 sets the flag and page 2 clears it, which ends a
// loop that would otherwise run to 65535.
void PrintView::OnPrepareDC(QPainter&, PrintInfo& info) {
    info.continuePrinting = info.PageCountKnown() || info.currentPage == 1;
}

void PrintView::OnPrint(QPainter& painter, PrintInfo&) {
    OnDraw(painter);
}

bool PrintView::DoPreparePrinting(PrintInfo& info) {
    PrintSupport* support = OnDemandPrintSupport();
    if (!support || !info.printer)
        return false;
    QPrinter& printer = *info.printer;
    // The support hands out the same printer for each print, so the range of the last one is
    // cleared first; a hook that sets no range would otherwise inherit it.
    support->ChooseAllPages(printer);
    if (const PrintDialogHook& hook = DialogHook()) {
        if (!hook(printer))
            return false;
    } else if (!support->ExecPrintDialog(printer, owner_, info.minPage, info.maxPage)) {
        return false;
    }
    const ChosenPages chosen = support->Chosen(printer);
    // A first page without a last one, such as 4 and 0, runs from 4 to maxPage.
    if (chosen.from > 0) {
        info.fromPage = chosen.from;
        info.toPage = chosen.to > 0 ? chosen.to : info.maxPage;
    } else {
        info.fromPage = info.minPage;
        info.toPage = info.maxPage;
    }
    return true;
}

void PrintView::OnFilePrint() {
    PrintSupport* support = OnDemandPrintSupport();
    if (!support) {
        ShowMessageBox(owner_, QString::fromLatin1(kCouldNotStartPrintJob));
        return;
    }
    PrintInfo info;
    info.printer = &support->CurrentPrinter();
    QPrinter& printer = *info.printer;
    // Named before the dialog, which proposes the document's whole title as the PDF file's name.
    support->SetDocumentName(printer, document_.Title());
    if (!OnPreparePrinting(info))
        return;

    const bool toFile = support->PrintsToFile(printer);
    // A PDF file keeps the whole title; a printer's job is named after its first 31 characters.
    if (!toFile)
        support->SetDocumentName(printer, PrintJobName(document_.Title()));
    const QString printerName = toFile ? QObject::tr("PDF file") : support->PrinterName(printer);
    PrintProgressBox box(owner_, document_.Title(), printerName,
                         toFile ? QFileInfo(support->OutputFileName(printer)).fileName() : QString());
    box.show();
    LetTheBoxRun();
    if (const PrintProgressHook& hook = ProgressHook())
        hook(box);
    // Runs events again so that a Cancel from the hook is seen before a job, and with it a file,
    // is begun.
    LetTheBoxRun();
    if (box.Cancelled())
        return;

    // A range that holds no page this view prints gives no job at all, rather than an empty one
    // (which a PDF file would show as a blank page).
    info.currentPage = info.fromPage;
    {
        // No job exists yet, so this painter is not begun and an override of OnPrepareDC must not
        // draw on it. The loop asks again about the same page with the job's painter.
        QPainter unused;
        OnPrepareDC(unused, info);
    }
    if (info.fromPage > info.toPage || !info.continuePrinting)
        return;

    const std::unique_ptr<PrintJob> job = support->StartJob(printer);
    if (!job) {
        box.hide();
        ShowMessageBox(owner_, QString::fromLatin1(kCouldNotStartPrintJob));
        return;
    }
    QPainter& painter = job->Painter();
    for (int page = info.fromPage; page <= info.toPage; ++page) {
        info.currentPage = page;
        OnPrepareDC(painter, info);
        if (!info.continuePrinting)
            break;
        box.SetPage(page);
        LetTheBoxRun();
        if (box.Cancelled()) {
            job->Cancel();
            return;
        }
        // The job opens on its first page, so a range of 2 to 3 calls NewPage once, before page 3.
        if (page != info.fromPage)
            job->NewPage();
        // All pages share one painter; what a page sets on it must not reach the next.
        painter.save();
        OnPrint(painter, info);
        painter.restore();
    }
    if (!job->Finish()) {
        box.hide();
        ShowMessageBox(owner_, QString::fromLatin1(kCouldNotFinishPrintJob));
    }
}

} // namespace appframe
