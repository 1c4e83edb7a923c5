/*
 * Picks a drawing that suits a slide's words and paints it as vector shapes. ChooseIllustration
 * looks for keywords in the texts and falls back on the variant; PaintIllustration then finds the
 * drawing's row in kPainters, fits a rectangle of its proportions into the area and calls the
 * painter. The painters build on shared helpers for paper, text bars and labels, and take sizes
 * from the rectangle they are given. They change the pen, brush and font freely and rely on
 * PaintIllustration to restore them. Differences between slides come from the variant alone, so
 * the same input gives the same picture.
 */
#include "media/illustrations.h"

#include "media/mediapalette.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <array>
#include <cmath>
#include <numbers>

namespace tour::media {

namespace {

using P = MediaPalette;

struct KeywordRule {
    const char* keyword; // lower case, matched as a substring
    Illustration illustration;
};

// First match wins, so the more specific words come first.
constexpr std::array kKeywordRules{
    KeywordRule{"checklist", Illustration::Checklist},
    KeywordRule{"to do", Illustration::Checklist},
    KeywordRule{"reconcil", Illustration::Register},
    KeywordRule{"register", Illustration::Register},
    KeywordRule{"credit card", Illustration::CreditCard},
    KeywordRule{"card", Illustration::CreditCard},
    KeywordRule{"cheque", Illustration::Cheque},
    KeywordRule{"check", Illustration::Cheque},
    KeywordRule{"payroll", Illustration::Payroll},
    KeywordRule{"paycheck", Illustration::Payroll},
    KeywordRule{"employee", Illustration::Payroll},
    KeywordRule{"wage", Illustration::Payroll},
    KeywordRule{"salar", Illustration::Payroll},
    KeywordRule{"tax", Illustration::Tax},
    KeywordRule{"invoice", Illustration::Invoice},
    KeywordRule{"bill", Illustration::Invoice},
    KeywordRule{"estimate", Illustration::Invoice},
    KeywordRule{"quote", Illustration::Invoice},
    KeywordRule{"order", Illustration::Invoice},
    KeywordRule{"graph", Illustration::BarChart},
    KeywordRule{"chart", Illustration::BarChart},
    KeywordRule{"trend", Illustration::BarChart},
    KeywordRule{"compare", Illustration::BarChart},
    KeywordRule{"budget", Illustration::PieChart},
    KeywordRule{"where your money", Illustration::PieChart},
    KeywordRule{"report", Illustration::Report},
    KeywordRule{"statement", Illustration::Report},
    KeywordRule{"profit", Illustration::Report},
    KeywordRule{"bank", Illustration::Bank},
    KeywordRule{"deposit", Illustration::Bank},
    KeywordRule{"transfer", Illustration::Bank},
    KeywordRule{"online", Illustration::Online},
    KeywordRule{"internet", Illustration::Online},
    KeywordRule{"web", Illustration::Online},
    KeywordRule{"e-mail", Illustration::Online},
    KeywordRule{"email", Illustration::Online},
    KeywordRule{"calendar", Illustration::Calendar},
    KeywordRule{"remind", Illustration::Calendar},
    KeywordRule{"due", Illustration::Calendar},
    KeywordRule{"schedule", Illustration::Calendar},
    KeywordRule{"interview", Illustration::Wizard},
    KeywordRule{"set up", Illustration::Wizard},
    KeywordRule{"setup", Illustration::Wizard},
    KeywordRule{"welcome", Illustration::Wizard},
    KeywordRule{"start", Illustration::Wizard},
    KeywordRule{"inventory", Illustration::Inventory},
    KeywordRule{"stock", Illustration::Inventory},
    KeywordRule{"item", Illustration::Inventory},
    KeywordRule{"product", Illustration::Inventory},
    KeywordRule{"form", Illustration::Form},
    KeywordRule{"enter", Illustration::Form},
    KeywordRule{"fill", Illustration::Form},
    KeywordRule{"list", Illustration::Window},
    KeywordRule{"customer", Illustration::Window},
    KeywordRule{"vendor", Illustration::Window},
    KeywordRule{"account", Illustration::Window},
};

// Indexed by the variant modulo the table's length, so reordering or adding entries changes the
// drawing of slides that match no keyword.
constexpr std::array kFallbacks{Illustration::Window,    Illustration::Form,   Illustration::BarChart,
                                Illustration::Checklist, Illustration::Report, Illustration::Invoice};

// The order of the table decides, not the order of the words in the text: "Credit card register"
// gives the register, because that rule stands above the card rules. Keywords match inside longer
// words too, which is why stems such as "reconcil" work.
std::optional<Illustration> ByKeyword(const QString& text) {
    const QString lower = text.toLower();
    for (const KeywordRule& rule : kKeywordRules)
        if (lower.contains(QLatin1String(rule.keyword)))
            return rule.illustration;
    return std::nullopt;
}

// A pseudo-random but repeatable number for a variant, so pictures are the same on every run.
double Wobble(int variant, int index) {
    // The products wrap around modulo 2^32, which is well defined for unsigned numbers. The low
    // eight bits are dropped and the rest is reduced to 0-999, so the result runs from 0 to 0.999
    // and never reaches 1. Variant 0 with index 1 gives 40503 >> 8 = 158, hence 0.158.
    const unsigned h = unsigned(variant) * 2654435761u ^ unsigned(index) * 40503u;
    return double((h >> 8) % 1000) / 1000.0;
}

QPen Line(const QColor& color, double width = 1.2) {
    QPen pen(color, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

// A sheet of paper with a folded corner, the base of the document drawings.
QRectF Sheet(QPainter& p, const QRectF& r) {
    // The fold is measured on the shorter side, so the corner stays a right-angled triangle with
    // equal legs: a 100 x 80 sheet gets a fold of 11.2.
    const double fold = std::min(r.width(), r.height()) * 0.14;
    QPainterPath path;
    path.moveTo(r.topLeft());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.bottomRight());
    path.lineTo(r.bottomLeft());
    path.closeSubpath();
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawPath(path);
    p.setBrush(P::BrandLight());
    p.drawPolygon(QPolygonF{QPointF(r.right() - fold, r.top()), QPointF(r.right() - fold, r.top() + fold),
                            QPointF(r.right(), r.top() + fold)});
    // Returns the area inside the margins, where the callers lay out their content: a tenth of the
    // size at the left, top and right, and 8 % at the bottom. A 200 x 100 sheet leaves 160 x 82.
    return r.adjusted(r.width() * 0.1, r.height() * 0.1, -r.width() * 0.1, -r.height() * 0.08);
}

// Grey bars standing for lines of text.
void TextLines(QPainter& p, const QRectF& r, int count, int variant, const QColor& color = P::Rule()) {
    // The pen is still off when this returns. Several painters draw a solid bar right after it and
    // count on that to get no outline.
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    const double step = r.height() / count;
    // Bars are 2 to 5 pixels thick whatever the line spacing: a step of 10 gives 4.5, a step of 20
    // would give 9 and is held at 5, and a step of 3 is raised from 1.35 to 2.
    const double thickness = std::max(2.0, std::min(step * 0.45, 5.0));
    for (int i = 0; i < count; ++i) {
        // Each bar is between 55 % and just under 100 % of the width, which gives the ragged right
        // edge of a paragraph. For variant 0 the first bar is 55 % wide and the second about 62 %.
        const double width = r.width() * (0.55 + 0.45 * Wobble(variant, i));
        p.drawRoundedRect(QRectF(r.left(), r.top() + i * step + (step - thickness) / 2, width, thickness),
                          1.5, 1.5);
    }
}

// Text drawn in a box, made smaller until it fits; where it cannot be written whole, a bar in its
// colour stands for it, as for the other text on these drawings, rather than cut-off letters.
void Label(QPainter& p, const QRectF& r, const QString& text, int pixelSize, const QColor& color,
           bool bold = true, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    // Zero means that no permitted size fits, and the bar is drawn instead of the words.
    const int size = LabelPixelSize(r, text, pixelSize, bold);
    if (size == 0) {
        QColor bar = color;
        bar.setAlphaF(0.45f);
        const double thickness = std::clamp(r.height() * 0.45, 2.0, 5.0);
        const double width = r.width() * 0.85;
        // The bar follows the text's alignment: centred, against the right edge or, failing both
        // flags, from the left. Testing AlignHCenter also catches AlignCenter, which contains it.
        const double left = align & Qt::AlignHCenter ? r.center().x() - width / 2
                            : align & Qt::AlignRight ? r.right() - width
                                                     : r.left();
        p.setPen(Qt::NoPen);
        p.setBrush(bar);
        p.drawRoundedRect(QRectF(left, r.center().y() - thickness / 2, width, thickness), 1.5, 1.5);
        return;
    }
    p.setFont(P::Sans(size, bold));
    p.setPen(color);
    // The lettering fits; the line's leading may stand out of a tight box and is not cut off.
    p.drawText(r, int(align) | Qt::TextDontClip, text);
}

void PaintWindow(QPainter& p, const QRectF& r, int variant) {
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 4, 4);
    // The title bar takes 13 % of the height but at least 9 pixels, so that the three dots in it
    // remain visible on small drawings.
    const double bar = std::max(9.0, r.height() * 0.13);
    QPainterPath title;
    // The rounded shape is twice as tall as the bar and is clipped to its upper half. That rounds
    // the top corners to match the frame and leaves the bar's lower edge straight.
    title.addRoundedRect(QRectF(r.left(), r.top(), r.width(), bar * 2), 4, 4);
    p.save();
    p.setClipRect(QRectF(r.left(), r.top(), r.width(), bar));
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawPath(title);
    // Ends the clipping, without which the rest of the window would be cut away. It also brings
    // back the outline pen set at the top, so the dots and the side panel are drawn with an
    // outline.
    p.restore();
    // Counts from the right edge inwards, so the accent-coloured dot is the rightmost one, where a
    // close button sits.
    for (int i = 0; i < 3; ++i) {
        p.setBrush(i == 0 ? P::Accent() : P::BrandLight());
        p.drawEllipse(QPointF(r.right() - bar * (0.6 + 0.8 * i), r.top() + bar / 2), bar * 0.22, bar * 0.22);
    }
    const QRectF body = r.adjusted(0, bar, 0, 0);
    const QRectF side(body.left(), body.top(), body.width() * 0.26, body.height());
    p.setBrush(P::BrandLight());
    p.drawRect(side.adjusted(0.6, 0, 0, -0.6));
    TextLines(p, side.adjusted(5, 6, -5, -body.height() * 0.35), 4, variant + 3, P::Brand().lighter(190));
    const QRectF list = body.adjusted(side.width() + 6, 6, -6, -6);
    const int rows = 5;
    const double rowHeight = list.height() / rows;
    for (int i = 0; i < rows; ++i) {
        const QRectF row(list.left(), list.top() + i * rowHeight, list.width(), rowHeight);
        // Highlights one of the rows 1 to 3 and so neither the first nor the last of the five;
        // variant 4 marks row 2.
        if (i == 1 + variant % 3) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0xfd, 0xe9, 0xd3));
            p.drawRect(row);
        }
        // The row's index goes into the variant because a single bar always uses index 0 in
        // Wobble; with the plain variant the bars of all rows would be equally long.
        TextLines(p, QRectF(row.left() + 2, row.top(), row.width() * 0.55, row.height()), 1, variant + i);
        p.setBrush(i % 2 ? P::Positive() : P::InkSoft());
        p.drawRoundedRect(
            QRectF(row.right() - row.width() * 0.22, row.center().y() - 2, row.width() * 0.2, 4), 1.5, 1.5);
        p.setPen(Line(P::Rule(), 0.8));
        p.drawLine(QPointF(row.left(), row.bottom()), QPointF(row.right(), row.bottom()));
    }
}

