// The print support of libappframeprint.so: Qt's printers and print dialog, and a PDF file that
// is written under a temporary name and takes its own name only once it is complete.
#include "appframe/printsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRandomGenerator>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace appframe {

namespace {

// A complete PDF file ends with the offset of its cross-reference table and the end mark. The
// writer counts that offset from what it handed to the file, so a write lost anywhere before the
// table (a full disk, a file-size limit) leaves the offset pointing elsewhere, or no end at all.
bool IsCompletePdf(QFile& file) {
    const qint64 size = file.size();
    constexpr qint64 kTail = 64;
    if (size < kTail || !file.seek(size - kTail))
        return false;
    const QByteArray tail = file.read(kTail);
    const qsizetype mark = tail.lastIndexOf("startxref");
    if (mark < 0)
        return false;
    const QByteArray rest = tail.mid(mark + 9).trimmed();
    if (!rest.endsWith("%%EOF"))
        return false;
    bool ok = false;
    const qint64 offset = rest.chopped(5).trimmed().toLongLong(&ok);
    return ok && offset > 0 && offset < size && file.seek(offset) && file.read(4) == "xref";
}

// Whether the file at path is a complete PDF and is on the disk.
bool IsWrittenPdf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && IsCompletePdf(file) && ::fsync(file.handle()) == 0;
}

// A job's temporary file: hidden beside its target, named after it, and locked while the job
// lives, so that the lock's absence tells a job that died from one that is still writing.
struct TemporaryFile {
    QString name;
    int fd = -1;
};

bool IsTemporaryNameOf(const QString& name, const QString& stem) {
    if (name.size() != stem.size() + 6 || !name.startsWith(stem))
        return false;
    for (const QChar c : QStringView(name).sliced(stem.size()))
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

// Removes the temporary files that jobs for target left when they died before they ended (a
// killed program): those that no living job holds locked.
void RemoveDeadJobsBeside(const QFileInfo& target) {
    const QString stem = QLatin1Char('.') + target.fileName() + QLatin1Char('.');
    const QDir folder(target.absolutePath());
    const QStringList names =
        folder.entryList({stem + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        if (!IsTemporaryNameOf(name, stem))
            continue;
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat entry {};
        if (::lstat(path.constData(), &entry) != 0 || !S_ISREG(entry.st_mode))
            continue;
        const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
        if (fd < 0)
            continue;
        struct stat status {};
        if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.constData());
        ::close(fd);
    }
}

// Creates an empty file beside target, hidden and named after it, with the permissions a new file
// of the user gets, and locks it; no name when the folder takes no new file.
TemporaryFile CreateFileBeside(const QString& target) {
    const QFileInfo info(target);
    RemoveDeadJobsBeside(info);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString name =
            stem +
            QString::number(QRandomGenerator::global()->generate() & 0xFFFFFF, 16).rightJustified(6, u'0');
        const int fd =
            ::open(QFile::encodeName(name).constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            ::flock(fd, LOCK_EX | LOCK_NB);
            return {name, fd};
        }
        if (errno != EEXIST)
            break;
    }
    return {};
}

class PrinterJob : public PrintJob {
public:
    // chosen: the file name as chosen; written: the file that the job replaces (a link's target);
    // temporary: the name it is written under until then (empty: written directly).
    PrinterJob(QPrinter& printer, QString chosen, QString written, TemporaryFile temporary)
        : printer_(printer)
        , chosen_(std::move(chosen))
        , written_(std::move(written))
        , temporary_(std::move(temporary.name))
        , temporaryLock_(temporary.fd) {
        if (!temporary_.isEmpty())
            printer_.setOutputFileName(temporary_);
    }
    ~PrinterJob() override {
        if (!ended_)
            Cancel();
    }

    bool Begin() { return painter_.begin(&printer_); }

    QPainter& Painter() override { return painter_; }
    bool NewPage() override { return printer_.newPage(); }

    bool Finish() override {
        ended_ = true;
        bool written = painter_.end() && printer_.printerState() != QPrinter::Error;
        if (!temporary_.isEmpty()) {
            written = written && IsWrittenPdf(temporary_) &&
                      std::rename(QFile::encodeName(temporary_).constData(),
                                  QFile::encodeName(written_).constData()) == 0;
            if (!written)
                QFile::remove(temporary_);
        }
        RestoreFileName();
        ReleaseTemporary();
        return written;
    }

    void Cancel() override {
        ended_ = true;
        // A printer's job is aborted; a PDF file cannot be, and what was begun of it is removed.
        printer_.abort();
        if (painter_.isActive())
            painter_.end();
        if (!temporary_.isEmpty())
            QFile::remove(temporary_);
        RestoreFileName();
        ReleaseTemporary();
    }

private:
    void ReleaseTemporary() {
        if (temporaryLock_ >= 0)
            ::close(temporaryLock_);
        temporaryLock_ = -1;
    }

    void RestoreFileName() {
        if (!temporary_.isEmpty())
            printer_.setOutputFileName(chosen_);
    }

    QPrinter& printer_;
    QPainter painter_;
    QString chosen_;
    QString written_;
    QString temporary_;
    int temporaryLock_ = -1;
    bool ended_ = false;
};

class PlatformPrintSupport final : public PrintSupport {
public:
    QPrinter& CurrentPrinter() override { return printer_; }

    void SetDocumentName(QPrinter& printer, const QString& name) override { printer.setDocName(name); }

    void ChooseAllPages(QPrinter& printer) override {
        printer.setPrintRange(QPrinter::AllPages);
        printer.setFromTo(0, 0);
    }

    bool ExecPrintDialog(QPrinter& printer, QWidget* owner, int minPage, int maxPage) override {
        QPrintDialog dialog(&printer, owner);
        dialog.setMinMax(minPage, maxPage);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
        dialog.setPrintRange(QAbstractPrintDialog::AllPages);
        return dialog.exec() == QDialog::Accepted;
    }

    ChosenPages Chosen(const QPrinter& printer) override {
        if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0)
            return {printer.fromPage(), printer.toPage()};
        return {};
    }

    bool PrintsToFile(const QPrinter& printer) override {
        return printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty();
    }
    QString OutputFileName(const QPrinter& printer) override { return printer.outputFileName(); }
    QString PrinterName(const QPrinter& printer) override { return printer.printerName(); }

    std::unique_ptr<PrintJob> StartJob(QPrinter& printer) override {
        QString chosen;
        QString written;
        TemporaryFile temporary;
        if (PrintsToFile(printer)) {
            chosen = printer.outputFileName();
            const QFileInfo info(chosen);
            // A device or a pipe is written directly; a file (or a link to one) under a temporary name.
            if (!info.exists() || info.isFile()) {
                written = info.isSymLink() ? info.symLinkTarget() : chosen;
                const QFileInfo target(written);
                if (target.exists() && !target.isWritable())
                    return nullptr;
                temporary = CreateFileBeside(written);
                if (temporary.name.isEmpty())
                    return nullptr;
            }
        }
        auto job = std::make_unique<PrinterJob>(printer, chosen, written, temporary);
        if (!job->Begin())
            return nullptr;
        return job;
    }

private:
    QPrinter printer_{QPrinter::HighResolution};
};

} // namespace

} // namespace appframe

extern "C" Q_DECL_EXPORT appframe::PrintSupport* appframe_print_support() {
    static appframe::PlatformPrintSupport support;
    return &support;
}
