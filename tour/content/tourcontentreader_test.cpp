/*
 * Tests for TourContentReader and the accessors of the TourContent it returns. Most tests build a
 * script as text and pass it to Read, which feeds a fixed shared topic and then the script through
 * one reader and ends with Finish. Two tables drive the bulk of the checks: one pairs a valid
 * statement with the fields it must yield, the other pairs a faulty script with the exact line and
 * message it must produce. Expected line numbers are counted by hand from the text helpers below,
 * so adding or removing a line in a helper shifts the expectations that depend on it. The later
 * tests write temporary folders or read the content under :/tour/content to cover folder handling,
 * reading order and files that stop early.
 */
#include "content/tourcontentreader.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tour {
namespace {

// A shared topic that the group skeleton below may call.
const QString kShared = QStringLiteral("shared 15\n"
                                       "StartTopics \\Topic15\\T15.wav\n"
                                       "ShowBitmap 0 x=200 y=100 \\Topic15\\T15s1p01.png\n"
                                       "RevealPlayer 0\n"
                                       "Wait_till 5\n"
                                       "Clearstage\n");

// A valid group file; `body` lands on line 5, inside step 0, after a placed player 0.
QString Group(const QString& body) {
    return QStringLiteral("group 1\n"
                          "step 0\n"
                          "StartTopics \\Topic13\\T13.wav\n"
                          "ShowBitmap 0 x=200 y=100 \\Topic13\\T13S1P01.png\n") +
           body +
           QStringLiteral("\n"
                          "Clearstage\n"
                          "SetSeeTime 5000\n"
                          "step 5000\n"
                          "AddTopicButton \\Topic13\\71up.png \\Topic13\\72up.png\n"
                          "EndSequence\n"
                          "step 10000\n"
                          "RestoreButton 1 \\Topic13\\71up.png\n"
                          "EndSequence\n"
                          "step 20000\n"
                          "RestoreButton 2 \\Topic13\\72up.png\n"
                          "EndSequence\n");
}

// The skeleton's steps 5000-20000, for texts that write their own step 0.
const QString kButtonSteps = QStringLiteral("step 5000\n"
                                            "AddTopicButton \\a.png \\b.png\n"
                                            "EndSequence\n"
                                            "step 10000\n"
                                            "RestoreButton 1 \\a.png\n"
                                            "EndSequence\n"
                                            "step 20000\n"
                                            "RestoreButton 2 \\b.png\n"
                                            "EndSequence\n");
const QString kIntro = QStringLiteral("group 1\nstep 0\nSetSeeTime 5000\n");

// The two reads and Finish share one reader, because duplicates and shared-topic calls can be
// judged only against what was read before. The first error is returned without calling Finish.
ContentResult Read(const QString& text) {
    TourContentReader reader;
    // The shared topic is loaded first so that PlaySharedTopic 15 resolves. It also means that a
    // text which defines shared 15 again is reported as the duplicate, under group01.tour.
    if (auto error = reader.ReadFile(QStringLiteral("shared15.tour"), kShared))
        return {std::nullopt, error};
    // The text is read under this name whatever it contains, even when it is a shared file, so the
    // error tests can expect a single file name throughout.
    if (auto error = reader.ReadFile(QStringLiteral("group01.tour"), text))
        return {std::nullopt, error};
    // Rules that span files show up only here. A call to a shared topic that does not exist passes
    // ReadFile and fails at this point.
    return reader.Finish();
}

// Searches the steps of group 1 only. Line numbers restart in each file, so a statement of the
// shared topic with the same number must not match. The result refers into the content passed in,
// which has to outlive it.
const Statement& StatementAtLine(const TourContent& content, int line) {
    for (const auto& [seeTime, list] : content.groups[1].steps)
        for (const Statement& st : list)
            if (st.line == line)
                return st;
    // Static, so that the reference stays valid after the return. ADD_FAILURE records the failure
    // without stopping, and the caller goes on to check this default statement instead of a
    // dangling one.
    static const Statement none;
    ADD_FAILURE() << "no statement on line " << line;
    return none;
}

// The other cases rest on this one: if the skeleton itself broke a rule, the statement tests would
// fail for reasons unrelated to their row.
TEST(TourContentReader, SkeletonIsValid) {
    const ContentResult result = Read(Group(QStringLiteral("RevealPlayer 0")));
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    EXPECT_EQ(result.content->groups[1].TopicNo, 1);
    // Steps 0, 5000, 10000 and 20000: the opening, the buttons, and one sub-topic for each of the
    // two buttons.
    EXPECT_EQ(result.content->groups[1].steps.size(), 4u);
}

// Each statement kind with the fields it carries.
struct StatementCase {
    // Becomes part of the test's name, so it must be unique within the table and hold only
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    const char* text;
    // A plain function pointer, so the lambdas in the table cannot capture anything. They see just
    // the parsed statement.
    void (*check)(const Statement&);
};

// Rows also show what the reader lets pass in step 0. Values at the edge of a range, such as
// section 10 or button 6, pair with rows of the error table that lie just outside it.
const StatementCase kStatementCases[] = {
    {"StartTopics", "StartTopics \\Topic25\\T25.wav",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::StartTopics);
         // The doubled backslashes are C++ escapes, so the script holds single ones. Paths are
         // kept as written, and the row with forward slashes expects them back unchanged.
         EXPECT_EQ(st.wavFile, QStringLiteral("\\Topic25\\T25.wav"));
     }},
    {"ShowBitmap", "ShowBitmap 3 x=205 y=65 \\Topic25\\T25s1p01.png",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::ShowBitmap);
         EXPECT_EQ(st.ctrlNo, 3);
         EXPECT_EQ(st.x, 205);
         EXPECT_EQ(st.y, 65);
         EXPECT_EQ(st.pic, QStringLiteral("\\Topic25\\T25s1p01.png"));
     }},
    {"ShowBitmapFieldsInAnyOrder", "ShowBitmap 4 \\Topic25\\T25s1p01.png y=65 x=205",
     [](const Statement& st) {
         // Here the picture comes before the coordinates and y before x. Named fields are found by
         // their prefix, and the word left over is the picture.
         EXPECT_EQ(st.ctrlNo, 4);
         EXPECT_EQ(st.x, 205);
         EXPECT_EQ(st.y, 65);
         EXPECT_EQ(st.pic, QStringLiteral("\\Topic25\\T25s1p01.png"));
     }},
    {"ShowBitmapNew", "ShowBitmapNew 2 x=150 y=55 \\Topic13\\T13S1P02.png",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::ShowBitmapNew);
         EXPECT_EQ(st.ctrlNo, 2);
         EXPECT_EQ(st.x, 150);
         EXPECT_EQ(st.y, 55);
     }},
    {"RevealPlayer", "RevealPlayer 0",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::RevealPlayer);
         EXPECT_EQ(st.ctrlNo, 0);
     }},
    {"MakeVisible", "MakeVisible 0",
     [](const Statement& st) { EXPECT_EQ(st.kind, StatementKind::MakeVisible); }},
    {"HidePlayer", "HidePlayer 10",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::HidePlayer);
         // Player 10 has no picture here, and hiding it is still valid. HidePlayer takes 0-11,
         // while ShowBitmap refuses 11 because the stage ends at 10.
         EXPECT_EQ(st.ctrlNo, 10);
     }},
    {"WaitTill", "Wait_till 40.28",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::Wait_till);
         // 40.28 has no exact binary form, so the comparison allows a few units in the last place
         // instead of demanding equality.
         EXPECT_FLOAT_EQ(st.destTime, 40.28f);
         // The flag is set only by the word 'past' after the time.
         EXPECT_FALSE(st.cuePassed);
     }},
    {"Clearstage", "Clearstage", [](const Statement& st) { EXPECT_EQ(st.kind, StatementKind::Clearstage); }},
    {"SettingProfileStyle", "SetPlayerSetting 1 TransitionStyle ProfileStyle8",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::SetPlayerSetting);
         EXPECT_EQ(st.ctrlNo, 1);
         EXPECT_EQ(st.setting, PlayerSetting::TransitionStyle);
         EXPECT_EQ(st.profileStyle, ProfileStyle::Style8);
         // Stays false unless the statement ends with the word onlyIfNotAborted.
         EXPECT_FALSE(st.onlyIfNotAborted);
     }},
    {"SettingDefaultStyle", "SetPlayerSetting 1 TransitionStyle DefaultStyle",
     [](const Statement& st) { EXPECT_EQ(st.profileStyle, ProfileStyle::Default); }},
    {"SettingLiteralStyle", "SetPlayerSetting 5 TransitionStyle 0",
     [](const Statement& st) {
         // A number in place of a style name leaves profileStyle at None and goes into value. A
         // reader of the statement needs both fields to tell a named style from a literal one.
         EXPECT_EQ(st.profileStyle, ProfileStyle::None);
         EXPECT_EQ(st.value, 0);
     }},
    {"SettingTransitionA", "SetPlayerSetting 1 TransitionA 1",
     [](const Statement& st) {
         EXPECT_EQ(st.setting, PlayerSetting::TransitionA);
         EXPECT_EQ(st.value, 1);
     }},
    {"SettingTransitionB", "SetPlayerSetting 1 TransitionB 15",
     [](const Statement& st) {
         EXPECT_EQ(st.setting, PlayerSetting::TransitionB);
         EXPECT_EQ(st.value, 15);
     }},
    {"SettingSwitchTrueOnlyIfNotAborted", "SetPlayerSetting 2 TransitionSwitch true onlyIfNotAborted",
     [](const Statement& st) {
         EXPECT_EQ(st.setting, PlayerSetting::TransitionSwitch);
         // The script word true is stored as -1, not 1, and false as 0. Code that compares the
         // value with 1 would miss a switch that is on.
         EXPECT_EQ(st.value, -1);
         EXPECT_TRUE(st.onlyIfNotAborted);
     }},
    {"SettingExtraSwitchFalse", "SetPlayerSetting 2 ExtraSwitch false",
     [](const Statement& st) {
         EXPECT_EQ(st.setting, PlayerSetting::ExtraSwitch);
         EXPECT_EQ(st.value, 0);
     }},
    {"SettingExtraOption", "SetPlayerSetting 2 ExtraOption 1",
     [](const Statement& st) {
         EXPECT_EQ(st.setting, PlayerSetting::ExtraOption);
         EXPECT_EQ(st.value, 1);
     }},
    {"MovePlayerX", "MovePlayer 3 x=520",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::MovePlayer);
         EXPECT_EQ(st.x, 520);
         // The coordinate that was not given stays empty rather than becoming 0, so a move along
         // one axis can be told from a move to the edge. At least one of the two is required.
         EXPECT_FALSE(st.y.has_value());
     }},
    {"MovePlayerY", "MovePlayer 3 y=250",
     [](const Statement& st) {
         EXPECT_FALSE(st.x.has_value());
         EXPECT_EQ(st.y, 250);
     }},
    {"SwapBitmap", "SwapBitmap 0 \\Topic10\\T10s2p03.png",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::SwapBitmap);
         EXPECT_EQ(st.pic, QStringLiteral("\\Topic10\\T10s2p03.png"));
     }},
    {"ResetSecondStyle", "ResetSecondStyle",
     [](const Statement& st) { EXPECT_EQ(st.kind, StatementKind::ResetSecondStyle); }},
    {"Yield", "Yield", [](const Statement& st) { EXPECT_EQ(st.kind, StatementKind::Yield); }},
    {"PlayWave", "PlayWave \\generic\\clickt.wav 7",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::PlayWave);
         EXPECT_EQ(st.wavFile, QStringLiteral("\\generic\\clickt.wav"));
         // The section follows the sound path and has the same 1-10 range as in MarkVisited.
         EXPECT_EQ(st.sectionNumber, 7);
     }},
    {"MarkVisited", "MarkVisited 10",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::MarkVisited);
         EXPECT_EQ(st.sectionNumber, 10);
     }},
    {"AddTopicButton", "AddTopicButton \\Topic25\\i_up.png \\Topic25\\e&p_up.png \\Topic25\\p&ap_up.png",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::AddTopicButton);
         // The order of the pictures matters, since the first belongs to step 10000, the second to
         // step 20000 and so on. The extra parentheses keep the preprocessor from splitting the
         // braced list at its commas.
         EXPECT_EQ(st.buttonPics, (QStringList{QStringLiteral("\\Topic25\\i_up.png"),
                                               QStringLiteral("\\Topic25\\e&p_up.png"),
                                               QStringLiteral("\\Topic25\\p&ap_up.png")}));
     }},
    {"RestoreButton", "RestoreButton 6 \\Topic35\\tt_up.png",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::RestoreButton);
         // The skeleton has only two buttons, yet 6 passes here: the match between RestoreButton
         // and the button list is checked in the sub-topic steps, and this statement sits in step
         // 0.
         EXPECT_EQ(st.button, 6);
         EXPECT_EQ(st.pic, QStringLiteral("\\Topic35\\tt_up.png"));
     }},
    {"SetSeeTime", "SetSeeTime 60000",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::SetSeeTime);
         // The highest step time, 10000 * 6. The skeleton has no step 60000, and the reader does
         // not object to a SetSeeTime whose step is absent.
         EXPECT_EQ(st.value, 60000);
     }},
    {"PlaySharedTopic", "PlaySharedTopic 15",
     [](const Statement& st) {
         EXPECT_EQ(st.kind, StatementKind::PlaySharedTopic);
         // Valid because Read has loaded shared 15. Topic 16 in the same place gives the
         // UnknownSharedTopic error.
         EXPECT_EQ(st.value, 15);
     }},
    {"EndSequence", "EndSequence",
     [](const Statement& st) { EXPECT_EQ(st.kind, StatementKind::EndSequence); }},
    {"TitlePictureWithForwardSlashes", "SwapBitmap 0 /Topic13/13_head.png",
     [](const Statement& st) { EXPECT_EQ(st.pic, QStringLiteral("/Topic13/13_head.png")); }},
    {"CommentAndBlanks", "   Wait_till   7.4   # the second picture",
     [](const Statement& st) { EXPECT_FLOAT_EQ(st.destTime, 7.4f); }},
};

