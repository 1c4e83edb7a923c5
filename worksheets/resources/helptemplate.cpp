// Template 104: the help pop-up, a white box with a thin border and no caption whose one text
// control takes the help paragraph.
#include "resources/templates.h"

#include "resources/resourceids.h"

namespace resources {

using namespace appframe::style;

appframe::DialogTemplate HelpTemplate() {
    return {
        .id = templates::Help,
        .caption = QString(),
        .rect = {0, 0, 148, 40},
        .fontFace = QStringLiteral("Arial"),
        .fontPointSize = 11,
        .style = Popup | Border | Visible,
        .controls =
            {
                {"static", 1022, "Question mark button", {7, 6, 132, 34}, Visible | StaticLeft},
            },
    };
}

} // namespace resources
