#pragma once
// Icons drawn from their SVG source at the size and device pixel ratio they are shown at, so an
// icon stays sharp on a scaled display and needs no icon plugin of Qt's.

#include <QIcon>
#include <QString>

namespace appframe {

// The icon of an SVG file (or resource); a null icon when the file is no readable SVG.
QIcon SvgIcon(const QString& path);

} // namespace appframe
