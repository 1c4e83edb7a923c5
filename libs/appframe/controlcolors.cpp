#include "appframe/controlcolors.h"

#include <QApplication>
#include <QWidget>

namespace appframe {

void ApplyColors(QWidget& widget, const ControlColors& colors, QPalette::ColorRole textRole,
                 QPalette::ColorRole backgroundRole) {
    const QPalette platform = QApplication::palette(&widget);
    QPalette palette = widget.palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, textRole,
                         colors.text.isValid() ? colors.text : platform.color(group, textRole));
        palette.setColor(group, backgroundRole,
                         colors.background.isValid() ? colors.background
                                                     : platform.color(group, backgroundRole));
    }
    // setPalette compares with the current palette, so a repeated answer causes no further paint.
    widget.setPalette(palette);
}

} // namespace appframe
