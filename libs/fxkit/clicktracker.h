#pragma once
// Tells a click (left button pressed and released inside the control) from a press that ends
// elsewhere; the image and label controls share it.

#include <QMouseEvent>
#include <QRect>

namespace fxkit {

class ClickTracker {
public:
    void Press(QMouseEvent* event) {
        if (event->button() == Qt::LeftButton)
            pressed_ = true;
        event->accept();
    }

    // True when this release completes a click inside rect.
    bool Release(QMouseEvent* event, const QRect& rect) {
        if (event->button() != Qt::LeftButton)
            return false;
        const bool click = pressed_ && rect.contains(event->position().toPoint());
        pressed_ = false;
        event->accept();
        return click;
    }

private:
    bool pressed_ = false;
};

} // namespace fxkit