// GoogleTest finds this by its argument's type and uses it when it prints the parameter. Without
// it, a failure would show the raw bytes of the struct.
void PrintTo(const StatementCase& c, std::ostream* os) {
    *os << c.name;
}

// Adds nothing to the base class. It exists so that the tests and the table can be tied together
// by name.
class StatementKinds : public testing::TestWithParam<StatementCase> {};

TEST_P(StatementKinds, ParsesItsFields) {
    const ContentResult result = Read(Group(QString::fromUtf8(GetParam().text)));
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    // This refers into result, which therefore has to stay a named local until the check has run.
    const Statement& st = StatementAtLine(*result.content, 5);
    EXPECT_EQ(st.line, 5);
    GetParam().check(st);
}

// The last argument replaces the default index suffix, so a failing row is reported as, for
// example, Reader/StatementKinds.ParsesItsFields/WaitTill.
INSTANTIATE_TEST_SUITE_P(Reader, StatementKinds, testing::ValuesIn(kStatementCases),
                         [](const auto& test) { return std::string(test.param.name); });

// Cues in a step must rise, and 'past' is the exception for a cue meant to be over already. Here 6
// follows 6.5, so the mark is justified. A marked 6.5 after 6 is an error, as the
// PastCueThatIsLater row shows.
TEST(TourContentReader, PassedCueIsMarkedAndAllowed) {
    const ContentResult result = Read(Group(QStringLiteral("Wait_till 6.5\nWait_till 6 past")));
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    const Statement& passed = StatementAtLine(*result.content, 6);
    EXPECT_TRUE(passed.cuePassed);
    EXPECT_FLOAT_EQ(passed.destTime, 6.0f);
}

