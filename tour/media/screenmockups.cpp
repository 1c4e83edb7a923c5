/*
 * Paints small mock pictures of program screens with QPainter: tables, registers, checks, graphs
 * and dialogs. PaintScreenMockup saves the painter's state, picks one painter by the screen's kind
 * and restores the state afterwards. Most kinds first draw a window frame and then divide its
 * inner height between fixed parts and rows before drawing them, so content that finds no room is
 * left out rather than squeezed. Table screens and registers both fill a Table and hand it to
 * DrawTable, which drops and resizes columns to the width. Text goes through DrawScreenText, which
 * shortens it to its box and, if a recorder is set on the calling thread, notes where it landed.
 */
#include "media/screenmockups.h"

#include "media/mediapalette.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace tour::media {

namespace {

using P = MediaPalette;

constexpr double kTitleBar = 15;
// The height budgets below count in this unit for table rows, check lines and graph labels, so a
// change alters how many rows fit as well as how tall they are.
constexpr double kRow = 14;
constexpr double kFieldRow = 16;
constexpr double kPad = 5;

// Per thread: the generator paints pictures on several threads at once.
thread_local std::vector<DrawnText>* gRecorder = nullptr;

// Round joins and caps keep short strokes such as the tick and the signature smooth. The width is
// in the painter's units, so 0.8 gives a rule slightly finer than the default.
QPen Line(const QColor& color, double width = 1.0) {
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// Measures with the font that DrawScreenText uses at kScreenTextPixels. The two must stay in step,
// or columns sized from this width would shorten their own text.
double TextWidth(const QString& text, bool bold) {
    return QFontMetricsF(P::Sans(kScreenTextPixels, bold)).horizontalAdvance(text);
}

// Only whether ParseCents accepts the text matters here; the value is thrown away. The answer
// decides right alignment and which columns Narrowed may not drop.
bool IsAmount(const QString& text) {
    long long cents = 0;
    return ParseCents(text, cents);
}

// The window every screen is drawn in: a title bar in Zenfold blue over a white body.
QRectF Window(QPainter& p, const QRectF& r, const QString& title) {
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 3, 3);
    QPainterPath bar;
    bar.addRoundedRect(r, 3, 3);
    QPainterPath top;
    top.addRect(QRectF(r.left(), r.top(), r.width(), kTitleBar));
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    // Intersecting the rounded frame with a plain strip gives the bar rounded upper corners that
    // follow the frame and a straight lower edge.
    p.drawPath(bar.intersected(top));
    p.setBrush(P::Accent());
    p.drawEllipse(QPointF(r.right() - 7, r.top() + kTitleBar / 2), 2.6, 2.6);
    p.setBrush(P::BrandLight());
    p.drawEllipse(QPointF(r.right() - 14, r.top() + kTitleBar / 2), 2.6, 2.6);
    // The extra 18 pixels keep a long title clear of the two dots: the text ends 23 pixels from
    // the right edge, while the left dot reaches to 16.6.
    DrawScreenText(p, QRectF(r.left() + kPad, r.top(), r.width() - 2 * kPad - 18, kTitleBar), title,
                   kScreenTextPixels, true, Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    // The body starts under the title bar and stays one pixel inside the frame on the other sides,
    // so fills such as row bands do not paint over the outline.
    return r.adjusted(1, kTitleBar, -1, -1);
}

// Draws the mark around the box's centre, sized for the 9-pixel boxes of DrawTable. It leaves its
// own pen and an empty brush on the painter, so the caller sets both again before the next shape.
void Tick(QPainter& p, const QRectF& box) {
    p.setPen(Line(P::Positive(), 1.6));
    p.setBrush(Qt::NoBrush);
    const QPointF c = box.center();
    QPainterPath tick;
    tick.moveTo(c + QPointF(-3.5, 0));
    tick.lineTo(c + QPointF(-1, 3));
    tick.lineTo(c + QPointF(4, -3.5));
    p.drawPath(tick);
}

// Label and value lines of a form or dialog; returns the height used.
double Fields(QPainter& p, const QRectF& r, const std::vector<std::pair<QString, QString>>& fields,
              size_t count) {
    // The labels share one width, taken from the widest of the first count labels plus a 4-pixel
    // gap, so that the input boxes line up.
    double labelWidth = 0;
    for (size_t i = 0; i < count; ++i)
        labelWidth = std::max(labelWidth, TextWidth(fields[i].first, false) + 4);
    // Labels get at most 45 percent of the line so that the values keep the larger share; a longer
    // label is shortened by DrawScreenText.
    labelWidth = std::min(labelWidth, r.width() * 0.45);
    for (size_t i = 0; i < count; ++i) {
        const QRectF line(r.left(), r.top() + i * kFieldRow, r.width(), kFieldRow);
        DrawScreenText(p, QRectF(line.left(), line.top(), labelWidth, line.height()), fields[i].first,
                       kScreenTextPixels, false, P::InkSoft(), Qt::AlignLeft | Qt::AlignVCenter);
        const QRectF input(line.left() + labelWidth, line.top() + 1.5, line.width() - labelWidth,
                           kFieldRow - 3);
        p.setPen(Line(P::Rule()));
        p.setBrush(QColor(0xfb, 0xfc, 0xfe));
        p.drawRoundedRect(input, 2, 2);
        DrawScreenText(p, input.adjusted(3, 0, -3, 0), fields[i].second, kScreenTextPixels, true, P::Ink(),
                       (IsAmount(fields[i].second) ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    // The height follows from count alone. The caller must already have checked that this many
    // lines fit, since nothing here looks at the height of r.
    return double(count) * kFieldRow;
}

// The widest column of words: it takes what room is left, or gives way first.
// The column of names (the first column of words nearly as wide as the widest one): it takes
// what room is left, or gives way first.
size_t FlexibleColumn(const QStringList& heads, const std::vector<QStringList>& rows) {
    // Headings or the first row may be the longer list. QStringList::value gives an empty string
    // past the end, so shorter lists need no check of their own.
    const qsizetype columns = std::max<qsizetype>(heads.size(), rows.empty() ? 0 : rows.front().size());
    std::vector<double> widths(size_t(columns), -1.0);
    double widest = 0;
    // The pattern also accepts an empty cell, so a column with only blanks and figures is passed
    // over. It is compiled once and shared by later calls.
    static const QRegularExpression figures(QStringLiteral("^[\\d/.,:%$-]*$"));
    for (qsizetype c = 0; c < columns; ++c) {
        // Amounts, dates, numbers and counts are not names.
        if (std::all_of(rows.begin(), rows.end(),
                        [&](const QStringList& row) { return figures.match(row.value(c)).hasMatch(); }))
            continue;
        double width = TextWidth(heads.value(c), true);
        for (const QStringList& row : rows)
            width = std::max(width, TextWidth(row.value(c), false));
        // Columns passed over keep their width of -1, which the search below can never pick.
        widths[size_t(c)] = width;
        widest = std::max(widest, width);
    }
    // Taking the first column within 70 percent of the widest favours names on the left over a
    // slightly longer text further right. With widths 50 and 60 the limit is 42, so the first
    // column is chosen.
    for (size_t c = 0; c < widths.size(); ++c)
        if (widths[c] >= 0.7 * widest && widths[c] >= 0)
            return c;
    // Without rows, or with figures in every column, no column counts as words and the first one
    // has to give way.
    return 0;
}

// Column widths for the cells: each as wide as its widest text, the first one giving way.
std::vector<double> ColumnWidths(const QStringList& heads, const std::vector<QStringList>& rows, size_t count,
                                 double width, bool tickColumn, double& tick) {
    const qsizetype columns = std::max<qsizetype>(heads.size(), rows.empty() ? 0 : rows.front().size());
    std::vector<double> widths(size_t(columns), 0.0);
    for (qsizetype c = 0; c < columns; ++c) {
        // The 8 pixels cover the 4 that DrawTable takes off each cell for its margins and leave 4
        // spare, so text at its natural width is not shortened.
        widths[size_t(c)] = TextWidth(heads.value(c), true) + 8;
        for (size_t r = 0; r < count; ++r)
            widths[size_t(c)] = std::max(widths[size_t(c)], TextWidth(rows[r].value(c), false) + 8);
    }
    // The tick column is not one of the returned widths; its size goes back through the reference,
    // and zero tells DrawTable to draw no boxes.
    tick = tickColumn ? 14 : 0;
    double sum = tick;
    for (const double w : widths)
        sum += w;
    if (columns > 0) {
        const size_t flexible = FlexibleColumn(heads, rows);
        // The difference may be positive or negative, so one column takes up both slack and
        // shortage. With 200 pixels to fill and a sum of 220, an 80-pixel column shrinks to 60. It
        // stops at 24, and beyond that the table runs wider than asked.
        widths[flexible] = std::max(24.0, widths[flexible] + (width - sum));
    }
    return widths;
}

// What DrawTable needs for one table. The vectors ticked and positive run parallel to rows, and a
// row past their end counts as false. A non-empty ticked asks for the box column even if no entry
// is set, and an empty footLabel means no foot line.
struct Table {
    QStringList heads;
    std::vector<QStringList> rows;
    std::vector<bool> ticked;
    QString footLabel;
    QString footValue;
    bool header = true;
    std::vector<bool> positive; // per row: money in, drawn in green
};

// Where the columns do not fit, the ones that matter least go (a type, a date, a second
// column of words) until the names keep at least most of their room; amounts and the last
// column stay.
Table Narrowed(Table table, double width) {
    // The same measure as in ColumnWidths, heading in bold and cells in regular type plus 8
    // pixels. If the two differed, columns would be dropped too early or too late.
    const auto natural = [&](qsizetype c) {
        double w = TextWidth(table.heads.value(c), true) + 8;
        for (const QStringList& row : table.rows)
            w = std::max(w, TextWidth(row.value(c), false) + 8);
        return w;
    };
    // Two columns are the least that remain. A table without headings is never narrowed, because
    // the count is taken from heads.
    while (table.heads.size() > 2) {
        const qsizetype flexible = qsizetype(FlexibleColumn(table.heads, table.rows));
        double sum = table.ticked.empty() ? 0 : 14;
        for (qsizetype c = 0; c < table.heads.size(); ++c)
            sum += natural(c);
        // What the flexible column would keep after absorbing the whole shortage. If it needs 100,
        // the sum is 250 and the width 210, 60 is left, which is under 70, so a column goes. Once
        // a 30-pixel column is gone the sum is 220, 90 is left and the loop ends.
        const double left = natural(flexible) - std::max(0.0, sum - width);
        if (left >= natural(flexible) * 0.7)
            break;
        // Picks the leftmost column that is neither the flexible one, nor an amount in the first
        // row, nor the last. If there is none, the table stays too wide and ColumnWidths shrinks
        // the names instead.
        qsizetype drop = -1;
        for (qsizetype c = 0; c + 1 < table.heads.size() && drop < 0; ++c)
            if (c != flexible && !(table.rows.empty() ? false : IsAmount(table.rows[0].value(c))))
                drop = c;
        if (drop < 0)
            break;
        // Heading and cells go together so that the indexes still match. The flexible column is
        // worked out anew on the next pass, as its index may have moved.
        table.heads.removeAt(drop);
        for (QStringList& row : table.rows)
            row.removeAt(drop);
    }
    return table;
}

// Draws from the top of r downwards and never looks at its height, so callers pass only as many
// rows as fit. The foot line follows directly under the last row, not at the bottom of r.
void DrawTable(QPainter& p, const QRectF& r, const Table& wide, bool doubleRule) {
    const Table table = Narrowed(wide, r.width() - 2 * kPad);
    double tick = 0;
    const std::vector<double> widths = ColumnWidths(table.heads, table.rows, table.rows.size(),
                                                    r.width() - 2 * kPad, !table.ticked.empty(), tick);
    double y = r.top();
    const auto cellsAt = [&](const QStringList& cells, double top, bool bold, const QColor& color,
                             const std::vector<bool>* amounts, size_t green = size_t(-1)) {
        double x = r.left() + kPad + tick;
        for (size_t c = 0; c < widths.size(); ++c) {
            const QString text = cells.value(qsizetype(c));
            // Body rows judge each cell by itself, while the heading row passes in amountColumn,
            // because a heading's own text is not an amount and would otherwise go left.
            const bool amount = amounts ? (*amounts)[c] : IsAmount(text);
            DrawScreenText(p, QRectF(x + 2, top, widths[c] - 4, kRow), text, kScreenTextPixels, bold,
                           c == green ? P::Positive() : color,
                           (amount ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
            x += widths[c];
        }
    };
    // A column of amounts keeps its heading right-aligned over them.
    std::vector<bool> amountColumn(widths.size(), false);
    for (size_t c = 0; c < widths.size(); ++c)
        amountColumn[c] = !table.rows.empty() && IsAmount(table.rows.front().value(qsizetype(c)));
    if (table.header && !table.heads.isEmpty()) {
        p.setPen(Qt::NoPen);
        p.setBrush(P::BrandLight());
        p.drawRect(QRectF(r.left(), y, r.width(), kRow));
        cellsAt(table.heads, y, true, P::Brand(), &amountColumn);
        y += kRow;
    }
    for (size_t i = 0; i < table.rows.size(); ++i) {
        // Every second row gets a pale band, starting with the second. It is painted before the
        // box and the text, which would otherwise be covered.
        if (i % 2 == 1) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xf5, 0xf7, 0xfa));
            p.drawRect(QRectF(r.left(), y, r.width(), kRow));
        }
        if (tick > 0) {
            const QRectF box(r.left() + kPad + 1, y + 2.5, 9, 9);
            p.setPen(Line(P::Rule()));
            p.setBrush(Qt::white);
            p.drawRect(box);
            if (i < table.ticked.size() && table.ticked[i])
                Tick(p, box);
        }
        // Money in (a register's deposits) shows its amount in green.
        const bool in = i < table.positive.size() && table.positive[i];
        // (A register's amount is its third column, or one further left where a column was left out.)
        const size_t amount = size_t(table.heads.size()) - size_t(wide.heads.size() - 2);
        // The index shifts with the number of dropped columns. Of four headings with none dropped
        // it is 4 - 2 = 2, and with one dropped 3 - 2 = 1. The value size_t(-1) matches no column,
        // so the row stays in plain ink.
        cellsAt(table.rows[i], y, false, P::Ink(), nullptr, in ? amount : size_t(-1));
        y += kRow;
    }
    if (!table.footLabel.isEmpty()) {
        p.setPen(Line(P::Ink(), 0.8));
        const double right = r.right() - kPad;
        // The rule over the total is a little wider than the last column but never more than 45
        // percent of the table.
        const double left = right - std::min(r.width() * 0.45, widths.back() + 10);
        p.drawLine(QPointF(left, y + 0.5), QPointF(right, y + 0.5));
        const QRectF foot(r.left() + kPad, y + 1, r.width() - 2 * kPad, kRow);
        const double valueWidth = TextWidth(table.footValue, true) + 6;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xfd, 0xe9, 0xd3));
        p.drawRect(QRectF(foot.right() - valueWidth - 2, foot.top(), valueWidth + 2, kRow));
        DrawScreenText(p, QRectF(foot.left(), foot.top(), foot.width() - valueWidth - 8, kRow),
                       table.footLabel, kScreenTextPixels, true, P::Ink(), Qt::AlignRight | Qt::AlignVCenter);
        DrawScreenText(p, QRectF(foot.right() - valueWidth, foot.top(), valueWidth - 2, kRow),
                       table.footValue, kScreenTextPixels, true, P::Ink(), Qt::AlignRight | Qt::AlignVCenter);
        if (doubleRule) {
            p.setPen(Line(P::Ink(), 0.8));
            p.drawLine(QPointF(left, y + kRow + 1.5), QPointF(right, y + kRow + 1.5));
            p.drawLine(QPointF(left, y + kRow + 3.5), QPointF(right, y + kRow + 3.5));
        }
    }
}

// A graph's value: "14,200", "18.2k" or "$950".
double ValueOf(const QString& text) {
    QString t = text.trimmed();
    t.remove(u',');
    t.remove(u'$');
    double scale = 1;
    if (t.endsWith(u'k', Qt::CaseInsensitive)) {
        scale = 1000;
        t.chop(1);
    }
    return std::max(0.0, t.toDouble() * scale);
}

// Adds in whole cents, so no rounding creeps in. Rows that are empty or whose last cell is not an
// amount are skipped.
long long SumLastColumn(const std::vector<QStringList>& rows) {
    long long sum = 0;
    for (const QStringList& row : rows) {
        long long cents = 0;
        if (!row.isEmpty() && ParseCents(row.back(), cents))
            sum += cents;
    }
    return sum;
}

// How many of `available` rows fit in `height` beside the fixed parts.
size_t RowsThatFit(double height, size_t available) {
    // A height of 50 holds floor(50 / 14) = 3 rows. The clamp to zero comes before the cast
    // because converting a negative double to size_t is undefined.
    return std::min(available, size_t(std::max(0.0, std::floor(height / kRow))));
}

// Shares out the height before drawing the table: total, headings, fields, then rows. In a window
// 100 pixels high the body is 84 and room starts at 79; the total takes 16 and the headings 14,
// which leaves 49, enough for three rows.
void PaintTableScreen(QPainter& p, const QRectF& area, const ScreenMockup& s) {
    const bool report = s.kind == ScreenKind::Report;
    QRectF body;
    double top = 0;
    if (report) {
        // A report page: white paper with its heading, no window around it.
        p.setPen(Line(P::InkSoft()));
        p.setBrush(Qt::white);
        p.drawRect(area);
        body = area.adjusted(1, 3, -1, -2);
        DrawScreenText(p, QRectF(body.left() + kPad, body.top(), body.width() - 2 * kPad, kRow), s.title,
                       kScreenTextPixels + 1, true, P::Brand(), Qt::AlignHCenter | Qt::AlignVCenter);
        top = body.top() + kRow + 1;
    } else {
        body = Window(p, area, s.title);
        top = body.top() + 3;
    }
    // A row first; the total where a row stays beside it; the headings where two rows do.
    double room = body.bottom() - top - 2;
    // A report needs more under its total, because the second line of the double rule lies 3.5
    // pixels below the foot row.
    const double footer = kRow + (report ? 5 : 2);
    const bool total = !s.totalLabel.isEmpty() && room - footer >= kRow;
    if (total)
        room -= footer;
    const bool header = !s.columns.isEmpty() && room >= 2 * kRow;
    if (header)
        room -= kRow;
    // Fields above the table while at least three rows (or all there are) still fit beneath them.
    size_t fields = 0;
    const size_t wantRows = std::min<size_t>(s.rows.size(), 3);
    const double fieldRow = report ? kRow : kFieldRow;
    const double fieldGap = report ? 0 : 3;
    // Adds one field at a time while the wanted rows still fit. With room 79, two rows (28) and no
    // total or headings, three fields leave 79 - 48 - 3 = 28, and a fourth would not fit.
    while (fields < s.fields.size() && room - (fields + 1) * fieldRow - fieldGap >= wantRows * kRow)
        ++fields;
    // A report shows only the field values, as centred lines under its title, without labels or
    // boxes.
    if (fields > 0 && report) {
        for (size_t i = 0; i < fields; ++i)
            DrawScreenText(p, QRectF(body.left() + kPad, top + i * kRow, body.width() - 2 * kPad, kRow),
                           s.fields[i].second, kScreenTextPixels, false, P::InkSoft(),
                           Qt::AlignHCenter | Qt::AlignVCenter);
        top += fields * kRow;
        room -= fields * kRow;
    } else if (fields > 0) {
        const double used =
            Fields(p, QRectF(body.left() + kPad, top, body.width() - 2 * kPad, room), s.fields, fields);
        top += used + 3;
        room -= used + 3;
    }
    const size_t count = RowsThatFit(room, s.rows.size());
    Table table;
    table.heads = s.columns;
    table.header = header;
    table.rows.assign(s.rows.begin(), s.rows.begin() + qsizetype(count));
    // The box column appears only if at least one row is ticked; a list without ticks keeps those
    // 14 pixels for its text.
    if (!s.ticked.empty() && std::any_of(s.ticked.begin(), s.ticked.end(), [](bool b) { return b; }))
        table.ticked.assign(s.ticked.begin(), s.ticked.begin() + qsizetype(count));
    if (total) {
        table.footLabel = s.totalLabel;
        // The total is taken from the rows placed in the table, so it agrees with what the picture
        // shows even when later rows were cut off.
        table.footValue = FormatCents(SumLastColumn(table.rows));
    }
    DrawTable(p, QRectF(body.left(), top, body.width(), body.bottom() - top), table, report);
}

// A register: each row's signed amount and the balance after it, from the opening balance on.
void PaintRegister(QPainter& p, const QRectF& area, const ScreenMockup& s) {
    // Two modes share this painter. Normally each row ends with the running balance; once any row
    // is ticked, the balance column gives way to tick boxes and the foot shows the cleared sum.
    const QRectF body = Window(p, area, s.title);
    double top = body.top() + 3;
    double room = body.bottom() - top - 2;
    const bool total = !s.totalLabel.isEmpty() && room - (kRow + 2) >= kRow;
    if (total)
        room -= kRow + 2;
    const bool header = room >= 2 * kRow;
    if (header)
        room -= kRow;
    const size_t count = RowsThatFit(room, s.rows.size());
    long long opening = 0;
    ParseCents(s.opening, opening);
    const bool reconcile = std::any_of(s.ticked.begin(), s.ticked.end(), [](bool b) { return b; });
    Table table;
    table.heads = s.columns;
    table.header = header;
    long long balance = opening;
    long long cleared = opening;
    for (size_t i = 0; i < count; ++i) {
        const QStringList& row = s.rows[i];
        long long amount = 0;
        ParseCents(row.value(2), amount);
        // The balance includes the row itself. From an opening 10000 cents, amounts of -3000 and
        // 5000 give 7000 and then 12000.
        balance += amount;
        QStringList cells{row.value(0), row.value(1), FormatCents(amount)};
        if (!reconcile)
            cells << FormatCents(balance);
        // Only ticked rows count towards the cleared sum, which starts from the opening balance
        // just as the running one does.
        if (reconcile && i < s.ticked.size() && s.ticked[i])
            cleared += amount;
        table.rows.push_back(cells);
        table.ticked.push_back(i < s.ticked.size() && s.ticked[i]);
        // On an owed account a positive amount is not money in, so nothing is marked green there.
        table.positive.push_back(amount > 0 && !s.owed);
    }
    // DrawTable takes a non-empty ticked as a request for boxes, so the entries gathered above
    // must go when nothing is being reconciled.
    if (!reconcile)
        table.ticked.clear();
    if (total) {
        table.footLabel = s.totalLabel;
        table.footValue = FormatCents(reconcile ? cleared : balance);
    }
    DrawTable(p, QRectF(body.left(), top, body.width(), body.bottom() - top), table, false);
}

// Returns the first field whose name matches, ignoring case, or an empty string when there is
// none, in which case that text is left blank on the check.
QString FieldValue(const ScreenMockup& s, const char* label) {
    for (const auto& [name, value] : s.fields)
        if (name.compare(QLatin1String(label), Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void PaintCheck(QPainter& p, const QRectF& area, const ScreenMockup& s) {
    const QRectF body = Window(p, area, s.title);
    const QRectF check = body.adjusted(4, 4, -4, -4);
    p.setPen(Line(P::InkSoft(), 0.8));
    p.setBrush(QColor(0xe8, 0xf1, 0xf8));
    p.drawRoundedRect(check, 3, 3);
    const QRectF in = check.adjusted(6, 2, -6, -2);
    long long cents = 0;
    ParseCents(FieldValue(s, "Amount"), cents);
    const QString amount = QStringLiteral("$") + FormatCents(cents);
    const QString payee = FieldValue(s, "Pay to");
    const QString memo = FieldValue(s, "Memo");
    const QString number = FieldValue(s, "No.");
    const QString date = FieldValue(s, "Date");
    // The number of text lines decides which parts appear: payee and amount are always drawn, the
    // words need three lines, memo and signature four, and number and date five. An area 100 high
    // leaves 72 here, which is five lines.
    const int lines = int(std::floor(in.height() / kRow));
    // The amount in words takes two lines where one is too narrow and the check has a line to
    // spare, which the number and date give up.
    const QString words = AmountInWords(cents);
    const qsizetype split = words.lastIndexOf(QStringLiteral(" and "));
    // Breaking needs a place to break, words too wide for one line and a fifth line to take from
    // the number and date. The second part is cut at split + 1, so it begins with "and".
    const bool twoLines = TextWidth(words, false) > in.width() && lines >= 5 && split > 0;
    double y = in.top();
    if (lines >= 5 && !twoLines) {
        DrawScreenText(p, QRectF(in.left(), y, in.width(), kRow), QStringLiteral("No. ") + number,
                       kScreenTextPixels, false, P::InkSoft(), Qt::AlignRight | Qt::AlignVCenter);
        DrawScreenText(p, QRectF(in.left(), y, in.width() * 0.6, kRow), date, kScreenTextPixels, false,
                       P::InkSoft(), Qt::AlignLeft | Qt::AlignVCenter);
        y += kRow;
    }
    // Pay to the order of ... with the amount box.
    const double boxWidth = TextWidth(amount, true) + 8;
    const QRectF box(in.right() - boxWidth, y + 1, boxWidth, kRow - 1);
    p.setPen(Line(P::Ink(), 0.8));
    p.setBrush(Qt::white);
    p.drawRect(box);
    DrawScreenText(p, box.adjusted(2, 0, -2, 0), amount, kScreenTextPixels, true, P::Ink(), Qt::AlignCenter);
    // On a narrow check the payee keeps the line to itself.
    const QString payLabel = in.width() >= 200 ? QStringLiteral("Pay to") : QString();
    // An empty label takes no width, so the payee starts at the left edge, and DrawScreenText
    // skips the empty text.
    const double labelWidth = payLabel.isEmpty() ? 0 : TextWidth(payLabel, false) + 4;
    DrawScreenText(p, QRectF(in.left(), y, labelWidth, kRow), payLabel, kScreenTextPixels, false,
                   P::InkSoft(), Qt::AlignLeft | Qt::AlignVCenter);
    const QRectF payeeBox(in.left() + labelWidth, y, in.width() - labelWidth - boxWidth - 4, kRow);
    DrawScreenText(p, payeeBox, payee, kScreenTextPixels, true, P::Ink(), Qt::AlignLeft | Qt::AlignVCenter);
    // DrawScreenText leaves its text colour as the painter's pen, so the pen has to be set again
    // before each line that follows a text.
    p.setPen(Line(P::InkSoft(), 0.7));
    p.drawLine(QPointF(payeeBox.left(), y + kRow - 0.5), QPointF(payeeBox.right(), y + kRow - 0.5));
    y += kRow;
    if (lines >= 3) {
        const QStringList parts =
            twoLines ? QStringList{words.left(split), words.mid(split + 1)} : QStringList{words};
        for (const QString& part : parts) {
            const QRectF line(in.left(), y, in.width(), kRow);
            DrawScreenText(p, line, part, kScreenTextPixels, false, P::Ink(),
                           Qt::AlignLeft | Qt::AlignVCenter);
            p.setPen(Line(P::InkSoft(), 0.7));
            p.drawLine(QPointF(line.left(), y + kRow - 0.5), QPointF(line.right(), y + kRow - 0.5));
            y += kRow;
        }
    }
    if (lines >= 4 && !memo.isEmpty()) {
        DrawScreenText(p, QRectF(in.left(), y, in.width() * 0.55, kRow), QStringLiteral("Memo ") + memo,
                       kScreenTextPixels, false, P::InkSoft(), Qt::AlignLeft | Qt::AlignVCenter);
    }
    if (lines >= 4) {
        // The signature on its line.
        const double x = in.left() + in.width() * 0.62;
        // Held at least 3 pixels above the lower edge so that the stroke and the line beneath it
        // stay on the check.
        const double base = std::min(in.bottom() - 3, y + kRow - 2);
        QPainterPath signature;
        signature.moveTo(x, base - 2);
        signature.cubicTo(x + 8, base - 12, x + 12, base + 3, x + 20, base - 6);
        signature.cubicTo(x + 26, base - 12, x + 32, base + 2, in.right() - 4, base - 4);
        p.setPen(Line(P::Brand(), 1.2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(signature);
        p.setPen(Line(P::InkSoft(), 0.7));
        p.drawLine(QPointF(x - 2, base + 1), QPointF(in.right(), base + 1));
    }
}

void PaintBars(QPainter& p, const QRectF& area, const ScreenMockup& s) {
    const QRectF body = Window(p, area, s.title).adjusted(kPad, 3, -kPad, -2);
    // As many bars as their labels have room for.
    double widest = 0;
    for (const QStringList& row : s.rows)
        widest = std::max({widest, TextWidth(row.value(0), false), TextWidth(row.value(1), false)});
    // Each slot must hold the widest label or value plus 4 pixels. A body 190 wide with a widest
    // text of 34 gives 190 / 38 = 5 bars. At least one is tried, however narrow the window.
    const size_t count =
        std::min(s.rows.size(), size_t(std::max(1.0, std::floor(body.width() / (widest + 4)))));
    // Starting at 1 keeps the division below from meeting a zero when all values are zero.
    double most = 1;
    for (size_t i = 0; i < count; ++i)
        most = std::max(most, ValueOf(s.rows[i].value(1)));
    const double slot = body.width() / double(count);
    // One row is kept above the plot for the value over the tallest bar and one below it for the
    // names.
    const QRectF plot(body.left(), body.top() + kRow, body.width(), body.height() - 2 * kRow);
    p.setPen(Line(P::Rule(), 0.8));
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (size_t i = 0; i < count; ++i) {
        // Heights are relative to the largest value shown: in a plot 60 high, values of 50 and 100
        // give 30 and 60. Two pixels are the minimum, so a zero still shows as a sliver.
        const double h = std::max(2.0, plot.height() * ValueOf(s.rows[i].value(1)) / most);
        const double x = body.left() + i * slot;
        const QRectF bar(x + slot * 0.2, plot.bottom() - h, slot * 0.6, h);
        p.setPen(Qt::NoPen);
        // The last bar shown stands out in the accent colour.
        p.setBrush(i + 1 == count ? P::Accent() : P::Brand());
        p.drawRect(bar);
        // The value over its bar where the graph is tall enough to keep it clear of the title.
        if (plot.height() >= 2 * kRow)
            DrawScreenText(p, QRectF(x + 1, bar.top() - kRow, slot - 2, kRow), s.rows[i].value(1),
                           kScreenTextPixels, false, P::Ink(), Qt::AlignHCenter | Qt::AlignBottom);
        DrawScreenText(p, QRectF(x + 1, plot.bottom(), slot - 2, kRow), s.rows[i].value(0), kScreenTextPixels,
                       false, P::InkSoft(), Qt::AlignHCenter | Qt::AlignVCenter);
    }
}

void PaintPie(QPainter& p, const QRectF& area, const ScreenMockup& s) {
    const QRectF body = Window(p, area, s.title).adjusted(kPad, 3, -kPad, -3);
    // The pie takes at most 34 percent of the width, which leaves the rest for the names and
    // values beside it.
    const double d = std::min(body.height(), body.width() * 0.34);
    const QRectF pie(body.left(), body.center().y() - d / 2, d, d);
    const QRectF legend(pie.right() + 8, body.top(), body.right() - pie.right() - 8, body.height());
    const size_t count = RowsThatFit(legend.height(), s.rows.size());
    // Only rows that fit in the legend are counted, so the slices shown make up the full circle
    // and each has its legend line.
    double total = 0;
    for (size_t i = 0; i < count; ++i)
        total += ValueOf(s.rows[i].value(1));
    static const std::array<QColor, 6> colours{
        P::Brand(),  P::Accent(), P::Positive(), QColor(0x8a, 0xa9, 0xc9), QColor(0xc9, 0xa2, 0x5f),
        P::InkSoft()};
    // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock.
    // Starting at 90 degrees with negative spans runs the slices clockwise from the top; a quarter
    // of the total spans -1440.
    double start = 90 * 16;
    const double top = legend.top() + (legend.height() - count * kRow) / 2;
    for (size_t i = 0; i < count; ++i) {
        const double span = total > 0 ? -360.0 * 16 * ValueOf(s.rows[i].value(1)) / total : 0;
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(colours[i % colours.size()]);
        p.drawPie(pie, int(start), int(std::lround(span)));
        // The running angle stays unrounded, so the rounding of single slices does not add up to a
        // gap at the end.
        start += span;
        const QRectF line(legend.left(), top + i * kRow, legend.width(), kRow);
        p.setPen(Qt::NoPen);
        // The swatch relies on the brush still set from the slice, which ties the two colours
        // together; do not change the brush between them.
        p.drawRect(QRectF(line.left(), line.center().y() - 3.5, 7, 7));
        // The value at the right, the name shortened where it would run into it.
        const double valueWidth = TextWidth(s.rows[i].value(1), true) + 4;
        DrawScreenText(p, line.adjusted(10, 0, -valueWidth, 0), s.rows[i].value(0), kScreenTextPixels, false,
                       P::Ink(), Qt::AlignLeft | Qt::AlignVCenter);
        DrawScreenText(p, line.adjusted(10, 0, 0, 0), s.rows[i].value(1), kScreenTextPixels, true, P::Ink(),
                       Qt::AlignRight | Qt::AlignVCenter);
    }
}

void PaintDialog(QPainter& p, const QRectF& area, const ScreenMockup& s) {
    const QRectF body = Window(p, area, s.title).adjusted(kPad + 1, 4, -kPad - 1, -4);
    // The button row and the progress bar are set aside first, and the fields get what is left. A
    // negative progress means the dialog has no bar.
    const double buttons = s.buttons.isEmpty() ? 0 : kRow + 6;
    const double bar = s.progress >= 0 ? 14 : 0;
    const double room = body.height() - buttons - bar;
    const size_t fields = std::min(s.fields.size(), size_t(std::max(0.0, std::floor(room / kFieldRow))));
    double y = body.top() + Fields(p, QRectF(body.left(), body.top(), body.width(), room), s.fields, fields);
    if (s.progress >= 0 && y + bar <= body.bottom() - buttons) {
        const QRectF track(body.left(), y + 3, body.width(), 8);
        p.setPen(Line(P::Rule()));
        p.setBrush(QColor(0xf0, 0xf2, 0xf5));
        p.drawRoundedRect(track, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(P::Positive());
        // The progress is a percentage, so 50 fills half of the track.
        p.drawRoundedRect(
            QRectF(track.left(), track.top(), track.width() * s.progress / 100.0, track.height()), 3, 3);
        y += bar;
    }
    double x = body.right();
    // Runs from the last button to the first, placing each to the left of the one before, so they
    // read in list order and end at the right edge. Drawing stops at the first one that would
    // cross the left edge.
    for (qsizetype i = s.buttons.size(); i-- > 0;) {
        const double w = TextWidth(s.buttons[i], true) + 14;
        if (x - w < body.left())
            break;
        const QRectF button(x - w, body.bottom() - kRow - 2, w, kRow + 2);
        // The first button in the list is the highlighted one, with a filled background and white
        // text.
        p.setPen(Line(i == 0 ? P::Brand() : P::Rule()));
        p.setBrush(i == 0 ? P::Brand() : QColor(Qt::white));
        p.drawRoundedRect(button, 3, 3);
        DrawScreenText(p, button, s.buttons[i], kScreenTextPixels, true,
                       i == 0 ? QColor(Qt::white) : P::Ink(), Qt::AlignCenter);
        x -= w + 5;
    }
}

} // namespace

// Applies only to the calling thread, so it has to be called on the thread that paints. The vector
// is not owned: it must outlive the painting, and passing null ends the recording.
void SetTextRecorder(std::vector<DrawnText>* recorder) {
    gRecorder = recorder;
}

// Adds an entry without drawing anything, for text put on the picture by other means; it does
// nothing while no recorder is set.
void RecordText(const QString& text, int pixelSize, const QRectF& box, const QRectF& ink) {
    if (gRecorder)
        gRecorder->push_back({text, pixelSize, box, ink});
}

void DrawScreenText(QPainter& p, const QRectF& box, const QString& text, int pixelSize, bool bold,
                    const QColor& color, Qt::Alignment align) {
    // Boxes of 4 pixels or less are skipped, which lets callers pass widths that shrank to nothing
    // or turned negative.
    if (text.isEmpty() || box.width() <= 4)
        return;
    const QFont font = P::Sans(pixelSize, bold);
    const QFontMetricsF metrics(font);
    const QString shown = metrics.elidedText(text, Qt::ElideRight, box.width());
    if (shown.isEmpty())
        return;
    p.setFont(font);
    p.setPen(color);
    const int flags = int(align) | Qt::TextSingleLine;
    p.drawText(box, flags, shown);
    if (gRecorder) {
        // Where the letters lie: the advance of the text, and its ascent and descent.
        const QRectF line = metrics.boundingRect(box, flags, shown);
        const double width = metrics.horizontalAdvance(shown);
        // Mirrors the horizontal alignment that drawText applies. Any flag other than right or
        // horizontal centre counts as left.
        const double left = align & Qt::AlignRight     ? box.right() - width
                            : align & Qt::AlignHCenter ? box.center().x() - width / 2
                                                       : box.left();
        const double baseline = line.top() + metrics.ascent();
        // The entry keeps the full text, even if a shortened one was drawn, while the rectangle is
        // measured from the drawn text. It reaches from capital height down to half the descent,
        // closer to the letters than the full line box.
        gRecorder->push_back({text, pixelSize, box,
                              QRectF(left, baseline - metrics.capHeight(), width,
                                     metrics.capHeight() + metrics.descent() * 0.5)});
    }
}

void PaintScreenMockup(QPainter& p, const QRectF& area, const ScreenMockup& screen) {
    // The painters change pen, brush and font freely and never put them back, so this save and the
    // restore at the end are what protect the caller's settings.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    switch (screen.kind) {
    case ScreenKind::Form:
    case ScreenKind::List:
    case ScreenKind::Report:
        PaintTableScreen(p, area, screen);
        break;
    case ScreenKind::Register:
        PaintRegister(p, area, screen);
        break;
    case ScreenKind::Check:
        PaintCheck(p, area, screen);
        break;
    case ScreenKind::Bars:
        PaintBars(p, area, screen);
        break;
    case ScreenKind::Pie:
        PaintPie(p, area, screen);
        break;
    case ScreenKind::Dialog:
        PaintDialog(p, area, screen);
        break;
    }
    p.restore();
}

} // namespace tour::media
