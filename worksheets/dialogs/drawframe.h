#pragma once
// The one-pixel frame of the program's own controls: the top and left edges in one brush, the
// right and bottom edges in another, so that a pair of frames reads as sunken or raised.

#include <QBrush>
#include <QRect>

class QPainter;

namespace dialogs {

// Draws the frame on the pixels left <= x < right, top <= y < bottom of rect (right and bottom
// being x + width and y + height). The top-right and bottom-left corner pixels take bottomRight.
void DrawFrame(QPainter& painter, const QRect& rect, const QBrush& topLeft, const QBrush& bottomRight);

} // namespace dialogs
