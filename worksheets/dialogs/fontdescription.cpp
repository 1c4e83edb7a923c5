/*
 * Turns a short text into a face, a size and style flags, and from these builds a font for a given
 * screen density. Parsing never fails: a missing part keeps its default, and unknown characters
 * after the full stop are skipped.
 */
#include "dialogs/fontdescription.h"

#include <cstdlib>

namespace dialogs {

namespace {
constexpr int MaxDescriptionLength = 63;
constexpr int BoldWeight = 700;
constexpr int NormalWeight = 400;
} // namespace

FontDescription FontDescription::Parse(const QString& text) {
    const QString description = text.left(MaxDescriptionLength);
    FontDescription font;
    const qsizetype dot = description.indexOf(u'.');
    font.face_ = dot < 0 ? description : description.left(dot);
    if (dot < 0)
        return font;
    for (qsizetype i = dot + 1; i < description.size(); ++i) {
        QChar c = description.at(i);
        if (c >= u'A' && c <= u'Z')
            c = QChar(c.unicode() + (u'a' - u'A'));
        // Digits add up even with other characters between them, so "1B-1" gives 1, then 1 * 10 +
        // 1 = 11.
        if (c >= u'0' && c <= u'9')
            font.pointSize_ = static_cast<std::int16_t>(font.pointSize_ * 10 + (c.unicode() - u'0'));
        else if (c == u'b')
            font.bold_ = true;
        else if (c == u'i')
            font.italic_ = true;
    }
    return font;
}

std::int16_t FontDescription::CharacterHeight(int pixelsPerInch) const {
    // The product is cut to 16 bits before the division, so large sizes wrap; 96 * 11 = 1056 fits
    // and gives -14.
    const auto product = static_cast<std::int16_t>(static_cast<std::int16_t>(pixelsPerInch) * pointSize_);
    return static_cast<std::int16_t>(product / -72);
}

QFont FontDescription::ToFont(int pixelsPerInch) const {
    QFont font(face_);
    const int height = std::abs(static_cast<int>(CharacterHeight(pixelsPerInch)));
    if (height > 0)
        font.setPixelSize(height);
    font.setWeight(static_cast<QFont::Weight>(bold_ ? BoldWeight : NormalWeight));
    font.setItalic(italic_);
    font.setUnderline(false);
    font.setStrikeOut(false);
    return font;
}

} // namespace dialogs
