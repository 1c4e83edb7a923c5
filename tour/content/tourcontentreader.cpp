/*
 * Turns the text of content files into the script model, stopping at the first error. ReadFile
 * cuts each line into words and sends it to the header, step or statement reader, which fill one
 * OpenFile; CloseFile then checks the collected lists and moves them into the content. Two tables
 * drive the parsing: one gives each statement name its kind and field parser, the other gives each
 * player setting its value form. Calls of shared topics are only remembered while files are read,
 * so Finish must run after the last file to resolve them. ReadFolder does the whole sequence.
 */
#include "content/tourcontentreader.h"

#include "content/fieldcursor.h"
#include "layout/controlid.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <set>

namespace tour {

namespace {

constexpr int kHighestStagePlayer = kPlayerCount - 2; // the stage uses BitmapPlayer 0-10; 11 is never placed
constexpr int kHighestStep = 10000 * kButtonCount;    // sub-topic k of buttons 1-6 plays at 10000 * k
constexpr int kLowestInt16 = -32768;
constexpr int kHighestInt16 = 32767;

// The lower bound is needed because a negative multiple such as -10000 also leaves remainder 0.
// 15000 fails on the remainder and a multiple above the highest step fails on the upper bound.
bool IsStepValue(int value) {
    return value == 0 || value == 5000 || (value % 10000 == 0 && value >= 10000 && value <= kHighestStep);
}

// Six significant digits hide the float's rounding: 12.3 is stored as about 12.3000002 and still
// prints as 12.3, the way the script wrote it.
QString FormatTime(float seconds) {
    return QString::number(static_cast<double>(seconds), 'g', 6);
}

// Checks in two stages to give two messages. A number that belongs to no player fails the range in
// TakeInt, while the last player, 11, passes it and is then refused as not being a stage player.
std::optional<int> TakeCtrlNo(FieldCursor& fields) {
    const std::optional<int> ctrlNo = fields.TakeInt(QStringLiteral("CtrlNo"), 0, kPlayerCount - 1);
    if (ctrlNo && *ctrlNo > kHighestStagePlayer) {
        fields.Fail(QStringLiteral("CtrlNo %1 is not a stage player (the stage uses 0-%2)")
                        .arg(*ctrlNo)
                        .arg(kHighestStagePlayer));
        return std::nullopt;
    }
    return ctrlNo;
}

// The range is checked before the form, so a negative number gets the range message from TakeInt
// and 15000 gets the one that explains the permitted values.
std::optional<int> TakeStepValue(FieldCursor& fields, const QString& field) {
    const std::optional<int> value = fields.TakeInt(field, 0, kHighestStep);
    if (value && !IsStepValue(*value)) {
        fields.Fail(QStringLiteral("%1 must be 0, 5000 or 10000 * k (k 1-%2), not %3")
                        .arg(field)
                        .arg(kButtonCount)
                        .arg(*value));
        return std::nullopt;
    }
    return value;
}

// Pairs a setting with the form of the word that follows its name: Style takes a profile name or a
// number, Number a 16-bit integer, Boolean the words true or false.
struct SettingSyntax {
    PlayerSetting setting;
    enum class Value { Style, Number, Boolean } value;
};

const QHash<QString, SettingSyntax>& SettingNames() {
    using V = SettingSyntax::Value;
    // Built on the first call and kept for the life of the program. Callers may therefore compare
    // an iterator from one call with constEnd() from another, as both come from the same table.
    // Names match with their exact case.
    static const QHash<QString, SettingSyntax> names{
        {QStringLiteral("TransitionStyle"), {PlayerSetting::TransitionStyle, V::Style}},
        {QStringLiteral("TransitionA"), {PlayerSetting::TransitionA, V::Number}},
        {QStringLiteral("TransitionB"), {PlayerSetting::TransitionB, V::Number}},
        {QStringLiteral("TransitionSwitch"), {PlayerSetting::TransitionSwitch, V::Boolean}},
        {QStringLiteral("ExtraSwitch"), {PlayerSetting::ExtraSwitch, V::Boolean}},
        {QStringLiteral("ExtraOption"), {PlayerSetting::ExtraOption, V::Number}},
    };
    return names;
}

// ProfileStyle::None has no word here, since it stands for a literal number. A name missing from
// the table, such as ProfileStyle4, is then tried as a number and refused by the caller.
const QHash<QString, ProfileStyle>& ProfileStyleNames() {
    static const QHash<QString, ProfileStyle> names{
        {QStringLiteral("DefaultStyle"), ProfileStyle::Default},
        {QStringLiteral("ProfileStyle2"), ProfileStyle::Style2},
        {QStringLiteral("ProfileStyle3"), ProfileStyle::Style3},
        {QStringLiteral("ProfileStyle5"), ProfileStyle::Style5},
        {QStringLiteral("ProfileStyle6"), ProfileStyle::Style6},
        {QStringLiteral("ProfileStyle7"), ProfileStyle::Style7},
        {QStringLiteral("ProfileStyle8"), ProfileStyle::Style8},
        {QStringLiteral("ProfileStyle9"), ProfileStyle::Style9},
    };
    return names;
}

// Reads the player, the setting name, a value whose form depends on that name, and an optional
// trailing word. A bad CtrlNo does not end the parse here, because the cursor has kept the error
// and its later takes do nothing.
void ParseSetPlayerSetting(FieldCursor& fields, Statement& st) {
    if (const auto ctrlNo = TakeCtrlNo(fields))
        st.ctrlNo = *ctrlNo;
    const std::optional<QString> name = fields.TakeWord(QStringLiteral("setting"));
    if (!name)
        return;
    const auto syntax = SettingNames().constFind(*name);
    if (syntax == SettingNames().constEnd()) {
        fields.Fail(QStringLiteral("unknown player setting '%1'").arg(*name));
        return;
    }
    st.setting = syntax->setting;
    switch (syntax->value) {
    case SettingSyntax::Value::Style: {
        const std::optional<QString> word = fields.TakeWord(QStringLiteral("value"));
        if (!word)
            return;
        const auto style = ProfileStyleNames().constFind(*word);
        if (style != ProfileStyleNames().constEnd()) {
            // A named style leaves st.value at 0; the profile style being other than None tells
            // that the literal value does not count.
            st.profileStyle = *style;
            break;
        }
        bool ok = false;
        st.value = word->toInt(&ok, 10);
        // Text that is no number, a negative number and one above 32767 share the same message.
        // The range is narrower than for the Number settings, which may be negative.
        if (!ok || st.value < 0 || st.value > kHighestInt16)
            fields.Fail(QStringLiteral("'%1' is not a transition style").arg(*word));
        break;
    }
    case SettingSyntax::Value::Number:
        if (const auto value = fields.TakeInt(QStringLiteral("value"), kLowestInt16, kHighestInt16))
            st.value = *value;
        break;
    case SettingSyntax::Value::Boolean: {
        const std::optional<QString> word = fields.TakeWord(QStringLiteral("value"));
        // An empty optional equals neither word and skips the last branch too, so a missing value
        // keeps the error that TakeWord recorded.
        if (word == QStringLiteral("true"))
            st.value = -1;
        else if (word == QStringLiteral("false"))
            st.value = 0;
        else if (word)
            fields.Fail(QStringLiteral("'%1' is not true or false").arg(*word));
        break;
    }
    }
    // Taken last, so the option must follow the value. Any other word stays on the cursor and
    // becomes an extra field when ReadStatement calls Finish.
    st.onlyIfNotAborted = fields.TakeOption(QStringLiteral("onlyIfNotAborted"));
}

using FieldParser = std::function<void(FieldCursor&, Statement&)>;

// The parser fills only the fields its kind uses and leaves the others at their defaults. It
// reports problems through the cursor, not by a return value.
struct StatementSyntax {
    StatementKind kind;
    FieldParser parse;
};

// Taking nothing is itself a check: in "Clearstage 3" the 3 stays on the cursor and is reported as
// an extra field.
void NoFields(FieldCursor&, Statement&) {}

void CtrlNoOnly(FieldCursor& fields, Statement& st) {
    if (const auto ctrlNo = TakeCtrlNo(fields))
        st.ctrlNo = *ctrlNo;
}

// The coordinates are taken by name, so they may stand anywhere among the words; only CtrlNo and
// the picture depend on order. "0 x=200 y=100 \a" and "x=200 0 \a y=100" give the same statement.
// Both coordinates are required.
void PlacePicture(FieldCursor& fields, Statement& st) {
    if (const auto ctrlNo = TakeCtrlNo(fields))
        st.ctrlNo = *ctrlNo;
    st.x = fields.TakeNamedInt(QStringLiteral("x"), 0, kHighestInt16, true);
    st.y = fields.TakeNamedInt(QStringLiteral("y"), 0, kHighestInt16, true);
    if (const auto pic = fields.TakePath(QStringLiteral("picture")))
        st.pic = *pic;
}

// The one place that makes a statement name known to the reader: a name without an entry is an
// unknown statement, whatever the enum holds. Lookup is by exact case.
const QHash<QString, StatementSyntax>& StatementNames() {
    using K = StatementKind;
    static const QHash<QString, StatementSyntax> names{
        {QStringLiteral("StartTopics"),
         {K::StartTopics,
          [](FieldCursor& f, Statement& st) {
              if (const auto wav = f.TakePath(QStringLiteral("narration")))
                  st.wavFile = *wav;
          }}},
        {QStringLiteral("ShowBitmap"), {K::ShowBitmap, PlacePicture}},
        {QStringLiteral("ShowBitmapNew"), {K::ShowBitmapNew, PlacePicture}},
        {QStringLiteral("RevealPlayer"), {K::RevealPlayer, CtrlNoOnly}},
        {QStringLiteral("MakeVisible"), {K::MakeVisible, CtrlNoOnly}},
        {QStringLiteral("HidePlayer"), {K::HidePlayer, CtrlNoOnly}},
        {QStringLiteral("Wait_till"),
         {K::Wait_till,
          [](FieldCursor& f, Statement& st) {
              if (const auto time = f.TakeTime(QStringLiteral("time")))
                  st.destTime = *time;
              // Optional, and read after the time: "Wait_till 12.5 past" sets the flag that
              // CheckList uses to reverse its test of the cue's order.
              st.cuePassed = f.TakeOption(QStringLiteral("past"));
          }}},
        {QStringLiteral("Clearstage"), {K::Clearstage, NoFields}},
        {QStringLiteral("SetPlayerSetting"), {K::SetPlayerSetting, ParseSetPlayerSetting}},
        {QStringLiteral("MovePlayer"),
         {K::MovePlayer,
          [](FieldCursor& f, Statement& st) {
              if (const auto ctrlNo = TakeCtrlNo(f))
                  st.ctrlNo = *ctrlNo;
              // Each coordinate may be left out and then stays empty, which differs from a written
              // 0. Leaving out both is refused below, because the move would have no target.
              st.x = f.TakeNamedInt(QStringLiteral("x"), 0, kHighestInt16, false);
              st.y = f.TakeNamedInt(QStringLiteral("y"), 0, kHighestInt16, false);
              if (!f.Failed() && !st.x && !st.y)
                  f.Fail(QStringLiteral("missing x= or y="));
          }}},
        {QStringLiteral("SwapBitmap"),
         {K::SwapBitmap,
          [](FieldCursor& f, Statement& st) {
              if (const auto ctrlNo = TakeCtrlNo(f))
                  st.ctrlNo = *ctrlNo;
              if (const auto pic = f.TakePath(QStringLiteral("picture")))
                  st.pic = *pic;
          }}},
        {QStringLiteral("ResetSecondStyle"), {K::ResetSecondStyle, NoFields}},
        {QStringLiteral("Yield"), {K::Yield, NoFields}},
        {QStringLiteral("PlayWave"),
         {K::PlayWave,
          [](FieldCursor& f, Statement& st) {
              if (const auto wav = f.TakePath(QStringLiteral("sound")))
                  st.wavFile = *wav;
              if (const auto section = f.TakeInt(QStringLiteral("SectionNumber"), 1, kGroupCount))
                  st.sectionNumber = *section;
          }}},
        {QStringLiteral("MarkVisited"),
         {K::MarkVisited,
          [](FieldCursor& f, Statement& st) {
              if (const auto section = f.TakeInt(QStringLiteral("SectionNumber"), 1, kGroupCount))
                  st.sectionNumber = *section;
          }}},
        {QStringLiteral("AddTopicButton"),
         {K::AddTopicButton,
          [](FieldCursor& f, Statement& st) {
              // The loop ends because each turn either takes a word or makes the cursor fail.
              while (!f.AtEnd() && !f.Failed())
                  if (const auto pic = f.TakePath(QStringLiteral("button picture")))
                      st.buttonPics.append(*pic);
              // The count is checked after the loop so that the message can give the number found.
              // The upper limit also keeps each button's sub-topic step within kHighestStep.
              if (!f.Failed() && (st.buttonPics.size() < 2 || st.buttonPics.size() > kButtonCount))
                  f.Fail(QStringLiteral("AddTopicButton needs 2-%1 button pictures, not %2")
                             .arg(kButtonCount)
                             .arg(st.buttonPics.size()));
          }}},
        {QStringLiteral("RestoreButton"),
         {K::RestoreButton,
          [](FieldCursor& f, Statement& st) {
              if (const auto button = f.TakeInt(QStringLiteral("button"), 1, kButtonCount))
                  st.button = *button;
              if (const auto pic = f.TakePath(QStringLiteral("picture")))
                  st.pic = *pic;
          }}},
        {QStringLiteral("SetSeeTime"),
         {K::SetSeeTime,
          [](FieldCursor& f, Statement& st) {
              if (const auto value = TakeStepValue(f, QStringLiteral("SeeTime")))
                  st.value = *value;
          }}},
        {QStringLiteral("PlaySharedTopic"),
         {K::PlaySharedTopic,
          [](FieldCursor& f, Statement& st) {
              // Only the number's range is checked here. Whether the topic exists is settled in
              // Finish, as its file may be read later than this one.
              if (const auto topic = f.TakeInt(QStringLiteral("topic"), 1, kHighestInt16))
                  st.value = *topic;
          }}},
        {QStringLiteral("EndSequence"), {K::EndSequence, NoFields}},
    };
    return names;
}

// A line of 0 is used by ReadFolder for trouble with a folder or file as a whole; problems in the
// text count lines from 1.
ContentError ErrorAt(const QString& file, int line, const QString& message) {
    return ContentError{file, line, message};
}

QString StepName(int seeTime) {
    return QStringLiteral("step %1").arg(seeTime);
}

} // namespace

// What has been read of one file so far. It lives for a single ReadFile call, and its lists reach
// the reader's content only through CloseFile, after their checks have passed.
struct TourContentReader::OpenFile {
    enum class Kind { None, Group, Shared };
    QString name;
    Kind kind = Kind::None;
    int headerLine = 0;
    int topic = 0;
    GroupScript group;
    // Kept for messages: a duplicate step names the first one's line, and a step without
    // statements has no other line to point to.
    std::map<int, int> stepLines; // SeeTime -> line of its 'step'
    StatementList sharedList;
    // Null in a group file until its first step. It points into a std::map or at sharedList, and
    // adding further steps does not move existing map entries, so it stays valid while the file is
    // read.
    StatementList* current = nullptr; // where statements go
};

// Reads one file and returns its first error, or nothing once the file is stored. It can be called
// for several files on one reader, which is how duplicates between files are found.
std::optional<ContentError> TourContentReader::ReadFile(const QString& fileName, const QString& text) {
    OpenFile file;
    file.name = fileName;
    static const QRegularExpression blanks(QStringLiteral("\\s+"));
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = static_cast<int>(i) + 1;
        // Everything from the first # on is dropped, so a path cannot contain that character.
        // Splitting on any whitespace also removes a carriage return left at the end. "  Wait_till
        // 5 # end" gives Wait_till and 5.
        QStringList words = lines[i].section(QLatin1Char('#'), 0, 0).split(blanks, Qt::SkipEmptyParts);
        if (words.isEmpty())
            continue;
        const QString name = words.takeFirst();
        std::optional<ContentError> error;
        // Headers are tried before the kind is tested, so a second header reaches ReadHeader and
        // gets its own message. Anything else ahead of the first header is refused by the next
        // branch.
        if (name == QStringLiteral("group") || name == QStringLiteral("shared"))
            error = ReadHeader(file, lineNo, name, words);
        else if (file.kind == OpenFile::Kind::None)
            error = ErrorAt(fileName, lineNo,
                            QStringLiteral("a content file must begin with 'group N' or 'shared N'"));
        else if (name == QStringLiteral("step"))
            error = ReadStep(file, lineNo, words);
        else
            error = ReadStatement(file, lineNo, name, words);
        if (error)
            return error;
    }
    return CloseFile(file);
}

