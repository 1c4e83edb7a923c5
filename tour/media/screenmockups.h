#pragma once
// Small mock-ups of Zenfold's own screens, drawn on the slides: an invoice form, a check, a
// register with its running balance, a reconciliation, a pay stub, a report, lists, dialogs and
// graphs, all in one look. Each is described by name in narration/screens.txt (its window title,
// fields, columns and rows); the slide's narration line names the one it shows. Totals, running
// balances, net pay and the amount in words are worked out from the rows that are drawn, so the
// numbers on a drawing always add up, however many rows its slide has room for.

#include "media/screencatalogue.h"

#include <QPainter>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <vector>

namespace tour::media {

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
