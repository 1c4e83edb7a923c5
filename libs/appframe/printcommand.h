#pragma once
// The framework's print command for a view: the platform's print dialog (which offers a PDF file
// as well as the printers), a progress box with Cancel, a job named after the view's document and
// the page loop that has the view draw each page. A view that states no page count prints page 1
// only. The printer chosen stays the program's current printer for the next print. A job that
// cannot be written completely is reported, and leaves no PDF file behind. The platform's print
// support is opened when the command first runs (ondemand.h). Tests answer the print dialog and
// watch the progress box through hooks instead of real windows.

#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace appframe {

class PrintProgressBox;

// What the page loop knows of the job.
struct PrintInfo {
    // The page count of a view that does not know how many pages it has.
    static constexpr int kUnknownPageCount = 0xFFFF;

    QPrinter* printer = nullptr;
    int minPage = 1;
    int maxPage = kUnknownPageCount;
    // The range chosen in the print dialog; the whole range unless the user chose another.
    int fromPage = 1;
    int toPage = kUnknownPageCount;
    int currentPage = 0;
    // Set before each page: whether the page goes ahead.
    bool continuePrinting = true;

    bool PageCountKnown() const { return maxPage != kUnknownPageCount; }
};

// A document that holds nothing but its title.
class PrintDocument {
public:
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

private:
    QString title_;
};

// A view that can be printed: it draws pages on request and owns its document.
class PrintView {
public:
    // The window that the print dialog, the progress box and messages belong to.
    explicit PrintView(QWidget* owner = nullptr);
    virtual ~PrintView();
    PrintView(const PrintView&) = delete;
    PrintView& operator=(const PrintView&) = delete;

    PrintDocument& GetDocument() { return document_; }
    QWidget* Owner() const { return owner_; }

    // Drawing on the screen.
    virtual void OnDraw(QPainter& painter) = 0;
    // Sets up the job before anything is printed; false cancels it. The base shows the print
    // dialog (DoPreparePrinting).
    virtual bool OnPreparePrinting(PrintInfo& info);
    // Decides whether the page info.currentPage goes ahead: always when the page count is known,
    // otherwise for page 1 only.
    virtual void OnPrepareDC(QPainter& painter, PrintInfo& info);
    // Draws page info.currentPage; the base draws as on the screen.
    virtual void OnPrint(QPainter& painter, PrintInfo& info);

    // The print command: runs the dialog, the progress box and the page loop, and returns when
    // the job has ended or was cancelled.
    void OnFilePrint();

protected:
    // Shows the print dialog for the current printer with the page range minPage to maxPage, the
    // whole range chosen, and reads the chosen range into info; false when it was cancelled.
    bool DoPreparePrinting(PrintInfo& info);

private:
    QWidget* owner_;
    PrintDocument document_;
};

// The message shown when a job cannot be started.
inline constexpr char kCouldNotStartPrintJob[] = "Could not start print job.";
// The message shown when a job could not be written completely (a full disk); a PDF file is then
// not left behind.
inline constexpr char kCouldNotFinishPrintJob[] = "Could not finish print job.";
// Job names are cut to this many characters.
inline constexpr int kMaxJobName = 31;

// The name of the job printing a document of this title: the title, cut to its first 31
// characters when it has 32 or more.
QString PrintJobName(const QString& title);

// Replaces the print dialog (tests): the hook gets the printer as the dialog would show it, sets
// it up as a user would (output file, page range) and returns false to cancel. An empty function
// restores the real dialog.
using PrintDialogHook = std::function<bool(QPrinter& printer)>;
void SetPrintDialogHook(PrintDialogHook hook);

// Runs once the progress box is shown, before the job starts (tests press its Cancel); an empty
// function removes it.
using PrintProgressHook = std::function<void(PrintProgressBox& box)>;
void SetPrintProgressHook(PrintProgressHook hook);

} // namespace appframe
