#include "fxkit/transition.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numeric>

namespace fxkit {

// One effect of a reveal with the parameters derived from the settings, and the state that its
// random-order effects keep between frames (rebuilt whenever the picture's size changes).
struct Transition::Step {
    int kind = 0;
    int direction = 0;
    int easing = 0;
    int grain = 8;          // bands, squares and strips, in logical pixels
    int dissolveCell = 2;   // dissolve blocks, in device pixels
    bool alternate = false; // bands alternate in direction
    std::uint64_t seed = 0;

    // Random-order effects: the order in which cells appear, and a buffer that holds the cells
    // shown so far, copied from the picture (whose cache key it remembers).
    QSize cellGrid;
    QSize cellSize;
    QSize pictureSize;
    std::vector<int> order;
    QImage buffer;
    int bufferShown = 0;
    qint64 bufferPicture = 0;
    QImage source; // the picture in the buffer's pixel format, when it comes in another one
};

namespace {

using Step = Transition::Step;

// What an effect draws for one frame: the step's parameters, the eased progress (0 ... 1), and
// the picture's logical size.
struct FrameContext {
    QPainter& painter;
    const QImage& picture;
    Step& step;
    double progress = 0;
    int width = 0;
    int height = 0;
    double ratio = 1; // device pixels per logical pixel of the picture
};

// splitmix64: a small generator whose sequence is the same on every machine and library, unlike
// the distributions and shuffles of <random>.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed)
        : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int bound) { return static_cast<int>(Next() % static_cast<std::uint64_t>(bound)); }

private:
    std::uint64_t state_;
};

std::uint64_t SeedOf(const TransitionSettings& s, int stepIndex) {
    std::uint64_t hash = 0xCBF29CE484222325ull; // FNV-1a over the settings
    for (const int value : {s.style, s.a, s.b, int(s.transitionSwitch), s.secondStyle, int(s.extraSwitch),
                            s.extraOption, stepIndex}) {
        for (int byte = 0; byte < 4; ++byte) {
            hash ^= static_cast<std::uint32_t>(value) >> (8 * byte) & 0xFFu;
            hash *= 0x100000001B3ull;
        }
    }
    return hash;
}

int Ceil(double value) {
    return static_cast<int>(std::ceil(value - 1e-9));
}

// Copies the part of the picture under target (logical pixels) from the picture shifted by
// (dx, dy): the same place when both are 0.
void DrawPart(const FrameContext& c, const QRect& target, int dx = 0, int dy = 0) {
    const QRect visible = target.intersected(QRect(0, 0, c.width, c.height));
    if (visible.isEmpty())
        return;
    const QRect source = visible.translated(dx, dy);
    c.painter.drawImage(QRectF(visible), c.picture,
                        QRectF(source.x() * c.ratio, source.y() * c.ratio, source.width() * c.ratio,
                               source.height() * c.ratio));
}

void DrawWhole(const FrameContext& c) {
    DrawPart(c, QRect(0, 0, c.width, c.height));
}

// Fills a shape with the picture as a texture: the raster engine fills it span by span, which
// is much cheaper than a clip path's mask.
void DrawShape(const FrameContext& c, const QPainterPath& shape) {
    const QBrush texture(c.picture);
    c.painter.save();
    c.painter.setClipRect(QRect(0, 0, c.width, c.height), Qt::IntersectClip);
    c.painter.setBrushOrigin(0, 0);
    c.painter.fillPath(shape, texture);
    c.painter.restore();
}

// Wipe: an edge crosses the picture. Directions: right, left, down, up.
void Wipe(const FrameContext& c) {
    const int w = Ceil(c.width * c.progress);
    const int h = Ceil(c.height * c.progress);
    static constexpr std::array<QRect (*)(int, int, int, int), 4> kRects{
        [](int, int height, int across, int) { return QRect(0, 0, across, height); },
        [](int width, int height, int across, int) { return QRect(width - across, 0, across, height); },
        [](int width, int, int, int down) { return QRect(0, 0, width, down); },
        [](int width, int height, int, int down) { return QRect(0, height - down, width, down); },
    };
    DrawPart(c, kRects[c.step.direction](c.width, c.height, w, h));
}