// Every error the reader reports, with the line it names.
struct ErrorCase {
    const char* name;
    // A QString rather than a literal, because the rows join the helpers above. Those are defined
    // earlier in the same source file and so are initialised before the table; the order has to
    // stay that way.
    QString text;
    int line;
    // Compared in full and without the file and line prefix, so rewording a message in the reader
    // means changing its row too.
    const char* message;
};

// Reading stops at the first error, so some texts end right after their fault and break later
// rules as well. The table therefore also fixes which check speaks first. SecondAddTopicButton,
// for example, has no EndSequence either, and step 70000 gets the range message although it is a
// multiple of 10000.
const ErrorCase kErrorCases[] = {
    // Syntax of one statement.
    {"UnknownStatement", Group(QStringLiteral("Frobnicate 3")), 5, "unknown statement 'Frobnicate'"},
    {"StatementNameIsCaseSensitive", Group(QStringLiteral("clearstage")), 5,
     "unknown statement 'clearstage'"},
    {"MissingCtrlNo", Group(QStringLiteral("RevealPlayer")), 5, "RevealPlayer: missing CtrlNo"},
    {"MissingX", Group(QStringLiteral("ShowBitmap 1 y=3 \\p.png")), 5, "ShowBitmap: missing x="},
    {"MissingPicture", Group(QStringLiteral("ShowBitmap 1 x=200 y=3")), 5, "ShowBitmap: missing picture"},
    {"ExtraWord", Group(QStringLiteral("Clearstage now")), 5, "Clearstage: extra field 'now'"},
    {"ExtraNamedField", Group(QStringLiteral("RevealPlayer 0 x=5")), 5, "RevealPlayer: extra field 'x=5'"},
    {"TwiceNamedField", Group(QStringLiteral("MovePlayer 0 x=5 x=6")), 5, "MovePlayer: extra field 'x=6'"},
    {"CtrlNoOutOfRange", Group(QStringLiteral("HidePlayer 12")), 5,
     "HidePlayer: CtrlNo must be 0-11, not 12"},
    {"CtrlNoNegative", Group(QStringLiteral("HidePlayer -1")), 5, "HidePlayer: CtrlNo must be 0-11, not -1"},
    {"CtrlNoElevenIsNoStagePlayer", Group(QStringLiteral("ShowBitmap 11 x=200 y=100 \\p.png")), 5,
     "ShowBitmap: CtrlNo 11 is not a stage player (the stage uses 0-10)"},
    {"NotANumber", Group(QStringLiteral("HidePlayer two")), 5,
     "HidePlayer: CtrlNo 'two' is not a whole number"},
    {"ButtonOutOfRange", Group(QStringLiteral("RestoreButton 7 \\a.png")), 5,
     "RestoreButton: button must be 1-6, not 7"},
    {"SectionOutOfRange", Group(QStringLiteral("MarkVisited 0")), 5,
     "MarkVisited: SectionNumber must be 1-10, not 0"},
    {"PlayWaveSectionOutOfRange", Group(QStringLiteral("PlayWave \\generic\\clickt.wav 11")), 5,
     "PlayWave: SectionNumber must be 1-10, not 11"},
    {"SeeTimeNotAStep", Group(QStringLiteral("SetSeeTime 7000")), 5,
     "SetSeeTime: SeeTime must be 0, 5000 or 10000 * k (k 1-6), not 7000"},
    {"TimeWithThreeDecimals", Group(QStringLiteral("Wait_till 7.345")), 5,
     "Wait_till: time 7.345 has more than two decimals"},
    {"TimeNotANumber", Group(QStringLiteral("Wait_till soon")), 5,
     "Wait_till: time 'soon' is not a time in seconds"},
    {"NegativeTime", Group(QStringLiteral("Wait_till -1")), 5,
     "Wait_till: time '-1' is not a time in seconds"},
    {"PathWithoutSlash", Group(QStringLiteral("StartTopics Topic13\\T13.wav")), 5,
     "StartTopics: narration 'Topic13\\T13.wav' must begin with \\ or /"},
    {"UnknownSetting", Group(QStringLiteral("SetPlayerSetting 1 Speed 3")), 5,
     "SetPlayerSetting: unknown player setting 'Speed'"},
    {"BadBoolean", Group(QStringLiteral("SetPlayerSetting 1 ExtraSwitch yes")), 5,
     "SetPlayerSetting: 'yes' is not true or false"},
    {"UnknownProfileStyle", Group(QStringLiteral("SetPlayerSetting 1 TransitionStyle ProfileStyle4")), 5,
     "SetPlayerSetting: 'ProfileStyle4' is not a transition style"},
    {"StyleNameOnlyForTransitionStyle", Group(QStringLiteral("SetPlayerSetting 1 TransitionB ProfileStyle2")),
     5, "SetPlayerSetting: value 'ProfileStyle2' is not a whole number"},
    {"TooFewButtons", Group(QStringLiteral("AddTopicButton \\a.png")), 5,
     "AddTopicButton: AddTopicButton needs 2-6 button pictures, not 1"},
    {"TooManyButtons", Group(QStringLiteral("AddTopicButton \\a \\b \\c \\d \\e \\f \\g")), 5,
     "AddTopicButton: AddTopicButton needs 2-6 button pictures, not 7"},
    {"MoveWithoutPosition", Group(QStringLiteral("MovePlayer 1")), 5, "MovePlayer: missing x= or y="},

    // Structure of a file.
    {"NoHeader", QStringLiteral("# nothing but\nstep 0\n"), 2,
     "a content file must begin with 'group N' or 'shared N'"},
    {"EmptyFile", QStringLiteral("# no statements\n"), 1, "no 'group N' or 'shared N' statement"},
    {"GroupOutOfRange", QStringLiteral("group 11\n"), 1, "group must be 1-10, not 11"},
    {"SecondHeader", QStringLiteral("group 1\ngroup 2\n"), 2, "second 'group' in one file"},
    {"StatementBeforeStep", QStringLiteral("group 1\nStartTopics \\T.wav\n"), 2,
     "'StartTopics' before the first 'step'"},
    {"StepOutOfScheme", QStringLiteral("group 1\nstep 7000\n"), 2,
     "step must be 0, 5000 or 10000 * k (k 1-6), not 7000"},
    {"StepBeyondSixButtons", QStringLiteral("group 1\nstep 70000\n"), 2, "step must be 0-60000, not 70000"},
    {"DuplicateStep", kIntro + QStringLiteral("step 0\n"), 4, "duplicate step 0 (first on line 2)"},
    {"DuplicateShared", kShared, 1, "duplicate shared 15 (already in shared15.tour)"},

    // Rules of a step.
    {"CueDoesNotRise", Group(QStringLiteral("Wait_till 7\nWait_till 7")), 6,
     "cue 7 does not rise after 7 (mark a cue meant to have passed 'past')"},
    {"PastCueThatIsLater", Group(QStringLiteral("Wait_till 6\nWait_till 6.5 past")), 6,
     "cue 6.5 is marked 'past' but no earlier cue of its step is later"},
    {"PastCueFirst", Group(QStringLiteral("Wait_till 6 past")), 5,
     "cue 6 is marked 'past' but no earlier cue of its step is later"},
    {"PictureBeforeStartTopics",
     QStringLiteral(
         "group 1\nstep 0\nShowBitmap 0 x=200 y=100 \\p.png\nStartTopics \\T.wav\nSetSeeTime 5000\n") +
         kButtonSteps,
     3, "picture placed before StartTopics"},
    {"RevealWithoutPicture", Group(QStringLiteral("RevealPlayer 1")), 5,
     "player 1 revealed without a picture since the last Clearstage"},
    {"RevealAfterClearstage", Group(QStringLiteral("Clearstage\nMakeVisible 0")), 6,
     "player 0 revealed without a picture since the last Clearstage"},
    {"SwapWithoutPicture", Group(QStringLiteral("SwapBitmap 2 \\p.png")), 5,
     "player 2 swapped without a picture since the last Clearstage"},

    // Rules of a group.
    {"NoStepZero", QStringLiteral("group 1\n") + kButtonSteps, 1, "group 1 has no step 0"},
    {"NoStep5000", kIntro, 1, "group 1 has no step 5000"},
    {"IntroNeverSetsSeeTime", QStringLiteral("group 1\nstep 0\nYield\n") + kButtonSteps, 3,
     "step 0 never sets SeeTime to 5000"},
    {"NoAddTopicButton", kIntro + QStringLiteral("step 5000\nEndSequence\n"), 4,
     "step 5000 has no AddTopicButton"},
    {"SecondAddTopicButton",
     kIntro + QStringLiteral("step 5000\nAddTopicButton \\a \\b\nAddTopicButton \\a \\b\n"), 6,
     "second AddTopicButton in step 5000"},
    {"ButtonsWithoutEndSequence", kIntro + QStringLiteral("step 5000\nAddTopicButton \\a \\b\nYield\n"), 6,
     "step 5000 must end with EndSequence"},
    {"MissingSubTopicStep",
     kIntro + QStringLiteral("step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nRestoreButton 1 "
                             "\\a\nEndSequence\n"),
     5, "AddTopicButton lists 2 buttons but there is no step 20000"},
    {"SubTopicWithoutButton",
     Group(QString()) + QStringLiteral("step 30000\nRestoreButton 3 \\c\nEndSequence\n"), 17,
     "step 30000 has no button: AddTopicButton lists 2"},
    {"SubTopicWithoutEndSequence",
     kIntro + QStringLiteral("step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nRestoreButton 1 "
                             "\\a\nstep 20000\nRestoreButton 2 \\b\nEndSequence\n"),
     8, "sub-topic step 10000 must end with EndSequence"},
    {"SubTopicWithoutRestoreButton",
     kIntro + QStringLiteral(
                  "step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nClearstage\nEndSequence\n"
                  "step 20000\nRestoreButton 2 \\b\nEndSequence\n"),
     9, "sub-topic step 10000 has no RestoreButton before EndSequence"},
    {"SecondRestoreButton",
     kIntro + QStringLiteral(
                  "step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nRestoreButton 1 "
                  "\\a\nRestoreButton 1 \\a\nEndSequence\nstep 20000\nRestoreButton 2 \\b\nEndSequence\n"),
     9, "second RestoreButton in sub-topic step 10000"},
    {"RestoresWrongButton",
     kIntro + QStringLiteral("step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nRestoreButton 2 "
                             "\\b\nEndSequence\nstep 20000\nRestoreButton 2 \\b\nEndSequence\n"),
     8, "step 10000 restores button 2; it must restore button 1"},
    {"RestoresWrongPicture",
     kIntro + QStringLiteral("step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nRestoreButton 1 "
                             "\\b\nEndSequence\nstep 20000\nRestoreButton 2 \\b\nEndSequence\n"),
     8, "button 1 restored with \\b, but AddTopicButton gives it \\a"},
    {"StatementAfterRestoreButton",
     kIntro +
         QStringLiteral(
             "step 5000\nAddTopicButton \\a \\b\nEndSequence\nstep 10000\nRestoreButton 1 "
             "\\a\nWait_till 3\nClearstage\nEndSequence\nstep 20000\nRestoreButton 2 \\b\nEndSequence\n"),
     10, "only Wait_till may come between RestoreButton and EndSequence"},

    // Rules across files.
    {"UnknownSharedTopic", Group(QStringLiteral("PlaySharedTopic 16")), 5,
     "PlaySharedTopic 16: no shared topic 16"},
};

