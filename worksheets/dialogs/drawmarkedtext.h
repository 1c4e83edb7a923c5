#pragma once
// The one-line text of a "ZfwsText" control, on screen and on the printed page: the text runs
// from the rectangle's top-left corner, a run between "<@" and "@>" in red, the runs after the
// first marked one in black, the markers themselves never drawn.

#include <QRect>

class QPainter;
class QWidget;

namespace dialogs {

// The most characters of a control's text that its drawing takes.
inline constexpr int kMaxWindowText = 255;

// Fills rect with the painter's background colour, selects the window's own font when one was
// sent to it (it stays selected) and writes the window's text from rect's top-left corner: the
// first run in the painter's pen colour, a run closed by "@>" in red, every later run in black.
// Tabs move to the next of the default tab stops, eight average characters apart. Nothing wraps
// and nothing is clipped to rect.
void DrawMarkedText(const QWidget& window, QPainter& painter, const QRect& rect);

} // namespace dialogs
