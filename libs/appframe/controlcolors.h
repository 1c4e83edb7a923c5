#pragma once
// The answer to a colour request: the text and background colours a control paints with. An
// invalid colour means "keep the platform's own colour" for that part.

#include <QColor>
#include <QPalette>

#include <initializer_list>

class QWidget;

namespace appframe {

// What kind of window asks for its colours, as the old dialog manager distinguished them.
enum class ColorKind { Dialog, Static, Edit, Button, MessageBox, ListBox, ScrollBar };

struct ControlColors {
    QColor text;
    QColor background;

    bool operator==(const ControlColors&) const = default;
};

// The palette roles a colour answer goes to: its text colour and its background colour.
struct ColorRoles {
    QPalette::ColorRole text;
    QPalette::ColorRole background;
    bool disabledOnly = false; // only the disabled colour group gets them
};

// Puts the answer into the widget's palette (all colour groups) under each pair of roles, in one
// change of the palette, so that the widget's own painting and its children's use it. Parts left
// invalid are reset to the platform's colour.
void ApplyColors(QWidget& widget, const ControlColors& colors, std::initializer_list<ColorRoles> roles);
inline void ApplyColors(QWidget& widget, const ControlColors& colors, QPalette::ColorRole textRole,
                        QPalette::ColorRole backgroundRole) {
    ApplyColors(widget, colors, {{textRole, backgroundRole}});
}

// The same for a control about to paint itself: only the colour groups of its state now are set
// (disabled, or else the active and the inactive one). A change of that state repaints the
// control, which asks for its colours again first, so every group is right when it is used, and a
// control whose answer is what its palette already holds changes nothing. The controls also ask
// when they are shown, before they are painted: a palette changed while painting would have them
// painted twice.
void ApplyPaintColors(QWidget& widget, const ControlColors& colors, QPalette::ColorRole textRole,
                      QPalette::ColorRole backgroundRole);

// The palette, or an equal one (same brushes, same current colour group) given out before. The
// styles key the drawings they cache (a push button's bevel) by the palette's identity, and every
// control of a dialog that sets its own colours holds a palette of its own, equal in every colour
// to its neighbours' and new with every dialog; painting with the shared one finds those drawings.
QPalette SharedPalette(const QPalette& palette);

} // namespace appframe
