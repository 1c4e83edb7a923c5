#pragma once
// Small flat drawings that suggest what a slide is about: a mock window, a form, an invoice, a
// cheque, charts, a bank, a calendar... The drawing is chosen from keywords of the slide's text;
// where none matches, the variant number picks one, so neighbouring slides still differ.

#include <QPainter>
#include <QRectF>
#include <QString>

namespace tour::media {

enum class Illustration {
    Window,
    Form,
    Invoice,
    Cheque,
    BarChart,
    PieChart,
    Report,
    Bank,
    Register,
    Payroll,
    Tax,
    CreditCard,
    Calendar,
    Online,
    Wizard,
    Inventory,
    Checklist,
};

// The drawing for a text, by the first keyword that matches; otherwise one picked by `variant`.
Illustration ChooseIllustration(const QString& text, const QString& moreText, int variant);

// Draws it to fill `area` (keeping its proportions sensible), on a transparent or card background.
void PaintIllustration(QPainter& painter, const QRectF& area, Illustration illustration, int variant);

// The pixel size, at most `pixelSize`, at which a drawing writes `text` whole inside `box`, or 0
// when even its smallest lettering would be cut: the drawing then shows a grey bar for the text.
int LabelPixelSize(const QRectF& box, const QString& text, int pixelSize, bool bold);

} // namespace tour::media
