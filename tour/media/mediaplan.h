#pragma once
// The inventory of the data tree: every picture and sound that the scripts, the opening, the menus
// and the buttons name, with what each one should show or say. Building it decides the texts
// (falling back where narration is missing); drawing and synthesis are left to the generator.

#include "media/narrationmixer.h"
#include "media/narrationtexts.h"

#include "content/tourcontent.h"

#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace tour::media {

enum class MediaKind {
    Slide,           // numbered picture on the stage, green transparent
    TitlePicture,    // a group's title in TopicArea, green transparent
    StagePicture,    // a group's picture on TheStage, green transparent
    ButtonReleased,  // sub-topic button, opaque
    ButtonPressed,   // the same button while its sub-topic plays, opaque
    Background,      // window background, BMP
    SmallBackground, // the small picture whose reveal starts a group, BMP
    ClickSound,      // WAV
    Narration,       // WAV
};

struct MediaItem {
    QString path; // as named: "\Topic25\T25s1p01.png", "/Topic25/25_head.png"
    MediaKind kind = MediaKind::Slide;
    QString namedBy; // where the name comes from, for messages

    QString text;    // slide caption, title, button label, stage heading
    QString detail;  // slide: the spoken sentence; stage: the heading's subtitle
    int topic = 0;   // topic number of the folder
    int variant = 0; // picks among illustrations where no keyword decides
    QSize size;      // slides: chosen from where the scripts place them
    QString drawing; // slides: the name of the screen mock-up that the narration file gives
    std::optional<ScreenMockup> screen; // and its description, where screens.txt has it
    int menuType = 0;                   // backgrounds
    bool layout800 = false;
    QStringList menuLabels;            // main-menu backgrounds: the ten group names, TopicNo order
    QStringList related;               // stage pictures: captions of the group's introduction
    std::vector<ScreenMockup> screens; // stage pictures: screens of the introduction, for the collage
    NarrationScript narration;
};

struct MediaPlan {
    std::vector<MediaItem> items; // one per file, in a stable order
    QStringList warnings;
};

// Everything the tour names, with texts from `texts` (or generated where they are missing).
MediaPlan BuildMediaPlan(const TourContent& content, const NarrationTexts& texts);

// The file path under the data directory, with forward slashes and no leading slash.
QString RelativeFilePath(const QString& mediaPath);

// Whether a relative file path stays inside the data directory: no '.' or '..' steps, no empty
// steps, no drive or home prefix. Names from the scripts are written only when they pass.
bool StaysInsideDataFolder(const QString& relativePath);

// The topic number of a path's "TopicNN" folder, 0 for others.
int TopicOfPath(const QString& mediaPath);

// Group names used where captions.txt gives no title.
QString DefaultGroupName(int topicNo);

} // namespace tour::media
