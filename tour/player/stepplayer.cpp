/*
 * Runs a script's statement list by looking up each statement's kind in a table of member-function
 * pointers and calling the handler found there. Play() is Start() followed by Next() until the
 * list is used up, and Next() is where the handler gets called. The handlers keep nothing in the
 * player itself; they pass the statement's fields to the engine or write to its controls and
 * state. Start() must come before Next() can play anything, and the list is only pointed to, so it
 * must outlive the playing.
 */
#include "player/stepplayer.h"

#include "layout/enumtable.h"
#include "player/tourengine.h"

#include <QVariantList>
#include <array>
#include <optional>
#include <utility>

namespace tour {

namespace {

// Counts the kinds up to and including EndSequence, so that one has to stay the last enumerator: a
// kind declared after it would lie outside the handler table, and HandlesEveryKind() would not
// look at it.
constexpr int kKindCount = static_cast<int>(StatementKind::EndSequence) + 1;

// The image control's setting that each setting a script names sets.
constexpr std::array<EnumEntry<PlayerSetting, ImageSetting>, kPlayerSettingCount> kImageSettings{{
    {PlayerSetting::TransitionStyle, ImageSetting::TransitionStyle},
    {PlayerSetting::TransitionA, ImageSetting::TransitionA},
    {PlayerSetting::TransitionB, ImageSetting::TransitionB},
    {PlayerSetting::TransitionSwitch, ImageSetting::TransitionSwitch},
    {PlayerSetting::ExtraSwitch, ImageSetting::ExtraSwitch},
    {PlayerSetting::ExtraOption, ImageSetting::ExtraOption},
}};
// ToImageSetting() indexes the table by the enumerator's number instead of searching it, so a row
// out of order would silently set the wrong control setting.
static_assert(InEnumOrder(kImageSettings), "kImageSettings follows the order of PlayerSetting");

std::optional<ImageSetting> ToImageSetting(PlayerSetting setting) {
    // The unsigned cast turns a negative value into a huge index, so the single comparison below
    // rejects values off either end.
    const auto index = static_cast<std::size_t>(setting);
    if (index >= kImageSettings.size())
        return std::nullopt;
    return kImageSettings[index].value;
}

ControlId Player(int index) {
    return {ControlName::BitmapPlayer, index};
}

} // namespace

StepPlayer::StepPlayer(TourEngine& engine)
    : engine_(engine) {}

StepPlayer::Handler StepPlayer::HandlerFor(StatementKind kind) {
    // Built once, on the first call. The table starts out all null, so a kind left out of the
    // entries yields a null handler rather than a stray pointer, which is what HandlesEveryKind()
    // looks for.
    static const std::array<Handler, kKindCount> kHandlers = [] {
        std::array<Handler, kKindCount> table{};
        const std::pair<StatementKind, Handler> entries[] = {
            {StatementKind::StartTopics, &StepPlayer::OnStartTopics},
            {StatementKind::ShowBitmap, &StepPlayer::OnShowBitmap},
            {StatementKind::ShowBitmapNew, &StepPlayer::OnShowBitmapNew},
            {StatementKind::RevealPlayer, &StepPlayer::OnRevealPlayer},
            {StatementKind::MakeVisible, &StepPlayer::OnMakeVisible},
            {StatementKind::HidePlayer, &StepPlayer::OnHidePlayer},
            {StatementKind::Wait_till, &StepPlayer::OnWaitTill},
            {StatementKind::Clearstage, &StepPlayer::OnClearstage},
            {StatementKind::SetPlayerSetting, &StepPlayer::OnSetPlayerSetting},
            {StatementKind::MovePlayer, &StepPlayer::OnMovePlayer},
            {StatementKind::SwapBitmap, &StepPlayer::OnSwapBitmap},
            {StatementKind::ResetSecondStyle, &StepPlayer::OnResetSecondStyle},
            {StatementKind::Yield, &StepPlayer::OnYield},
            {StatementKind::PlayWave, &StepPlayer::OnPlayWave},
            {StatementKind::MarkVisited, &StepPlayer::OnMarkVisited},
            {StatementKind::AddTopicButton, &StepPlayer::OnAddTopicButton},
            {StatementKind::RestoreButton, &StepPlayer::OnRestoreButton},
            {StatementKind::SetSeeTime, &StepPlayer::OnSetSeeTime},
            {StatementKind::PlaySharedTopic, &StepPlayer::OnPlaySharedTopic},
            {StatementKind::EndSequence, &StepPlayer::OnEndSequence},
        };
        for (const auto& [entryKind, handler] : entries)
            table[static_cast<int>(entryKind)] = handler;
        return table;
    }();
    const int index = static_cast<int>(kind);
    return index >= 0 && index < kKindCount ? kHandlers[index] : nullptr;
}

bool StepPlayer::HandlesEveryKind() {
    for (int kind = 0; kind < kKindCount; ++kind)
        if (!HandlerFor(static_cast<StatementKind>(kind)))
            return false;
    return true;
}

void StepPlayer::Play(const StatementList& statements) {
    Start(statements);
    while (Next()) {
    }
}

void StepPlayer::Start(const StatementList& statements) {
    statements_ = &statements;
    position_ = 0;
}

// Returns true for a statement without a handler too: it is passed over and the list goes on.
// False means that nothing was played, either because the list is at its end or because Start()
// was never called.
bool StepPlayer::Next() {
    if (!statements_ || position_ >= statements_->size())
        return false;
    // The cursor moves on before the handler runs, so during a handler Position() already names
    // the following statement.
    const Statement& statement = (*statements_)[position_++];
    if (const Handler handler = HandlerFor(statement.kind))
        (this->*handler)(statement);
    return true;
}

// The profile is read when the statement runs, not when the script is loaded, so a profile changed
// between two plays takes effect in the second. The statement's own value counts only for
// ProfileStyle::None, or for a style outside the enumeration, which falls through to the last
// return.
int StepPlayer::SettingValue(const Statement& s) const {
    const TransitionProfile& profile = engine_.State().profile;
    switch (s.profileStyle) {
    case ProfileStyle::None:
        return s.value;
    case ProfileStyle::Default:
        return profile.DefaultStyle;
    case ProfileStyle::Style2:
        return profile.ProfileStyle2;
    case ProfileStyle::Style3:
        return profile.ProfileStyle3;
    case ProfileStyle::Style5:
        return profile.ProfileStyle5;
    case ProfileStyle::Style6:
        return profile.ProfileStyle6;
    case ProfileStyle::Style7:
        return profile.ProfileStyle7;
    case ProfileStyle::Style8:
        return profile.ProfileStyle8;
    case ProfileStyle::Style9:
        return profile.ProfileStyle9;
    }
    return s.value;
}

void StepPlayer::OnStartTopics(const Statement& s) {
    engine_.StartTopics(s.wavFile);
}

// The engine takes the vertical position before the horizontal one. A coordinate the script leaves
// out becomes 0 here, whereas OnMovePlayer() keeps the control's present one.
void StepPlayer::OnShowBitmap(const Statement& s) {
    engine_.ShowBitmap(s.ctrlNo, s.y.value_or(0), s.x.value_or(0), s.pic);
}

void StepPlayer::OnShowBitmapNew(const Statement& s) {
    engine_.ShowBitmapNew(s.ctrlNo, s.y.value_or(0), s.x.value_or(0), s.pic, QString(), 0);
}

void StepPlayer::OnRevealPlayer(const Statement& s) {
    engine_.Controls().SetVisible(Player(s.ctrlNo), true);
}

void StepPlayer::OnMakeVisible(const Statement& s) {
    engine_.MakeVisible(s.ctrlNo, 0);
}

void StepPlayer::OnHidePlayer(const Statement& s) {
    engine_.Controls().SetVisible(Player(s.ctrlNo), false);
}

void StepPlayer::OnWaitTill(const Statement& s) {
    engine_.Wait_till(s.destTime);
}

void StepPlayer::OnClearstage(const Statement&) {
    engine_.Clearstage();
}

void StepPlayer::OnSetPlayerSetting(const Statement& s) {
    if (s.onlyIfNotAborted && engine_.State().AbortFlag)
        return;
    const std::optional<ImageSetting> setting = ToImageSetting(s.setting);
    if (!setting) {
        // The reader names only known settings; a statement made otherwise is reported as the
        // reader reports a script's errors, and changes nothing.
        const int topic = engine_.State().TopicNo;
        // The topic number indexes the groups directly, starting at 1; outside that range the
        // report goes out with an empty file name instead of reading past the groups.
        const QString file = topic >= 1 && topic <= kGroupCount
                                 ? engine_.Content().groups[std::size_t(topic)].file
                                 : QString();
        const ContentError error{
            file, s.line, QStringLiteral("unknown player setting %1").arg(static_cast<int>(s.setting))};
        qWarning("rovex: %s", qPrintable(error.ToString()));
        return;
    }
    engine_.Controls().SetSetting(Player(s.ctrlNo), *setting, SettingValue(s));
}

// A coordinate that is not given is handed on as an empty optional, which leaves that side of the
// control where it is. The values go to the control as written, without the layout's scale or
// offset.
void StepPlayer::OnMovePlayer(const Statement& s) {
    std::optional<double> left;
    std::optional<double> top;
    if (s.x)
        left = *s.x;
    if (s.y)
        top = *s.y;
    engine_.Controls().Move(Player(s.ctrlNo), left, top);
}

void StepPlayer::OnSwapBitmap(const Statement& s) {
    engine_.SwapBitmap(s.ctrlNo, s.pic);
}

void StepPlayer::OnResetSecondStyle(const Statement&) {
    engine_.Controls().SetSetting({ControlName::TopicArea}, ImageSetting::SecondStyle, 0);
}

void StepPlayer::OnYield(const Statement&) {
    engine_.ProcessPendingEvents();
}

void StepPlayer::OnPlayWave(const Statement& s) {
    engine_.PlayWave(s.wavFile, s.sectionNumber);
}

void StepPlayer::OnMarkVisited(const Statement& s) {
    // A section number outside 1 to kGroupCount is ignored, which keeps the write inside the
    // Visited array.
    if (s.sectionNumber >= 1 && s.sectionNumber <= TourState::kGroupCount)
        engine_.State().Visited[s.sectionNumber] = true;
}

void StepPlayer::OnAddTopicButton(const Statement& s) {
    QVariantList pictures;
    // The list begins with the number of pictures, followed by their full paths: three pictures
    // make a list of four entries.
    pictures.append(static_cast<int>(s.buttonPics.size()));
    for (const QString& picture : s.buttonPics)
        pictures.append(engine_.State().DataDir + picture);
    engine_.AddTopicButton(pictures);
}

void StepPlayer::OnRestoreButton(const Statement& s) {
    engine_.Controls().SetPicture({ControlName::Button, s.button}, engine_.State().DataDir + s.pic);
}

void StepPlayer::OnSetSeeTime(const Statement& s) {
    engine_.State().SeeTime = s.value;
}

void StepPlayer::OnPlaySharedTopic(const Statement& s) {
    const auto& shared = engine_.Content().sharedTopics;
    if (const auto topic = shared.find(s.value); topic != shared.end()) {
        // A second player with its own cursor runs the shared topic to its end inside the outer
        // player's single Next(); reusing this one would lose the place in the outer list. A topic
        // number that is not found plays nothing.
        StepPlayer nested(engine_);
        nested.Play(topic->second);
    }
}

void StepPlayer::OnEndSequence(const Statement&) {
    engine_.EndSequence();
}

} // namespace tour