// Accepts the group or shared line that gives the file its kind and number. It changes the
// OpenFile only after all checks have passed, so the kind stays None on any error.
std::optional<ContentError> TourContentReader::ReadHeader(OpenFile& file, int line, const QString& name,
                                                          const QStringList& words) {
    const bool isGroup = name == QStringLiteral("group");
    if (file.kind != OpenFile::Kind::None)
        return ErrorAt(file.name, line, QStringLiteral("second '%1' in one file").arg(name));
    FieldCursor fields(words);
    const std::optional<int> number = isGroup
                                          ? fields.TakeInt(QStringLiteral("group"), 1, kGroupCount)
                                          : fields.TakeInt(QStringLiteral("shared topic"), 1, kHighestInt16);
    fields.Finish();
    // After this test the number surely holds a value, because a take that returns nothing has
    // also recorded an error.
    if (fields.Failed())
        return ErrorAt(file.name, line, fields.Error());
    // Numbers enter these maps in CloseFile, so an owner found here is a file that was read
    // completely. Groups and shared topics are counted apart: group 3 and shared topic 3 can exist
    // together.
    const std::map<int, QString>& owners = isGroup ? groupFiles_ : sharedFiles_;
    if (const auto owner = owners.find(*number); owner != owners.end())
        return ErrorAt(
            file.name, line,
            QStringLiteral("duplicate %1 %2 (already in %3)").arg(name).arg(*number).arg(owner->second));
    file.kind = isGroup ? OpenFile::Kind::Group : OpenFile::Kind::Shared;
    file.topic = *number;
    file.headerLine = line;
    // A shared topic has one list and no steps, so its statements can follow the header at once. A
    // group waits for its first step.
    if (file.kind == OpenFile::Kind::Shared)
        file.current = &file.sharedList;
    return std::nullopt;
}

