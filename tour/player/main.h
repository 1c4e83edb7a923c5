#pragma once
// The tour window `Main`: every control of the fixed layout, created once from the layout table,
// the window's own background picture, and the bridge between the controls' events and the
// engine. The window decides nothing about the tour; it only shows what the engine sets.

#include "player/fxsoundbackend.h"
#include "player/systemclock.h"
#include "player/timerbank.h"
#include "player/tourcontrols.h"
#include "player/tourengine.h"

#include <QImage>
#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace fxkit {
class ImageControl;
class LabelControl;
} // namespace fxkit

namespace tour {

class CaptionBand;
class FocusRing;
class KeyGuide;
class PausedMark;
struct TourContent;
class TourAccessibility;

class Main : public QWidget, public TourControls {
    Q_OBJECT
public:
    static constexpr const char* kCaption = "Zenfold Overview";

    // layout640 chooses the layout (see ChooseLayout640); the window is sized for it. The tour
    // reads the wall clock unless given another (tests move one of their own).
    Main(const TourContent& content, bool layout640, QWidget* parent = nullptr,
         std::unique_ptr<Clock> clock = nullptr);
    ~Main() override;

    TourEngine& Engine() { return *engine_; }
    TimerBank& Timers() { return *timers_; }
    bool IsLayout640() const { return layout640_; }
    // The display's pixels to one layout pixel: 2 on a display scaled by 200 per cent.
    int LayoutScale() const { return layoutScale_; }

    // left = (screen width - window width) / 2, top likewise.
    void CentreOnScreen();
    // The start-up, once the window is on screen: first picture, profile, opening on Timer11.
    void Start(const QString& programDir);
    // Captions on or off from the start; a change by the viewer is written to `settingsPath`
    // (none: not remembered).
    void UseCaptions(bool shown, const QString& settingsPath);
    // Mute on or off from the start; a change by the viewer (M) is remembered likewise.
    void UseMute(bool muted, const QString& settingsPath);
    // The key guide (F1 or "?") and the pause's mark, for tests and screen readers.
    const KeyGuide& Guide() const { return *keyGuide_; }
    const PausedMark& PauseMark() const { return *pausedMark_; }

    // Layout pixels (the pixels that the scripts and the engine speak of) of a control's geometry.
    QRect LayoutGeometry(ControlId control) const;
    QWidget* Control(ControlId control) const;
    const QImage& WindowPicture() const { return windowPicture_; }
    const CaptionBand& Band() const { return *captionBand_; }

    // What the keyboard can reach now, in reading order: the controls that a click would act on.
    std::vector<ControlId> KeyboardTargets() const;
    // The control the focus ring is on; none before the first key press that moves it.
    std::optional<ControlId> KeyboardFocus() const { return keyboardFocus_; }

    // TourControls
    void SetVisible(ControlId control, bool visible) override;
    bool IsVisible(ControlId control) const override;
    void Move(ControlId control, std::optional<double> left, std::optional<double> top) override;
    void Resize(ControlId control, int width, int height) override;
    void SetPicture(ControlId control, const QString& path) override;
    void SetSetting(ControlId control, ImageSetting setting, int value) override;
    int WidthTwips(ControlId control) const override;
    int TwipsPerPixel() const override;
    void SetWindowPicture(const QString& path) override;
    void SetBusyCursor(bool busy) override;
    bool IsActiveWindow() const override;
    void ShowVersionBox(const QString& text) override;
    void ShowCaption(const QString& text) override;
    void ShowPausedMark(bool shown) override;
    void CloseWindow() override;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    using Key = std::pair<ControlName, int>;
    void BuildControls();
    void ConnectControl(ControlId id, QWidget* widget);
    // What a click on the control does; nothing for a control that takes no clicks.
    std::function<void()> ClickAction(ControlId id);
    // Tab, Shift+Tab and the arrows move the ring; Enter and Space click; true when handled.
    bool KeyboardKey(const QKeyEvent& event);
    void MoveKeyboardFocus(int step);
    void PlaceFocusRing();
    fxkit::ImageControl* Image(ControlId control) const;
    // Layout pixels to the widget's own (device-independent) pixels and back: the same where the
    // display is scaled by a whole factor, as UseDisplayPixels arranges.
    double ToLogical(double pixels) const { return pixels * layoutScale_ / pixelRatio_; }
    double ToLayout(double logical) const { return logical * pixelRatio_ / layoutScale_; }
    // A picture file at the window's scale, sized in layout pixels.
    QImage ReadLayoutPicture(const QString& path) const;
    QImage StoredPictureFor(int which) const;
    QImage Paper() const;

    bool layout640_ = true;
    int twipsPerPixel_ = 15;
    qreal pixelRatio_ = 1.0; // device pixels per widget pixel
    int layoutScale_ = 1;    // device pixels per layout pixel: the display's whole scale factor
    QImage windowPicture_;
    std::map<Key, QWidget*> controls_; // children of this window
    std::unique_ptr<Clock> clock_;
    std::unique_ptr<FxSoundBackend> sound_;
    TimerBank* timers_ = nullptr; // child of this window
    std::unique_ptr<TourEngine> engine_;
    std::unique_ptr<TourAccessibility> accessibility_;
    CaptionBand* captionBand_ = nullptr; // child of this window
    FocusRing* focusRing_ = nullptr;     // child of this window
    KeyGuide* keyGuide_ = nullptr;       // child of this window
    PausedMark* pausedMark_ = nullptr;   // child of this window
    std::optional<ControlId> keyboardFocus_;
};

} // namespace tour
