#pragma once
// An icon drawn from an SVG file at whatever size it is shown, for the program's own icons. The file
// is read once, when the icon is first drawn, and each size is drawn once; the icon-engine plugin
// that a QIcon made from a file name would look up, and the parse of the file for every size it
// draws, are spared.

#include <QIcon>
#include <QString>

namespace appframe {

QIcon SvgIcon(const QString& path);

} // namespace appframe
