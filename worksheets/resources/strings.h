#pragma once
// The entries of the worksheet program's string table, by number.

#include "resources/resourceids.h"

#include <QString>
#include <map>

namespace resources {

std::map<int, QString> StringTable();

} // namespace resources
