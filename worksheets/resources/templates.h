#pragma once
// The worksheet program's dialog templates, one table per template, in dialog units.

#include "appframe/dialogtemplate.h"

namespace resources {

appframe::DialogTemplate AboutTemplate();
appframe::DialogTemplate GrowthTemplate();
appframe::DialogTemplate HelpTemplate();
appframe::DialogTemplate UnknownWorksheetTemplate();

} // namespace resources
