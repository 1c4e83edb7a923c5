#pragma once
// Test support for printing: the print dialog answered with a PDF file (or cancelled), and what
// poppler's tools read back from that file: its text, its page count, its title, its first page
// as an image.

#include <QImage>
#include <QString>
#include <functional>

class QPrinter;

namespace dialogs::testsupport {

// While it lives, the print dialog is answered by the hook: by default it chooses a PDF file at
// the given path with the whole range; a test may change the printer further in setUp, or make
// the dialog cancel.
class PrintToPdf {
public:
    explicit PrintToPdf(const QString& path);
    ~PrintToPdf();
    PrintToPdf(const PrintToPdf&) = delete;
    PrintToPdf& operator=(const PrintToPdf&) = delete;

    // Runs on the printer after the file was chosen, before the dialog is answered.
    std::function<void(QPrinter&)> setUp;
    bool cancel = false;
    int dialogsShown = 0;
    // The job name the dialog saw.
    QString documentName;
};

// The text of a PDF file as pdftotext reads it (in its layout); fails the test when it cannot.
QString PdfText(const QString& path);
// The page count and the title that pdfinfo reports; -1 and "" when it cannot read the file.
int PdfPages(const QString& path);
QString PdfTitle(const QString& path);
// Page 1 rendered by pdftoppm at the given resolution; a null image when it cannot.
QImage PdfPageImage(const QString& path, int dotsPerInch);

} // namespace dialogs::testsupport
