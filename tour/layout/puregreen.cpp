/*
 * Keys a row with KeyedPixel, choosing the blended or plain form once per row; each result depends
 * on its own pixel, so in-place use works.
 */
#include "layout/puregreen.h"

#include <algorithm>
#include <cassert>

namespace tour {

void KeyRow(std::span<const Argb> in, std::span<Argb> out, std::optional<Argb> backdrop) {
    assert(out.size() >= in.size());
    if (backdrop)
        std::transform(in.begin(), in.end(), out.begin(),
                       [b = *backdrop](Argb p) { return KeyedPixel(p, b); });
    else
        std::transform(in.begin(), in.end(), out.begin(), [](Argb p) { return KeyedPixel(p); });
}

} // namespace tour