// Opens a new list in a group file and directs the following statements to it. Steps may come in
// any order, since the map sorts them by value.
std::optional<ContentError> TourContentReader::ReadStep(OpenFile& file, int line, const QStringList& words) {
    if (file.kind == OpenFile::Kind::Shared)
        return ErrorAt(file.name, line, QStringLiteral("'step' in a shared-topic file"));
    FieldCursor fields(words);
    const std::optional<int> seeTime = TakeStepValue(fields, QStringLiteral("step"));
    fields.Finish();
    if (fields.Failed())
        return ErrorAt(file.name, line, fields.Error());
    // Must come before the operator[] below, which would return the existing list and let the
    // second step add to it unnoticed.
    if (file.group.steps.contains(*seeTime))
        return ErrorAt(file.name, line,
                       QStringLiteral("duplicate step %1 (first on line %2)")
                           .arg(*seeTime)
                           .arg(file.stepLines[*seeTime]));
    // Creates the list even if no statement follows, so an empty step still exists for the group
    // rules to judge.
    file.current = &file.group.steps[*seeTime];
    file.stepLines[*seeTime] = line;
    return std::nullopt;
}

// Looks up the name, lets its parser take the fields, and appends the result to the current list.
// The checks here concern the statement alone; its place among the others is judged by CheckList
// once the file ends.
std::optional<ContentError> TourContentReader::ReadStatement(OpenFile& file, int line, const QString& name,
                                                             const QStringList& words) {
    if (!file.current)
        return ErrorAt(file.name, line, QStringLiteral("'%1' before the first 'step'").arg(name));
    const auto syntax = StatementNames().constFind(name);
    if (syntax == StatementNames().constEnd())
        return ErrorAt(file.name, line, QStringLiteral("unknown statement '%1'").arg(name));
    Statement st;
    st.kind = syntax->kind;
    st.line = line;
    FieldCursor fields(words);
    syntax->parse(fields, st);
    // Has to follow the parser, because it reports whichever words the parser left. If the parser
    // already failed, that first error stands.
    fields.Finish();
    if (fields.Failed())
        return ErrorAt(file.name, line, QStringLiteral("%1: %2").arg(name, fields.Error()));
    if (st.kind == StatementKind::PlaySharedTopic) {
        if (file.kind == OpenFile::Kind::Shared)
            return ErrorAt(file.name, line, QStringLiteral("a shared topic cannot play a shared topic"));
        // The file and line are stored with the number, so that Finish can report a missing topic
        // where it was called, long after this file was closed.
        sharedCalls_.push_back({file.name, line, st.value});
    }
    // Appending can move the list's earlier statements, so no pointer to a statement may be kept
    // while the file is being read.
    file.current->push_back(std::move(st));
    return std::nullopt;
}

