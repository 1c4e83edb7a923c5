#pragma once
// Finds a file whose path matches without regard to the letter case of its folders and file
// name, and with either '\' or '/' as separator.

#include <QString>

namespace fxkit {

// The existing file that path names, or an empty string when there is none.
QString ResolvePathIgnoringCase(const QString& path);

} // namespace fxkit
