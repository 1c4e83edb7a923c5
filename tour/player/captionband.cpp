/*
 * Lays out a caption and paints it on a rounded band. `ShowText` breaks the text, sizes the widget
 * to its widest line and places it; `paintEvent` later draws the stored lines. Both measure with
 * the widget's current font, so after `SetTextPixels` a new `ShowText` is needed before breaks and
 * size fit the new letters.
 */
#include "player/captionband.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>

namespace tour {

namespace {

constexpr QRgb kBand = qRgba(0, 0, 0, 190); // dark enough for white text on any slide
constexpr int kRadius = 3;

} // namespace

CaptionBand::CaptionBand(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("CaptionBand"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    QFont font(QStringLiteral("Arial"));
    font.setStyleHint(QFont::SansSerif);
    // Sized in pixels because `Padding` reads `pixelSize()`, which is -1 for a font sized in
    // points.
    font.setPixelSize(14);
    setFont(font);
    hide();
}

void CaptionBand::SetTextPixels(int pixels) {
    QFont f = font();
    // Qt accepts only pixel sizes above zero, so a tiny window still gets 1.
    f.setPixelSize(std::max(1, pixels));
    setFont(f);
}

QMargins CaptionBand::Padding() const {
    // Room around the text in proportion to it: a little more at the sides than above and below.
    const int pixels = font().pixelSize();
    // At 14 pixels this gives 14 * 3 / 5 = 8 at each side and 14 / 4 = 3 above and below.
    const int side = std::max(4, pixels * 3 / 5);
    const int edge = std::max(2, pixels / 4);
    return {side, edge, side, edge};
}

QStringList CaptionBand::BreakLines(const QString& text, const QFont& font, int width) {
    const QFontMetrics metrics(font);
    QStringList lines;
    QString line;
    const QStringList words = text.simplified().split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString candidate = line.isEmpty() ? words[i] : line + u' ' + words[i];
        // A word on an empty line is taken even when it is too wide; otherwise an empty line would
        // be stored before it. The eliding at the end cuts it to fit.
        if (metrics.horizontalAdvance(candidate) <= width || line.isEmpty()) {
            line = candidate;
            continue;
        }
        lines << line;
        line = words[i];
        // With two lines allowed, this holds as soon as the first is stored.
        if (lines.size() == kMaxLines - 1) {
            // The last line takes the rest, shortened to fit if it must be.
            line = words.mid(i).join(u' ');
            break;
        }
    }
    if (!line.isEmpty())
        lines << line;
    // Lines that fit come back unchanged; only a word that is too wide or an overfull last line is
    // shortened.
    for (QString& l : lines)
        l = metrics.elidedText(l, Qt::ElideRight, width);
    return lines;
}

void CaptionBand::ShowText(const QString& text, int centreX, int bottom, int maxWidth) {
    if (text.trimmed().isEmpty()) {
        lines_.clear();
        hide();
        return;
    }
    const QMargins padding = Padding();
    lines_ = BreakLines(text, font(), maxWidth - padding.left() - padding.right());
    const QFontMetrics metrics(font());
    int width = 0;
    for (const QString& line : lines_)
        width = std::max(width, metrics.horizontalAdvance(line));
    const int height = int(lines_.size()) * metrics.height() + padding.top() + padding.bottom();
    width += padding.left() + padding.right();
    // The top edge is worked out from the bottom, so a second line makes the band grow upwards.
    setGeometry(centreX - width / 2, bottom - height, width, height);
    raise();
    show();
    update();
}

void CaptionBand::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath band;
    band.addRoundedRect(QRectF(rect()), kRadius, kRadius);
    painter.fillPath(band, QColor::fromRgba(kBand));
    painter.setPen(Qt::white);
    const QFontMetrics metrics(font());
    int y = Padding().top();
    for (const QString& line : lines_) {
        painter.drawText(QRect(0, y, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += metrics.height();
    }
}

} // namespace tour
