#include "dialogs/drawframe.h"

#include <QPainter>

namespace dialogs {

void DrawFrame(QPainter& painter, const QRect& rect, const QBrush& topLeft, const QBrush& bottomRight) {
    const int left = rect.x();
    const int top = rect.y();
    const int right = rect.x() + rect.width();
    const int bottom = rect.y() + rect.height();
    // Each edge is a filled span; an empty span (a rectangle one pixel wide or less) draws nothing.
    auto fill = [&painter](int x0, int y0, int x1, int y1, const QBrush& brush) {
        if (x1 > x0 && y1 > y0)
            painter.fillRect(QRect(x0, y0, x1 - x0, y1 - y0), brush);
    };
    fill(left, top, right - 1, top + 1, topLeft);
    fill(left, top, left + 1, bottom - 1, topLeft);
    fill(right - 1, top, right, bottom, bottomRight);
    fill(left, bottom - 1, right, bottom, bottomRight);
}

} // namespace dialogs
