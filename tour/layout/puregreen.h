#pragma once
// Pure green, the colour that the tour's picture players, stage, title area and navigation buttons
// show as transparent, and the keying that puts a picture drawn with an alpha channel onto it:
// a pixel is either pure green or an opaque colour that is not, so no edge leaves a green fringe
// and no drawn pixel turns into a hole. Pixels are 32-bit ARGB values as Qt stores them (QRgb).

#include <cstdint>
#include <optional>
#include <span>

namespace tour {

using Argb = std::uint32_t;

inline constexpr Argb kPureGreen = 0xff00ff00;
// Shade used in place of pure green inside a picture; close enough that nobody can tell.
inline constexpr Argb kNearGreen = 0xff00f800;

// Whether a pixel's colour is pure green, whatever its alpha.
constexpr bool IsPureGreen(Argb pixel) {
    return (pixel | 0xff000000) == kPureGreen;
}

// The pixel made opaque, and moved to the near shade when it is pure green.
constexpr Argb NotPureGreen(Argb pixel) {
    return IsPureGreen(pixel) ? kNearGreen : pixel | 0xff000000;
}

// One pixel (not premultiplied) in its keyed form: pure green where its alpha is below half;
// elsewhere opaque and never pure green, in its own colour.
constexpr Argb KeyedPixel(Argb pixel) {
    return (pixel >> 24) < 128 ? kPureGreen : NotPureGreen(pixel);
}

// The same, but composited over `backdrop`, so smooth edges take the colour they will be seen
// against.
constexpr Argb KeyedPixel(Argb pixel, Argb backdrop) {
    const Argb a = pixel >> 24;
    if (a < 128)
        return kPureGreen;
    const auto mix = [&](int shift) {
        const Argb c = (pixel >> shift) & 0xff;
        const Argb b = (backdrop >> shift) & 0xff;
        return ((c * a + b * (255 - a) + 127) / 255) << shift;
    };
    return NotPureGreen(0xff000000 | mix(16) | mix(8) | mix(0));
}

// KeyedPixel over a row of pixels, over `backdrop` when one is given; `out` is at least as long
// as `in` (it may be the same row).
void KeyRow(std::span<const Argb> in, std::span<Argb> out, std::optional<Argb> backdrop);

} // namespace tour
