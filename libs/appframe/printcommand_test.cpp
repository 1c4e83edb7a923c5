// The print command on a view of its own: the real print dialog cancelled, the page loop for a
// view that knows its page count and for one that does not, the job's name, and a job that
// cannot start.
#include "appframe/printcommand.h"

#include "appframe/messagebox.h"
#include "appframe/printprogressbox.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <unistd.h>
#include <vector>

namespace appframe {
namespace {

// A view whose pages are counted as they are drawn.
class CountingView : public PrintView {
public:
    explicit CountingView(int pageCount = PrintInfo::kUnknownPageCount)
        : pageCount_(pageCount) {
        GetDocument().SetTitle(QStringLiteral("Counting"));
    }
    void OnDraw(QPainter& painter) override { painter.drawText(QPointF(100, 100), QStringLiteral("page")); }
    // The count has to be in info before DoPreparePrinting runs, which offers maxPage to the
    // dialog and copies it to toPage when the whole range is chosen.
    bool OnPreparePrinting(PrintInfo& info) override {
        info.maxPage = pageCount_;
        return DoPreparePrinting(info);
    }
    void OnPrint(QPainter& painter, PrintInfo& info) override {
        pages.push_back(info.currentPage);
        OnDraw(painter);
    }
    std::vector<int> pages;

private:
    int pageCount_;
};

// Gives each test a folder of its own and collects the text of message boxes instead of showing
// them. The hooks outlive a test, and the message hook captures this fixture, so TearDown has to
// clear them.
class PrintCommandTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        SetMessageBoxHook([this](const MessageRequest& request) { messages.push_back(request.text); });
    }
    void TearDown() override {
        SetPrintDialogHook({});
        SetPrintProgressHook({});
        SetMessageBoxHook({});
    }
    // Answers the print dialog with a PDF file and the given range (0, 0: the whole range).
    QString AnswerWithPdf(const char* name, int from = 0, int to = 0) {
        const QString path = dir.filePath(QLatin1String(name));
        // Captures by value, because the hook runs after this function has returned. With from 0
        // the range is left alone: the command chose all pages just before calling the hook.
        SetPrintDialogHook([path, from, to](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            if (from > 0) {
                printer.setPrintRange(QPrinter::PageRange);
                printer.setFromTo(from, to);
            }
            return true;
        });
        return path;
    }

    QTemporaryDir dir;
    std::vector<QString> messages;
};

