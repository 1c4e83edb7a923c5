// Printing a worksheet without a printer: the page drawn into a PDF file and read back with
// poppler's tools (what is on it and what is not, one page, the job's name), drawn into an image
// (where things land, no colours), and the ways a job does not come about.
#include "dialogs/worksheetprinting.h"

#include "dialogs/printtesting.h"
#include "dialogs/worksheetdialog.h"
#include "dialogs/worksheettesting.h"
#include "dialogs/zfwscheck.h"

#include "appframe/controlsupport.h"
#include "appframe/printcommand.h"
#include "appframe/printprogressbox.h"

#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace dialogs {
namespace {

using namespace appframe::style;
using Env = testsupport::WorksheetEnvironment;

// Builds a small worksheet from a template made for the purpose, fills its fields, and checks what
// PrintOn puts on the page. Printing goes two ways. PrintWorksheet runs the whole print command,
// with hooks answering the print dialog and the progress box, and the resulting PDF is read back.
// PageImage calls PrintOn directly on a bitmap, so single pixels can be compared with the places
// the print mapping predicts. The hooks are global and often capture a test's local variables, so
// they have to be cleared or replaced before the next job runs.
constexpr int kPrintTemplate = 9200;

// The numbers tie the template's controls to the lookups through Control(id). Controls that no
// test looks up by number carry -1 or a bare number in the template.
enum Ids {
    kAmpersandLabel = 2201,
    kWarning = 2202, // hidden until shown
    kEntry = 2203,
    kResult = 2204,
    kHelpButton = 2205,
    kMarked = 2206,
    kCheck = 2207,
    kRawEdit = 2208, // an entry field whose "&" is kept
    kRedLabel = 2209,
};

// The controls cover the branches of PrintChild: labels, fields, marked text, a check box, an
// icon, and classes that leave nothing on the page. kWarning has style 0, so it starts hidden. The
// OK button lies at y 261, below the dialog's height of 192.
void RegisterPrintTemplate() {
    constexpr std::uint32_t Entry = Visible | TabStop | EditRight | EditMultiLine;
    appframe::RegisterTemplate({
        .id = kPrintTemplate,
        .caption = QStringLiteral("Print Test"),
        .rect = {0, 0, 280, 192},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .controls =
            {
                {"static", kAmpersandLabel, "Profit && Loss", {7, 10, 90, 8}, Visible},
                {"static", kWarning, "Warning: too high", {7, 20, 90, 8}, 0},
                {"static", -1, "Entry", {7, 32, 60, 8}, Visible},
                {"edit", kEntry, "", {105, 32, 47, 8}, Entry},
                {"Bevel", 3001, "User1", {102, 29, 52, 14}, Visible},
                {"button", kHelpButton, "?", {158, 31, 9, 9}, Visible | PushButton},
                {"static", kRedLabel, "Result", {7, 48, 60, 8}, Visible},
                {"edit", kResult, "", {105, 48, 47, 8}, Visible | Disabled | EditRight | EditMultiLine},
                {"Bevel", 3002, "User1", {102, 45, 52, 14}, Visible},
                {"ZfwsText", kMarked, "Plain <@marked@> after", {7, 64, 150, 8}, Visible},
                {"ZfwsCheck", kCheck, "Checklabel", {7, 78, 80, 10}, Visible | TabStop},
                {"edit", kRawEdit, "", {105, 92, 47, 8}, Entry},
                {"static", -1, "#115", {7, 110, 18, 20}, Visible | StaticIcon},
                {"ZCtl3dBtn", 1, "OK;4000;2;0", {227, 261, 48, 15}, Visible},
                {"ZCtl3dBtn", 1024, "&Print;4001;2;0", {227, 25, 48, 15}, Visible | TabStop},
                {"ZCtl3dBtn", 1012, "&Done;4000;2;0", {227, 5, 48, 15}, Visible | TabStop},
            },
    });
}

// PrintSheet knows its template by number alone, so RegisterPrintTemplate has to run before one is
// constructed.
class PrintSheet : public WorksheetDialog {
public:
    PrintSheet()
        : WorksheetDialog(kPrintTemplate) {
        // kEntry reports both gaining and losing the focus, while kRawEdit reports only gaining it
        // and is bound to no amount.
        static const appframe::MessageEntry<PrintSheet> messageMap[] = {
            {kEntry, appframe::notify::SetFocus, &PrintSheet::OnFieldSetFocus},
            {kEntry, appframe::notify::KillFocus, &PrintSheet::OnFieldKillFocus},
            {kRawEdit, appframe::notify::SetFocus, &PrintSheet::OnFieldSetFocus},
        };
        AddMessageMap<PrintSheet>(messageMap);
        BindField(money, Amount::Kind::Currency, kEntry, QString(), 0.0);
        // PrintChild takes the icon from the dialog's IconId(), not from the control's "#115"
        // text, so the number has to be set here for an icon to print.
        iconId_ = 115;
        // Gives the label a colour on the screen that must not reach the page; the colour test
        // counts its red pixels.
        AddRedLabel(kRedLabel);
    }
    Amount money;
};

class WorksheetPrintingTest : public testing::Test {
protected:
    // A fatal failure here makes googletest skip the test body but still run TearDown, so the
    // bodies may use dialog without checking it for null.
    void SetUp() override {
        RegisterPrintTemplate();
        ASSERT_TRUE(dir.isValid());
        dialog = std::make_unique<PrintSheet>();
        ASSERT_TRUE(Env::ShowActive(*dialog));
        // The texts are set after the dialog is shown, and PrintChild reads them back as window
        // text. "$1234.00" is therefore expected on the page exactly as written, with no thousands
        // separator.
        appframe::SetWindowText(dialog->Control(kEntry), QStringLiteral("$1234.00"));
        appframe::SetWindowText(dialog->Control(kResult), QStringLiteral("$98,765.43"));
        appframe::SetWindowText(dialog->Control(kRawEdit), QStringLiteral("R&D"));
        qobject_cast<ZfwsCheck*>(dialog->Control(kCheck))->SendMessage(ZfwsCheck::CM_SETCHECK, 1);
    }
    void TearDown() override {
        // The progress hooks capture locals of the test body, which are gone by now. Clearing the
        // hook here also covers a test that left early through a failed ASSERT.
        appframe::SetPrintProgressHook({});
        dialog.reset();
    }