void PaintForm(QPainter& p, const QRectF& r, int variant) {
    const QRectF inner = Sheet(p, r);
    // Different forms for different slides: the labels a user would see on each.
    static const std::array<std::array<const char*, 4>, 4> forms{{
        {"Name", "Date", "Amount", "Memo"},
        {"Vendor", "Bill no.", "Due date", "Amount"},
        {"Customer", "Invoice no.", "Terms", "Total"},
        {"Account", "Opened", "Balance", "Type"},
    }};
    // Dividing by 4 keeps one set of labels for four variants in a row, while the highlighted
    // field below moves with each of them. Variant 6 shows the vendor form (6 / 4 = 1) with field
    // 2, "Due date", highlighted.
    const auto& labels = forms[size_t(variant / 4) % forms.size()];
    const int fields = 4;
    // The fields share the upper 80 % of the page. The button starts at 84 %, which leaves a small
    // gap between them.
    const double rowHeight = inner.height() * 0.8 / fields;
    const int textSize = std::clamp(int(rowHeight * 0.45), 8, 12);
    for (int i = 0; i < fields; ++i) {
        const QRectF row(inner.left(), inner.top() + i * rowHeight, inner.width(), rowHeight);
        // The label column takes 32 % of the row and the field starts at 34 %. The 40-pixel limit
        // below is therefore reached at an inner width of 125 pixels.
        const QRectF labelBox(row.left(), row.top(), row.width() * 0.32, row.height());
        if (labelBox.width() >= 40) // too small to read: a bar stands for the label
            Label(p, labelBox, QString::fromLatin1(labels[size_t(i)]), textSize, P::InkSoft(), false);
        else
            TextLines(p, labelBox.adjusted(0, 0, -2, 0), 1, variant + i);
        p.setPen(Line(i == variant % fields ? P::Accent() : P::Rule(), i == variant % fields ? 1.6 : 1.0));
        p.setBrush(Qt::white);
        p.drawRoundedRect(QRectF(row.left() + row.width() * 0.34, row.top() + rowHeight * 0.15,
                                 row.width() * 0.66, rowHeight * 0.68),
                          2, 2);
    }
    const QRectF button(inner.right() - inner.width() * 0.3, inner.top() + inner.height() * 0.84,
                        inner.width() * 0.3, inner.height() * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawRoundedRect(button, 3, 3);
    Label(p, button, QStringLiteral("OK"), std::clamp(int(button.height() * 0.6), 8, 12), Qt::white, true,
          Qt::AlignCenter);
}

void PaintInvoice(QPainter& p, const QRectF& r, int variant) {
    // An upright page, at most 0.8 times as wide as it is high and centred, since the rectangle
    // handed in is wider than it is tall.
    const QRectF page(r.center().x() - std::min(r.width(), r.height() * 0.8) / 2, r.top(),
                      std::min(r.width(), r.height() * 0.8), r.height());
    const QRectF inner = Sheet(p, page);
    const int big = std::clamp(int(inner.height() / 7), 8, 14);
    Label(p, QRectF(inner.left(), inner.top(), inner.width(), big * 1.4), QStringLiteral("INVOICE"), big,
          P::Brand());
    TextLines(p, QRectF(inner.left(), inner.top() + big * 1.8, inner.width() * 0.6, inner.height() * 0.22), 2,
              variant);
    // The table starts at 45 % of the height and its three rows are 12 % apart. It ends near 79 %,
    // above the total box, which fills the last 16 %.
    const double tableTop = inner.top() + inner.height() * 0.45;
    for (int i = 0; i < 3; ++i) {
        const double y = tableTop + i * inner.height() * 0.12;
        TextLines(p, QRectF(inner.left(), y, inner.width() * 0.5, inner.height() * 0.1), 1, variant + i);
        p.setBrush(P::InkSoft());
        p.drawRoundedRect(
            QRectF(inner.right() - inner.width() * 0.22, y + inner.height() * 0.03, inner.width() * 0.22, 3),
            1, 1);
    }
    const QRectF total(inner.left() + inner.width() * 0.35, inner.bottom() - inner.height() * 0.16,
                       inner.width() * 0.65, inner.height() * 0.16);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xfd, 0xe9, 0xd3));
    p.drawRoundedRect(total, 2, 2);
    // Gives a whole amount from 100 to 1998. For variant 0 Wobble returns 0.423, so the total
    // reads $903.00. The L in the place marker asks for the locale's digit grouping, which shows
    // from 1000 upwards.
    const int amount = 100 + int(Wobble(variant, 9) * 1900);
    Label(p, total, QStringLiteral("$%L1.00").arg(amount), std::clamp(int(total.height() * 0.6), 8, 12),
          P::Ink(), true, Qt::AlignCenter);
}

