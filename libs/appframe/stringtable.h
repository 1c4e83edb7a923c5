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

// A text stored over consecutive entries from id on: an entry that ends in a backslash continues
// in the next one (the backslash dropped, the blanks before it kept). Ends at the first entry
// without one, or at a missing or empty entry.
QString LoadContinuedString(int id);

} // namespace appframe