// Blinds: bands that each open from one side. Directions: horizontal bands opening downwards and
// upwards, vertical bands opening to the right and to the left.
void Blinds(const FrameContext& c) {
    const bool vertical = c.step.direction >= 2;
    const int band = c.step.grain;
    const int open = Ceil(band * c.progress);
    const int length = vertical ? c.width : c.height;
    for (int start = 0, index = 0; start < length; start += band, ++index) {
        const bool fromEnd = (c.step.direction % 2 == 1) != (c.step.alternate && index % 2 == 1);
        const int from = fromEnd ? start + band - open : start;
        DrawPart(c, vertical ? QRect(from, 0, open, c.height) : QRect(0, from, c.width, open));
    }
}

// Checkerboard: squares in rows (or columns) offset by one square, each pair of squares wiped
// across. Directions: across rows, down columns.
void Checkerboard(const FrameContext& c) {
    const bool columns = c.step.direction == 1;
    const int square = c.step.grain;
    const int period = 2 * square;
    const int open = Ceil(period * c.progress);
    const int across = columns ? c.height : c.width;
    const int lines = columns ? c.width : c.height;
    for (int line = 0, index = 0; line < lines; line += square, ++index) {
        // Columns start on the other colour, so that their half-way board is the rows' negative.
        const bool offset = ((index % 2 == 1) != c.step.alternate) != columns;
        for (int start = offset ? -square : 0; start < across; start += period) {
            DrawPart(c, columns ? QRect(line, start, square, open) : QRect(start, line, open, square));
        }
    }
}

// Prepares the random order of cells of cellSize (device pixels) over the picture and a mask that
// shows none of them.
void PrepareCells(const FrameContext& c, const QSize& cellSize) {
    Step& s = c.step;
    if (s.pictureSize == c.picture.size() && s.cellSize == cellSize && !s.order.empty())
        return;
    s.pictureSize = c.picture.size();
    s.cellSize = cellSize;
    s.cellGrid = QSize((s.pictureSize.width() + cellSize.width() - 1) / cellSize.width(),
                       (s.pictureSize.height() + cellSize.height() - 1) / cellSize.height());
    s.order.resize(static_cast<std::size_t>(s.cellGrid.width()) * s.cellGrid.height());
    std::iota(s.order.begin(), s.order.end(), 0);
    SplitMix random(s.seed);
    for (int i = static_cast<int>(s.order.size()) - 1; i > 0; --i)
        std::swap(s.order[i], s.order[random.Below(i + 1)]);
    s.buffer = QImage(s.pictureSize, QImage::Format_ARGB32_Premultiplied);
    s.buffer.setDevicePixelRatio(c.ratio);
    s.bufferShown = -1;
}

