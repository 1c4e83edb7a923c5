/*
 * Builds both font families through one helper, so they share pixel sizing, antialiasing and full
 * hinting and differ only in family name; a rendering change made in MakeFont reaches both.
 */
#include "media/mediapalette.h"

namespace tour::media {

namespace {

QFont MakeFont(const QString& family, int pixelSize, bool bold) {
    QFont font(family);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

} // namespace

QFont MediaPalette::Sans(int pixelSize, bool bold) {
    return MakeFont(QStringLiteral("Liberation Sans"), pixelSize, bold);
}

QFont MediaPalette::Serif(int pixelSize, bool bold) {
    return MakeFont(QStringLiteral("Liberation Serif"), pixelSize, bold);
}

} // namespace tour::media
