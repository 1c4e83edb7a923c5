#pragma once
// The controls of the tour window as the engine sees them: every control of the fixed layout,
// addressed by its name (and index for the arrays), with the few operations the tour uses. The
// window implements this with the control kit; tests implement it with plain records.

#include "layout/controlid.h"

#include <QString>
#include <optional>

namespace tour {

// Image-control settings that the tour changes at run time.
enum class ImageSetting {
    TransitionStyle,
    TransitionA,
    TransitionB,
    TransitionSwitch, // booleans: 0 false, anything else true
    SecondStyle,
    ExtraSwitch,
    ExtraOption,
    StartReveal,
};

inline constexpr std::size_t kImageSettingCount = static_cast<std::size_t>(ImageSetting::StartReveal) + 1;

class TourControls {
public:
    virtual ~TourControls() = default;

    // Making an image control visible reveals its picture and returns when the reveal is over.
    virtual void SetVisible(ControlId control, bool visible) = 0;
    virtual bool IsVisible(ControlId control) const = 0;
    // Pixels of the window's client area; a missing coordinate is left as it is.
    virtual void Move(ControlId control, std::optional<double> left, std::optional<double> top) = 0;
    virtual void Resize(ControlId control, int width, int height) = 0;
    // Image controls: a full path; empty empties the control.
    virtual void SetPicture(ControlId control, const QString& path) = 0;
    virtual void SetSetting(ControlId control, ImageSetting setting, int value) = 0;
    virtual int WidthTwips(ControlId control) const = 0;
    virtual int TwipsPerPixel() const = 0;

    // The window itself.
    virtual void SetWindowPicture(const QString& path) = 0;
    virtual void SetBusyCursor(bool busy) = 0;
    virtual bool IsActiveWindow() const = 0;
    virtual void ShowVersionBox(const QString& text) = 0;
    // The narration's caption at the bottom of the window; empty shows none.
    virtual void ShowCaption(const QString& text) = 0;
    // The small "Paused" mark while the tour is paused.
    virtual void ShowPausedMark(bool shown) = 0;
    virtual void CloseWindow() = 0;
};

} // namespace tour
