/*
 * Paints a frame as a widget laid over the target: Ring places and raises it, and paintEvent draws
 * four dark bands, then four narrower bright ones on top.
 */
#include "player/focusring.h"

#include <QPainter>

namespace tour {

namespace {

const QColor kRing(255, 204, 0); // amber: seen on the paper, the slides and the dark buttons
const QColor kEdge(20, 20, 20);

} // namespace

FocusRing::FocusRing(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("FocusRing"));
    // The widget also covers the control itself, so clicks must pass through it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
}

void FocusRing::Ring(const QRect& target) {
    if (target.isEmpty()) {
        hide();
        return;
    }
    // Grown by 5 on each side: 100 by 40 becomes 110 by 50.
    setGeometry(target.adjusted(-kWidth, -kWidth, kWidth, kWidth));
    raise();
    show();
    update();
}

void FocusRing::paintEvent(QPaintEvent*) {
    // Only the ring is drawn; the control shows through its middle.
    QPainter painter(this);
    const QRect outer = rect();
    painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kWidth), kEdge);
    // QRect's bottom() is the last row inside, hence the + 1: at height 50 the band fills rows 45
    // to 49.
    painter.fillRect(QRect(outer.left(), outer.bottom() - kWidth + 1, outer.width(), kWidth), kEdge);
    painter.fillRect(QRect(outer.left(), outer.top(), kWidth, outer.height()), kEdge);
    painter.fillRect(QRect(outer.right() - kWidth + 1, outer.top(), kWidth, outer.height()), kEdge);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // Leaves one dark pixel on either side of 3 bright ones.
    const int band = kWidth - 2;
    painter.fillRect(QRect(inner.left(), inner.top(), inner.width(), band), kRing);
    painter.fillRect(QRect(inner.left(), inner.bottom() - band + 1, inner.width(), band), kRing);
    painter.fillRect(QRect(inner.left(), inner.top(), band, inner.height()), kRing);
    painter.fillRect(QRect(inner.right() - band + 1, inner.top(), band, inner.height()), kRing);
}

} // namespace tour