// Checks the finished file and hands its lists to the reader. A file's number is recorded together
// with its content and only after the check, so a refused file does not claim its number.
std::optional<ContentError> TourContentReader::CloseFile(OpenFile& file) {
    switch (file.kind) {
    case OpenFile::Kind::None:
        return ErrorAt(file.name, 1, QStringLiteral("no 'group N' or 'shared N' statement"));
    case OpenFile::Kind::Shared:
        if (auto error = CheckList(file.name, file.sharedList))
            return error;
        sharedFiles_[file.topic] = file.name;
        content_.sharedTopics[file.topic] = std::move(file.sharedList);
        return std::nullopt;
    case OpenFile::Kind::Group:
        // Set before the check, since CheckGroup takes the file name and group number for its
        // messages from the group itself.
        file.group.TopicNo = file.topic;
        file.group.file = file.name;
        if (auto error = CheckGroup(file.group, file.headerLine, file.stepLines))
            return error;
        groupFiles_[file.topic] = file.name;
        // The header's range of 1 to kGroupCount makes this index valid in an array with one entry
        // more than there are groups.
        content_.groups[static_cast<std::size_t>(file.topic)] = std::move(file.group);
        return std::nullopt;
    }
    return std::nullopt;
}

// Follows one list from top to bottom and keeps just enough state to judge each statement by those
// before it. The state starts anew for each call, so a step cannot rely on a narration or picture
// from another step.
std::optional<ContentError> TourContentReader::CheckList(const QString& file,
                                                         const StatementList& list) const {
    bool narrationStarted = false;
    std::optional<float> lastCue;
    std::set<int> loaded; // players given a picture since the last Clearstage
    for (const Statement& st : list) {
        switch (st.kind) {
        case StatementKind::StartTopics:
            narrationStarted = true;
            break;
        case StatementKind::ShowBitmap:
        case StatementKind::ShowBitmapNew:
            if (!narrationStarted)
                return ErrorAt(file, st.line, QStringLiteral("picture placed before StartTopics"));
            loaded.insert(st.ctrlNo);
            break;
        case StatementKind::RevealPlayer:
        case StatementKind::MakeVisible:
        case StatementKind::SwapBitmap:
            // A player counts as loaded from its ShowBitmap or ShowBitmapNew until the stage is
            // cleared. A swap needs that earlier picture too and does not itself load a player.
            if (!loaded.contains(st.ctrlNo))
                return ErrorAt(file, st.line,
                               QStringLiteral("player %1 %2 without a picture since the last Clearstage")
                                   .arg(st.ctrlNo)
                                   .arg(st.kind == StatementKind::SwapBitmap ? QStringLiteral("swapped")
                                                                             : QStringLiteral("revealed")));
            break;
        case StatementKind::Clearstage:
        case StatementKind::PlaySharedTopic: // the shared topic clears the stage it used
            loaded.clear();
            break;
        case StatementKind::Wait_till:
            if (st.cuePassed) {
                // A passed cue needs an earlier cue at its own time or later, so a first cue can
                // never be marked past. After a cue at 5, "3 past" and "5 past" are accepted and
                // "6 past" is refused.
                if (!lastCue || st.destTime > *lastCue)
                    return ErrorAt(
                        file, st.line,
                        QStringLiteral("cue %1 is marked 'past' but no earlier cue of its step is later")
                            .arg(FormatTime(st.destTime)));
            } else if (lastCue && st.destTime <= *lastCue) {
                return ErrorAt(
                    file, st.line,
                    QStringLiteral("cue %1 does not rise after %2 (mark a cue meant to have passed 'past')")
                        .arg(FormatTime(st.destTime), FormatTime(*lastCue)));
            }
            // Keeps the highest cue so far, so a passed cue does not lower the bar. After 10 and
            // "4 past" the value is still 10, and an unmarked 7 is refused.
            lastCue = std::max(lastCue.value_or(st.destTime), st.destTime);
            break;
        default:
            break;
        }
    }
    return std::nullopt;
}