void PaintCheque(QPainter& p, const QRectF& r, int variant) {
    // Keeps the cheque a wide strip: it takes at most 70 % of the height and 45 % of the width. In
    // a 220 x 100 rectangle that is 70 pixels, centred vertically.
    const double height = std::min(r.height() * 0.7, r.width() * 0.45);
    const QRectF cheque(r.left(), r.center().y() - height / 2, r.width(), height);
    p.setPen(Line(P::InkSoft()));
    p.setBrush(QColor(0xe8, 0xf1, 0xf8));
    p.drawRoundedRect(cheque, 4, 4);
    p.setPen(Line(P::BrandLight(), 0.8));
    // Fine slanted lines as a security pattern. Each leans 6 pixels to the left on its way down,
    // so starting 8 pixels in keeps the first one inside the cheque.
    for (double x = cheque.left() + 8; x < cheque.right(); x += 9)
        p.drawLine(QPointF(x, cheque.top() + 1), QPointF(x - 6, cheque.bottom() - 1));
    const int text = std::clamp(int(height / 7), 8, 11);
    Label(p, QRectF(cheque.left() + 8, cheque.top() + 4, cheque.width() * 0.6, height * 0.22),
          QStringLiteral("Pay to the order of"), text, P::InkSoft(), false);
    p.setPen(Line(P::Ink(), 0.9));
    p.drawLine(QPointF(cheque.left() + 8, cheque.top() + height * 0.5),
               QPointF(cheque.right() - cheque.width() * 0.32, cheque.top() + height * 0.5));
    const QRectF amount(cheque.right() - cheque.width() * 0.28, cheque.top() + height * 0.3,
                        cheque.width() * 0.24, height * 0.25);
    p.setBrush(Qt::white);
    p.drawRect(amount);
    // Dollars run from 120 to 919 and cents from 10 to 98, so the cents have two digits without
    // any padding. Variant 0 gives 120 + 126 and 10, that is $246.10.
    Label(p, amount, QStringLiteral("$%1.%2").arg(120 + int(Wobble(variant, 1) * 800)).arg(10 + variant % 89),
          std::clamp(int(amount.height() * 0.6), 8, 12), P::Ink(), true, Qt::AlignCenter);
    QPainterPath signature;
    const double y = cheque.top() + height * 0.8;
    const double x = cheque.right() - cheque.width() * 0.42;
    // The bends of the signature use fixed pixel offsets, and only its end point grows with the
    // cheque: it stops 8 % of the width before the right edge.
    signature.moveTo(x, y);
    signature.cubicTo(x + 10, y - 14, x + 16, y + 8, x + 26, y - 6);
    signature.cubicTo(x + 34, y - 16, x + 40, y + 6, x + cheque.width() * 0.34, y - 4);
    p.setPen(Line(P::Brand(), 1.4));
    // Without this, drawPath would fill the curves with whichever brush was used last.
    p.setBrush(Qt::NoBrush);
    p.drawPath(signature);
    p.setPen(Line(P::InkSoft(), 0.8));
    p.drawLine(QPointF(x - 4, y + 5), QPointF(cheque.right() - 8, y + 5));
}