// Needed here as well, since GoogleTest picks the printer by parameter type. Printing only the
// name keeps whole scripts out of the test log.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class ReaderErrors : public testing::TestWithParam<ErrorCase> {};

TEST_P(ReaderErrors, NameFileLineAndCause) {
    const ContentResult result = Read(GetParam().text);
    // Fatal, because the lines below read the error, which a successful result would not hold.
    ASSERT_FALSE(result.IsOk());
    ASSERT_TRUE(result.error.has_value());
    const ContentError& error = *result.error;
    EXPECT_EQ(error.message.toStdString(), GetParam().message);
    EXPECT_EQ(error.line, GetParam().line);
    // This holds for the shared-topic rule too. That error arises only in Finish, after the file
    // has been read, yet it must still point to the file and line of the call.
    const QString expectedFile = QStringLiteral("group01.tour");
    EXPECT_EQ(error.file, expectedFile);
    EXPECT_EQ(error.ToString(),
              QStringLiteral("%1:%2: %3").arg(expectedFile).arg(GetParam().line).arg(error.message));
}

INSTANTIATE_TEST_SUITE_P(Reader, ReaderErrors, testing::ValuesIn(kErrorCases),
                         [](const auto& test) { return std::string(test.param.name); });

// A shared file has no steps, so its statements form one list that obeys the cue and picture rules
// of a step. These errors come from ReadFile itself, without Finish.
TEST(TourContentReader, SharedFileRules) {
    struct Case {
        QString text;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {QStringLiteral("shared 16\nstep 0\n"), 2, "'step' in a shared-topic file"},
        {QStringLiteral("shared 16\nPlaySharedTopic 15\n"), 2, "a shared topic cannot play a shared topic"},
        {QStringLiteral("shared 16\nShowBitmap 0 x=200 y=100 \\p.png\n"), 2,
         "picture placed before StartTopics"},
        {QStringLiteral("shared 16\nWait_till 3\nWait_till 2\n"), 3,
         "cue 2 does not rise after 3 (mark a cue meant to have passed 'past')"},
    };
    for (const Case& c : cases) {
        // A new reader for each case, so that nothing left from a failed read of shared 16 can
        // affect the next one.
        TourContentReader reader;
        const std::optional<ContentError> error = reader.ReadFile(QStringLiteral("shared16.tour"), c.text);
        // The cases have no test names of their own, so the message is printed to show which one
        // failed.
        ASSERT_TRUE(error.has_value()) << c.message;
        EXPECT_EQ(error->message.toStdString(), c.message);
        EXPECT_EQ(error->line, c.line) << c.message;
    }
}

