/*
 * Implements a check box that is driven by messages: the focus, key and mouse handlers turn user
 * input into SendMessage calls, which set the check value or the state bits and ask for a repaint.
 * Setting the check value also notifies the parent, while a change of state does not. Painting
 * reads both values, so the picture follows from them alone.
 */
#include "dialogs/zfwscheck.h"

#include "dialogs/drawframe.h"
#include "dialogs/drawmarkedtext.h"

#include "appframe/controlsupport.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace dialogs {

namespace {
using framecolor::Black;
using framecolor::DarkGrey;
using framecolor::LightGrey;
using framecolor::White;
} // namespace

ZfwsCheck::ZfwsCheck(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(text) {
    setFocusPolicy(Qt::StrongFocus);
    // Qt then leaves out clearing the background, so PaintControl has to cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QWidget* ZfwsCheck::Create(QWidget* parent, const appframe::ControlTemplate& entry) {
    return new ZfwsCheck(entry.text, parent);
}

// Unknown messages are ignored and answered with 0, the same answer that the setting messages
// give.
std::int32_t ZfwsCheck::SendMessage(std::uint32_t message, std::int32_t wParam) {
    switch (message) {
    case CM_GETCHECK:
        return checked_;
    case CM_SETCHECK:
        SetCheck(wParam);
        return 0;
    case CM_GETSTATE:
        return state_;
    case CM_SETSTATE:
        SetState(wParam);
        return 0;
    default:
        return 0;
    }
}

void ZfwsCheck::SetWindowText(const QString& text) {
    text_ = text;
    update();
}

void ZfwsCheck::SetCheck(std::int32_t value) {
    checked_ = value;
    update();
    // Every setting is told, also one from outside that leaves the value as it was.
    appframe::NotifyParent(*this, appframe::notify::Clicked);
}

void ZfwsCheck::SetState(std::int32_t state) {
    state_ = state;
    update();
}

// The focus bit is added to the current state, so a pressed box stays pressed when the same click
// brings the focus.
void ZfwsCheck::focusInEvent(QFocusEvent*) {
    SendMessage(CM_SETSTATE, state_ | kFocused);
}

void ZfwsCheck::focusOutEvent(QFocusEvent*) {
    SendMessage(CM_SETSTATE, state_ & ~kFocused);
}

void ZfwsCheck::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        SendMessage(CM_SETCHECK, Toggled());
        return;
    }
    // Reached only by auto-repeat. The event is consumed here and does not go on to the base
    // class.
    if (event->key() == Qt::Key_Space) // a held space key toggles only once
        return;
    QWidget::keyPressEvent(event);
}

void ZfwsCheck::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // The press already holds the pointer for this control until the button is released.
    captured_ = true;
    SendMessage(CM_SETSTATE, state_ | kPressed);
}

// Dragging out of the control releases the box and dragging back presses it again, as long as the
// button is held. A message is sent only when the bit changes, which spares a repaint on each
// move.
void ZfwsCheck::mouseMoveEvent(QMouseEvent* event) {
    if (captured_) {
        const std::int32_t state =
            rect().contains(event->position().toPoint()) ? (state_ | kPressed) : (state_ & ~kPressed);
        if (state != state_)
            SendMessage(CM_SETSTATE, state);
    }
    QWidget::mouseMoveEvent(event);
}

void ZfwsCheck::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !captured_)
        return;
    captured_ = false;
    // The bit is clear if the pointer was last seen outside, so letting go there leaves the check
    // as it was.
    if (state_ & kPressed) {
        // Released before the check is set, so the parent finds the box no longer pressed when it
        // is notified.
        SendMessage(CM_SETSTATE, state_ & ~kPressed);
        SendMessage(CM_SETCHECK, Toggled());
    }
}

void ZfwsCheck::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const appframe::ControlColors colors = appframe::RequestColors(*this, appframe::ColorKind::Button);
    // The parent may supply colours; where it gives none, the palette's button colours are used.
    // PaintControl takes the label's colour from the pen and the fill from the background.
    painter.setPen(colors.text.isValid() ? colors.text : palette().color(QPalette::ButtonText));
    painter.setBackground(colors.background.isValid() ? colors.background
                                                      : palette().color(QPalette::Button));
    PaintControl(painter, rect());
}

void ZfwsCheck::PaintControl(QPainter& painter, const QRect& rect) const {
    const int side = rect.height();
    QRect box(rect.left(), rect.top(), side, side);
    const QPoint textAt(rect.left() + side, rect.top());
    painter.fillRect(rect, painter.background().color());
    const QBrush darkGrey(DarkGrey), white(White), black(Black), lightGrey(LightGrey);
    if (state_ & kFocused) {
        DrawFrame(painter, box, black, black);
        box.adjust(1, 1, -1, -1);
        DrawFrame(painter, box, black, black);
        box.adjust(1, 1, -1, -1);
    } else {
        // Takes the same 2 pixels that the two focus frames use, so the box keeps its place and
        // size when the focus comes or goes.
        box.adjust(2, 2, -2, -2);
    }
    // Two more one-pixel frames give the sunken edge. With the step before, the inside starts 4
    // pixels in on each side: a control 20 pixels high has a box of 12.
    DrawFrame(painter, box, darkGrey, white);
    box.adjust(1, 1, -1, -1);
    DrawFrame(painter, box, black, lightGrey);
    box.adjust(1, 1, -1, -1);
    painter.fillRect(box, (state_ & kPressed) ? darkGrey : white);
    if (checked_ != 0 && box.width() > 0 && box.height() > 0) {
        // Each line ends one pixel short of its end point: (left, top) to (right, bottom) and
        // (right - 1, top) to (left - 1, bottom), right and bottom lying just outside the box.
        const int right = box.left() + box.width();
        const int steps = std::min(box.width(), box.height());
        // In a box 12 wide, i runs from 0 to 11: one line goes from the top left pixel to the
        // bottom right one, the other from column 11 back to column 0.
        for (int i = 0; i < steps; ++i) {
            painter.fillRect(QRect(box.left() + i, box.top() + i, 1, 1), black);
            painter.fillRect(QRect(right - 1 - i, box.top() + i, 1, 1), black);
        }
    }
    painter.save();
    if (testAttribute(Qt::WA_SetFont))
        painter.setFont(font());
    const QFontMetricsF metrics(painter.font(), painter.device());
    // drawText takes the baseline, so the ascent is added to place the top of the text at the top
    // of the control.
    painter.drawText(QPointF(textAt.x(), textAt.y() + metrics.ascent()), text_.left(kMaxWindowText));
    painter.restore();
}

} // namespace dialogs
