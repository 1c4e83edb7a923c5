#pragma once
// Reveal transitions: which effect a set of image-control settings selects, how many frames its
// reveal lasts and how each frame draws the picture. Equal settings always give equal frames; when
// the frames are drawn is left to the image control.

#include <QImage>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class QPainter;

namespace fxkit {

// The image control's settings that decide a reveal.
struct TransitionSettings {
    int style = 0;
    int a = 20;
    int b = 5;
    bool transitionSwitch = false;
    int secondStyle = 0;
    bool extraSwitch = false;
    int extraOption = 0;
    bool operator==(const TransitionSettings&) const = default;
};

class Transition {
public:
    // A reveal draws a frame about every this many milliseconds, about 60 frames a second; a
    // machine that cannot keep up takes longer.
    static constexpr int kFrameIntervalMs = 16;
    // TransitionB adds two frames per unit, up to this many units.
    static constexpr int kMaxTransitionB = 100;

    explicit Transition(const TransitionSettings& settings);
    ~Transition();
    Transition(const Transition&) = delete;
    Transition& operator=(const Transition&) = delete;

    // Style 0 shows the picture at once.
    bool IsImmediate() const { return steps_.empty(); }
    // Frames from the first (0, nothing shown yet) to the last, which shows the whole picture.
    int FrameCount() const { return frameCount_; }
    // The effect, its direction and timing, e.g. "blinds/1/ease-in"; "none" for style 0.
    QString Description() const;

    // Draws frame `frame` (0 ... frameCount()) of the reveal of picture at the painter's origin,
    // in the picture's logical size, over what the painter already holds. Any frame can be drawn
    // at any time; the same frame of equal settings always gives the same pixels.
    void DrawFrame(QPainter& painter, const QImage& picture, int frame);

    // The number of distinct effects that style numbers cycle through.
    static int EffectCount();

    struct Step;

private:
    std::vector<std::unique_ptr<Step>> steps_; // the effect of TransitionStyle, then of SecondStyle
    int frameCount_ = 0;
    QImage scratch_; // the first effect's frame when a second effect draws over it
};

} // namespace fxkit