TEST(TourContentReader, DuplicateGroupNamesTheFirstFile) {
    TourContentReader reader;
    // The first file has to be accepted, or the second would not be a duplicate.
    ASSERT_FALSE(reader.ReadFile(QStringLiteral("group01.tour"), Group(QString())).has_value());
    const std::optional<ContentError> error =
        reader.ReadFile(QStringLiteral("group01b.tour"), Group(QString()));
    ASSERT_TRUE(error.has_value());
    // The error is located in the file read second, at its header line, and the file that already
    // holds the group is named in brackets.
    EXPECT_EQ(error->ToString(),
              QStringLiteral("group01b.tour:1: duplicate group 1 (already in group01.tour)"));
}

// A lookup that finds nothing returns null, both for a group or step that was not read and for a
// group number outside 1-10.
TEST(TourContentReader, AccessorsFindStepsAndSharedTopics) {
    const ContentResult result = Read(Group(QStringLiteral("PlaySharedTopic 15")));
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    const TourContent& content = *result.content;
    ASSERT_NE(content.Step(1, 0), nullptr);
    // The 'step 0' line only opens the list and is not stored in it, so the first entry is the
    // StartTopics below it.
    EXPECT_EQ(content.Step(1, 0)->front().kind, StatementKind::StartTopics);
    ASSERT_NE(content.Step(1, 20000), nullptr);
    EXPECT_EQ(content.Step(1, 20000)->back().kind, StatementKind::EndSequence);
    EXPECT_EQ(content.Step(1, 30000), nullptr);
    EXPECT_EQ(content.Step(2, 0), nullptr);
    EXPECT_EQ(content.Step(0, 0), nullptr);
    EXPECT_EQ(content.Step(11, 0), nullptr);
    EXPECT_EQ(content.Step(-1, 0), nullptr);
    ASSERT_NE(content.SharedTopic(15), nullptr);
    // kShared has six lines, but its 'shared 15' header is not a statement, which leaves five.
    EXPECT_EQ(content.SharedTopic(15)->size(), 5u);
    EXPECT_EQ(content.SharedTopic(14), nullptr);
}