// Draws the picture cut down to the first `progress` part of its cells in random order. The
// buffer keeps the cells of the last frame drawn, so a frame copies only the cells that are new
// and then draws the buffer once.
void DrawCells(const FrameContext& c) {
    Step& s = c.step;
    const int count = static_cast<int>(s.order.size());
    const int shown = std::clamp(static_cast<int>(std::floor(c.progress * count + 1e-9)), 0, count);
    if (shown < s.bufferShown || s.bufferPicture != c.picture.cacheKey() || s.bufferShown < 0) {
        s.buffer.fill(Qt::transparent);
        s.bufferShown = 0;
        s.bufferPicture = c.picture.cacheKey();
        // Opaque 32-bit pixels are valid premultiplied ones; other formats are converted once.
        const bool copyable = c.picture.format() == QImage::Format_ARGB32_Premultiplied ||
                              c.picture.format() == QImage::Format_RGB32;
        s.source = copyable ? QImage() : c.picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    const QImage& source = s.source.isNull() ? c.picture : s.source;
    const int gridWidth = s.cellGrid.width();
    const int pictureWidth = s.pictureSize.width();
    const int pictureHeight = s.pictureSize.height();
    for (; s.bufferShown < shown; ++s.bufferShown) {
        const int cell = s.order[s.bufferShown];
        const int x = cell % gridWidth * s.cellSize.width();
        const int y = cell / gridWidth * s.cellSize.height();
        const int bytes = std::min(s.cellSize.width(), pictureWidth - x) * 4;
        const int bottom = std::min(y + s.cellSize.height(), pictureHeight);
        for (int line = y; line < bottom; ++line)
            std::memcpy(s.buffer.scanLine(line) + x * 4, source.constScanLine(line) + x * 4, bytes);
    }
    if (shown > 0)
        c.painter.drawImage(QRectF(0, 0, c.width, c.height), s.buffer, QRectF(s.buffer.rect()));
}

// Dissolve: blocks (or single pixels) appear in a random order fixed by the settings.
void Dissolve(const FrameContext& c) {
    const int cell = c.step.dissolveCell;
    PrepareCells(c, QSize(cell, cell));
    DrawCells(c);
}

// Random strips: strips of three quarters of the band width appear in a random order. Directions: vertical,
// horizontal strips.
void Strips(const FrameContext& c) {
    const int strip = std::max(1, static_cast<int>(std::lround(c.step.grain * 3 / 4 * c.ratio)));
    const QSize size = c.picture.size();
    PrepareCells(c, c.step.direction == 0 ? QSize(strip, size.height()) : QSize(size.width(), strip));
    DrawCells(c);
}

// Box iris: a rectangle that opens from the centre, or closes on it from the edges.
void IrisBox(const FrameContext& c) {
    const double shut = c.step.direction == 0 ? c.progress : 1.0 - c.progress;
    const int w = Ceil(c.width * shut);
    const int h = Ceil(c.height * shut);
    const QRect inner((c.width - w) / 2, (c.height - h) / 2, w, h);
    if (c.step.direction == 0) {
        DrawPart(c, inner);
        return;
    }
    DrawPart(c, QRect(0, 0, c.width, inner.top()));
    DrawPart(c, QRect(0, inner.top() + h, c.width, c.height - inner.top() - h));
    DrawPart(c, QRect(0, inner.top(), inner.left(), h));
    DrawPart(c, QRect(inner.left() + w, inner.top(), c.width - inner.left() - w, h));
}

// Circle iris: a circle that opens from the centre, or closes on it.
void IrisCircle(const FrameContext& c) {
    const double full = std::hypot(c.width, c.height) / 2.0 + 1.0;
    const QPointF centre(c.width / 2.0, c.height / 2.0);
    QPainterPath clip;
    if (c.step.direction == 0) {
        const double r = full * c.progress;
        clip.addEllipse(centre, r, r);
    } else {
        const double r = full * (1.0 - c.progress);
        clip.setFillRule(Qt::OddEvenFill);
        clip.addRect(QRectF(-1, -1, c.width + 2, c.height + 2));
        clip.addEllipse(centre, r, r);
    }
    DrawShape(c, clip);
}

// Slide: the picture moves in from an edge. Directions: from the left, right, top, bottom.
void Slide(const FrameContext& c) {
    const int dx = c.step.direction < 2 ? c.width - Ceil(c.width * c.progress) : 0;
    const int dy = c.step.direction >= 2 ? c.height - Ceil(c.height * c.progress) : 0;
    switch (c.step.direction) {
    case 0:
        DrawPart(c, QRect(0, 0, c.width - dx, c.height), dx, 0);
        break;
    case 1:
        DrawPart(c, QRect(dx, 0, c.width - dx, c.height), -dx, 0);
        break;
    case 2:
        DrawPart(c, QRect(0, 0, c.width, c.height - dy), 0, dy);
        break;
    default:
        DrawPart(c, QRect(0, dy, c.width, c.height - dy), 0, -dy);
        break;
    }
}

// Push: two halves move in from opposite edges. Directions: upper half from the left and lower
// half from the right; left half from the top and right half from the bottom.
void Push(const FrameContext& c) {
    if (c.step.direction == 0) {
        const int dx = c.width - Ceil(c.width * c.progress);
        const int half = c.height / 2;
        DrawPart(c, QRect(0, 0, c.width - dx, half), dx, 0);
        DrawPart(c, QRect(dx, half, c.width - dx, c.height - half), -dx, 0);
    } else {
        const int dy = c.height - Ceil(c.height * c.progress);
        const int half = c.width / 2;
        DrawPart(c, QRect(0, 0, half, c.height - dy), 0, dy);
        DrawPart(c, QRect(half, dy, c.width - half, c.height - dy), 0, -dy);
    }
}

// Split: a band that opens from the centre line, or two bands that close on it. Directions:
// vertical line opening, closing; horizontal line opening, closing.
void Split(const FrameContext& c) {
    const bool horizontal = c.step.direction >= 2;
    const bool closing = c.step.direction % 2 == 1;
    const int length = horizontal ? c.height : c.width;
    const auto band = [&](int from, int size) {
        DrawPart(c, horizontal ? QRect(0, from, c.width, size) : QRect(from, 0, size, c.height));
    };
    if (!closing) {
        const int open = Ceil(length * c.progress);
        band((length - open) / 2, open);
    } else {
        const int open = Ceil(length / 2.0 * c.progress);
        band(0, open);
        band(length - open, open);
    }
}

// Fade: the picture becomes opaque.
void Fade(const FrameContext& c) {
    c.painter.save();
    c.painter.setOpacity(c.painter.opacity() * c.progress);
    DrawWhole(c);
    c.painter.restore();
}

// Diagonal wipe: a slanted edge from one corner. Directions: from the top-left, bottom-right,
// top-right and bottom-left corners.
void Diagonal(const FrameContext& c) {
    const double reach = (c.width + c.height) * c.progress + (c.progress >= 1.0 ? 2.0 : 0.0);
    const bool right = c.step.direction == 1 || c.step.direction == 2;
    const bool bottom = c.step.direction == 1 || c.step.direction == 3;
    const double x0 = right ? c.width : 0;
    const double y0 = bottom ? c.height : 0;
    const double sx = right ? -1 : 1;
    const double sy = bottom ? -1 : 1;
    QPainterPath clip;
    clip.addPolygon(QPolygonF(
        {QPointF(x0 - sx, y0 - sy), QPointF(x0 + sx * reach, y0 - sy), QPointF(x0 - sx, y0 + sy * reach)}));
    clip.closeSubpath();
    DrawShape(c, clip);
}

// Zoom: the picture grows from nothing to its size. Directions: from the centre, from the
// top-left corner.
void Zoom(const FrameContext& c) {
    if (c.progress >= 1.0) {
        DrawWhole(c);
        return;
    }
    const QSizeF size(c.width * c.progress, c.height * c.progress);
    const QPointF at = c.step.direction == 0
                           ? QPointF((c.width - size.width()) / 2, (c.height - size.height()) / 2)
                           : QPointF(0, 0);
    c.painter.save();
    c.painter.setRenderHint(QPainter::SmoothPixmapTransform);
    c.painter.drawImage(QRectF(at, size), c.picture, QRectF(c.picture.rect()));
    c.painter.restore();
}

struct EffectEntry {
    const char* name;
    int directions;
    int baseFrames;
    void (*draw)(const FrameContext&);
};

// Style numbers 1, 2, 3 ... take the effects in this order; each round through the table takes
// the next direction of every effect, and once the directions are used up, the next timing curve.
constexpr std::array<EffectEntry, 13> kEffects{{
    {"wipe", 4, 8, Wipe},
    {"blinds", 4, 8, Blinds},
    {"checkerboard", 2, 10, Checkerboard},
    {"dissolve", 1, 12, Dissolve},
    {"iris-box", 2, 10, IrisBox},
    {"iris-circle", 2, 10, IrisCircle},
    {"slide", 4, 8, Slide},
    {"split", 4, 8, Split},
    {"fade", 1, 10, Fade},
    {"diagonal", 4, 10, Diagonal},
    {"strips", 2, 12, Strips},
    {"zoom", 2, 10, Zoom},
    {"push", 2, 10, Push},
}};

// Timing curves, each with its own value half-way, so that the same effect on another curve
// gives another half-way frame.
enum Easing { Linear = 0, EaseIn, EaseOut, CubicIn, CubicOut, EasingCount };
constexpr std::array<const char*, EasingCount> kEasingNames{"linear", "ease-in", "ease-out", "cubic-in",
                                                            "cubic-out"};

double Ease(int easing, double t) {
    const double u = 1.0 - t;
    switch (easing) {
    case EaseIn:
        return t * t;
    case EaseOut:
        return 1.0 - u * u;
    case CubicIn:
        return t * t * t;
    case CubicOut:
        return 1.0 - u * u * u;
    default:
        return t;
    }
}

std::unique_ptr<Step> MakeStep(int style, const TransitionSettings& s, int stepIndex) {
    auto step = std::make_unique<Step>();
    const int index = (style - 1) % static_cast<int>(kEffects.size());
    const int round = (style - 1) / static_cast<int>(kEffects.size());
    const EffectEntry& effect = kEffects[index];
    step->kind = index;
    step->direction = round % effect.directions;
    step->easing = (round / effect.directions) % EasingCount;
    step->seed = SeedOf(s, stepIndex);
    // ExtraSwitch turns the effect round: the opposite direction of a pair, a different random
    // order, or the other timing curve for the fade.
    if (s.extraSwitch) {
        if (effect.directions > 1)
            step->direction ^= 1;
        else if (effect.draw == Fade)
            step->easing = (step->easing + 1) % EasingCount;
        else
            step->seed = ~step->seed;
    }
    // TransitionA sets the grain; ExtraOption 1 doubles it, and makes the dissolve go by pixels.
    step->grain = 4 + std::abs(s.a % 29);
    if (s.extraOption != 0)
        step->grain *= 2;
    step->dissolveCell = s.extraOption != 0 ? 1 : std::max(2, step->grain / 3);
    step->alternate = s.transitionSwitch;
    return step;
}

} // namespace

