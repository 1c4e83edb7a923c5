#pragma once
// The tour window as a screen reader finds it: the hot spots, sub-topic buttons, main-menu and
// leave buttons are buttons named by what they show, and the window offers the caption of the
// slide it shows last as its description. The names come from the captions of the tour's
// pictures, the same texts the pictures were drawn with; the window only reports what it shows.

#include "media/narrationtexts.h"
#include "player/tourcontrols.h"

#include <QString>
#include <map>
#include <utility>
#include <vector>

class QWidget;

namespace tour {

class TourAccessibility {
public:
    // For window, with the captions compiled into the program from the narration texts.
    explicit TourAccessibility(QWidget& window);
    TourAccessibility(QWidget& window, media::NarrationTexts texts);

    // Once the window has made a control: hot spots (named by their group's title), the
    // main-menu and leave buttons (by their words) and the sub-topic buttons become buttons.
    void ControlMade(ControlId id, QWidget& control) const;
    // A picture was set on an image control: a sub-topic button takes its picture's caption as
    // its name, a slide player remembers it for the window's description.
    void PictureSet(ControlId id, QWidget& control, const QString& path);
    // A control is about to be shown or hidden: the window's description follows the slide
    // shown last that is still on screen.
    void VisibilityChanging(ControlId id, bool visible);

    // The caption of a picture, by its path (under any data folder, either slash, any case);
    // empty for a picture without one.
    QString CaptionOf(const QString& path) const;

    // The hot spots' names: what the main menu shows at each, its group's title.
    QString GroupTitle(int group) const;

private:
    using Key = std::pair<ControlName, int>;
    static bool IsSlidePlayer(ControlName name);
    void UpdateDescription();

    QWidget& window_;
    media::NarrationTexts texts_;
    std::map<Key, QString> slideCaptions_; // the caption of each slide player's picture
    std::vector<Key> shown_;               // slide players on screen, the latest last
};

// Makes a control of the tour kit a button for assistive tools: role Button, and a press action
// that clicks it. (Qt would call it a plain client area.)
void MakeAccessibleButton(QWidget& control, const QString& name);

} // namespace tour
