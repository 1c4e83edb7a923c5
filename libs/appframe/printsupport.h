#pragma once
// What the print command asks of the platform's print support. The support lives in a library of
// its own (libappframeprint.so, see ondemand.h) that links Qt's print support; this header is all
// that the program and the library share, so it names Qt's printer classes without including them.

#include <QString>
#include <memory>

class QPainter;
class QPrinter;
class QWidget;

namespace appframe {

// One job on the printer, from its first page to its end.
class PrintJob {
public:
    virtual ~PrintJob() = default;
    // The painter on the job's first page.
    virtual QPainter& Painter() = 0;
    virtual bool NewPage() = 0;
    // Ends the job; false when it could not be written completely. A file is then removed again
    // (one that was there before keeps its old contents); a file written completely replaces
    // the one of that name only now.
    virtual bool Finish() = 0;
    // Ends the job without printing what was begun: a printer's job is aborted, a file removed.
    virtual void Cancel() = 0;
};

// The page range chosen in the print dialog; from 0 when the whole range was chosen.
struct ChosenPages {
    int from = 0;
    int to = 0;
};

class PrintSupport {
public:
    // The program's current printer: the system's default one until the print dialog chose another.
    virtual QPrinter& CurrentPrinter() = 0;
    virtual void SetDocumentName(QPrinter& printer, const QString& name) = 0;
    // Chooses the whole range, before the dialog shows.
    virtual void ChooseAllPages(QPrinter& printer) = 0;
    // The platform's print dialog for the printer, offering the pages minPage to maxPage with the
    // whole range chosen; false when it was cancelled.
    virtual bool ExecPrintDialog(QPrinter& printer, QWidget* owner, int minPage, int maxPage) = 0;
    virtual ChosenPages Chosen(const QPrinter& printer) = 0;
    // Whether the job goes to a PDF file, and that file's name.
    virtual bool PrintsToFile(const QPrinter& printer) = 0;
    virtual QString OutputFileName(const QPrinter& printer) = 0;
    virtual QString PrinterName(const QPrinter& printer) = 0;
    // Starts a job on the printer, its painter begun; null when it cannot start. A PDF file is
    // written under a temporary name beside it until the job is finished.
    virtual std::unique_ptr<PrintJob> StartJob(QPrinter& printer) = 0;

protected:
    ~PrintSupport() = default;
};

} // namespace appframe

// The library's one entry point.
extern "C" appframe::PrintSupport* appframe_print_support();
