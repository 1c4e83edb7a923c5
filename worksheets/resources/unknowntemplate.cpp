// Template 103: the box shown for a command word that names no worksheet.
#include "resources/templates.h"

#include "resources/resourceids.h"

namespace resources {

using namespace appframe::style;

// Positions and sizes are in dialog units, which follow the font, so another face or size rescales
// box and controls together. OK is the one tab stop and the default button; it spans 68 to 118 of
// the 187 units, leaving 68 and 69 beside it.
appframe::DialogTemplate UnknownWorksheetTemplate() {
    return {
        .id = templates::UnknownWorksheet,
        .caption = QStringLiteral("Unknown Worksheet"),
        .rect = {0, 0, 187, 64},
        .fontFace = QStringLiteral("MS Sans Serif"),
        .fontPointSize = 8,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static",
                 -1,
                 "There seems to be a configuration problem.  Please try re-installing.",
                 {15, 9, 150, 27},
                 Visible | StaticLeft},
                {"button", controls::Ok, "OK", {68, 41, 50, 14}, Visible | TabStop | DefPushButton},
            },
    };
}

} // namespace resources
