#pragma once
// Test stand-ins for the tour window's controls: plain records of what the engine set, with a log
// of reveals and a list of every address outside the layout (a player index above 11, say).

#include "player/tourcontrols.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <utility>

namespace tour {

struct FakeControl {
    bool visible = false;
    double left = 0.0;
    double top = 0.0;
    int width = 20;
    int height = 20;
    QString picture;
    std::map<ImageSetting, int> settings;
};

class FakeControls final : public TourControls {
public:
    FakeControls();

    FakeControl& operator[](ControlId id) { return controls_[{id.name, id.index}]; }
    const FakeControl& at(ControlId id) const { return controls_.at({id.name, id.index}); }
    int Setting(ControlId id, ImageSetting setting) const;

    void SetVisible(ControlId control, bool visible) override;
    bool IsVisible(ControlId control) const override;
    void Move(ControlId control, std::optional<double> left, std::optional<double> top) override;
    void Resize(ControlId control, int width, int height) override;
    void SetPicture(ControlId control, const QString& path) override;
    void SetSetting(ControlId control, ImageSetting setting, int value) override;
    int WidthTwips(ControlId control) const override;
    int TwipsPerPixel() const override { return twipsPerPixel; }
    void SetWindowPicture(const QString& path) override { windowPicture = path; }
    void SetBusyCursor(bool on) override { busy = on; }
    bool IsActiveWindow() const override;
    void ShowVersionBox(const QString& text) override { versionBoxes.append(text); }
    void CloseWindow() override { closed = true; }
    void ShowPausedMark(bool shown) override { pausedMark = shown; }
    void ShowCaption(const QString& text) override {
        caption = text;
        captions.append(text);
        if (onCaption)
            onCaption(text);
    }

    // Pixel width that a loaded picture gives its control (by file name); others give 100.
    std::map<QString, int> pictureWidths;
    int twipsPerPixel = 15;
    bool active = true;
    mutable int activeChecks = 0;
    bool busy = false;
    bool closed = false;
    QString windowPicture;
    QStringList versionBoxes;
    QString caption;      // shown now
    QStringList captions; // every change, "" for none
    bool pausedMark = false;
    QStringList reveals;    // "BitmapPlayer3 <picture>" for every image made visible
    QStringList violations; // addresses outside the layout
    std::function<void(ControlId)> onReveal;
    std::function<void(const QString&)> onCaption;

private:
    bool Check(ControlId control) const;
    std::map<std::pair<ControlName, int>, FakeControl> controls_;
};

QString ControlText(ControlId id);

} // namespace tour
