#pragma once
// Small mock-ups of Zenfold's own screens, drawn on the slides: an invoice form, a check, a
// register with its running balance, a reconciliation, a pay stub, a report, lists, dialogs and
// graphs, all in one look. Each is described by name in narration/screens.txt (its window title,
// fields, columns and rows); the slide's narration line names the one it shows. Totals, running
// balances, net pay and the amount in words are worked out from the rows that are drawn, so the
// numbers on a drawing always add up, however many rows its slide has room for.

#include <QHash>
#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace tour::media {

enum class ScreenKind { Form, List, Report, Register, Check, Bars, Pie, Dialog };

struct ScreenMockup {
    QString name;
    ScreenKind kind = ScreenKind::Form;
    QString title;                                   // window title, or the report's heading
    std::vector<std::pair<QString, QString>> fields; // label, value
    QStringList columns;
    std::vector<QStringList> rows; // cells; a register's rows: date, payee, signed amount
    std::vector<bool> ticked;      // per row: marked as cleared or chosen
    QString totalLabel;            // sum of the last column of the rows drawn
    QString opening;               // register: the balance before the first row
    bool owed = false;             // register of a card: its amounts are owed, not money in
    QStringList buttons;
    int progress = -1;  // dialog: percent of its progress bar, -1 none
    QStringList source; // the lines it was read from, for the manifest
};

struct ScreenCatalogue {
    QHash<QString, ScreenMockup> screens; // by name, lower case
    QStringList warnings;

    const ScreenMockup* Find(const QString& name) const;
};

// Reads the text of narration/screens.txt; lines it cannot use become warnings.
ScreenCatalogue ParseScreenCatalogue(const QString& text, const QString& fileName);

// A money amount of the drawings ("1,234.56", "-245.00") in cents; false when it is no amount.
bool ParseCents(const QString& text, long long& cents);
QString FormatCents(long long cents);
// The amount written out as on a check: "Two hundred forty-five and 00/100".
QString AmountInWords(long long cents);

// Smallest size of any lettering on the drawings, in pixels.
inline constexpr int kScreenTextPixels = 10;

// Every piece of text drawn, with the box it was given and where its letters ended up, so a check
// can see that all of it is large enough and lies inside its box.
struct DrawnText {
    QString text;
    int pixelSize = 0;
    QRectF box;
    QRectF ink;
};
// While set, drawing on this thread records every text here.
void SetTextRecorder(std::vector<DrawnText>* recorder);
// Notes a text drawn elsewhere on a slide (its caption), when a recorder is set.
void RecordText(const QString& text, int pixelSize, const QRectF& box, const QRectF& ink);
// Draws text whole inside `box` at `pixelSize`, shortened with an ellipsis where it is too wide;
// the recorder, when set, notes it.
void DrawScreenText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, bool bold,
                    const QColor& color, Qt::Alignment align);

// Draws the mock-up to fill `area`, showing as many of its fields and rows as fit.
void PaintScreenMockup(QPainter& p, const QRectF& area, const ScreenMockup& screen);

} // namespace tour::media
