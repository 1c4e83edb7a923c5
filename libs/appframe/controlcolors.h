#pragma once
// The answer to a colour request: the text and background colours a control paints with. An
// invalid colour means "keep the platform's own colour" for that part.

#include <QColor>
#include <QPalette>

class QWidget;

namespace appframe {

// What kind of window asks for its colours, as the old dialog manager distinguished them.
enum class ColorKind { Dialog, Static, Edit, Button, MessageBox, ListBox, ScrollBar };

struct ControlColors {
    QColor text;
    QColor background;

    bool operator==(const ControlColors&) const = default;
};

// Puts the answer into the widget's palette (all colour groups) under the given roles, so that the
// widget's own painting uses it. Parts left invalid are reset to the platform's colour.
void ApplyColors(QWidget& widget, const ControlColors& colors, QPalette::ColorRole textRole,
                 QPalette::ColorRole backgroundRole);

// The palette, or an equal one (same brushes, same current colour group) given out before. The
// styles key the drawings they cache (a push button's bevel) by the palette's identity, and every
// control of a dialog that sets its own colours holds a palette of its own, equal in every colour
// to its neighbours' and new with every dialog; painting with the shared one finds those drawings.
QPalette SharedPalette(const QPalette& palette);

} // namespace appframe