// The two axes, then faint lines at a quarter, half and three quarters of the height. They are
// drawn before the bars, so the bars cover them.
void Axes(QPainter& p, const QRectF& r) {
    p.setPen(Line(P::InkSoft(), 1.2));
    p.drawLine(r.bottomLeft(), r.topLeft());
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.setPen(Line(P::Rule(), 0.7));
    for (int i = 1; i < 4; ++i)
        p.drawLine(QPointF(r.left() + 1, r.bottom() - r.height() * i / 4),
                   QPointF(r.right(), r.bottom() - r.height() * i / 4));
}

void PaintBarChart(QPainter& p, const QRectF& r, int variant) {
    const QRectF plot = r.adjusted(6, 4, -4, -6);
    Axes(p, plot);
    const int bars = 6;
    const double slot = plot.width() / bars;
    QPolygonF trend;
    for (int i = 0; i < bars; ++i) {
        // Half of the variation is chance and half rises with the position, so the bars tend to
        // grow to the right. The value lies between 0.25 and just under 0.8 of the plot's height,
        // which leaves room for the trend line above. For variant 0, bar 1 gets 0.25 + 0.6 *
        // (0.079 + 0.083), about 0.35.
        const double value = 0.25 + 0.6 * (0.5 * Wobble(variant, i) + 0.5 * double(i) / bars);
        const QRectF bar(plot.left() + i * slot + slot * 0.2, plot.bottom() - plot.height() * value,
                         slot * 0.6, plot.height() * value);
        p.setPen(Qt::NoPen);
        p.setBrush(i == bars - 1 ? P::Accent() : P::Brand());
        p.drawRect(bar);
        // The trend follows the tops of the bars 5 pixels higher, and is drawn after the loop so
        // that no bar hides it.
        trend << QPointF(bar.center().x(), bar.top() - 5);
    }
    p.setPen(Line(P::Positive(), 1.6));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(trend);
}

void PaintPieChart(QPainter& p, const QRectF& r, int variant) {
    const double size = std::min(r.height(), r.width() * 0.55);
    const QRectF pie(r.left() + 2, r.center().y() - size / 2, size, size);
    const std::array<QColor, 4> colours{P::Brand(), P::Accent(), P::Positive(), P::BrandLight()};
    // Qt measures pie angles in sixteenths of a degree, counter-clockwise from three o'clock, so
    // the first slice begins at the top.
    int start = 90 * 16;
    double remaining = 1.0;
    for (int i = 0; i < 4; ++i) {
        // Each of the first three slices takes 30 to 60 % of what is left and the fourth takes the
        // rest, so the shares add up to the whole. With Wobble at 0 they are 0.3, 0.21, 0.147 and
        // 0.343.
        const double share = i == 3 ? remaining : remaining * (0.3 + 0.3 * Wobble(variant, i));
        remaining -= share;
        const int span = int(std::round(share * 360 * 16));
        p.setPen(QPen(Qt::white, 1.5));
        p.setBrush(colours[size_t(i)]);
        // The last slice runs to the starting point instead of using its own rounded span. With
        // the shares above, the first three take 1728 + 1210 + 847 = 3785 of 5760 units and leave
        // 1975, whereas 0.343 alone would round to 1976 and overlap the first slice.
        p.drawPie(pie, start, i == 3 ? 90 * 16 + 360 * 16 - start : span);
        start += span;
        const QRectF key(pie.right() + 10, r.center().y() - size * 0.36 + i * size * 0.2, 8, 8);
        // Only the pen changes here: the key square still uses the slice's brush, so the colour
        // has to stay set until it is drawn. TextLines replaces it afterwards.
        p.setPen(Qt::NoPen);
        p.drawRect(key);
        TextLines(p, QRectF(key.right() + 5, key.top(), r.right() - key.right() - 8, 8), 1, variant + i);
    }
}

