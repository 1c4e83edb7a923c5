#pragma once
// The tour's scripts as data: ten menu groups, each a map from a step value (0 introduction,
// 5000 button set-up, 10000 * k sub-topic k) to a list of statements, plus the shared topics that
// a statement can play in place. This is only the model: the player's engine plays it, and the
// stage walk (stagewalk.h) says what each statement means for placement and timing.

#include "layout/controlid.h"

#include <QString>
#include <QStringList>
#include <array>
#include <map>
#include <optional>
#include <vector>

namespace tour {

enum class StatementKind {
    StartTopics,      // wavFile
    ShowBitmap,       // ctrlNo, x, y, pic
    ShowBitmapNew,    // ctrlNo, x, y, pic
    RevealPlayer,     // ctrlNo
    MakeVisible,      // ctrlNo
    HidePlayer,       // ctrlNo
    Wait_till,        // destTime
    Clearstage,       // -
    SetPlayerSetting, // ctrlNo, setting, value (or profileStyle), onlyIfNotAborted
    MovePlayer,       // ctrlNo, x and/or y
    SwapBitmap,       // ctrlNo, pic
    ResetSecondStyle, // -
    Yield,            // -
    PlayWave,         // wavFile, sectionNumber
    MarkVisited,      // sectionNumber
    AddTopicButton,   // buttonPics
    RestoreButton,    // button, pic
    SetSeeTime,       // value
    PlaySharedTopic,  // value (the shared topic's number)
    EndSequence,      // -
};

enum class PlayerSetting {
    TransitionStyle,
    TransitionA,
    TransitionB,
    TransitionSwitch,
    ExtraSwitch,
    ExtraOption
};

inline constexpr std::size_t kPlayerSettingCount = static_cast<std::size_t>(PlayerSetting::ExtraOption) + 1;

// Transition styles that scripts name instead of a number; the number comes from the transition
// profile chosen at start-up. None means the statement's literal value holds.
enum class ProfileStyle { None, Default, Style2, Style3, Style5, Style6, Style7, Style8, Style9 };

struct Statement {
    StatementKind kind = StatementKind::Yield;
    int line = 0; // line in its content file, for messages

    int ctrlNo = 0;
    std::optional<int> x; // pixels, 640-pixel layout (ShowBitmap maps them; the others do not)
    std::optional<int> y;
    float destTime = 0.0f;  // seconds after the narration start
    bool cuePassed = false; // Wait_till written as already passed ("past"): exempt from rising cues
    QString pic;            // path under the data directory, beginning with '\' (or '/')
    QString wavFile;
    PlayerSetting setting = PlayerSetting::TransitionStyle;
    int value = 0; // setting value (booleans -1 / 0), SetSeeTime value, shared topic number
    ProfileStyle profileStyle = ProfileStyle::None;
    bool onlyIfNotAborted = false;
    int button = 0;         // RestoreButton: 1-6
    int sectionNumber = 0;  // PlayWave, MarkVisited: 1-10
    QStringList buttonPics; // AddTopicButton: released pictures, top to bottom
};

using StatementList = std::vector<Statement>;

struct GroupScript {
    int TopicNo = 0;
    QString file;                       // content file it was read from
    std::map<int, StatementList> steps; // keyed by SeeTime
};

struct TourContent {
    std::array<GroupScript, kGroupCount + 1> groups; // index 1-10; index 0 unused
    std::map<int, StatementList> sharedTopics;       // topic number -> statements (topic 15)

    const StatementList* Step(int topicNo, int seeTime) const;
    const StatementList* SharedTopic(int topicNo) const;
};

struct ContentError {
    QString file;
    int line = 0;
    QString message;
    QString ToString() const; // "file:line: message"
};

// Either the content or the first error found.
struct ContentResult {
    std::optional<TourContent> content;
    std::optional<ContentError> error;
    bool IsOk() const { return content.has_value(); }
};

// Reads the content files from a folder (the compiled-in resource folder ":/tour/content" by
// default, or a folder on disk for the media generator and the tests).
ContentResult ReadTourContent(const QString& folder = QStringLiteral(":/tour/content"));

} // namespace tour
