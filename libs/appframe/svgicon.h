#pragma once
// An icon drawn from an SVG file at the size and device pixel ratio it is shown at (so it stays
// sharp on a scaled display), and as shapes on a page. Each size is drawn once. A size that the
// build drew beforehand (NAME-SIZE.argb beside NAME.svg, see appframe_add_icon_pixmaps) is read
// from those pixels, the same as drawing gives; any other size, and the page, are drawn by the SVG
// renderer, opened then (svgsupport.h). The icon-engine plugin that a QIcon made from a file name
// would look up, and the image-format plugins that reading a PNG file would, are spared.

#include <QIcon>
#include <QString>

namespace appframe {

// The icon of an SVG file (or resource); a null icon when the file is no readable SVG and has no
// pixmaps of its own.
QIcon SvgIcon(const QString& path);

} // namespace appframe
