#include "dialogs/bevel.h"

#include "dialogs/drawframe.h"

#include <QEvent>
#include <QPainter>

namespace dialogs {

namespace {
using framecolor::Black;
using framecolor::DarkGrey;
using framecolor::LightGrey;
using framecolor::White;
} // namespace

Bevel::Bevel(QWidget* parent)
    : QWidget(parent) {
    // The Bevel only draws lines around its field: nothing of its own area is erased, it takes no
    // focus and no clicks, and it lies beneath its siblings so that the field sits above it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    lower();
}

QWidget* Bevel::Create(QWidget* parent, const appframe::ControlTemplate&) {
    return new Bevel(parent);
}

bool Bevel::event(QEvent* event) {
    if (event->type() == QEvent::ParentChange)
        lower();
    return QWidget::event(event);
}

QWidget* Bevel::FindField() const {
    QWidget* parent = parentWidget();
    if (!parent)
        return const_cast<Bevel*>(this);
    const QRect own = geometry();
    const QPoint centre((own.x() + own.x() + own.width()) / 2, (own.y() + own.y() + own.height()) / 2);
    // The parent's children list runs from the bottom of the stack to the top.
    const QObjectList& siblings = parent->children();
    for (auto it = siblings.crbegin(); it != siblings.crend(); ++it) {
        auto* widget = qobject_cast<QWidget*>(*it);
        // A see-through widget over the field (another Bevel, a result's keyboard stop) is not
        // found there, as a click at the point would not find it.
        if (!widget || widget == this || widget->isWindow() ||
            widget->testAttribute(Qt::WA_TransparentForMouseEvents))
            continue;
        if (widget->geometry().contains(centre))
            return widget;
    }
    return const_cast<Bevel*>(this);
}

void Bevel::PaintFrame(QPainter& painter, QRect fieldRect, bool fieldEnabled) {
    const QBrush darkGrey(DarkGrey), white(White), black(Black), lightGrey(LightGrey);
    if (fieldEnabled) {
        fieldRect.adjust(-2, -2, 2, 2);
        DrawFrame(painter, fieldRect, darkGrey, white);
        fieldRect.adjust(1, 1, -1, -1);
        DrawFrame(painter, fieldRect, black, lightGrey);
    } else {
        fieldRect.adjust(-4, -4, 4, 4);
        DrawFrame(painter, fieldRect, darkGrey, white);
        fieldRect.adjust(1, 1, -1, -1);
        DrawFrame(painter, fieldRect, white, darkGrey);
    }
}

void Bevel::paintEvent(QPaintEvent*) {
    QWidget* field = FindField();
    const QRect fieldRect = field == this ? rect() : field->geometry().translated(-pos());
    QPainter painter(this);
    PaintFrame(painter, fieldRect, field == this ? isEnabled() : field->isEnabledTo(parentWidget()));
}

} // namespace dialogs
