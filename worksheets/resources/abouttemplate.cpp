// Template 100: the About box.
#include "resources/templates.h"

#include "resources/resourceids.h"

namespace resources {

using namespace appframe::style;

// Builds the description anew on each call and returns it by value. The texts and the icon have id
// -1, so OK is the one control that can be addressed by an id of its own.
appframe::DialogTemplate AboutTemplate() {
    // The three centred lines share left edge 49 and width 119 and stand 12 units apart, at 10, 22
    // and 34. A longer text has to fit that width.
    return {
        .id = templates::About,
        .caption = QStringLiteral("About ZFTABULO"),
        .rect = {34, 22, 217, 55},
        .fontFace = QStringLiteral("MS Sans Serif"),
        .fontPointSize = 8,
        .style = Popup | Caption | SysMenu | ModalFrame,
        .controls =
            {
                {"static", -1, "#2", {11, 17, 20, 20}, Visible | StaticIcon},
                {"static", -1, "Zenfold Worksheet Application", {49, 10, 119, 8}, Visible | StaticCenter},
                {"static", -1, "Version 0.0", {49, 22, 119, 8}, Visible | StaticCenter},
                {"static", -1, "Five small-business calculators", {49, 34, 119, 8}, Visible | StaticCenter},
                {"button", controls::Ok, "OK", {176, 6, 32, 14}, Visible | TabStop | DefPushButton},
            },
    };
}

} // namespace resources
