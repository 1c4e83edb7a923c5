#pragma once
// Turns a picture drawn with an alpha channel into the tour's keyed form: pixels that are mostly
// transparent become pure green, the others are blended onto the colour they will be seen over, so
// edges stay smooth without a green fringe. Opaque pictures are cleared of any stray pure green.
// The keying itself is the layout's (layout/puregreen.h); these apply it to whole pictures.

#include <QColor>
#include <QImage>

namespace tour::media {

// A picture of the same size with no alpha: pure green where alpha is below half, elsewhere the
// pixel composited over `backdrop` and never pure green.
QImage KeyOnGreen(const QImage& argb, const QColor& backdrop);

// The picture without alpha and with every pure-green pixel moved to a neighbouring shade.
QImage WithoutPureGreen(const QImage& image);

} // namespace tour::media
