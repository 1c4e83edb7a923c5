/*
 * A line edit set up from style bits that works through its dialog: focus changes go out as
 * notifications, and colours are requested before painting.
 */
#include "appframe/editcontrol.h"

#include "appframe/controlsupport.h"
#include "appframe/dialogtemplate.h"

#include <QEvent>
#include <QFocusEvent>

namespace appframe {

namespace {
Qt::Alignment AlignmentFor(std::uint32_t styleBits) {
    // Two bits only, not TypeMask: EditMultiLine lies within the low four bits. Style 0x0005
    // (multi-line, centred) gives 0x1 here and is centred; masked with 0xF it would fall to the
    // left-aligned default.
    switch (styleBits & 0x3) {
    case style::EditCenter:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case style::EditRight:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}
} // namespace

EditControl::EditControl(std::uint32_t styleBits, QWidget* parent)
    : QLineEdit(parent) {
    setFrame(false);
    setAlignment(AlignmentFor(styleBits));
    setReadOnly((styleBits & style::EditReadOnly) != 0);
    // A pixel or two between the text and the frame drawn around the field, as the old edit had.
    setTextMargins(1, 0, 2, 0);
    setContentsMargins(0, 0, 0, 0);
    setFocusPolicy(Qt::StrongFocus);
}

void EditControl::focusInEvent(QFocusEvent* event) {
    // The base class goes first, so the field has finished its own focus handling when the dialog
    // hears of the change.
    QLineEdit::focusInEvent(event);
    if (ShouldNotifyFocusChange(event->reason()))
        NotifyParent(*this, notify::SetFocus);
}

void EditControl::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (ShouldNotifyFocusChange(event->reason()))
        NotifyParent(*this, notify::KillFocus);
}

void EditControl::ApplyColors() {
    ApplyPaintColors(*this, RequestColors(*this, ColorKind::Edit), QPalette::Text, QPalette::Base);
}

void EditControl::paintEvent(QPaintEvent* event) {
    // Asked again at each paint, so a changed answer from the dialog shows at the next repaint.
    ApplyColors();
    QLineEdit::paintEvent(event);
}

bool EditControl::event(QEvent* event) {
    const bool handled = QLineEdit::event(event);
    if (event->type() == QEvent::Show)
        ApplyColors();
    return handled;
}

} // namespace appframe
