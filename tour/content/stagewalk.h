#pragma once
// What a step's statements do to the stage and to the narration clock when the step plays to its
// end: the one place that gives each statement its meaning for placement and timing. It walks a
// statement list as the player plays it (shared topics in place, the clock moved on by Wait_till)
// and tells an observer when a narration starts, when a wait ends, when the stage is cleared and
// when a picture shows. The media generator's cue timeline and slide placement are observers; the
// player's tests check its statement handlers against this walk over every script.

#include "content/tourcontent.h"

#include <QString>
#include <map>

namespace tour {

// A coordinate of a picture player, in pixels of the 640-pixel layout as the scripts write it.
// ShowBitmap's coordinates are mapped into the 800-pixel layout and MovePlayer's and
// ShowBitmapNew's are not, so each coordinate carries which it is.
struct StageCoordinate {
    int value = 0;
    bool mapped = false;
    bool operator==(const StageCoordinate&) const = default;
};

// A picture player as the walk sees it: the picture it holds, where, and whether it shows.
struct StagePlayer {
    int player = 0; // CtrlNo
    QString picture;
    StageCoordinate x;
    StageCoordinate y;
    bool shown = false;
};

enum class StageChange {
    Revealed, // a hidden player that holds a picture is shown (RevealPlayer, MakeVisible)
    Replaced, // a shown player gets another picture (ShowBitmap, ShowBitmapNew, SwapBitmap)
    Moved,    // a shown player moves (MovePlayer)
};

class StageObserver {
public:
    virtual ~StageObserver() = default;
    // A StartTopics with a narration: the clock starts again at 0.
    virtual void NarrationStarted(const QString& /*wavFile*/) {}
    // A Wait_till has returned: the clock is at `destTime` or later (a cue that has passed leaves
    // it where it was).
    virtual void WaitedTill(float /*destTime*/) {}
    // Clearstage: every player is hidden and empty.
    virtual void StageCleared() {}
    // A picture shows where it did not before, or shows another picture: `player` as it is now,
    // `clock` the seconds since the narration started.
    virtual void PictureShown(const StagePlayer& /*player*/, StageChange /*change*/, float /*clock*/) {}
};

class StageWalk {
public:
    StageWalk(const TourContent& content, StageObserver& observer)
        : content_(content)
        , observer_(observer) {}

    // Walks the list; the stage and the clock carry on from the previous call.
    void Walk(const StatementList& statements);
    // Gives one statement its meaning (a shared topic is walked in place).
    void Step(const Statement& statement);

    // Seconds since the current narration started, as the waits so far have moved it.
    float NarrationSeconds() const { return clock_; }
    // The players that hold a picture, by CtrlNo.
    const std::map<int, StagePlayer>& Players() const { return players_; }

private:
    static constexpr int kMaxSharedDepth = 4;

    const TourContent& content_;
    StageObserver& observer_;
    float clock_ = 0.0f;
    int depth_ = 0;
    std::map<int, StagePlayer> players_;
};

} // namespace tour
