#pragma once
// The colours and fonts that every generated picture shares, so slides, buttons, titles and
// backgrounds read as one product. None of these colours is the transparent pure green
// (kPureGreen of the layout).

#include <QColor>
#include <QFont>
#include <QRgb>

namespace tour::media {

struct MediaPalette {
    static QColor Paper() { return QColor(0xf3, 0xec, 0xdc); }      // beige paper of the backgrounds
    static QColor PaperShade() { return QColor(0xe4, 0xd9, 0xc2); } // fibres and folds of the paper
    static QColor Ink() { return QColor(0x23, 0x2f, 0x45); }        // body text
    static QColor InkSoft() { return QColor(0x5b, 0x66, 0x7a); }    // secondary text, rules
    static QColor Brand() { return QColor(0x1f, 0x4e, 0x79); }      // Zenfold blue: title bars, headings
    static QColor BrandLight() { return QColor(0xd6, 0xe4, 0xf2); } // light blue fills
    static QColor Accent() { return QColor(0xd9, 0x7b, 0x29); }     // orange highlights
    static QColor Positive() { return QColor(0x2e, 0x8b, 0x57); }   // sea green for money in
    static QColor Card() { return QColor(0xff, 0xfd, 0xf8); }       // slide and stage cards
    static QColor Shadow() { return QColor(0xb9, 0xad, 0x95); }     // card shadows on the paper
    static QColor Rule() { return QColor(0xc9, 0xcf, 0xd8); }       // thin lines inside mock windows

    // Sans-serif text at a pixel size, so pictures look the same whatever the screen's dots per inch.
    static QFont Sans(int pixelSize, bool bold = false);
    static QFont Serif(int pixelSize, bool bold = false);
};

} // namespace tour::media
