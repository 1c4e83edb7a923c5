/*
 * Replays script statements on a model of the stage and a narration clock, and tells the observer
 * as they take effect. Walk hands Step one statement at a time, and Step calls Walk again for a
 * shared topic, so the nested list works on the same players and clock. The model changes before
 * the observer is called, so a callback receives the state after the statement.
 */
#include "content/stagewalk.h"

#include <algorithm>

namespace tour {

void StageWalk::Walk(const StatementList& statements) {
    for (const Statement& statement : statements)
        Step(statement);
}

void StageWalk::Step(const Statement& s) {
    const auto found = players_.find(s.ctrlNo);
    StagePlayer* const known = found == players_.end() ? nullptr : &found->second;
    switch (s.kind) {
    case StatementKind::StartTopics:
        if (s.wavFile.isEmpty())
            return; // the waits stay measured from the previous narration
        clock_ = 0.0f;
        observer_.NarrationStarted(s.wavFile);
        return;
    case StatementKind::Wait_till:
        // A cue behind the clock must not turn it back: at 5, a wait for 3 leaves 5.
        clock_ = std::max(clock_, s.destTime);
        observer_.WaitedTill(s.destTime);
        return;
    case StatementKind::Clearstage:
        players_.clear();
        observer_.StageCleared();
        return;
    case StatementKind::ShowBitmap:
    case StatementKind::ShowBitmapNew: {
        const bool mapped = s.kind == StatementKind::ShowBitmap;
        // Creates a hidden player on first use, where `known` is null. An existing player keeps
        // its `shown` flag, which decides whether the new picture is reported now or at its
        // reveal.
        StagePlayer& player = players_[s.ctrlNo];
        player.player = s.ctrlNo;
        player.picture = s.pic;
        player.x = {s.x.value_or(0), mapped};
        player.y = {s.y.value_or(0), mapped};
        if (player.shown)
            observer_.PictureShown(player, StageChange::Replaced, clock_);
        return;
    }
    case StatementKind::RevealPlayer:
    case StatementKind::MakeVisible:
        if (known && !known->shown) {
            known->shown = true;
            observer_.PictureShown(*known, StageChange::Revealed, clock_);
        }
        return;
    case StatementKind::HidePlayer:
        if (known)
            known->shown = false;
        return;
    case StatementKind::SwapBitmap:
        if (known) {
            known->picture = s.pic;
            if (known->shown)
                observer_.PictureShown(*known, StageChange::Replaced, clock_);
        }
        return;
    case StatementKind::MovePlayer:
        if (known) {
            // An absent axis keeps both its value and its mapped flag.
            if (s.x)
                known->x = {*s.x, false};
            if (s.y)
                known->y = {*s.y, false};
            if (known->shown)
                observer_.PictureShown(*known, StageChange::Moved, clock_);
        }
        return;
    case StatementKind::PlaySharedTopic:
        // The depth limit ends a topic that plays itself: at most four nested lists are open at
        // once.
        if (const StatementList* shared = content_.SharedTopic(s.value); shared && depth_ < kMaxSharedDepth) {
            ++depth_;
            Walk(*shared);
            --depth_;
        }
        return;
    case StatementKind::SetPlayerSetting:
    case StatementKind::ResetSecondStyle:
    case StatementKind::Yield:
    case StatementKind::PlayWave:
    case StatementKind::MarkVisited:
    case StatementKind::AddTopicButton:
    case StatementKind::RestoreButton:
    case StatementKind::SetSeeTime:
    case StatementKind::EndSequence:
        return; // nothing on the stage moves and the clock stands
    }
}

} // namespace tour
