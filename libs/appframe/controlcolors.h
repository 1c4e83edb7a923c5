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

} // namespace appframe
