#pragma once
// Test helpers for the rule of transparency: pure green only as the background around a picture
// that is keyed, and nowhere at all in a picture that is drawn opaque.

#include <QImage>

namespace tour::media {

// Pixels that are exactly pure green.
int PureGreenPixels(const QImage& image);

// Pure-green pixels that cannot be reached from the picture's border through pure green: green
// inside the picture, which would show the stage through holes where no hole is meant.
int EnclosedGreenPixels(const QImage& image);

} // namespace tour::media
