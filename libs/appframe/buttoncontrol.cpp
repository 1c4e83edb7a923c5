/*
 * Reports a push button's clicks and focus changes to its parent and paints it in requested
 * colours. Mouse, Space and plain Enter all end in the clicked signal, whose one connection sends
 * the notification. Colours are set before the base class paints, since it draws from the palette.
 */
#include "appframe/buttoncontrol.h"

#include "appframe/controlcolors.h"
#include "appframe/controlsupport.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionButton>

namespace appframe {

ButtonControl::ButtonControl(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {
    // The dialog, not Qt's default-button logic, decides what Enter does.
    setAutoDefault(false);
    setDefault(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { NotifyParent(*this, notify::Clicked); });
}

void ButtonControl::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    if (ShouldNotifyFocusChange(event->reason()))
        NotifyParent(*this, notify::SetFocus);
}

void ButtonControl::focusOutEvent(QFocusEvent* event) {
    QPushButton::focusOutEvent(event);
    if (ShouldNotifyFocusChange(event->reason()))
        NotifyParent(*this, notify::KillFocus);
}

// QPushButton clicks on Enter only when default or auto-default, and the constructor turns both
// off. Returning early leaves the event accepted, so it does not travel on to the dialog.
void ButtonControl::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

// A press consumed here never reaches QPushButton, so the button does not go down and the release
// makes no click.
void ButtonControl::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && FocusTakenBackFromPress(*this)) {
        event->accept();
        return;
    }
    QPushButton::mousePressEvent(event);
}

void ButtonControl::paintEvent(QPaintEvent* event) {
    ApplyPaintColors(*this, RequestColors(*this, ColorKind::Button), QPalette::ButtonText, QPalette::Button);
    QPushButton::paintEvent(event);
}

bool ButtonControl::event(QEvent* event) {
    const bool handled = QPushButton::event(event);
    if (event->type() == QEvent::Show)
        ApplyPaintColors(*this, RequestColors(*this, ColorKind::Button), QPalette::ButtonText,
                         QPalette::Button);
    return handled;
}

void ButtonControl::initStyleOption(QStyleOptionButton* option) const {
    QPushButton::initStyleOption(option);
    // The same colours as the last dialog's buttons find the bevel the style drew for those.
    option->palette = SharedPalette(option->palette);
}

} // namespace appframe