// Returns void because the fatal ASSERT macros need that. A failed ASSERT leaves only this
// function, and the calling test carries on. The QFile closes when it goes out of scope, so the
// text is on disk before the caller reads the folder.
void WriteFile(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(text.toUtf8());
}

TEST(TourContentReader, ReadsEveryTourFileOfAFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // By name this file is read before shared15.tour, so the call comes before the topic it names.
    // It passes because such calls are checked only once all files are in.
    WriteFile(dir.filePath(QStringLiteral("group01.tour")), Group(QStringLiteral("PlaySharedTopic 15")));
    WriteFile(dir.filePath(QStringLiteral("shared15.tour")), kShared);
    // Its text has no valid header and would give an error if it were read, so success shows that
    // the *.tour filter works.
    WriteFile(dir.filePath(QStringLiteral("notes.txt")), QStringLiteral("not a script"));

    const ContentResult result = ReadTourContent(dir.path());
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    EXPECT_EQ(result.content->groups[1].file, dir.filePath(QStringLiteral("group01.tour")));
    EXPECT_NE(result.content->SharedTopic(15), nullptr);
}

TEST(TourContentReader, FolderErrorsNameTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Has to run before the first WriteFile, while the folder is still empty. An empty folder is
    // an error rather than empty content.
    const ContentResult empty = ReadTourContent(dir.path());
    ASSERT_FALSE(empty.IsOk());
    EXPECT_EQ(empty.error->message, QStringLiteral("no *.tour content files"));

    WriteFile(dir.filePath(QStringLiteral("group01.tour")), Group(QStringLiteral("Wait_till 1.234")));
    const ContentResult broken = ReadTourContent(dir.path());
    ASSERT_FALSE(broken.IsOk());
    // Files read from a folder are reported by their path within it, not by the bare name.
    EXPECT_EQ(broken.error->ToString(),
              dir.filePath(QStringLiteral("group01.tour")) +
                  QStringLiteral(":5: Wait_till: time 1.234 has more than two decimals"));

    // A folder that does not exist gets its own message, distinct from the one for a folder
    // without content files.
    const ContentResult missing = ReadTourContent(dir.filePath(QStringLiteral("nowhere")));
    ASSERT_FALSE(missing.IsOk());
    EXPECT_EQ(missing.error->message, QStringLiteral("no such content folder"));
}

