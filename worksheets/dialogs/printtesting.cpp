/*
 * Answers print dialogs with a PDF file and reads the result back by running poppler's
 * command-line tools. PrintToPdf must be alive while the program prints; the reading functions
 * need the finished file. They share Run, which blocks until the tool ends and records a test
 * failure if it cannot deliver, so callers then return their fallback values.
 */
#include "dialogs/printtesting.h"

#include "appframe/printcommand.h"

#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace dialogs::testsupport {

namespace {

// The output of one of poppler's tools, or a null string (and a test failure) when it fails.
QString Run(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    // A program that cannot start also makes waitForFinished return false, as does one still
    // running after 30 seconds.
    if (!process.waitForFinished(30000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed (poppler-utils installed?): "
                      << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString InfoField(const QString& path, const QString& field) {
    const QString info = Run(QStringLiteral("pdfinfo"), {path});
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(field),
                                  QRegularExpression::MultilineOption);
    // A line "Pages:   2" yields "2".
    const QRegularExpressionMatch match = line.match(info);
    return match.hasMatch() ? match.captured(1).trimmed() : QString();
}

} // namespace

PrintToPdf::PrintToPdf(const QString& path) {
    // The hook captures this, so the destructor has to remove it.
    appframe::SetPrintDialogHook([this, path](QPrinter& printer) {
        ++dialogsShown;
        documentName = printer.docName();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // Runs last, so a test can override the format and file name set above.
        if (setUp)
            setUp(printer);
        return !cancel;
    });
}

PrintToPdf::~PrintToPdf() {
    appframe::SetPrintDialogHook({});
}

QString PdfText(const QString& path) {
    return Run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
}

int PdfPages(const QString& path) {
    bool ok = false;
    const int pages = InfoField(path, QStringLiteral("Pages")).toInt(&ok);
    return ok ? pages : -1;
}

QString PdfTitle(const QString& path) {
    return InfoField(path, QStringLiteral("Title"));
}

QImage PdfPageImage(const QString& path, int dotsPerInch) {
    QTemporaryDir dir;
    const QString prefix = dir.filePath(QStringLiteral("page"));
    // With -singlefile the output is named page.png, without a page number.
    Run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), path,
         prefix});
    // The image is loaded into memory before dir deletes the file.
    return QImage(prefix + QStringLiteral(".png"));
}

} // namespace dialogs::testsupport
