#pragma once
// Finds a file whose path matches without regard to the letter case of its folders and file
// name, and with either '\' or '/' as separator.

#include <QString>

namespace fxkit {

// The existing file that path names, or an empty string when there is none. An exact match of a
// folder or file name is preferred; among several names that differ only in case, the first in
// byte order wins. Folder listings are remembered between calls and listed again when a folder's
// modification time changes.
QString ResolvePathIgnoringCase(const QString& path);

// Forgets every remembered folder listing (for callers that change folders behind our back
// within the same clock tick).
void ClearPathCache();

} // namespace fxkit