TEST(TourContentReader, FilesAreReadInNameOrder) {
    // Both files claim group 1; the error lands on the one that sorts second.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Written before a.tour, so that a reader which followed the order of creation would blame
    // a.tour and fail the test.
    WriteFile(dir.filePath(QStringLiteral("b.tour")), Group(QString()));
    WriteFile(dir.filePath(QStringLiteral("a.tour")), Group(QString()));
    const ContentResult result = ReadTourContent(dir.path());
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.error->file, dir.filePath(QStringLiteral("b.tour")));
}

// Without an argument, ReadTourContent takes its files from the Qt resource path :/tour/content,
// so the test program must have those resources built in. Success means the whole set obeys every
// rule, including the ones across files.
TEST(TourContentReader, CompiledInContentIsReadable) {
    const ContentResult result = ReadTourContent();
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    ASSERT_NE(result.content->Step(7, 0), nullptr);
    EXPECT_EQ(result.content->groups[7].file, QStringLiteral(":/tour/content/group07.tour"));
}

// Cutting a real content file short at any line gives either valid content or an error on one of
// the lines that remain; the reader never trips over a half-written file.
TEST(TourContentReader, TruncatedFilesGiveAnErrorOnALineThatExists) {
    const QStringList names = QDir(QStringLiteral(":/tour/content")).entryList({QStringLiteral("*.tour")});
    // If the resources were absent, the loop would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(names.isEmpty());
    for (const QString& name : names) {
        QFile file(QStringLiteral(":/tour/content/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
        // The upper bound is inclusive: n = 0 is an empty text and n = lines.size() is the
        // complete file.
        for (qsizetype n = 0; n <= lines.size(); ++n) {
            // Each cut needs a new reader, since one that had accepted an earlier cut would report
            // the next as a duplicate. Finish is not called, because shared topics in the other
            // files would be unknown here.
            TourContentReader reader;
            const std::optional<ContentError> error =
                reader.ReadFile(name, lines.first(n).join(QLatin1Char('\n')));
            if (error) {
                EXPECT_GE(error->line, 1) << name.toStdString() << " cut at " << n;
                EXPECT_LE(error->line, std::max<qsizetype>(n, 1)) << error->ToString().toStdString();
            }
        }
    }
}

} // namespace
} // namespace tour
