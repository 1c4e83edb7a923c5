/*
 * Counts pure-green pixels, either all of them or just those that a flood fill from the picture's
 * border cannot reach.
 */
#include "media/greencheck.h"

#include "layout/puregreen.h"

#include <vector>

namespace tour::media {

namespace {

bool IsGreen(const QImage& image, int x, int y) {
    return IsPureGreen(image.pixel(x, y));
}

} // namespace

int PureGreenPixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += IsGreen(image, x, y);
    return count;
}

// Fills inwards from the green border pixels through the four direct neighbours, so green areas
// touching only at a corner do not count as joined.
int EnclosedGreenPixels(const QImage& image) {
    const int w = image.width(), h = image.height();
    std::vector<char> reached(size_t(w) * size_t(h), 0);
    std::vector<QPoint> stack;
    // The range test must come before the index into reached. Marking a pixel as it is pushed puts
    // it on the stack once at most, which bounds the work.
    auto push = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= w || y >= h || reached[size_t(y) * w + x] || !IsGreen(image, x, y))
            return;
        reached[size_t(y) * w + x] = 1;
        stack.push_back({x, y});
    };
    for (int x = 0; x < w; ++x) {
        push(x, 0);
        push(x, h - 1);
    }
    for (int y = 0; y < h; ++y) {
        push(0, y);
        push(w - 1, y);
    }
    while (!stack.empty()) {
        const QPoint p = stack.back();
        stack.pop_back();
        push(p.x() + 1, p.y());
        push(p.x() - 1, p.y());
        push(p.x(), p.y() + 1);
        push(p.x(), p.y() - 1);
    }
    int enclosed = 0;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            enclosed += IsGreen(image, x, y) && !reached[size_t(y) * w + x];
    return enclosed;
}

} // namespace tour::media
