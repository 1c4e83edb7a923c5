#pragma once
// The program's string table: texts by number, installed once by the resources and read anywhere.

#include <QString>
#include <map>

namespace appframe {

// Adds (or replaces) entries of the string table.
void InstallStrings(const std::map<int, QString>& strings);
// The text of entry id; an empty text when there is no such entry.
QString LoadString(int id);
// Whether the table has an entry id.
bool HasString(int id);

} // namespace appframe