void PaintReport(QPainter& p, const QRectF& r, int variant) {
    const QRectF page(r.center().x() - std::min(r.width(), r.height() * 0.85) / 2, r.top(),
                      std::min(r.width(), r.height() * 0.85), r.height());
    const QRectF inner = Sheet(p, page);
    const int big = std::clamp(int(inner.height() / 8), 8, 13);
    Label(p, QRectF(inner.left(), inner.top(), inner.width(), big * 1.4), QStringLiteral("Profit & Loss"),
          big, P::Brand());
    const QRectF chart(inner.left(), inner.top() + big * 1.7, inner.width(), inner.height() * 0.38);
    // Calls the chart painter directly, without the aspect fitting of PaintIllustration, so the
    // chart simply fills the strip it is given.
    PaintBarChart(p, chart, variant);
    // The text takes whatever height the heading and the chart leave, less a gap of 4 pixels.
    TextLines(p, QRectF(inner.left(), chart.bottom() + 4, inner.width(), inner.bottom() - chart.bottom() - 4),
              3, variant);
}

void PaintBank(QPainter& p, const QRectF& r, int variant) {
    const double w = std::min(r.width(), r.height() * 1.3);
    const QRectF b(r.center().x() - w / 2, r.top(), w, r.height());
    p.setPen(Line(P::Brand(), 1.2));
    p.setBrush(P::BrandLight());
    p.drawPolygon(QPolygonF{QPointF(b.left(), b.top() + b.height() * 0.3), QPointF(b.center().x(), b.top()),
                            QPointF(b.right(), b.top() + b.height() * 0.3)});
    p.setBrush(Qt::white);
    const int columns = 4;
    const double top = b.top() + b.height() * 0.34;
    const double bottom = b.bottom() - b.height() * 0.16;
    for (int i = 0; i < columns; ++i) {
        // Spreads the columns' centres evenly from 12 to 88 % of the width; four columns have
        // three gaps, hence columns - 1, which must not become zero. The second column stands at
        // about 37 %.
        const double x = b.left() + b.width() * (0.12 + 0.76 * i / (columns - 1));
        p.drawRect(QRectF(x - b.width() * 0.05, top, b.width() * 0.1, bottom - top));
    }
    p.setBrush(P::Brand());
    // Two steps under the columns. They fit in the 16 % of the height kept below: the upper takes
    // 7 %, then follows a gap of 1 %, and the lower takes 7 % and is 4 pixels wider on each side.
    p.drawRect(QRectF(b.left(), bottom, b.width(), b.height() * 0.07));
    p.drawRect(QRectF(b.left() - 4, bottom + b.height() * 0.08, b.width() + 8, b.height() * 0.07));
    p.setPen(Qt::NoPen);
    p.setBrush(P::Accent());
    p.drawEllipse(QPointF(b.center().x(), b.top() + b.height() * 0.19), b.height() * 0.06, b.height() * 0.06);
    // The building looks the same on all slides; the parameter is there because kPainters needs
    // one signature for all painters.
    Q_UNUSED(variant);
}

void PaintRegister(QPainter& p, const QRectF& r, int variant) {
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawRect(r);
    const int rows = 6;
    const double rowHeight = r.height() / rows;
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawRect(QRectF(r.left(), r.top(), r.width(), rowHeight));
    const int text = std::clamp(int(rowHeight * 0.55), 8, 11);
    if (r.width() >= 140) { // headings only where they can be read
        Label(p, QRectF(r.left() + 4, r.top(), r.width() * 0.4, rowHeight), QStringLiteral("Date"), text,
              Qt::white);
        Label(p, QRectF(r.left() + r.width() * 0.25, r.top(), r.width() * 0.4, rowHeight),
              QStringLiteral("Payee"), text, Qt::white);
        Label(p, QRectF(r.left(), r.top(), r.width() - 4, rowHeight), QStringLiteral("Amount"), text,
              Qt::white, true, Qt::AlignRight | Qt::AlignVCenter);
    }
    // Row 0 is the heading band, so the entries start at 1. Their backgrounds alternate, with the
    // odd rows shaded.
    for (int i = 1; i < rows; ++i) {
        const QRectF row(r.left(), r.top() + i * rowHeight, r.width(), rowHeight);
        p.setPen(Qt::NoPen);
        p.setBrush(i % 2 ? QColor(0xf4, 0xf7, 0xfb) : Qt::white);
        p.drawRect(row);
        TextLines(p, QRectF(row.left() + 4, row.top(), row.width() * 0.15, row.height()), 1, variant + i);
        // Multiplying the variant by 3 gives the payee bars another length than the date bars of
        // the same row, except for variant 0, where both use the same number.
        TextLines(p, QRectF(row.left() + row.width() * 0.25, row.top(), row.width() * 0.4, row.height()), 1,
                  variant * 3 + i);
        // Of the five entries only row 3 gets the green amount.
        p.setBrush(i % 3 ? P::Ink() : P::Positive());
        // The amount bar ends 14 pixels before the edge. The tick is centred 7 pixels from the
        // edge and reaches 3 to either side, so the two do not touch.
        p.drawRoundedRect(
            QRectF(row.right() - row.width() * 0.2 - 14, row.center().y() - 2, row.width() * 0.2, 4), 1, 1);
        if (i <= 3) { // cleared transactions carry a tick
            p.setPen(Line(P::Positive(), 1.6));
            const QPointF c(row.right() - 7, row.center().y());
            p.drawPolyline(QPolygonF{c + QPointF(-3, 0), c + QPointF(-1, 2.5), c + QPointF(3, -3)});
        }
    }
}