    QString Pdf(const char* name) const { return dir.filePath(QLatin1String(name)); }
    void Print() { dialog->PrintWorksheet(); }

    // Members are destroyed in reverse order, so the environment outlives the dialog. The
    // temporary folder removes itself and the PDF files in it when the test ends.
    Env env;
    QTemporaryDir dir;
    std::unique_ptr<PrintSheet> dialog;
};

TEST_F(WorksheetPrintingTest, PageHoldsLabelsAndFieldTextsButNoButtonsOrHiddenControls) {
    const QString hidden = Pdf("hidden.pdf");
    {
        // The object answers the print dialog for the job, so it has to be alive while Print()
        // runs.
        testsupport::PrintToPdf answer(hidden);
        Print();
        EXPECT_EQ(answer.dialogsShown, 1);
    }
    ASSERT_TRUE(QFile::exists(hidden));
    EXPECT_EQ(testsupport::PdfPages(hidden), 1);
    const QString text = testsupport::PdfText(hidden);
    // "Profit & Loss" comes from "Profit && Loss" through StripMnemonics, which PrintChild applies
    // to labels. Field texts skip that step, so "R&D" keeps its "&".
    for (const char* shown :
         {"Profit & Loss", "Entry", "$1234.00", "Result", "$98,765.43", "R&D", "marked", "after"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(shown))) << shown << " missing from:\n"
                                                             << text.toStdString();
    // "Print" stands for the button and also for the caption "Print Test", since PrintOn draws the
    // child controls and no title. "Checklabel" is missing because PrintCheck draws the box alone.
    for (const char* absent : {"&&", "Warning", "Print", "Done", "OK", "?", "Checklabel", "<@", "@>"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent << " printed in:\n"
                                                               << text.toStdString();
    EXPECT_TRUE(env.messages.empty());

    // PrintChild asks isVisibleTo at the time of printing, so the same dialog prints the warning
    // once it is shown.
    dialog->ShowControl(kWarning);
    const QString shown = Pdf("shown.pdf");
    {
        testsupport::PrintToPdf answer(shown);
        Print();
    }
    EXPECT_TRUE(testsupport::PdfText(shown).contains(QStringLiteral("Warning: too high")));
}

TEST_F(WorksheetPrintingTest, TextIsVectorTextAndResultFieldsUseTheirBoldFont) {
    const QString path = Pdf("fonts.pdf");
    {
        testsupport::PrintToPdf answer(path);
        Print();
    }
    QProcess fonts;
    fonts.start(QStringLiteral("pdffonts"), {path});
    // waitForFinished also returns false when the program cannot be started, so a missing pdffonts
    // stops the test here instead of yielding an empty list.
    ASSERT_TRUE(fonts.waitForFinished(30000));
    const QString list = QString::fromUtf8(fonts.readAllStandardOutput());
    // pdffonts lists embedded fonts only when the text is text, not a picture of it.
    EXPECT_TRUE(list.contains(QStringLiteral("Bold"))) << list.toStdString();
    // pdffonts writes two heading lines before its list, so two fonts make 2 + 2 = 4 line ends.
    EXPECT_GE(list.count(QLatin1Char('\n')), 4) << "at least two fonts:\n" << list.toStdString();
}

// The page drawn into an image of known resolution: screen rectangles scaled by the print
// mapping, relative to the dialog's top-left corner.
class PageImage {
public:
    // Multiplying before dividing keeps the half inch: 150 * 17 / 2 = 1275 pixels across for 8.5
    // inches, and 150 * 11 = 1650 down.
    PageImage(WorksheetDialog& dialog, int dotsPerInch)
        : dialog_(dialog)
        , dpi_(dotsPerInch)
        , image_(dotsPerInch * 17 / 2, dotsPerInch * 11, QImage::Format_RGB32) {
        // PrintOn takes its viewport from the device's logical resolution, so the image has to
        // carry it. 150 dots per inch become 5906 dots per metre, which Qt rounds back to 150.
        // Without this the page would be drawn at another scale than PageRectOf computes.
        image_.setDotsPerMeterX(qRound(dotsPerInch / 0.0254));
        image_.setDotsPerMeterY(qRound(dotsPerInch / 0.0254));
        // A new QImage holds undefined pixels, and InkColumns counts anything but white as ink.
        image_.fill(Qt::white);
        // The painter is local, so it has finished with the image before the constructor returns
        // and the pixels are read.
        QPainter painter(&image_);
        dialog.PrintOn(painter);
    }
    // Where control id lands on the page.
    QRect PageRect(int id) const { return PageRectOf(*dialog_.Control(id)); }
    // Where a control (or a square of the given screen size at its corner) lands on the page.
    QRect PageRectOf(const QWidget& control, QSize size = QSize()) const {
        // A default QSize is invalid and selects the control's own size.
        const QRect screen(control.mapToGlobal(QPoint(0, 0)), size.isValid() ? size : control.size());
        // The origin is the corner of the frame, title bar included, because PrintOn starts its
        // window there too.
        const QPoint origin = dialog_.frameGeometry().topLeft();
        // The base units are fixed at 8 x 16, so the places agree with PrintOn only on a 96 dpi
        // screen. A control 46 pixels right of the origin lands at 46 * 150 / 92 = 75.
        const PrintScale scale = WorksheetPrintScale(8, 16);
        const auto x = [&](int v) { return (v - origin.x()) * dpi_ / scale.pixelsAcross; };
        const auto y = [&](int v) { return (v - origin.y()) * dpi_ / scale.pixelsDown; };
        // QRect takes both corners as inside the rectangle. The edge just past the control is
        // scaled first and then moved back by one, so that neighbouring controls do not overlap on
        // the page.
        return QRect(QPoint(x(screen.left()), y(screen.top())),
                     QPoint(x(screen.left() + screen.width()) - 1, y(screen.top() + screen.height()) - 1));
    }
    // The columns of rect that hold anything but white, first and last; (-1, -1) when none.
    std::pair<int, int> InkColumns(const QRect& rect) const {
        // Columns are visited from left to right, and one inked pixel settles a column. The first
        // hit therefore stays in first, while last moves on to the rightmost inked column.
        int first = -1, last = -1;
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                if (image_.pixel(x, y) != qRgb(255, 255, 255)) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    int Count(const QRect& rect, const std::function<bool(QRgb)>& matches) const {
        // matches returns a bool, which adds 1 for a hit and 0 otherwise.
        int count = 0;
        for (int x = rect.left(); x <= rect.right(); ++x)
            for (int y = rect.top(); y <= rect.bottom(); ++y)
                count += matches(image_.pixel(x, y));
        return count;
    }
    const QImage& Image() const { return image_; }

private:
    WorksheetDialog& dialog_;
    int dpi_;
    QImage image_;
};

// Black, white and grey fail because their three parts are equal. A half blend of red with white,
// such as (255, 128, 128), fails too, so the pale edges of letters do not count.
bool IsReddish(QRgb pixel) {
    return qRed(pixel) > 160 && qGreen(pixel) < 100 && qBlue(pixel) < 100;
}

TEST_F(WorksheetPrintingTest, ControlsLandAtTheirScaledPlacesWithoutFramesOrColours) {
    // PageRectOf assumes base units of 8 x 16, which PrintOn computes only at 96 dpi; on another
    // screen the places below would be wrong, so the test stops.
    ASSERT_EQ(dialog->screen()->logicalDotsPerInchY(), 96) << "the expected places assume a 96 dpi screen";
    const PageImage page(*dialog, 150);
    // 92 screen pixels make an inch: the dialog is printed a little larger than it shows.
    EXPECT_EQ(WorksheetPrintScale(8, 16).pixelsAcross, 92);
    // 8 * 92 = 736, shifted right by 3, gives 92; 16 * 92 = 1472, shifted right by 4, gives 92 as
    // well.
    EXPECT_EQ(WorksheetPrintScale(8, 16).pixelsDown, 92);

    const QRect label = page.PageRect(kAmpersandLabel);
    const auto [labelFirst, labelLast] = page.InkColumns(label);
    EXPECT_GE(labelFirst, label.left());
    // The three pixels of slack allow for the blank margin a letter has at its left side.
    EXPECT_LE(labelFirst, label.left() + 3) << "a label prints from its left edge";
    EXPECT_EQ(page.InkColumns(QRect(0, 0, label.left(), page.Image().height())).first, -1)
        << "nothing left of the leftmost label";

    const QRect result = page.PageRect(kResult);
    const auto [resultFirst, resultLast] = page.InkColumns(result);
    // InkColumns returns -1 for an empty rectangle, so this separates a result that did not print
    // from one that printed in the wrong place.
    ASSERT_GE(resultLast, 0) << "the result prints";
    EXPECT_GE(resultLast, result.right() - 4) << "a result prints right-aligned";
    EXPECT_GT(resultFirst, result.left()) << "and does not fill its field";

    // The braces turn the enumerator into an int, because the list's element type can be deduced
    // only when its entries share one type.
    for (int id : {1024, 1012, int{kHelpButton}}) {
        const QRect button = page.PageRect(id);
        EXPECT_EQ(page.InkColumns(button).first, -1) << "button " << id << " is not printed";
    }
    // The Bevel's frame would lie just outside the entry field.
    const QRect entry = page.PageRect(kEntry);
    EXPECT_EQ(page.Count(QRect(entry.left(), entry.top() - 6, entry.width(), 4),
                         [](QRgb p) { return p != qRgb(255, 255, 255); }),
              0)
        << "no frame above the field";

    // PrintChild takes over the control's font but not its colour, so the label is drawn with the
    // painter's own black pen.
    EXPECT_EQ(page.Count(page.PageRect(kRedLabel), IsReddish), 0) << "a red label prints in black";
    // Dark pixels prove that the label is there; without them the count of no red would also hold
    // for an empty area.
    EXPECT_GT(page.Count(page.PageRect(kRedLabel), [](QRgb p) { return qGray(p) < 100; }), 0);
    EXPECT_GT(page.Count(page.PageRect(kMarked), IsReddish), 0) << "the marked run prints red";

    // The worksheet's icon, at its own size in screen units from the icon control's corner.
    QWidget* iconControl = nullptr;
    // The icon control has the id -1, which it shares with the "Entry" label, so it is found by
    // its class and style instead.
    for (QWidget* control : dialog->Controls())
        if (appframe::IsClass(control, QStringLiteral("static")) &&
            appframe::StyleOf(control) == (Visible | StaticIcon))
            iconControl = control;
    ASSERT_NE(iconControl, nullptr);
    // PrintIcon draws 32 x 32 screen units whatever the control's size, which gives about 32 * 150
    // / 92 = 52 pixels a side here. The next check asks for green in at least a fiftieth of that
    // square, about 54 pixels.
    const QRect icon = page.PageRectOf(*iconControl, QSize(32, 32));
    const auto greenish = [](QRgb p) { return qGreen(p) > 100 && qRed(p) < 100 && qBlue(p) < 100; };
    EXPECT_GT(page.Count(icon, greenish), icon.width() * icon.height() / 50) << "the icon prints";
    // A square of the same size beside the icon, one column apart, must hold no green; an icon
    // drawn larger would spill into it.
    EXPECT_EQ(page.Count(QRect(icon.right() + 2, icon.top(), icon.width(), icon.height()), greenish), 0)
        << "at its own size";
}

TEST_F(WorksheetPrintingTest, CheckPrintsItsBoxCrossedOnlyWhenChecked) {
    auto* check = qobject_cast<ZfwsCheck*>(dialog->Control(kCheck));
    for (int checked : {1, 0}) {
        check->SendMessage(ZfwsCheck::CM_SETCHECK, checked);
        // The page is drawn once, in the constructor, so each state of the check needs its own
        // image.
        const PageImage page(*dialog, 150);
        const QRect control = page.PageRect(kCheck);
        // PrintCheck uses the control's height for both sides of its box, so the box fills a
        // square at the control's left end.
        const QRect square(control.topLeft(), QSize(control.height(), control.height()));
        const auto dark = [](QRgb p) { return qGray(p) < 128; };
        const QPoint centre = square.center();
        EXPECT_EQ(page.Count(QRect(centre - QPoint(2, 2), QSize(5, 5)), dark) > 0, checked != 0)
            << "the diagonals cross in the middle";
        // The outline lies 3 screen pixels inside the square: a dark column near its left edge.
        const int inset = 3 * 150 / 92;
        // The inset is 3 * 150 / 92 = 4, so columns 2 to 6 of the square are searched. At
        // mid-height the diagonals are far away in the centre, so dark pixels here belong to the
        // outline.
        EXPECT_GT(page.Count(QRect(square.left() + inset - 2, centre.y() - 1, 5, 3), dark), 0) << "outline";
        EXPECT_EQ(page.Count(QRect(square.left(), square.top(), inset - 2, square.height()), dark), 0)
            << "nothing outside the outline";
        // This covers the rest of the control, right of the square, where the label's text would
        // be.
        EXPECT_EQ(page.Count(QRect(square.right() + 1, control.top(), control.width() - square.width(),
                                   control.height()),
                             dark),
                  0)
            << "the label is not printed";
    }
}

TEST_F(WorksheetPrintingTest, APdfKeepsTheWholeCaptionAndAPrintersJobIsCutTo31Characters) {
    const QString thirtyOne = QStringLiteral("A caption of thirty-one chars..");
    // The cases depend on captions of exactly 31 and 32 characters around the limit, so an edit to
    // the literal shows up here.
    ASSERT_EQ(thirtyOne.size(), 31);
    const QString longCaption = QStringLiteral("How to Maximize Your Car Expense Deduction");
    int n = 0;
    for (const QString& caption : {thirtyOne, thirtyOne + QStringLiteral("!"), longCaption}) {
        // CWSView copies the window title into its document when it is constructed, so a title set
        // before Print() names that job.
        dialog->setWindowTitle(caption);
        const QString path = dir.filePath(QStringLiteral("job%1.pdf").arg(++n));
        testsupport::PrintToPdf answer(path);
        Print();
        EXPECT_EQ(answer.documentName, caption) << "the dialog proposes the file after the whole caption";
        EXPECT_EQ(testsupport::PdfTitle(path), caption);
    }

    // A printer's job: the name it has once the dialog chose the printer (then cancelled).
    dialog->setWindowTitle(longCaption);
    // The dialog hook runs first and notes the printer; the progress hook then reads its name
    // while the job is under way. The name is copied into jobName because the printer need not
    // outlive Print().
    QPrinter* chosen = nullptr;
    appframe::SetPrintDialogHook([&chosen](QPrinter& printer) {
        chosen = &printer;
        printer.setOutputFormat(QPrinter::NativeFormat);
        printer.setOutputFileName(QString());
        return true;
    });
    QString jobName;
    appframe::SetPrintProgressHook([&](appframe::PrintProgressBox& box) {
        jobName = chosen ? chosen->docName() : QString();
        // Cancelling here ends the job, so the test needs nothing printed to see the name.
        box.CancelButton()->click();
    });
    Print();
    // TearDown clears the progress hook but not this one, which refers to the local variable
    // chosen.
    appframe::SetPrintDialogHook({});
    // The 42 characters of the caption are cut to "How to Maximize Your Car Expens".
    EXPECT_EQ(jobName, longCaption.left(31));
}

// The images the PDF file holds, as pdfimages lists them: one "WIDTHxHEIGHT" per image.
QStringList PdfImageSizes(const QString& path) {
    QProcess images;
    images.start(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path});
    // The exit code means something only after the process has finished, hence the order. A
    // failure leaves the list empty, which would pass for a page without images, so it is reported
    // here.
    EXPECT_TRUE(images.waitForFinished(30000) && images.exitCode() == 0)
        << "pdfimages (poppler-utils) failed";
    QStringList sizes;
    const QStringList lines = QString::fromUtf8(images.readAllStandardOutput()).split(QLatin1Char('\n'));
    // The first two lines are the column titles and a rule. Width and height are the fourth and
    // fifth columns, and the size check skips the empty string after the last line end.
    for (const QString& line : lines.mid(2)) {
        const QStringList fields = line.simplified().split(QLatin1Char(' '));
        if (fields.size() > 4)
            sizes << fields[3] + QLatin1Char('x') + fields[4];
    }
    return sizes;
}

TEST_F(WorksheetPrintingTest, TheIconPrintsAsShapesAsSharpAsThePage) {
    const QString path = Pdf("icon.pdf");
    {
        testsupport::PrintToPdf answer(path);
        Print();
    }
    const QStringList images = PdfImageSizes(path);
    EXPECT_FALSE(images.contains(QStringLiteral("32x32"))) << images.join(QLatin1Char(' ')).toStdString();
    EXPECT_TRUE(images.isEmpty()) << "the icon is no picture at all: "
                                  << images.join(QLatin1Char(' ')).toStdString();
    // The growth icon's green bars are on the page all the same, their edges as sharp as the page:
    // more than half the pixels with a green tint are the bars' own green (drawn from a 32-pixel
    // picture, about 40% are: the rest is a blur between the bars, their outline and the page).
    const QImage page = testsupport::PdfPageImage(path, 300);
    ASSERT_FALSE(page.isNull());
    int green = 0;
    int tinted = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QRgb p = page.pixel(x, y);
            // The pixels counted as green are also counted as tinted, since green above 150 with
            // red and blue below 40 differs by more than 24. A blended edge such as (127, 227,
            // 127) adds to tinted alone.
            green += qGreen(p) > 150 && qRed(p) < 40 && qBlue(p) < 40;
            tinted += qGreen(p) - std::max(qRed(p), qBlue(p)) > 24;
        }
    EXPECT_GT(green, 1000) << "the icon prints";
    EXPECT_GT(green * 2, tinted) << "with sharp edges";
}

TEST_F(WorksheetPrintingTest, CancelledDialogOrProgressBoxAndLaterRangesPrintNothing) {
    // pages is the number of pages expected in the file, where 0 means that no file may be left at
    // all.
    struct Case {
        const char* name;
        bool cancelDialog;
        bool cancelProgress;
        int fromPage, toPage; // 0: the whole range
        int pages;
    };
    // A worksheet has a single page, so the range 2 to 5 selects nothing and 1 to 3 comes down to
    // one page.
    const Case cases[] = {
        {"cancelled print dialog", true, false, 0, 0, 0},
        {"cancelled progress box", false, true, 0, 0, 0},
        {"range from page 2", false, false, 2, 5, 0},
        {"range 1 to 3", false, false, 1, 3, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes to a new name, so a file left by an earlier case cannot satisfy the
        // check for existence.
        const QString path = dir.filePath(QStringLiteral("range%1.pdf").arg(++n));
        testsupport::PrintToPdf answer(path);
        answer.cancel = c.cancelDialog;
        answer.setUp = [&c](QPrinter& printer) {
            if (c.fromPage == 0)
                return;
            printer.setPrintRange(QPrinter::PageRange);
            printer.setFromTo(c.fromPage, c.toPage);
        };
        QStringList progressLines;
        // The hook refers to this round's progressLines, so it is set anew before the click that
        // starts printing.
        appframe::SetPrintProgressHook([&](appframe::PrintProgressBox& box) {
            progressLines = box.Lines();
            if (c.cancelProgress)
                QTest::mouseClick(box.CancelButton(), Qt::LeftButton);
        });
        // The click on the print button comes after this, and PrintWorksheet ends by going to
        // lastFocusId_; the check at the end of the round expects that to be this field again.
        dialog->GotoDlgCtrl(dialog->Control(kEntry));
        QTest::mouseClick(dialog->Control(1024), Qt::LeftButton);
        EXPECT_EQ(answer.dialogsShown, 1);
        EXPECT_EQ(QFile::exists(path), c.pages > 0);
        if (c.pages > 0) {
            EXPECT_EQ(testsupport::PdfPages(path), c.pages);
        }
        // With the print dialog cancelled no progress box is expected, so there are no lines to
        // compare.
        if (!c.cancelDialog) {
            EXPECT_EQ(progressLines.mid(0, 4),
                      (QStringList{QStringLiteral("Printing"), QStringLiteral("Print Test"),
                                   QStringLiteral("on the"), QStringLiteral("PDF file")}));
        }
        // Cancelling or choosing an empty range is the user's decision and must not raise a
        // message box, unlike a job that fails to start.
        EXPECT_TRUE(env.messages.empty());
        // activateWindow only asks the window system for the activation, which may arrive later,
        // so the test waits before it reads the focus.
        ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        EXPECT_EQ(Env::FocusedId(), kEntry) << "the focus is back in the field";
    }
}

TEST_F(WorksheetPrintingTest, JobThatCannotStartSaysSoAndLeavesTheFocusInTheField) {
    // The folder does not exist, so the file cannot be created and the job fails at its start,
    // after the print dialog was accepted.
    const QString path = dir.filePath(QStringLiteral("no-such-folder/page.pdf"));
    testsupport::PrintToPdf answer(path);
    dialog->GotoDlgCtrl(dialog->Control(kEntry));
    QTest::mouseClick(dialog->Control(1024), Qt::LeftButton);
    // The count is checked with ASSERT because the next lines index the first message.
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].text, QStringLiteral("Could not start print job."));
    EXPECT_EQ(env.messages[0].caption, QStringLiteral("Tabulo Windows Application"));
    EXPECT_FALSE(QFile::exists(path));
    EXPECT_TRUE(dialog->isVisible());
    // A failed job takes the same way back through PrintWorksheet as a finished one, so the
    // activation and the focus must return here too.
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(Env::FocusedId(), kEntry);
}

} // namespace
} // namespace dialogs
