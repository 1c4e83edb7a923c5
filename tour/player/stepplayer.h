#pragma once
// Plays one statement list of a topic script: a cursor that runs statement after statement through
// a table from statement kind to handler. Most statements call the engine's procedure of their
// name; the plain changes of a control or of the state (RevealPlayer, HidePlayer, MovePlayer,
// SetPlayerSetting, ResetSecondStyle, RestoreButton, MarkVisited, SetSeeTime) are made on the
// engine's controls and state directly. What a statement means for the stage and the narration
// clock is also written down in the stage walk (content/stagewalk.h), which the media generator
// follows; a test plays both over every script and keeps them in agreement.

#include "content/tourcontent.h"

#include <cstddef>

namespace tour {

class TourEngine;

class StepPlayer {
public:
    explicit StepPlayer(TourEngine& engine);

    // Plays the whole list, from its first statement to its last.
    void Play(const StatementList& statements);

    // The cursor on its own: Start() sets it on the first statement, Next() plays one and moves
    // on, returning false once the list is played.
    void Start(const StatementList& statements);
    bool Next();
    std::size_t Position() const { return position_; }

    // Whether a handler exists for every kind of statement.
    static bool HandlesEveryKind();

private:
    using Handler = void (StepPlayer::*)(const Statement&);
    static Handler HandlerFor(StatementKind kind);
    int SettingValue(const Statement& statement) const;

    void OnStartTopics(const Statement& s);
    void OnShowBitmap(const Statement& s);
    void OnShowBitmapNew(const Statement& s);
    void OnRevealPlayer(const Statement& s);
    void OnMakeVisible(const Statement& s);
    void OnHidePlayer(const Statement& s);
    void OnWaitTill(const Statement& s);
    void OnClearstage(const Statement& s);
    void OnSetPlayerSetting(const Statement& s);
    void OnMovePlayer(const Statement& s);
    void OnSwapBitmap(const Statement& s);
    void OnResetSecondStyle(const Statement& s);
    void OnYield(const Statement& s);
    void OnPlayWave(const Statement& s);
    void OnMarkVisited(const Statement& s);
    void OnAddTopicButton(const Statement& s);
    void OnRestoreButton(const Statement& s);
    void OnSetSeeTime(const Statement& s);
    void OnPlaySharedTopic(const Statement& s);
    void OnEndSequence(const Statement& s);

    TourEngine& engine_;
    const StatementList* statements_ = nullptr;
    std::size_t position_ = 0;
};

} // namespace tour