Transition::Transition(const TransitionSettings& settings) {
    if (settings.style <= 0)
        return;
    steps_.push_back(MakeStep(settings.style, settings, 0));
    // A second style adds an effect that works on the first one's frames.
    if (settings.secondStyle > 0 && settings.secondStyle != settings.style)
        steps_.push_back(MakeStep(settings.secondStyle, settings, 1));
    const int extra = 2 * std::clamp(settings.b, 0, kMaxTransitionB);
    for (const auto& step : steps_)
        frameCount_ = std::max(frameCount_, kEffects[step->kind].baseFrames + extra);
}

Transition::~Transition() = default;

QString Transition::Description() const {
    if (steps_.empty())
        return QStringLiteral("none");
    QStringList parts;
    for (const auto& step : steps_)
        parts.append(QStringLiteral("%1/%2/%3")
                         .arg(QLatin1String(kEffects[step->kind].name))
                         .arg(step->direction)
                         .arg(QLatin1String(kEasingNames[step->easing])));
    return parts.join(QLatin1String(" + "));
}

int Transition::EffectCount() {
    return static_cast<int>(kEffects.size());
}

void Transition::DrawFrame(QPainter& painter, const QImage& picture, int frame) {
    if (picture.isNull())
        return;
    const QSizeF logical = picture.deviceIndependentSize();
    const int width = qRound(logical.width());
    const int height = qRound(logical.height());
    const double ratio = picture.devicePixelRatio();
    const double t = frameCount_ > 0 ? std::clamp(double(frame) / frameCount_, 0.0, 1.0) : 1.0;
    if (steps_.empty()) {
        painter.drawImage(QPointF(0, 0), picture);
        return;
    }
    const auto run = [&](QPainter& target, const QImage& source, Step& step) {
        const FrameContext context{target, source, step, Ease(step.easing, t), width, height, ratio};
        kEffects[step.kind].draw(context);
    };
    if (steps_.size() == 1) {
        run(painter, picture, *steps_[0]);
        return;
    }
    if (scratch_.size() != picture.size()) {
        scratch_ = QImage(picture.size(), QImage::Format_ARGB32_Premultiplied);
        scratch_.setDevicePixelRatio(ratio);
    }
    scratch_.fill(Qt::transparent);
    {
        QPainter first(&scratch_);
        run(first, picture, *steps_[0]);
    }
    run(painter, scratch_, *steps_[1]);
}

} // namespace fxkit