namespace {

// The rules of a group file's steps, each one a named check that returns the first line breaking
// it. They run in this order, so a file that breaks several rules is told about the first.
class GroupRules {
public:
    // Keeps references to the group, its file name and the step lines, so these must outlive the
    // object. CheckGroup uses it as a temporary within one expression.
    GroupRules(const GroupScript& group, int groupLine, const std::map<int, int>& stepLines)
        : group_(group)
        , file_(group.file)
        , groupLine_(groupLine)
        , stepLines_(stepLines) {}

    // The order also protects the later checks: they read steps 0 and 5000 with at(), which throws
    // for a missing key, and they use the pointer that the AddTopicButton check sets.
    std::optional<ContentError> Check() {
        if (auto error = HasStepsZeroAnd5000())
            return error;
        if (auto error = IntroductionSetsSeeTime5000())
            return error;
        if (auto error = ButtonStepHasOneAddTopicButtonAndEnds())
            return error;
        if (auto error = EachButtonHasItsSubTopic())
            return error;
        // Steps 0 and 5000 have had their own checks, so only sub-topics remain. The map yields
        // them in rising order, whatever their order in the file.
        for (const auto& [seeTime, list] : group_.steps)
            if (seeTime >= 10000)
                if (auto error = SubTopicRestoresItsButtonAndEnds(seeTime, list))
                    return error;
        return std::nullopt;
    }

private:
    // The line of a step's last statement, or of its 'step' line when it has none.
    int LastLine(int seeTime) const {
        const StatementList& list = group_.steps.at(seeTime);
        return list.empty() ? stepLines_.at(seeTime) : list.back().line;
    }

