/*
 * Draws a label that takes no focus and holds nothing but its text. Each paint first asks the
 * dialog for colours, falls back to the palette for any that is not valid, and hands the prepared
 * painter to DrawMarkedText, which finds the runs.
 */
#include "dialogs/zfwstext.h"

#include "dialogs/drawmarkedtext.h"

#include "appframe/controlsupport.h"

#include <QPainter>

namespace dialogs {

ZfwsText::ZfwsText(const QString& text, QWidget* parent)
    : QWidget(parent)
    , text_(text) {
    setFocusPolicy(Qt::NoFocus);
    // Qt does not erase the widget before paintEvent, so the drawing has to fill the whole of
    // rect(), or old pixels would stay.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QWidget* ZfwsText::Create(QWidget* parent, const appframe::ControlTemplate& entry) {
    return new ZfwsText(entry.text, parent);
}

void ZfwsText::SetWindowText(const QString& text) {
    text_ = text;
    // Only schedules a repaint; the new text appears when paintEvent next runs.
    update();
}

void ZfwsText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The dialog's answer sets the colours of the first run and of the background.
    const appframe::ControlColors colors = appframe::RequestColors(*this, appframe::ColorKind::Static);
    painter.setPen(colors.text.isValid() ? colors.text : palette().color(QPalette::WindowText));
    painter.setBackground(colors.background.isValid() ? colors.background
                                                      : palette().color(QPalette::Window));
    painter.setFont(font());
    DrawMarkedText(*this, painter, rect());
}

} // namespace dialogs
