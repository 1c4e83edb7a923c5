#include "appframe/controlcolors.h"

#include <QApplication>
#include <QWidget>

namespace appframe {

void ApplyColors(QWidget& widget, const ControlColors& colors, QPalette::ColorRole textRole,
                 QPalette::ColorRole backgroundRole) {
    const QPalette platform = QApplication::palette(&widget);
    QPalette palette = widget.palette();
    bool changed = false;
    const auto set = [&palette, &changed](QPalette::ColorGroup group, QPalette::ColorRole role,
                                          const QColor& color) {
        if (palette.color(group, role) == color)
            return;
        palette.setColor(group, role, color);
        changed = true;
    };
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        set(group, textRole, colors.text.isValid() ? colors.text : platform.color(group, textRole));
        set(group, backgroundRole,
            colors.background.isValid() ? colors.background : platform.color(group, backgroundRole));
    }
    // Controls ask before every paint; the same answer again changes nothing, and setting even an
    // equal palette would resolve it against the parents' before finding so.
    if (changed)
        widget.setPalette(palette);
}

} // namespace appframe