    std::optional<ContentError> HasStepsZeroAnd5000() const {
        // A missing step has no line of its own, so the error points to the group header.
        for (const int required : {0, 5000})
            if (!group_.steps.contains(required))
                return ErrorAt(file_, groupLine_,
                               QStringLiteral("group %1 has no step %2").arg(group_.TopicNo).arg(required));
        return std::nullopt;
    }

    std::optional<ContentError> IntroductionSetsSeeTime5000() const {
        const StatementList& intro = group_.steps.at(0);
        // The statement may stand anywhere in step 0; only its presence with the value 5000 is
        // required.
        if (std::none_of(intro.begin(), intro.end(), [](const Statement& st) {
                return st.kind == StatementKind::SetSeeTime && st.value == 5000;
            }))
            return ErrorAt(file_, LastLine(0), QStringLiteral("step 0 never sets SeeTime to 5000"));
        return std::nullopt;
    }

    // Also finds the step's AddTopicButton, whose pictures the sub-topic rules need.
    std::optional<ContentError> ButtonStepHasOneAddTopicButtonAndEnds() {
        const StatementList& buttons = group_.steps.at(5000);
        const auto isAdd = [](const Statement& st) { return st.kind == StatementKind::AddTopicButton; };
        const auto add = std::find_if(buttons.begin(), buttons.end(), isAdd);
        if (add == buttons.end())
            return ErrorAt(file_, stepLines_.at(5000), QStringLiteral("step 5000 has no AddTopicButton"));
        // Starts one past the first match, so it finds only a further one and can report that
        // one's line.
        if (const auto second = std::find_if(add + 1, buttons.end(), isAdd); second != buttons.end())
            return ErrorAt(file_, second->line, QStringLiteral("second AddTopicButton in step 5000"));
        // back() is valid here because an AddTopicButton was found, so the list is not empty.
        if (buttons.back().kind != StatementKind::EndSequence)
            return ErrorAt(file_, LastLine(5000), QStringLiteral("step 5000 must end with EndSequence"));
        // Points into the group's own list, which stays unchanged during the checks and is moved
        // into the content only after they have passed.
        addButtons_ = &*add;
        return std::nullopt;
    }