void PaintPayroll(QPainter& p, const QRectF& r, int variant) {
    // The figure on the left gets a column of this width, and the pay stub starts 8 pixels to the
    // right of it.
    const double size = std::min(r.height() * 0.8, r.width() * 0.35);
    const QPointF head(r.left() + size / 2, r.center().y() - size * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawEllipse(head, size * 0.2, size * 0.2);
    QPainterPath body;
    body.addRoundedRect(QRectF(head.x() - size * 0.35, head.y() + size * 0.25, size * 0.7, size * 0.45),
                        size * 0.2, size * 0.2);
    p.drawPath(body);
    const QRectF stub(r.left() + size + 8, r.top() + r.height() * 0.08, r.width() - size - 8,
                      r.height() * 0.84);
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawRoundedRect(stub, 3, 3);
    static const std::array<const char*, 3> lines{"Gross pay", "Taxes", "Net pay"};
    // Three rows in 3.6 row heights: the first starts 0.3 of a row down, and the same margin is
    // left at the bottom.
    const double rowHeight = stub.height() / 3.6;
    const int text = std::clamp(int(rowHeight * 0.42), 8, 12);
    for (int i = 0; i < 3; ++i) {
        const QRectF row(stub.left() + 6, stub.top() + rowHeight * (0.3 + i), stub.width() - 12, rowHeight);
        if (stub.width() < 110) { // too small to read: bars for the words, the net pay in green
            TextLines(p, QRectF(row.left(), row.top(), row.width() * 0.45, row.height()), 1, variant + i);
            p.setBrush(i == 2 ? P::Positive() : P::Ink());
            p.drawRoundedRect(
                QRectF(row.right() - row.width() * 0.3, row.center().y() - 2, row.width() * 0.3, 4), 1, 1);
            continue;
        }
        Label(p, row, QString::fromLatin1(lines[size_t(i)]), text, i == 2 ? P::Ink() : P::InkSoft(), i == 2);
        const int amount = i == 0 ? 2400 + variant * 37 % 600 : i == 1 ? 380 + variant * 11 % 90 : 0;
        // The net pay repeats the formulas of the gross pay and the taxes so that the three lines
        // add up; a change to one must be made in both places. Variant 20 shows 2400 + 140 = 2540
        // gross, 380 + 40 = 420 taxes and 2120 net.
        const QString value =
            i == 2 ? QStringLiteral("$%L1").arg(2400 + variant * 37 % 600 - 380 - variant * 11 % 90)
                   : QStringLiteral("$%L1").arg(amount);
        // Shares the row's box with the label: the word stands at the left edge and the amount at
        // the right.
        Label(p, row, value, text, i == 2 ? P::Positive() : P::Ink(), i == 2,
              Qt::AlignRight | Qt::AlignVCenter);
    }
}

void PaintTax(QPainter& p, const QRectF& r, int variant) {
    const QRectF page(r.left(), r.top(), r.width() * 0.7, r.height());
    const QRectF inner = Sheet(p, page);
    const int big = std::clamp(int(inner.height() / 8), 8, 12);
    Label(p, QRectF(inner.left(), inner.top(), inner.width(), big * 1.4), QStringLiteral("Tax return"), big,
          P::Brand());
    for (int i = 0; i < 4; ++i) {
        const QRectF row(inner.left(), inner.top() + big * 1.8 + i * inner.height() * 0.17, inner.width(),
                         inner.height() * 0.14);
        TextLines(p, QRectF(row.left(), row.top(), row.width() * 0.55, row.height()), 1, variant + i);
        p.setPen(Line(P::Rule()));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(row.right() - row.width() * 0.35, row.top(), row.width() * 0.35, row.height()));
    }
    // The percent badge is drawn last and may cover the page's lower right corner. In a 150 x 100
    // rectangle it is 50 pixels across and starts at 99, while the page reaches to 105.
    const double badge = std::min(r.width() * 0.34, r.height() * 0.5);
    const QPointF centre(r.right() - badge / 2 - 1, r.bottom() - badge / 2 - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Accent());
    p.drawEllipse(centre, badge / 2, badge / 2);
    Label(p, QRectF(centre.x() - badge / 2, centre.y() - badge / 2, badge, badge), QStringLiteral("%"),
          int(badge * 0.55), Qt::white, true, Qt::AlignCenter);
}

