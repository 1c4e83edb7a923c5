/*
 * Builds Statement values for tests without going through the reader. Make sets the kind and the
 * line, and the other builders start from it, directly or through Show, and fill in the fields
 * their kind uses; the rest keep Statement's defaults. No rule of the reader is applied, so a test
 * can build what a content file may not hold, such as a shared topic that plays a shared topic.
 */
#pragma once
// Builders of script statements for the tour's tests, one per statement kind that a test writes
// by hand, with the fields the reader would fill. Shared by the content, media and player tests,
// so a statement means the same in each of them.

#include "content/tourcontent.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <string_view>
#include <utility>

namespace tour::testsupport {

inline QString Text(std::string_view text) {
    // The size is passed on, so the view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline Statement Make(StatementKind kind, int line = 0) {
    Statement s;
    s.kind = kind;
    s.line = line;
    return s;
}
// An empty name gives a StartTopics without a narration, which the stage walk takes as leaving the
// clock alone.
inline Statement Start(const char* wav) {
    Statement s = Make(StatementKind::StartTopics);
    s.wavFile = QString::fromLatin1(wav);
    return s;
}
inline Statement Show(int ctrlNo, int x, int y, const char* pic) {
    Statement s = Make(StatementKind::ShowBitmap);
    s.ctrlNo = ctrlNo;
    s.x = x;
    s.y = y;
    s.pic = QString::fromLatin1(pic);
    return s;
}
// ShowBitmap at a place that no test looks at.
inline Statement Show(int ctrlNo, const char* pic) {
    return Show(ctrlNo, 200, 100, pic);
}
inline Statement ShowNew(int ctrlNo, int x, int y, const char* pic) {
    Statement s = Show(ctrlNo, x, y, pic);
    // Both kinds take the same fields, so changing the kind is enough; the walk then treats the
    // coordinates as unmapped.
    s.kind = StatementKind::ShowBitmapNew;
    return s;
}
inline Statement Reveal(int ctrlNo) {
    Statement s = Make(StatementKind::RevealPlayer);
    s.ctrlNo = ctrlNo;
    return s;
}
inline Statement MakeVisible(int ctrlNo) {
    Statement s = Make(StatementKind::MakeVisible);
    s.ctrlNo = ctrlNo;
    return s;
}
inline Statement Hide(int ctrlNo) {
    Statement s = Make(StatementKind::HidePlayer);
    s.ctrlNo = ctrlNo;
    return s;
}
// Leaves cuePassed false, even for a time behind an earlier cue.
inline Statement Wait(float t) {
    Statement s = Make(StatementKind::Wait_till);
    s.destTime = t;
    return s;
}
inline Statement Swap(int ctrlNo, const char* pic) {
    Statement s = Make(StatementKind::SwapBitmap);
    s.ctrlNo = ctrlNo;
    s.pic = QString::fromLatin1(pic);
    return s;
}
// A nullopt leaves that axis where it is: Move(0, 400, std::nullopt) changes x alone.
inline Statement Move(int ctrlNo, std::optional<int> x, std::optional<int> y) {
    Statement s = Make(StatementKind::MovePlayer);
    s.ctrlNo = ctrlNo;
    s.x = x;
    s.y = y;
    return s;
}
inline Statement PlayShared(int topic) {
    Statement s = Make(StatementKind::PlaySharedTopic);
    s.value = topic;
    return s;
}
inline Statement SeeTime(int value) {
    Statement s = Make(StatementKind::SetSeeTime);
    s.value = value;
    return s;
}
inline Statement Visited(int group) {
    Statement s = Make(StatementKind::MarkVisited);
    s.sectionNumber = group;
    return s;
}
// The click sound of a group's step 5000.
inline Statement Click(int group) {
    Statement s = Make(StatementKind::PlayWave);
    s.wavFile = QStringLiteral("\\generic\\clickt.wav");
    s.sectionNumber = group;
    return s;
}
// The order counts: the picture at index 0 belongs to button 1.
inline Statement Buttons(QStringList pics) {
    Statement s = Make(StatementKind::AddTopicButton);
    s.buttonPics = std::move(pics);
    return s;
}
inline Statement Restore(int button, const char* pic) {
    Statement s = Make(StatementKind::RestoreButton);
    s.button = button;
    s.pic = QString::fromLatin1(pic);
    return s;
}
// With a style other than None, leave `value` at 0, as the reader does for a named style. Boolean
// settings take -1 for true and 0 for false.
inline Statement Setting(int ctrlNo, PlayerSetting setting, int value,
                         ProfileStyle style = ProfileStyle::None, bool onlyIfNotAborted = false) {
    Statement s = Make(StatementKind::SetPlayerSetting);
    s.ctrlNo = ctrlNo;
    s.setting = setting;
    s.value = value;
    s.profileStyle = style;
    s.onlyIfNotAborted = onlyIfNotAborted;
    return s;
}

} // namespace tour::testsupport
