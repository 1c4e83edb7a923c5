#pragma once
// The worksheet program's dialog templates, one table per template, in dialog units.

#include "appframe/dialogtemplate.h"

namespace resources {

appframe::DialogTemplate AboutTemplate();
appframe::DialogTemplate BreakEvenTemplate();
appframe::DialogTemplate DiscountingTemplate();
appframe::DialogTemplate GrowthTemplate();
appframe::DialogTemplate UnknownWorksheetTemplate();

// The text of an icon control that shows icon iconId.
inline QString IconText(int iconId) {
    return QStringLiteral("#") + QString::number(iconId);
}

} // namespace resources
