#include "appframe/controlcolors.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace appframe {

void ApplyColors(QWidget& widget, const ControlColors& colors, std::initializer_list<ColorRoles> roles) {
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
        for (const ColorRoles& pair : roles) {
            if (pair.disabledOnly && group != QPalette::Disabled)
                continue;
            set(group, pair.text, colors.text.isValid() ? colors.text : platform.color(group, pair.text));
            set(group, pair.background,
                colors.background.isValid() ? colors.background : platform.color(group, pair.background));
        }
    }
    // Setting even an equal palette would resolve it against the parents' before finding so, and a
    // changed one is resolved and announced to every child: once for all the roles.
    if (changed)
        widget.setPalette(palette);
}

void ApplyPaintColors(QWidget& widget, const ControlColors& colors, QPalette::ColorRole textRole,
                      QPalette::ColorRole backgroundRole) {
    // Controls ask before every paint; the same answer again must cost next to nothing.
    const QPalette& current = widget.palette(); // sets the group the widget paints with
    const QPalette::ColorGroup group = current.currentColorGroup();
    const auto wanted = [&widget, group](const QColor& color, QPalette::ColorRole role) {
        return color.isValid() ? color : QApplication::palette(&widget).color(group, role);
    };
    const QColor text = wanted(colors.text, textRole);
    const QColor background = wanted(colors.background, backgroundRole);
    if (current.color(group, textRole) == text && current.color(group, backgroundRole) == background)
        return;
    // An enabled control paints in the active group or the inactive one as its window gains or
    // loses the focus: both get the answer, so that the change of window does not change the
    // palette once more.
    QPalette palette = current;
    const auto set = [&palette, &text, &background, textRole, backgroundRole](QPalette::ColorGroup g) {
        palette.setColor(g, textRole, text);
        palette.setColor(g, backgroundRole, background);
    };
    set(group);
    if (group == QPalette::Active)
        set(QPalette::Inactive);
    else if (group == QPalette::Inactive)
        set(QPalette::Active);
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