    // Goes from buttons to steps: three pictures require steps 10000, 20000 and 30000. The
    // opposite case, a step without a button, is caught by the sub-topic check.
    std::optional<ContentError> EachButtonHasItsSubTopic() const {
        const QStringList& pics = addButtons_->buttonPics;
        for (qsizetype k = 1; k <= pics.size(); ++k)
            if (!group_.steps.contains(static_cast<int>(10000 * k)))
                return ErrorAt(file_, addButtons_->line,
                               QStringLiteral("AddTopicButton lists %1 buttons but there is no step %2")
                                   .arg(pics.size())
                                   .arg(10000 * k));
        return std::nullopt;
    }

    // Sub-topic k belongs to a listed button, ends with EndSequence after exactly one RestoreButton
    // of button k with its released picture, and only waits between the two.
    std::optional<ContentError> SubTopicRestoresItsButtonAndEnds(int seeTime,
                                                                 const StatementList& list) const {
        const QStringList& pics = addButtons_->buttonPics;
        // Exact, because step values from 10000 up were accepted only as multiples of 10000: 30000
        // belongs to button 3.
        const int k = seeTime / 10000;
        if (k > pics.size())
            return ErrorAt(file_, stepLines_.at(seeTime),
                           QStringLiteral("%1 has no button: AddTopicButton lists %2")
                               .arg(StepName(seeTime))
                               .arg(pics.size()));
        // The test for an empty list comes first because back() needs at least one statement.
        if (list.empty() || list.back().kind != StatementKind::EndSequence)
            return ErrorAt(file_, LastLine(seeTime),
                           QStringLiteral("sub-topic %1 must end with EndSequence").arg(StepName(seeTime)));
        // Pointers into the list, not copies: the last loop compares addresses to find what
        // follows the RestoreButton.
        std::vector<const Statement*> restores;
        for (const Statement& st : list)
            if (st.kind == StatementKind::RestoreButton)
                restores.push_back(&st);
        if (restores.empty())
            return ErrorAt(file_, list.back().line,
                           QStringLiteral("sub-topic %1 has no RestoreButton before EndSequence")
                               .arg(StepName(seeTime)));
        if (restores.size() > 1)
            return ErrorAt(file_, restores[1]->line,
                           QStringLiteral("second RestoreButton in sub-topic %1").arg(StepName(seeTime)));
        const Statement& restore = *restores.front();
        if (restore.button != k)
            return ErrorAt(file_, restore.line,
                           QStringLiteral("%1 restores button %2; it must restore button %3")
                               .arg(StepName(seeTime))
                               .arg(restore.button)
                               .arg(k));
        // Buttons count from 1 and the picture list from 0. The earlier test of k against the
        // list's size keeps the index in range.
        const QString& released = pics[k - 1];
        // Letter case is ignored, but the rest must match exactly, so a path written with /
        // differs from the same path written with \.
        if (restore.pic.compare(released, Qt::CaseInsensitive) != 0)
            return ErrorAt(file_, restore.line,
                           QStringLiteral("button %1 restored with %2, but AddTopicButton gives it %3")
                               .arg(k)
                               .arg(restore.pic, released));
        // Stops before the last statement, already known to be EndSequence. A vector stores its
        // elements in order, so a higher address means a later statement. RestoreButton,
        // Wait_till, EndSequence passes; a HidePlayer in place of the wait is reported on its
        // line, while one before the RestoreButton is allowed.
        for (auto it = list.begin(); it != list.end() - 1; ++it)
            if (&*it > &restore && it->kind != StatementKind::Wait_till)
                return ErrorAt(
                    file_, it->line,
                    QStringLiteral("only Wait_till may come between RestoreButton and EndSequence"));
        return std::nullopt;
    }

