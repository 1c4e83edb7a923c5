#pragma once
// A font as the string table describes it: a face name, a full stop, then the size in points and
// style letters ("Arial.11", "Times New Roman.16b"). The character height follows the old
// platform's rule, so that a font is as large in pixels as it was on a screen of the same density.

#include <QFont>
#include <QString>
#include <cstdint>

namespace dialogs {

class FontDescription {
public:
    // Reads a description of at most 63 characters; what follows is ignored.
    static FontDescription Parse(const QString& text);

    const QString& Face() const { return face_; }
    std::int16_t PointSize() const { return pointSize_; }
    bool IsBold() const { return bold_; }
    bool IsItalic() const { return italic_; }

    // (pixelsPerInch x size) / -72 in 16-bit signed arithmetic, truncated toward zero: negative
    // asks for that character height without internal leading (11 points at 96 dpi give -14).
    std::int16_t CharacterHeight(int pixelsPerInch) const;

    // The font at a screen of pixelsPerInch (logical); its pixel size is the character height's
    // magnitude, and a height of 0 leaves the size to the font's default.
    QFont ToFont(int pixelsPerInch) const;

private:
    QString face_;
    std::int16_t pointSize_ = 0;
    bool bold_ = false;
    bool italic_ = false;
};

} // namespace dialogs
