#include "dialogs/drawmarkedtext.h"

#include "appframe/controlsupport.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <cmath>

namespace dialogs {

namespace {

const QColor MarkedRed(255, 0, 0);
const QColor PlainBlack(0, 0, 0);

// Writes run at (x, y), y being the top of the character cell, and returns the x after it. A tab
// moves to the next default tab stop counted from where the run starts.
qreal WriteRun(QPainter& painter, qreal x, qreal y, QStringView run) {
    const QFontMetricsF metrics(painter.font(), painter.device());
    const qreal tabStop = 8 * metrics.averageCharWidth();
    const qreal origin = x;
    const qreal baseline = y + metrics.ascent();
    qsizetype start = 0;
    for (qsizetype i = 0; i <= run.size(); ++i) {
        if (i < run.size() && run[i] != QLatin1Char('\t'))
            continue;
        const QStringView piece = run.mid(start, i - start);
        if (!piece.isEmpty()) {
            painter.drawText(QPointF(x, baseline), piece.toString());
            x += metrics.horizontalAdvance(piece.toString());
        }
        if (i < run.size() && tabStop > 0)
            x = origin + (std::floor((x - origin) / tabStop) + 1) * tabStop;
        start = i + 1;
    }
    return x;
}

} // namespace

void DrawMarkedText(const QWidget& window, QPainter& painter, const QRect& rect) {
    const QString text = appframe::GetWindowText(&window).left(kMaxWindowText);
    painter.fillRect(rect, painter.background().color());
    // Only a font sent to the control is its own; otherwise the painter keeps the one it has.
    if (window.testAttribute(Qt::WA_SetFont))
        painter.setFont(window.font());
    qreal x = rect.left();
    const qreal y = rect.top();
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i + 1 < text.size()) {
        const QStringView pair = QStringView(text).mid(i, 2);
        if (pair == u"<@") {
            x = WriteRun(painter, x, y, QStringView(text).mid(runStart, i - runStart));
        } else if (pair == u"@>") {
            painter.setPen(MarkedRed);
            x = WriteRun(painter, x, y, QStringView(text).mid(runStart, i - runStart));
            painter.setPen(PlainBlack);
        } else {
            ++i;
            continue;
        }
        i += 2;
        runStart = i;
    }
    WriteRun(painter, x, y, QStringView(text).mid(runStart));
}

} // namespace dialogs