    const GroupScript& group_;
    const QString& file_;
    int groupLine_;
    const std::map<int, int>& stepLines_;
    const Statement* addButtons_ = nullptr; // step 5000's AddTopicButton, once found
};

} // namespace

// Checks every step's own list before the rules that tie the steps together. A badly ordered cue
// in a late step is therefore reported ahead of a missing step 5000.
std::optional<ContentError> TourContentReader::CheckGroup(const GroupScript& group, int groupLine,
                                                          const std::map<int, int>& stepLines) const {
    for (const auto& [seeTime, list] : group.steps)
        if (auto error = CheckList(group.file, list))
            return error;
    return GroupRules(group, groupLine, stepLines).Check();
}

// Resolves the remembered calls now that the shared topics of all files read are known, and
// reports the first bad one in reading order. On success the content is moved out, so a reader
// delivers it once.
ContentResult TourContentReader::Finish() {
    for (const SharedCall& call : sharedCalls_)
        if (!content_.sharedTopics.contains(call.topic))
            return {std::nullopt,
                    ErrorAt(call.file, call.line,
                            QStringLiteral("PlaySharedTopic %1: no shared topic %1").arg(call.topic))};
    return {std::move(content_), std::nullopt};
}

ContentResult TourContentReader::ReadFolder(const QString& folder) {
    const QDir dir(folder);
    if (!dir.exists())
        return {std::nullopt, ErrorAt(folder, 0, QStringLiteral("no such content folder"))};
    // Sorted by name, so files are read in a fixed order: of two files claiming the same group,
    // the later name gets the duplicate error. Subfolders are not searched.
    const QStringList names = dir.entryList({QStringLiteral("*.tour")}, QDir::Files, QDir::Name);
    if (names.isEmpty())
        return {std::nullopt, ErrorAt(folder, 0, QStringLiteral("no *.tour content files"))};
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
            return {std::nullopt,
                    ErrorAt(path, 0, QStringLiteral("cannot be read: %1").arg(file.errorString()))};
        // The full path serves as the file name, so messages and duplicate reports lead to the
        // file itself. The first file with an error ends the reading.
        if (auto error = ReadFile(path, QString::fromUtf8(file.readAll())))
            return {std::nullopt, std::move(error)};
    }
    return Finish();
}

} // namespace tour
