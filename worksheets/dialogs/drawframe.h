#pragma once
// The one-pixel frame of the program's own controls: the top and left edges in one brush, the
// right and bottom edges in another, so that a pair of frames reads as sunken or raised.

#include <QBrush>
#include <QColor>
#include <QRect>

class QPainter;

namespace dialogs {

// The four colours the program's own controls draw their frames and boxes with.
namespace framecolor {
inline const QColor DarkGrey(128, 128, 128);
inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor LightGrey(192, 192, 192);
} // namespace framecolor

// Draws the frame on the pixels left <= x < right, top <= y < bottom of rect (right and bottom
// being x + width and y + height). The top-right and bottom-left corner pixels take bottomRight.
void DrawFrame(QPainter& painter, const QRect& rect, const QBrush& topLeft, const QBrush& bottomRight);

} // namespace dialogs
