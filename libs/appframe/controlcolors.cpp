#include "appframe/controlcolors.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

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

QPalette SharedPalette(const QPalette& palette) {
    // Only a few palettes are in use at a time (a dialog's grey, its white entry fields); the one
    // used longest ago makes room for a new one.
    constexpr std::size_t kKept = 8;
    static auto* kept = new std::vector<QPalette>;
    auto it = std::find(kept->begin(), kept->end(), palette);
    if (it == kept->end()) {
        if (kept->size() == kKept)
            kept->pop_back();
        it = kept->insert(kept->begin(), palette);
    } else if (it != kept->begin()) {
        std::rotate(kept->begin(), it, it + 1);
        it = kept->begin();
    }
    QPalette shared = *it;
    shared.setCurrentColorGroup(palette.currentColorGroup());
    return shared;
}

} // namespace appframe
