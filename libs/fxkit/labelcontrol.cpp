#include "fxkit/labelcontrol.h"

#include <QMouseEvent>
#include <QPainter>

namespace fxkit {

LabelControl::LabelControl(QWidget* parent)
    : QWidget(parent) {
    // Nothing is filled behind the caption, so the window's picture shows through the whole
    // rectangle; the control still takes every click inside it, even with a blank caption.
    setAutoFillBackground(false);
}

void LabelControl::SetCaption(const QString& caption) {
    if (caption_ == caption)
        return;
    caption_ = caption;
    update();
}

void LabelControl::SetCaptionColor(const QColor& color) {
    if (color_ == color)
        return;
    color_ = color;
    update();
}

void LabelControl::paintEvent(QPaintEvent*) {
    if (caption_.trimmed().isEmpty())
        return;
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(color_);
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, caption_);
}

void LabelControl::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(event);
}

void LabelControl::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(event, rect()))
        Q_EMIT clicked();
}

} // namespace fxkit