TEST_F(PrintCommandTest, CancellingTheRealPrintDialogPrintsNothing) {
    bool sawDialog = false;
    // OnFilePrint blocks inside the dialog's exec, so the dialog can only be reached from that
    // event loop. The timer is set beforehand and fires once the loop runs.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "the platform's print dialog is open";
        sawDialog = true;
        EXPECT_EQ(dialog->minPage(), 1);
        EXPECT_EQ(dialog->maxPage(), PrintInfo::kUnknownPageCount);
        EXPECT_EQ(dialog->printRange(), QAbstractPrintDialog::AllPages);
        dialog->reject();
    });
    CountingView view;
    view.OnFilePrint();
    EXPECT_TRUE(sawDialog);
    EXPECT_TRUE(view.pages.empty());
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintCommandTest, PageLoopFollowsTheRangeAndWhetherThePageCountIsKnown) {
    struct Case {
        const char* name;
        int pageCount;
        int from, to;
        std::vector<int> pages;
    };
    // A case's from and to of 0 leave the whole range, so a count of 3 gives pages 1 to 3. For the
    // range 2 to 9 with an unknown count, OnPrepareDC refuses page 2 before a job is started, so
    // neither a page nor a file comes of it.
    const Case cases[] = {
        {"unknown count, whole range: page 1 only", PrintInfo::kUnknownPageCount, 0, 0, {1}},
        {"unknown count, range from page 2: no page", PrintInfo::kUnknownPageCount, 2, 9, {}},
        {"known count, whole range", 3, 0, 0, {1, 2, 3}},
        {"known count, range 2 to 3", 3, 2, 3, {2, 3}},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own file, loop1.pdf to loop4.pdf, so that the check for a file cannot
        // be met by one that an earlier case left.
        const QString path =
            AnswerWithPdf(QStringLiteral("loop%1.pdf").arg(++n).toLatin1().constData(), c.from, c.to);
        CountingView view(c.pageCount);
        view.OnFilePrint();
        EXPECT_EQ(view.pages, c.pages) << c.name;
        EXPECT_EQ(QFile::exists(path), !c.pages.empty()) << c.name << ": a job only when a page prints";
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(PrintCommandTest, ProgressBoxNamesTheJobAndItsCancelStopsIt) {
    const QString path = AnswerWithPdf("cancelled.pdf");
    QStringList lines;
    // Runs before the first SetPage, which is why the last of the expected lines, the page's, is
    // still empty. The click is noticed before StartJob, so not even a temporary file is made.
    SetPrintProgressHook([&](PrintProgressBox& box) {
        lines = box.Lines();
        box.CancelButton()->click();
    });
    CountingView view(3);
    view.OnFilePrint();
    EXPECT_EQ(lines,
              (QStringList{QStringLiteral("Printing"), QStringLiteral("Counting"), QStringLiteral("on the"),
                           QStringLiteral("PDF file"), QStringLiteral("on cancelled.pdf"), QString()}));
    EXPECT_TRUE(view.pages.empty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(PrintCommandTest, JobThatCannotStartIsReported) {
    // The folder "missing" does not exist, so no temporary file can be created beside the target
    // and StartJob returns null before painting begins.
    AnswerWithPdf("missing/folder.pdf");
    CountingView view;
    view.OnFilePrint();
    EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Could not start print job.")});
    EXPECT_TRUE(view.pages.empty());
}

// While it lives, files of this process cannot grow past `bytes` (a write beyond fails as on a
// full disk, rather than raising the signal that would end the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit limit = previous_;
        // Lowers only the soft limit; the hard one stays, so the destructor may raise the soft
        // limit again without special rights.
        limit.rlim_cur = bytes;
        EXPECT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        // The limit is lifted before the handler returns, so that no write can meet the limit
        // while the signal would still end the process.
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(PrintCommandTest, AJobThatCannotBeWrittenCompletelyIsReportedAndLeavesNoFile) {
    const QString path = AnswerWithPdf("out.pdf");
    // With 0 bytes nothing of the file gets in; with 1024 its start does, but not the
    // cross-reference table at its end. Finish finds the PDF incomplete both times and removes it.
    for (rlim_t room : {rlim_t{0}, rlim_t{1024}}) {
        messages.clear();
        {
            // The inner scope lifts the limit before the results are checked.
            const FileSizeLimit limit(room);
            CountingView view;
            view.OnFilePrint();
        }
        EXPECT_EQ(messages, std::vector<QString>{QStringLiteral("Could not finish print job.")}) << room;
        // Hidden files are listed too, since a temporary file left behind would have a name
        // starting with a dot.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList()) << room;
    }

    // A file of that name from before keeps what it held; once there is room, it is replaced.
    QFile before(path);
    ASSERT_TRUE(before.open(QIODevice::WriteOnly));
    before.write("before");
    before.close();
    {
        // The job fails under its temporary name and is never renamed over out.pdf, so the old
        // contents are not touched.
        const FileSizeLimit limit(1024);
        CountingView view;
        view.OnFilePrint();
    }
    QFile kept(path);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("before"));
    kept.close();

    // The failed job just above added its own message, which must not count against the one that
    // is to succeed.
    messages.clear();
    CountingView view;
    view.OnFilePrint();
    EXPECT_TRUE(messages.empty());
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll().startsWith("%PDF"));
    // The temporary file was renamed to its target rather than copied, so out.pdf is alone in the
    // folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.pdf")});
}

// A program killed while it printed left its job's hidden temporary file; the next job for that
// file removes it, but not one that a living job holds, nor a file of another name.
TEST_F(PrintCommandTest, AJobRemovesTheTemporaryFilesOfJobsThatDiedBeforeIt) {
    AnswerWithPdf("out.pdf");
    const auto make = [&](const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << name.toStdString();
        file.write("%PDF-1.4 cut short");
    };
    // A job's temporary name is ".out.pdf." and six characters from 0 to 9 and a to f. The endings
    // 0a1b2c, ffffff and 123456 fit; ABCDEF fails for its capitals, backup for its k, u and p, and
    // the last name for belonging to another target.
    for (const QString& name : {QStringLiteral(".out.pdf.0a1b2c"), QStringLiteral(".out.pdf.ffffff"),
                                QStringLiteral(".out.pdf.123456"), QStringLiteral(".out.pdf.ABCDEF"),
                                QStringLiteral(".out.pdf.backup"), QStringLiteral(".other.pdf.0a1b2c")})
        make(name);
    // An flock lock belongs to the open file, not to the process, so holding it through this
    // descriptor makes the job's own attempt through another one fail. That lets the test play a
    // living job without a second process.
    const int living = ::open(QFile::encodeName(dir.filePath(".out.pdf.123456")).constData(), O_RDONLY);
    ASSERT_GE(living, 0);
    ASSERT_EQ(::flock(living, LOCK_EX), 0);

    CountingView view;
    view.OnFilePrint();
    ::close(living);
    EXPECT_TRUE(messages.empty());
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Sorted so that the comparison does not hang on the order in which the folder lists its
    // files.
    left.sort();
    EXPECT_EQ(left, (QStringList{".other.pdf.0a1b2c", ".out.pdf.123456", ".out.pdf.ABCDEF", ".out.pdf.backup",
                                 "out.pdf"}));
}

// Tries both sides of the limit: 31 characters is the longest title kept whole, 32 the first to
// lose one. An empty title stays empty.
TEST(PrintJobName, TitlesOf32CharactersOrMoreAreCutTo31) {
    EXPECT_EQ(PrintJobName(QString(31, u'a')), QString(31, u'a'));
    EXPECT_EQ(PrintJobName(QString(32, u'a')), QString(31, u'a'));
    EXPECT_EQ(PrintJobName(QString(42, u'b')), QString(31, u'b'));
    EXPECT_EQ(PrintJobName(QString()), QString());
}

} // namespace
} // namespace appframe
