#pragma once
// An icon drawn from an SVG file at the size and device pixel ratio it is shown at (so it stays
// sharp on a scaled display and on a page), for the program's own icons. The file
// is read once, when the icon is first drawn, and each size is drawn once; the icon-engine plugin
// that a QIcon made from a file name would look up, and the parse of the file for every size it
// draws, are spared.

#include <QIcon>
#include <QString>

namespace appframe {

// The icon of an SVG file (or resource); a null icon when the file is no readable SVG.
QIcon SvgIcon(const QString& path);

} // namespace appframe
