#pragma once
// The worksheet program's dialog templates, one table per template, in dialog units.

#include "appframe/dialogtemplate.h"

namespace resources {

// Control styles the worksheet templates share: labels, entry fields, result fields (disabled, so
// the tab order passes them by), the Bevel frames and the "?" buttons.
namespace worksheetstyle {
using namespace appframe::style;
inline constexpr std::uint32_t Label = Visible | StaticLeft;
inline constexpr std::uint32_t Entry = Visible | TabStop | EditRight | EditMultiLine;
inline constexpr std::uint32_t Result = Visible | Disabled | EditRight | EditMultiLine;
inline constexpr std::uint32_t Frame = Visible;
inline constexpr std::uint32_t Question = Visible | PushButton;
} // namespace worksheetstyle

appframe::DialogTemplate AboutTemplate();
appframe::DialogTemplate BreakEvenTemplate();
appframe::DialogTemplate DiscountingTemplate();
appframe::DialogTemplate CarExpenseTemplate();
appframe::DialogTemplate GrowthTemplate();
appframe::DialogTemplate HelpTemplate();
appframe::DialogTemplate IncomeSplittingTemplate();
appframe::DialogTemplate UnknownWorksheetTemplate();

// The text of an icon control that shows icon iconId.
inline QString IconText(int iconId) {
    return QStringLiteral("#") + QString::number(iconId);
}

} // namespace resources