void PaintCreditCard(QPainter& p, const QRectF& r, int variant) {
    // The card keeps the proportions 1.58 to 1, so its height follows from the width, and it is
    // centred in both directions.
    const double w = std::min(r.width(), r.height() * 1.58);
    const QRectF card(r.center().x() - w / 2, r.center().y() - w / 1.58 / 2, w, w / 1.58);
    QLinearGradient fill(card.topLeft(), card.bottomRight());
    fill.setColorAt(0, P::Brand().lighter(125));
    fill.setColorAt(1, P::Brand().darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(fill);
    p.drawRoundedRect(card, card.height() * 0.1, card.height() * 0.1);
    p.setBrush(QColor(0xe8, 0xc3, 0x6a));
    p.drawRoundedRect(QRectF(card.left() + card.width() * 0.1, card.top() + card.height() * 0.3,
                             card.width() * 0.16, card.height() * 0.2),
                      2, 2);
    const int text = std::clamp(int(card.height() / 8), 8, 13);
    // The last group runs from 1000 to 9999 and so has four digits: variant 5 gives 1000 + 485 =
    // 1485. The dots stand for the hidden groups.
    Label(p,
          QRectF(card.left() + card.width() * 0.1, card.top() + card.height() * 0.55, card.width() * 0.85,
                 card.height() * 0.2),
          QStringLiteral("4821  \u2022\u2022\u2022\u2022  \u2022\u2022\u2022\u2022  %1")
              .arg(1000 + variant * 97 % 9000),
          text, Qt::white);
    p.setBrush(P::Accent());
    p.drawEllipse(QPointF(card.right() - card.width() * 0.2, card.bottom() - card.height() * 0.2),
                  card.height() * 0.1, card.height() * 0.1);
    // The second disc overlaps the first. Their centres are 7 % of the card's width apart, while
    // each is about 12.7 % of it across.
    p.setBrush(QColor(0xf2, 0xb1, 0x3b));
    p.drawEllipse(QPointF(card.right() - card.width() * 0.13, card.bottom() - card.height() * 0.2),
                  card.height() * 0.1, card.height() * 0.1);
}

void PaintCalendar(QPainter& p, const QRectF& r, int variant) {
    const double w = std::min(r.width(), r.height() * 1.25);
    const QRectF page(r.center().x() - w / 2, r.top(), w, r.height());
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawRoundedRect(page, 3, 3);
    const QRectF head(page.left(), page.top(), page.width(), page.height() * 0.2);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawRoundedRect(head, 3, 3);
    Label(p, head, QStringLiteral("March"), std::clamp(int(head.height() * 0.6), 8, 13), Qt::white, true,
          Qt::AlignCenter);
    // Five weeks of seven days share the space below the heading.
    const double cw = page.width() / 7, ch = (page.height() - head.height()) / 5;
    // The marked day lies between 8 and 25, away from the ends of the month; variant 3 marks the
    // 11th.
    const int marked = 8 + variant % 18;
    const int text = std::clamp(int(ch * 0.5), 7, 11);
    for (int day = 1; day <= 31; ++day) {
        // Puts day 1 in the fourth column. Day 31 then falls in cell 33, the sixth column of the
        // fifth row, so the month fits the five rows.
        const int cell = day + 2;
        const QRectF box(page.left() + (cell % 7) * cw, head.bottom() + (cell / 7) * ch, cw, ch);
        // The bottom of the last row coincides with the page's edge, so half a pixel of tolerance
        // keeps rounding errors from dropping that week.
        if (box.bottom() > page.bottom() + 0.5)
            break;
        // The disc comes before the number so that the white figure stands on top of it.
        if (day == marked) {
            p.setPen(Qt::NoPen);
            p.setBrush(P::Accent());
            p.drawEllipse(box.center(), std::min(cw, ch) * 0.45, std::min(cw, ch) * 0.45);
        }
        Label(p, box, QString::number(day), text, day == marked ? Qt::white : P::InkSoft(), day == marked,
              Qt::AlignCenter);
    }
}

void PaintOnline(QPainter& p, const QRectF& r, int variant) {
    const double w = std::min(r.width() * 0.7, r.height() * 1.3);
    const QRectF screen(r.left(), r.top(), w, w / 1.45);
    p.setPen(Line(P::Ink(), 1.4));
    p.setBrush(P::BrandLight());
    p.drawRoundedRect(screen, 3, 3);
    // Reuses the window drawing as the screen's content, set in by 5 pixels to leave a frame. The
    // thin grey pen it leaves behind outlines the stand drawn next.
    PaintWindow(p, screen.adjusted(5, 5, -5, -5), variant);
    p.setBrush(P::InkSoft());
    p.drawRect(QRectF(screen.center().x() - 5, screen.bottom(), 10, r.height() * 0.08));
    p.drawRoundedRect(
        QRectF(screen.center().x() - w * 0.18, screen.bottom() + r.height() * 0.08, w * 0.36, 4), 2, 2);
    const QPointF source(screen.right() + (r.right() - screen.right()) * 0.25,
                         screen.top() + screen.height() * 0.3);
    p.setBrush(Qt::NoBrush);
    for (int i = 1; i <= 3; ++i) {
        p.setPen(Line(i == 3 ? P::Accent() : P::Brand(), 2.0));
        // The radii are 22, 44 and 66 % of the space beside the screen. With the source a quarter
        // of the way in, the widest arc ends at 91 % and stays inside the drawing. Each arc spans
        // 90 degrees from -45, so it opens to the right.
        const double radius = i * (r.right() - screen.right()) * 0.22;
        p.drawArc(QRectF(source.x() - radius, source.y() - radius, radius * 2, radius * 2), -45 * 16,
                  90 * 16);
    }
}

void PaintWizard(QPainter& p, const QRectF& r, int variant) {
    p.setPen(Line(P::InkSoft()));
    p.setBrush(Qt::white);
    p.drawRoundedRect(r, 4, 4);
    const int steps = 3;
    const int current = variant % steps;
    const double y = r.top() + r.height() * 0.22;
    const double radius = std::clamp(r.height() * 0.09, 6.0, 11.0);
    p.setPen(Line(P::Rule(), 2));
    // The connecting line is drawn before the discs, which hide it where they stand. It runs from
    // 20 to 80 % of the width, the centres of the first and last disc.
    p.drawLine(QPointF(r.left() + r.width() * 0.2, y), QPointF(r.right() - r.width() * 0.2, y));
    for (int i = 0; i < steps; ++i) {
        const QPointF c(r.left() + r.width() * (0.2 + 0.3 * i), y);
        p.setPen(Qt::NoPen);
        // Steps before the current one are green, the current one is in the accent colour and
        // later ones are grey. Variant 4 makes the second step current, with one finished before
        // it.
        p.setBrush(i < current ? P::Positive() : i == current ? P::Accent() : P::Rule());
        p.drawEllipse(c, radius, radius);
        // At the smallest radius of 6 this asks for lettering of 6 pixels, which LabelPixelSize
        // still tries although it is below its usual minimum.
        Label(p, QRectF(c.x() - radius, c.y() - radius, 2 * radius, 2 * radius), QString::number(i + 1),
              int(radius * 1.1), Qt::white, true, Qt::AlignCenter);
    }
    TextLines(p, QRectF(r.left() + r.width() * 0.12, y + radius * 2, r.width() * 0.76, r.height() * 0.4), 3,
              variant);
    const QRectF next(r.right() - r.width() * 0.32, r.bottom() - r.height() * 0.22, r.width() * 0.24,
                      r.height() * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(P::Brand());
    p.drawRoundedRect(next, 3, 3);
    Label(p, next, QStringLiteral("Next"), std::clamp(int(next.height() * 0.6), 8, 12), Qt::white, true,
          Qt::AlignCenter);
}

void PaintInventory(QPainter& p, const QRectF& r, int variant) {
    // The stack is 3.2 boxes wide and a little over 2 high, so dividing by 3.4 and 2.2 leaves some
    // margin. A 160 x 100 rectangle gives boxes of about 45 pixels.
    const double box = std::min(r.width() / 3.4, r.height() / 2.2);
    const double left = r.center().x() - box * 1.6;
    // Positions are in units of one box. Steps of 1.1 leave a narrow gap between neighbours, and
    // the row of two is shifted by half a step to sit across the gaps of the row of three.
    const std::array<QPointF, 5> places{QPointF(0, 1), QPointF(1.1, 1), QPointF(2.2, 1), QPointF(0.55, 0),
                                        QPointF(1.65, 0)};
    for (size_t i = 0; i < places.size(); ++i) {
        const QRectF b(left + places[i].x() * box, r.bottom() - (places[i].y() + 1) * box * 1.02, box, box);
        p.setPen(Line(QColor(0x8a, 0x5a, 0x2b), 1.2));
        // One box of the five, picked by the variant, is a lighter brown.
        p.setBrush(i == size_t(variant % 5) ? QColor(0xe9, 0xb2, 0x6f) : QColor(0xd9, 0xa5, 0x68));
        p.drawRect(b);
        p.setPen(Line(QColor(0xf6, 0xe3, 0xc4), 2));
        p.drawLine(QPointF(b.center().x(), b.top() + 1), QPointF(b.center().x(), b.top() + box * 0.35));
    }
}

void PaintChecklist(QPainter& p, const QRectF& r, int variant) {
    const QRectF inner = Sheet(p, r);
    const int rows = 4;
    const double rowHeight = inner.height() / rows;
    const double boxSize = std::min(rowHeight * 0.6, 14.0);
    for (int i = 0; i < rows; ++i) {
        const QRectF box(inner.left(), inner.top() + i * rowHeight + (rowHeight - boxSize) / 2, boxSize,
                         boxSize);
        p.setPen(Line(P::InkSoft()));
        p.setBrush(Qt::white);
        p.drawRoundedRect(box, 2, 2);
        // Ticks the boxes from the top down, at least one and at most four: variant 6 gives 6 % 4
        // = 2 and so three ticks.
        if (i <= variant % rows) {
            p.setPen(Line(P::Positive(), 2.0));
            // The tick's corners are fractions of the box, so it scales with it.
            p.drawPolyline(QPolygonF{box.topLeft() + QPointF(boxSize * 0.2, boxSize * 0.5),
                                     box.topLeft() + QPointF(boxSize * 0.45, boxSize * 0.75),
                                     box.topLeft() + QPointF(boxSize * 0.85, boxSize * 0.2)});
        }
        TextLines(p, QRectF(box.right() + 6, box.top(), inner.right() - box.right() - 6, boxSize), 1,
                  variant + i);
    }
}

using IllustrationPainter = void (*)(QPainter&, const QRectF&, int);

struct PainterRow {
    Illustration illustration;
    IllustrationPainter paint;
    double aspect; // width / height the drawing looks right at
};

// Links each drawing to its painter and proportions. A new Illustration value needs a row here,
// because PaintIllustration draws nothing for a value it does not find.
constexpr std::array kPainters{
    PainterRow{Illustration::Window, PaintWindow, 1.5},
    PainterRow{Illustration::Form, PaintForm, 1.45},
    PainterRow{Illustration::Invoice, PaintInvoice, 1.3},
    PainterRow{Illustration::Cheque, PaintCheque, 2.2},
    PainterRow{Illustration::BarChart, PaintBarChart, 1.6},
    PainterRow{Illustration::PieChart, PaintPieChart, 1.8},
    PainterRow{Illustration::Report, PaintReport, 1.3},
    PainterRow{Illustration::Bank, PaintBank, 1.25},
    PainterRow{Illustration::Register, PaintRegister, 1.5},
    PainterRow{Illustration::Payroll, PaintPayroll, 1.8},
    PainterRow{Illustration::Tax, PaintTax, 1.5},
    PainterRow{Illustration::CreditCard, PaintCreditCard, 1.58},
    PainterRow{Illustration::Calendar, PaintCalendar, 1.25},
    PainterRow{Illustration::Online, PaintOnline, 1.5},
    PainterRow{Illustration::Wizard, PaintWizard, 1.5},
    PainterRow{Illustration::Inventory, PaintInventory, 1.6},
    PainterRow{Illustration::Checklist, PaintChecklist, 1.4},
};

} // namespace

// A keyword in text wins over any in moreText, even one that stands higher in the table. The
// variant decides only when neither text has a keyword: 8 gives entry 8 % 6 = 2, the bar chart.
Illustration ChooseIllustration(const QString& text, const QString& moreText, int variant) {
    if (const auto chosen = ByKeyword(text))
        return *chosen;
    if (const auto chosen = ByKeyword(moreText))
        return *chosen;
    return kFallbacks[size_t(std::abs(variant)) % kFallbacks.size()];
}

void PaintIllustration(QPainter& painter, const QRectF& area, Illustration illustration, int variant) {
    for (const PainterRow& row : kPainters)
        if (row.illustration == illustration) {
            // The painters leave their own pen, brush and font set, so the caller's painter state
            // is saved here and restored once the drawing is done.
            painter.save();
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::TextAntialiasing);
            // The largest rectangle of the drawing's proportions, centred: a squat slide gets a
            // smaller drawing, not a squashed one.
            QSizeF size(area.width(), area.width() / row.aspect);
            // An area of 300 x 100 for a bar chart with aspect 1.6 would need a height of 187.5,
            // so the height decides instead and the drawing becomes 160 x 100 with 70 pixels free
            // on either side.
            if (size.height() > area.height())
                size = QSizeF(area.height() * row.aspect, area.height());
            const QRectF fitted(area.center() - QPointF(size.width() / 2, size.height() / 2), size);
            row.paint(painter, fitted, variant);
            painter.restore();
            return;
        }
}

int LabelPixelSize(const QRectF& box, const QString& text, int pixelSize, bool bold) {
    constexpr int kSmallest = 7; // a drawing asks for smaller lettering only where it has room for it
    // Tries one pixel less each time until the text fits. A request for 10 tries 10, 9, 8 and 7, a
    // request for 6 tries only 6, and zero or less tries nothing and returns 0.
    for (int size = pixelSize; size >= std::min(kSmallest, pixelSize) && size > 0; --size) {
        const QFontMetricsF metrics(P::Sans(size, bold));
        // The width must fit exactly, but the line may be a quarter taller than the box, since
        // part of its height is empty leading. This matches Label, which draws without clipping.
        if (metrics.horizontalAdvance(text) <= box.width() && metrics.height() <= box.height() * 1.25)
            return size;
    }
    return 0;
}

} // namespace tour::media
