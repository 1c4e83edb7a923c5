#include "layout/puregreen.h"

#include <algorithm>
#include <cassert>

namespace tour {

namespace {

constexpr int Alpha(Argb pixel) {
    return int(pixel >> 24);
}

constexpr int Channel(Argb pixel, int shift) {
    return int((pixel >> shift) & 0xff);
}

} // namespace

Argb KeyedPixel(Argb pixel, std::optional<Argb> backdrop) {
    const int a = Alpha(pixel);
    if (a < 128)
        return kPureGreen;
    if (!backdrop)
        return NotPureGreen(pixel);
    const auto mix = [&](int shift) {
        return Argb((Channel(pixel, shift) * a + Channel(*backdrop, shift) * (255 - a) + 127) / 255) << shift;
    };
    return NotPureGreen(0xff000000 | mix(16) | mix(8) | mix(0));
}

void KeyRow(std::span<const Argb> in, std::span<Argb> out, std::optional<Argb> backdrop) {
    assert(out.size() >= in.size());
    std::transform(in.begin(), in.end(), out.begin(),
                   [&](Argb pixel) { return KeyedPixel(pixel, backdrop); });
}

} // namespace tour
