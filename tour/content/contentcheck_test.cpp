// The content check: the compiled-in scripts against the tour's catalogue, step by step, with
// the naming rules of the media files and the totals of the whole tour.

#include "content/catalogue.h"
#include "content/testsupport/statements.h"
#include "content/tourcontent.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace tour {
namespace {

// Reads the compiled-in scripts on the first call and keeps the result for the whole run, so the
// tests share one read-only copy. A failed read is kept as well: call REQUIRE_CONTENT or
// REQUIRE_GROUP before touching the content pointer.
const ContentResult& Content() {
    static const ContentResult result = ReadTourContent();
    return result;
}

// A group's script sits at the index equal to its number, so index 7 holds group 7. A slot whose
// TopicNo differs from its index counts as absent. IsOk is tested first because the second half
// dereferences the content.
bool GroupPresent(int topicNo) {
    return Content().IsOk() &&
           Content().content->groups[static_cast<std::size_t>(topicNo)].TopicNo == topicNo;
}

using testsupport::Text;

// A macro and not a function, because ASSERT_TRUE returns from the function it stands in: in a
// helper it would leave only the helper and the test would run on. The error is dereferenced only
// when the check fails, which is when there is one to print.
#define REQUIRE_CONTENT() ASSERT_TRUE(Content().IsOk()) << Content().error->ToString().toStdString()

// Expands to two statements, so it needs braces when it is the body of an if or a loop. The
// content check comes first, which lets a failed read show its own error instead of "no script for
// group".
#define REQUIRE_GROUP(topicNo)                                                                               \
    REQUIRE_CONTENT();                                                                                       \
    ASSERT_TRUE(GroupPresent(topicNo)) << "no script for group " << (topicNo)

// ---------------------------------------------------------------------------------------------
// Expected data: the catalogue of menu groups and sub-topics.

// Statements beyond the plain ShowBitmap, RevealPlayer, Wait_till and Clearstage, as the
// catalogue counts them: a player setting by its name, other statements by their kind.
struct Further {
    // The name FurtherStatements files the statement under, such as "TransitionB" or "HidePlayer".
    // It has to match that spelling exactly, since it is used as a map key.
    std::string what;
    int count = 0;
    std::set<std::string> values = {}; // the distinct values named; empty: not compared
    // How many of the counted statements carry the onlyIfNotAborted flag. It is compared even when
    // left out, so the default 0 demands that none of them carries it.
    int onlyIfNotAborted = 0;
};

// What one step must contain. The seeTime is 0 for an introduction and 10000 * k for button k.
// Pictures, sections, highestCtrlNo and lastCue are counted with the shared topic played in place,
// while further counts the step's own statements only. Group 3 step 10000 therefore has 9
// pictures, all from topic 15, next to a single PlaySharedTopic.
struct StepRow {
    int group = 0;
    int seeTime = 0;
    int topic = 0;
    // The number of different section digits in the picture names, not the number of Clearstage
    // statements.
    int sections = 0;
    int pictures = 0;
    // The highest player number a picture is placed on. Players count from 0, so 3 means that up
    // to four players are in use.
    int highestCtrlNo = 0;
    // The latest Wait_till time in seconds, the shared topic's waits included. For group 5 step
    // 40000 it is 55, the calling step's own second wait.
    float lastCue = 0.0f;
    std::vector<Further> further = {};
};

// The same constants fill the expected rows and the names StyleValue returns, so both sides of the
// comparison spell a style alike.
const char* const PS2 = "ProfileStyle2";
const char* const PS3 = "ProfileStyle3";
const char* const PS5 = "ProfileStyle5";
const char* const PS6 = "ProfileStyle6";
const char* const PS7 = "ProfileStyle7";
const char* const PS8 = "ProfileStyle8";
const char* const PS9 = "ProfileStyle9";

// The rows drive the CatalogueSteps tests and are summed again in ExpectedTablesAgree and walked
// in NarrationNamesThePicturesOfEachTopic. The table is built on the first call, so its users do
// not depend on the order in which static objects are initialised.
const std::vector<StepRow>& StepRows() {
    // Reading one row: {2, 20000, 75, 3, 11, 4, 38.8f, ...} is button 2 of group 2 playing topic
    // 75, with 3 sections, 11 pictures, players up to 4 and a last wait at 38.8 seconds. Its two
    // TransitionStyle statements both name ProfileStyle7 and its two TransitionB statements both
    // give 15.
    static const std::vector<StepRow> rows{
        // Introductions.
        {1, 0, 13, 1, 4, 3, 27, {{"ShowBitmapNew", 4}, {"MakeVisible", 4}}},
        {2, 0, 3, 1, 10, 9, 25.1f, {{"TransitionStyle", 7, {PS3, PS2}}, {"TransitionSwitch", 2}}},
        {3, 0, 14, 1, 6, 5, 30.4f, {{"TransitionStyle", 5, {PS2}}}},
        {4,
         0,
         5,
         2,
         16,
         7,
         44.3f,
         {{"TransitionStyle", 9, {"0", PS2}},
          {"TransitionB", 4, {"15", "1"}},
          {"TransitionA", 2, {"1"}},
          {"TransitionSwitch", 2, {}, 1},
          {"ExtraSwitch", 11},
          {"Yield", 9}}},
        {5, 0, 21, 2, 6, 3, 31},
        {6, 0, 31, 2, 8, 4, 30.5f, {{"TransitionStyle", 1, {PS8}}, {"TransitionB", 1, {"15"}}}},
        {7, 0, 25, 2, 5, 2, 41.5f},
        {8, 0, 35, 2, 7, 3, 40.28f},
        {9, 0, 45, 3, 10, 3, 60.1f},
        {10, 0, 41, 1, 3, 2, 18.9f},

        // Sub-topics.
        {1, 10000, 71, 2, 6, 2, 33.5f},
        {1, 20000, 72, 2, 8, 4, 34.97f},
        {1, 30000, 20, 3, 17, 10, 43.92f, {{"TransitionStyle", 10, {PS5, PS2}}}},
        {1, 40000, 78, 2, 13, 8, 39.5f, {{"TransitionStyle", 6, {PS9, PS2}}}},

        {2,
         10000,
         74,
         4,
         16,
         6,
         70.6f,
         {{"TransitionStyle", 6, {PS9, PS2}}, {"TransitionB", 3, {"15"}}, {"ExtraSwitch", 6}}},
        {2, 20000, 75, 3, 11, 4, 38.8f, {{"TransitionStyle", 2, {PS7}}, {"TransitionB", 2, {"15"}}}},
        {2,
         30000,
         76,
         2,
         9,
         2,
         42.9f,
         {{"TransitionStyle", 2, {PS9, PS8}}, {"TransitionB", 2, {"15"}}, {"HidePlayer", 3}}},
        {2, 40000, 10, 2, 8, 5, 46.5f, {{"SwapBitmap", 2}}},

        {3, 10000, 15, 3, 9, 2, 54, {{"PlaySharedTopic", 1, {"15"}}}},
        {3, 20000, 16, 3, 13, 5, 58.9f},
        {3, 30000, 18, 4, 15, 5, 72.36f, {{"TransitionStyle", 3, {PS6}}}},
        {3, 40000, 12, 2, 8, 4, 31, {{"TransitionStyle", 3, {PS5}}}},
        {3, 50000, 17, 2, 9, 4, 38.64f},

        {4,
         10000,
         6,
         3,
         22,
         7,
         65.74f,
         {{"TransitionStyle", 5, {"0", PS9}},
          {"TransitionB", 2, {"8", "5"}},
          {"TransitionSwitch", 1, {}, 1},
          {"HidePlayer", 10}}},
        {4, 20000, 73, 3, 12, 3, 62.8f},

        {5, 10000, 22, 3, 10, 3, 41.2f, {{"TransitionStyle", 4, {PS5, PS7}}, {"TransitionB", 4, {"10"}}}},
        {5,
         20000,
         23,
         2,
         5,
         2,
         24,
         {{"TransitionStyle", 1, {PS9}}, {"TransitionB", 1, {"15"}}, {"ExtraOption", 2}}},
        {5, 30000, 24, 3, 15, 5, 44, {{"TransitionStyle", 4, {PS2}}, {"TransitionSwitch", 2, {}, 1}}},
        {5, 40000, 15, 3, 9, 2, 55, {{"PlaySharedTopic", 1, {"15"}}}},

        {6, 10000, 32, 3, 9, 2, 48.47f, {{"TransitionStyle", 2, {"0", PS9}}, {"TransitionB", 1, {"15"}}}},
        {6, 20000, 23, 2, 5, 2, 23.5f, {{"TransitionStyle", 1, {PS7}}, {"TransitionB", 1, {"10"}}}},
        {6, 30000, 33, 2, 6, 2, 38.6f, {{"TransitionStyle", 1, {PS8}}, {"TransitionB", 1, {"15"}}}},
        {6, 40000, 34, 1, 3, 2, 22},
        {6, 50000, 77, 2, 11, 7, 38.57f, {{"TransitionStyle", 3, {PS2}}}},

        {7, 10000, 26, 2, 6, 2, 35, {{"TransitionStyle", 2, {PS8, PS9}}, {"TransitionB", 2, {"15"}}}},
        {7, 20000, 28, 3, 8, 2, 47.3f, {{"TransitionStyle", 2, {PS8}}, {"TransitionB", 2, {"15"}}}},
        {7, 30000, 29, 2, 6, 2, 37.6f},
        {7, 40000, 30, 2, 6, 2, 38.63f},

        {8,
         10000,
         36,
         3,
         15,
         5,
         57.2f,
         {{"TransitionStyle", 3, {PS2}},
          {"TransitionSwitch", 2, {}, 1},
          {"ExtraSwitch", 4},
          {"HidePlayer", 2}}},
        {8, 20000, 37, 3, 10, 3, 47.3f},
        {8, 30000, 38, 2, 6, 2, 35.3f},
        {8, 40000, 39, 1, 3, 2, 18.3f},
        {8, 50000, 40, 2, 6, 2, 31.7f},
        {8, 60000, 16, 3, 13, 5, 58.9f},

        {9, 10000, 46, 3, 13, 5, 51.71f, {{"TransitionStyle", 4, {PS6}}}},
        {9, 20000, 48, 2, 9, 5, 32.2f, {{"TransitionStyle", 4, {PS6}}}},
        {9, 30000, 47, 2, 10, 5, 40, {{"TransitionStyle", 4, {PS6}}}},

        {10, 10000, 42, 2, 6, 2, 35.2f},
        {10, 20000, 40, 2, 6, 2, 31.7f},
        {10, 30000, 43, 2, 8, 4, 39},
        {10, 40000, 10, 2, 8, 5, 46.5f, {{"SwapBitmap", 2}}},
        {10,
         50000,
         44,
         2,
         12,
         3,
         44.3f,
         {{"TransitionStyle", 2, {"0"}}, {"HidePlayer", 11}, {"MovePlayer", 8}}},
    };
    return rows;
}

// Group-level differences in steps 0 and 5000.
enum class ResetAt { SecondStatement, AfterShowBitmaps, None, BeforeStartTopics };
// Where the group's one MarkVisited stands. The two Step5000 values lead to the same check;
// whether a PlayWave comes before the mark is decided by clickSound, which is true in the
// Step5000AfterClick rows and false for group 7, the one Step5000First row.
enum class VisitedAt { Step5000AfterClick, Step5000First, EndOfStep0 };

// What IntroductionAndButtonSetUp expects of one group. The members left out of a row keep their
// defaults, so waitsBeforeEnd is true for group 6 alone.
struct GroupRow {
    int group = 0;
    ResetAt reset = ResetAt::SecondStatement;
    bool clickSound = false;
    VisitedAt visited = VisitedAt::Step5000AfterClick;
    bool waitsBeforeEnd = false; // step 5000 ends Wait_till 36, EndSequence instead of Yield, EndSequence
};

// Groups 4 and 5 also end step 0 in ways of their own. Those endings are tested by group number in
// IntroductionAndButtonSetUp and do not show in this table.
const GroupRow kGroupRows[] = {
    {1, ResetAt::SecondStatement, true, VisitedAt::Step5000AfterClick},
    {2, ResetAt::SecondStatement, true, VisitedAt::Step5000AfterClick},
    {3, ResetAt::AfterShowBitmaps, true, VisitedAt::Step5000AfterClick},
    {4, ResetAt::None, true, VisitedAt::Step5000AfterClick},
    {5, ResetAt::BeforeStartTopics, true, VisitedAt::Step5000AfterClick},
    {6, ResetAt::SecondStatement, false, VisitedAt::EndOfStep0, true},
    {7, ResetAt::SecondStatement, false, VisitedAt::Step5000First},
    {8, ResetAt::SecondStatement, false, VisitedAt::EndOfStep0},
    {9, ResetAt::SecondStatement, false, VisitedAt::EndOfStep0},
    {10, ResetAt::SecondStatement, true, VisitedAt::Step5000AfterClick},
};

// Sub-topic buttons: the released pictures in button order.
const std::map<int, std::vector<const char*>> kReleasedPictures{
    {1, {"\\Topic13\\71up.png", "\\Topic13\\72up.png", "\\Topic13\\20up.png", "\\Topic13\\78up.png"}},
    {2, {"\\Topic3\\74up.png", "\\Topic3\\75up.png", "\\Topic3\\76up.png", "\\Topic3\\10up.png"}},
    {3,
     {"\\Topic14\\estimate.png", "\\Topic14\\tt_up.png", "\\Topic14\\18up.png", "\\Topic14\\12up.png",
      "\\Topic14\\17up.png"}},
    {4, {"\\Topic5\\6up.png", "\\Topic5\\73up.png"}},
    {5,
     {"\\Topic21\\recordin.png", "\\Topic21\\paydep.png", "\\Topic21\\sale_but.png",
      "\\Topic21\\estimate.png"}},
    {6,
     {"\\Topic31\\writchek.png", "\\Topic31\\paydep.png", "\\Topic31\\ccards.png", "\\Topic31\\reconc.png",
      "\\Topic31\\onbank.png"}},
    {7, {"\\Topic25\\i_up.png", "\\Topic25\\e&p_up.png", "\\Topic25\\p&ap_up.png", "\\Topic25\\ir_up.png"}},
    {8,
     {"\\Topic35\\pi_up.png", "\\Topic35\\es_up.png", "\\Topic35\\rp_up.png", "\\Topic35\\pr_up.png",
      "\\Topic35\\pt_up.png", "\\Topic35\\tt_up.png"}},
    {9, {"\\Topic45\\cr_up.png", "\\Topic45\\filrpt.png", "\\Topic45\\graphs.png"}},
    {10,
     {"\\Topic41\\42up.png", "\\Topic41\\pt_up.png", "\\Topic41\\43up.png", "\\Topic41\\10up.png",
      "\\Topic41\\44up.png"}},
};

// The menu groups: hot spot, title picture (forward slashes), stage picture and introduction.
struct MenuGroupRow {
    int group = 0;
    const char* hotSpot = "";
    const char* titlePicture = "";
    const char* stagePicture = "";
    // The narration and the folder are derived from this number: 13 must give \Topic13\T13.wav and
    // \Topic13.
    int introTopic = 0;
};

// Repeats by hand what kMenuGroups holds. A change to a hot spot, picture or topic there has to be
// made here too, or CatalogueNamesTheGroupAndButtonPictures fails.
const MenuGroupRow kMenuGroupRows[] = {
    {1, "GSBut", "/Topic13/13_head.png", "\\Topic13\\getting.png", 13},
    {2, "WNBut", "/Topic3/3_head.png", "\\Topic3\\whtnew.png", 3},
    {3, "PROBut", "/Topic14/14_head.png", "\\Topic14\\onlyzfp.png", 14},
    {4, "OBBut", "/Topic5/5_head.png", "\\Topic5\\online.png", 5},
    {5, "SCustBut", "/Topic21/21_head.png", "\\Topic21\\sales.png", 21},
    {6, "BankBut", "/Topic31/31_head.png", "\\Topic31\\bank.png", 31},
    {7, "PurchBut", "/Topic25/25_head.png", "\\Topic25\\purchse.png", 25},
    {8, "PayBut", "/Topic35/35_head.png", "\\Topic35\\payroll.png", 35},
    {9, "ReportBut", "/Topic45/45_head.png", "\\Topic45\\reports.png", 45},
    {10, "TaxBut", "/Topic41/41_head.png", "\\Topic41\\taxes.png", 41},
};

// Sub-topic buttons: the pressed pictures in button order, in the group's folder.
const std::map<int, std::vector<const char*>> kPressedPictures{
    {1, {"\\Topic13\\71dwn.png", "\\Topic13\\72dwn.png", "\\Topic13\\20dwn.png", "\\Topic13\\78dn.png"}},
    {2, {"\\Topic3\\74dn.png", "\\Topic3\\75dn.png", "\\Topic3\\76dn.png", "\\Topic3\\10dn.png"}},
    {3,
     {"\\Topic14\\myb2ad.png", "\\Topic14\\tt_dn.png", "\\Topic14\\18dwn.png", "\\Topic14\\12dwn.png",
      "\\Topic14\\17dwn.png"}},
    {4, {"\\Topic5\\6dn.png", "\\Topic5\\73dn.png"}},
    {5, {"\\Topic21\\myb2bd.png", "\\Topic21\\myb2cd.png", "\\Topic21\\myb2dd.png", "\\Topic21\\Myb2ad.png"}},
    {6,
     {"\\Topic31\\32d.png", "\\Topic31\\23d.png", "\\Topic31\\33d.png", "\\Topic31\\34d.png",
      "\\Topic31\\olbd.png"}},
    {7, {"\\Topic25\\i_dn.png", "\\Topic25\\e&p_dn.png", "\\Topic25\\p&ap_dn.png", "\\Topic25\\ir_dn.png"}},
    {8,
     {"\\Topic35\\pi_dn.png", "\\Topic35\\es_dn.png", "\\Topic35\\rp_dn.png", "\\Topic35\\pr_dn.png",
      "\\Topic35\\pt_dn.png", "\\Topic35\\tt_dn.png"}},
    {9, {"\\Topic45\\cr_dn.png", "\\Topic45\\filrptd.png", "\\Topic45\\graphdn.png"}},
    {10,
     {"\\Topic41\\42dwn.png", "\\Topic41\\pt_dn.png", "\\Topic41\\43dwn.png", "\\Topic41\\10dn.png",
      "\\Topic41\\44dwn.png"}},
};

// Topics whose picture names write S and P in upper case; topic 6 mixes both.
const std::set<int> kUpperCaseTopics{1, 3, 5, 10, 13, 14, 20, 21, 41, 42, 43, 71, 72, 73, 74, 75, 76, 77, 78};
// The letter-case check is left out for this topic; its pictures still have to match the rest of
// the name pattern.
constexpr int kMixedCaseTopic = 6;

// ---------------------------------------------------------------------------------------------
// What a step holds.

bool IsPlacement(const Statement& st) {
    // Both kinds put a picture on a player. SwapBitmap is left out on purpose of the count: it
    // changes the picture of a player, so swaps are totalled separately (466 placed, 5 swapped).
    return st.kind == StatementKind::ShowBitmap || st.kind == StatementKind::ShowBitmapNew;
}

// The step with its shared topics played in place, as the engine plays it.
StatementList Expanded(const TourContent& content, const StatementList& list) {
    // Works on a copy, so the parsed content stays as it was read. The expansion goes one level
    // deep: statements taken from a shared topic are copied without looking for further shared
    // topics in them.
    StatementList out;
    for (const Statement& st : list) {
        // Only the insertion depends on these conditions. An unknown shared topic adds nothing
        // here and shows up later as a wrong picture count.
        if (st.kind == StatementKind::PlaySharedTopic)
            if (const StatementList* shared = content.SharedTopic(st.value))
                out.insert(out.end(), shared->begin(), shared->end());
        // Runs for PlaySharedTopic too, so that statement stays in the list behind the statements
        // it stands for. A step of PlaySharedTopic, Wait_till becomes topic 15's statements,
        // PlaySharedTopic, Wait_till.
        out.push_back(st);
    }
    return out;
}

// Gives the key under which a setting is counted. The lookup uses at, which throws for a setting
// without an entry, so a new PlayerSetting needs a line here before a script can use it.
std::string SettingName(PlayerSetting setting) {
    static const std::map<PlayerSetting, std::string> names{
        {PlayerSetting::TransitionStyle, "TransitionStyle"},
        {PlayerSetting::TransitionA, "TransitionA"},
        {PlayerSetting::TransitionB, "TransitionB"},
        {PlayerSetting::TransitionSwitch, "TransitionSwitch"},
        {PlayerSetting::ExtraSwitch, "ExtraSwitch"},
        {PlayerSetting::ExtraOption, "ExtraOption"},
    };
    return names.at(setting);
}

// The text compared with Further::values. A statement that names a profile style gives that
// style's name; otherwise its plain number is used, so TransitionB 15 gives "15" and
// TransitionStyle 0 gives "0".
std::string StyleValue(const Statement& st) {
    static const std::map<ProfileStyle, std::string> names{
        {ProfileStyle::Default, "DefaultStyle"},
        {ProfileStyle::Style2, PS2},
        {ProfileStyle::Style3, PS3},
        {ProfileStyle::Style5, PS5},
        {ProfileStyle::Style6, PS6},
        {ProfileStyle::Style7, PS7},
        {ProfileStyle::Style8, PS8},
        {ProfileStyle::Style9, PS9},
    };
    return st.profileStyle == ProfileStyle::None ? std::to_string(st.value) : names.at(st.profileStyle);
}

// The catalogue's count of further statements, computed from a step's own statements.
std::map<std::string, Further> FurtherStatements(const StatementList& list) {
    // Kinds missing from this map, such as Wait_till, RevealPlayer or PlayWave, are skipped below
    // and never reach the comparison with a row's further list. To have another kind counted, add
    // it here and to the rows of the steps that use it.
    static const std::map<StatementKind, std::string> counted{
        {StatementKind::ShowBitmapNew, "ShowBitmapNew"},     {StatementKind::MakeVisible, "MakeVisible"},
        {StatementKind::HidePlayer, "HidePlayer"},           {StatementKind::MovePlayer, "MovePlayer"},
        {StatementKind::SwapBitmap, "SwapBitmap"},           {StatementKind::Yield, "Yield"},
        {StatementKind::PlaySharedTopic, "PlaySharedTopic"},
    };
    std::map<std::string, Further> out;
    for (const Statement& st : list) {
        std::string what;
        std::string value;
        if (st.kind == StatementKind::SetPlayerSetting) {
            // Player settings are filed under the setting's own name and not under a common kind,
            // so TransitionStyle and TransitionB get separate counts.
            what = SettingName(st.setting);
            value = StyleValue(st);
        } else if (const auto it = counted.find(st.kind); it != counted.end()) {
            what = it->second;
            // This matters for PlaySharedTopic, whose rows expect the value "15". Rows for the
            // other kinds counted here leave their values empty, which switches that comparison
            // off.
            value = std::to_string(st.value);
        } else {
            continue;
        }
        // The first statement of a name creates its entry with count 0, so the increment below
        // also works for a new name.
        Further& f = out[what];
        f.what = what;
        ++f.count;
        // A set, so repeated values collapse: the nine TransitionStyle statements of group 4's
        // introduction leave just "0" and ProfileStyle2.
        f.values.insert(value);
        f.onlyIfNotAborted += st.onlyIfNotAborted ? 1 : 0;
    }
    return out;
}

// The figures FactsOf gathers from one expanded step, to be set against the matching members of
// its StepRow.
struct StepFacts {
    int pictures = 0;
    std::set<int> sections;
    // Stays at -1 when nothing is placed, which keeps an empty step apart from one that uses
    // player 0 only.
    int highestCtrlNo = -1;
    float lastCue = 0.0f;
};

// Expects the expanded list. Given the bare step, a step that plays topic 15 would show none of
// that topic's pictures and would miss its waits.
StepFacts FactsOf(const StatementList& expanded) {
    // Reads the section digit from the end of a picture name: \Topic23\T23s2p02.png gives 2. Upper
    // and lower case letters both match, because topics differ in this. A name that does not match
    // still counts as a picture but adds no section.
    static const QRegularExpression section(QStringLiteral("[Ss]([0-9])[Pp][0-9]{2}\\.png$"));
    StepFacts facts;
    for (const Statement& st : expanded) {
        if (IsPlacement(st)) {
            ++facts.pictures;
            facts.highestCtrlNo = std::max(facts.highestCtrlNo, st.ctrlNo);
            const QRegularExpressionMatch match = section.match(st.pic);
            if (match.hasMatch())
                facts.sections.insert(match.captured(1).toInt());
        }
        // Takes the maximum and not the last wait, as cues need not rise: topic 36 waits for 6.5
        // and then for 6.
        if (st.kind == StatementKind::Wait_till)
            facts.lastCue = std::max(facts.lastCue, st.destTime);
    }
    return facts;
}

// Gives "file:line" for failure messages, from the group's script file and the line stored in the
// statement, so that a failure can be found in the script directly.
std::string Where(const Statement& st, const GroupScript& group) {
    return group.file.toStdString() + ":" + std::to_string(st.line);
}

// ---------------------------------------------------------------------------------------------
// Per step: the catalogue's row.

void PrintTo(const StepRow& row, std::ostream* os) {
    *os << "group " << row.group << " step " << row.seeTime;
}

// Each TEST_P of this fixture runs once for each entry of StepRows. A test that does not apply to
// a row returns early and counts as passed.
class CatalogueSteps : public testing::TestWithParam<StepRow> {};

// Checks a step in both directions: what its row lists must be there in the right number, and what
// is there must be listed. Placement facts and narration come from the expanded step, the further
// statements from the step itself.
TEST_P(CatalogueSteps, MatchTheirRow) {
    const StepRow& row = GetParam();
    REQUIRE_GROUP(row.group);
    const TourContent& content = *Content().content;
    const GroupScript& group = content.groups[static_cast<std::size_t>(row.group)];
    // Step returns a pointer that is null for an unknown step, so the assertion has to come before
    // the dereference below.
    const StatementList* step = content.Step(row.group, row.seeTime);
    ASSERT_NE(step, nullptr) << group.file.toStdString() << ": no step " << row.seeTime;

    const StatementList expanded = Expanded(content, *step);
    const StepFacts facts = FactsOf(expanded);
    const std::string where = group.file.toStdString() + " step " + std::to_string(row.seeTime);
    EXPECT_EQ(facts.pictures, row.pictures) << where << ": pictures placed";
    EXPECT_EQ(static_cast<int>(facts.sections.size()), row.sections) << where << ": sections";
    EXPECT_EQ(facts.highestCtrlNo, row.highestCtrlNo) << where << ": highest CtrlNo";
    EXPECT_FLOAT_EQ(facts.lastCue, row.lastCue) << where << ": last cue";

    // The narration: the topic's own, named after it without a leading zero.
    const QString narration = QStringLiteral("\\Topic%1\\T%1.wav").arg(row.topic);
    // Exactly one narration may start once shared topics are expanded. For the two steps that play
    // topic 15 it is the shared topic's StartTopics that counts, and one of their own besides
    // would make two.
    const auto starts = std::count_if(expanded.begin(), expanded.end(), [](const Statement& st) {
        return st.kind == StatementKind::StartTopics;
    });
    EXPECT_EQ(starts, 1) << where << ": StartTopics";
    for (const Statement& st : expanded)
        if (st.kind == StatementKind::StartTopics) {
            EXPECT_EQ(st.wavFile.toStdString(), narration.toStdString()) << Where(st, group);
        }
    // The button number comes from the step: 20000 / 10000 is button 2. Both lookups are
    // dereferenced at once, so a row must name a group and a button that the catalogue has.
    const std::string catalogueNarration(row.seeTime == 0
                                             ? FindMenuGroup(row.group)->introNarration
                                             : FindSubTopicButton(row.group, row.seeTime / 10000)->narration);
    EXPECT_EQ(catalogueNarration, narration.toStdString());

    // Further statements, each with the values it names.
    const std::map<std::string, Further> found = FurtherStatements(*step);
    // Keyed by name, so a row may list each name only once; a second entry with the same name
    // would replace the first.
    std::map<std::string, Further> expected;
    for (const Further& f : row.further)
        expected[f.what] = f;
    // A missing statement ends the test through ASSERT_NE, because the checks after it read
    // through the iterator. Wrong counts or values only record a failure and let the loop go on.
    for (const auto& [what, f] : expected) {
        const auto it = found.find(what);
        ASSERT_NE(it, found.end()) << where << ": no " << what;
        EXPECT_EQ(it->second.count, f.count) << where << ": " << what;
        if (!f.values.empty()) {
            EXPECT_EQ(it->second.values, f.values) << where << ": values of " << what;
        }
        EXPECT_EQ(it->second.onlyIfNotAborted, f.onlyIfNotAborted)
            << where << ": " << what << " onlyIfNotAborted";
    }
    // The reverse direction: a counted statement that the row does not mention fails here. Adding,
    // say, a HidePlayer to a script therefore also needs an entry in its row.
    for (const auto& [what, f] : found) {
        EXPECT_TRUE(expected.contains(what)) << where << ": unexpected " << what << " x" << f.count;
    }
}

// Test names must be unique and may hold only letters, digits and underscores. Group and step
// together identify a row, as in "Group5Step40000", so two rows must not share both.
std::string RowName(const testing::TestParamInfo<StepRow>& info) {
    return "Group" + std::to_string(info.param.group) + "Step" + std::to_string(info.param.seeTime);
}

// Applies to the whole fixture, the tests defined further down included, so they need no line of
// their own.
INSTANTIATE_TEST_SUITE_P(Content, CatalogueSteps, testing::ValuesIn(StepRows()), RowName);

// Every placed or swapped picture follows the naming rules of its topic, and lies where the
// scripts may put pictures.
TEST_P(CatalogueSteps, PicturesFollowTheNamingRules) {
    const StepRow& row = GetParam();
    REQUIRE_GROUP(row.group);
    const TourContent& content = *Content().content;
    const GroupScript& group = content.groups[static_cast<std::size_t>(row.group)];
    const StatementList* step = content.Step(row.group, row.seeTime);
    ASSERT_NE(step, nullptr);
    if (row.topic == kSharedTopic)
        return; // its pictures are the shared topic's, checked with it

    // Four backslashes in the source match one in the name. The captures are the folder's topic,
    // the two-digit topic, the S, the section 1-4, the P and the picture number:
    // \Topic3\T03S1P02.png gives 3, 03, S, 1, P, 02.
    static const QRegularExpression name(
        QStringLiteral("^\\\\Topic([0-9]+)\\\\T([0-9]{2})([Ss])([1-4])([Pp])([0-9]{2})\\.png$"));
    for (const Statement& st : *step) {
        if (!IsPlacement(st) && st.kind != StatementKind::SwapBitmap)
            continue;
        const QRegularExpressionMatch match = name.match(st.pic);
        ASSERT_TRUE(match.hasMatch()) << Where(st, group) << ": " << st.pic.toStdString();
        EXPECT_EQ(match.captured(1), QString::number(row.topic)) << Where(st, group) << ": folder";
        // The folder has the topic without a leading zero but the file name pads it to two digits,
        // so topic 6 needs "06" and topic 71 stays "71".
        EXPECT_EQ(match.captured(2), QStringLiteral("%1").arg(row.topic, 2, 10, QLatin1Char('0')))
            << Where(st, group) << ": topic in the name";
        if (row.topic != kMixedCaseTopic) {
            const QString letters =
                kUpperCaseTopics.contains(row.topic) ? QStringLiteral("SP") : QStringLiteral("sp");
            // Joins the two captured letters, so one comparison covers both: "SP" or "sp", with a
            // mixture such as "Sp" failing.
            EXPECT_EQ(match.captured(3) + match.captured(5), letters) << Where(st, group) << ": letter case";
        }
    }
    // A separate pass, since MovePlayer has a position but no picture name to check.
    for (const Statement& st : *step) {
        if (IsPlacement(st) || st.kind == StatementKind::MovePlayer) {
            // Left and top are optional, and a statement may give just one of them; the one left
            // out is not checked. The limits belong to the range: topic 44 places player 3 at left
            // 520, the largest allowed.
            if (st.x) {
                EXPECT_TRUE(*st.x >= 150 && *st.x <= 520) << Where(st, group) << ": x " << *st.x;
            }
            if (st.y) {
                EXPECT_TRUE(*st.y >= 55 && *st.y <= 340) << Where(st, group) << ": y " << *st.y;
            }
        }
    }
}

// Besides what its row counts, a step holds only the statements that frame it: an introduction
// sets the next step once, a sub-topic restores its button and ends once. Any other framing
// statement in a step would change the group's course (a second SeeTime, a click sound, buttons).
TEST_P(CatalogueSteps, HoldOnlyTheirOwnFramingStatements) {
    const StepRow& row = GetParam();
    REQUIRE_GROUP(row.group);
    const GroupScript& group = Content().content->groups[static_cast<std::size_t>(row.group)];
    // The step's own statements, without the shared topic played in place: only what the group's
    // script itself says is counted.
    const StatementList& step = *Content().content->Step(row.group, row.seeTime);
    using K = StatementKind;
    const bool intro = row.seeTime == 0;
    struct Framing {
        K kind;
        const char* name;
        int count; // -1: the group-level table decides
    };
    // StartTopics is absent here because MatchTheirRow counts it. The two entries with -1 for
    // introductions vary from group to group and are checked in IntroductionAndButtonSetUp; in a
    // sub-topic step they must not occur at all.
    const Framing framing[] = {
        {K::SetSeeTime, "SetSeeTime", intro ? 1 : 0},
        {K::RestoreButton, "RestoreButton", intro ? 0 : 1},
        {K::EndSequence, "EndSequence", intro ? 0 : 1},
        {K::PlayWave, "PlayWave", 0},
        {K::AddTopicButton, "AddTopicButton", 0},
        {K::ResetSecondStyle, "ResetSecondStyle", intro ? -1 : 0},
        {K::MarkVisited, "MarkVisited", intro ? -1 : 0},
    };
    for (const Framing& f : framing) {
        if (f.count < 0)
            continue;
        const auto found =
            std::count_if(step.begin(), step.end(), [&](const Statement& st) { return st.kind == f.kind; });
        EXPECT_EQ(found, f.count) << group.file.toStdString() << " step " << row.seeTime << ": " << f.name;
    }
}

// Sub-topic k restores button k with the picture its row gives.
TEST_P(CatalogueSteps, SubTopicRestoresItsButton) {
    const StepRow& row = GetParam();
    // An introduction belongs to no button, so there is nothing to compare and the test passes.
    if (row.seeTime < 10000)
        return;
    REQUIRE_GROUP(row.group);
    const GroupScript& group = Content().content->groups[static_cast<std::size_t>(row.group)];
    const StatementList& step = *Content().content->Step(row.group, row.seeTime);
    // Steps of sub-topics are 10000 apart: 40000 gives button 4.
    const int button = row.seeTime / 10000;
    const SubTopicButton* entry = FindSubTopicButton(row.group, button);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->topic, row.topic);
    // The pictures are listed from index 0 and buttons count from 1, hence the -1. The catalogue
    // entry here and the script's RestoreButton below are held against the same expected text, so
    // the two must also agree with each other.
    EXPECT_EQ(std::string(entry->releasedPicture), kReleasedPictures.at(row.group)[button - 1]);
    ASSERT_FALSE(step.empty());
    EXPECT_EQ(step.back().kind, StatementKind::EndSequence) << group.file.toStdString();
    // Finds the first RestoreButton; that there is no second one is checked by
    // HoldOnlyTheirOwnFramingStatements.
    const auto restore = std::find_if(step.begin(), step.end(), [](const Statement& st) {
        return st.kind == StatementKind::RestoreButton;
    });
    ASSERT_NE(restore, step.end()) << group.file.toStdString() << " step " << row.seeTime;
    EXPECT_EQ(restore->button, button) << Where(*restore, group);
    EXPECT_EQ(restore->pic.toStdString(), kReleasedPictures.at(row.group)[button - 1])
        << Where(*restore, group);
}

// ---------------------------------------------------------------------------------------------
// Per group: steps 0 and 5000.

void PrintTo(const GroupRow& row, std::ostream* os) {
    *os << "group " << row.group;
}

// Runs its test once for each entry of kGroupRows and looks at the two steps whose layout differs
// between groups: the introduction (0) and the button set-up (5000).
class CatalogueGroups : public testing::TestWithParam<GroupRow> {};

// Reduces a list to its kinds, so that the order of statements can be compared with a plain list;
// their values are checked separately.
std::vector<StatementKind> KindsOf(const StatementList& list) {
    std::vector<StatementKind> kinds;
    for (const Statement& st : list)
        kinds.push_back(st.kind);
    return kinds;
}

TEST_P(CatalogueGroups, IntroductionAndButtonSetUp) {
    const GroupRow& row = GetParam();
    REQUIRE_GROUP(row.group);
    const GroupScript& group = Content().content->groups[static_cast<std::size_t>(row.group)];
    const std::string file = group.file.toStdString();
    // The lookups with at below throw when a step is missing, so both steps are required first.
    ASSERT_TRUE(group.steps.contains(0) && group.steps.contains(5000)) << file;
    const StatementList& intro = group.steps.at(0);
    const StatementList& buttons = group.steps.at(5000);
    // Three statements are the least that the code below reads without a further check: it indexes
    // intro[1] and steps back three places from the end.
    ASSERT_GE(intro.size(), 3u) << file;
    using K = StatementKind;

    // ResetSecondStyle.
    const auto resets = std::count_if(intro.begin(), intro.end(),
                                      [](const Statement& st) { return st.kind == K::ResetSecondStyle; });
    // Each case fixes both the place of ResetSecondStyle and its number, since the right place
    // alone would not rule out a second one later in the step.
    switch (row.reset) {
    case ResetAt::SecondStatement:
        EXPECT_EQ(intro[0].kind, K::StartTopics) << file;
        EXPECT_EQ(intro[1].kind, K::ResetSecondStyle) << file;
        EXPECT_EQ(resets, 1) << file;
        break;
    case ResetAt::BeforeStartTopics:
        EXPECT_EQ(intro[0].kind, K::ResetSecondStyle) << file;
        EXPECT_EQ(intro[1].kind, K::StartTopics) << file;
        EXPECT_EQ(resets, 1) << file;
        break;
    case ResetAt::AfterShowBitmaps: {
        EXPECT_EQ(intro[0].kind, K::StartTopics) << file;
        EXPECT_EQ(resets, 1) << file;
        const auto reset = std::find_if(intro.begin(), intro.end(),
                                        [](const Statement& st) { return st.kind == K::ResetSecondStyle; });
        // Counts the placements in front of the reset only. Group 3's introduction places 6
        // pictures in all, so the reset has to follow the last of them.
        const auto placedBefore = std::count_if(intro.begin(), reset, IsPlacement);
        EXPECT_EQ(placedBefore, 6) << file << ": ShowBitmap statements before ResetSecondStyle";
        break;
    }
    case ResetAt::None:
        EXPECT_EQ(intro[0].kind, K::StartTopics) << file;
        EXPECT_EQ(resets, 0) << file;
        break;
    }

    // The end of step 0.
    const std::vector<StatementKind> introKinds = KindsOf(intro);
    const std::vector<StatementKind> introEnd(introKinds.end() - 2, introKinds.end());
    // Searches from the end, as the last SetSeeTime is the one in force when the introduction is
    // over. It must name 5000, the step that sets up the buttons.
    const auto lastSeeTime = std::find_if(intro.rbegin(), intro.rend(),
                                          [](const Statement& st) { return st.kind == K::SetSeeTime; });
    ASSERT_NE(lastSeeTime, intro.rend()) << file;
    EXPECT_EQ(lastSeeTime->value, 5000) << Where(*lastSeeTime, group);
    // Group 5 sets the next step before it clears the stage, the reverse of the other endings.
    // This case is tested before the more general ones, which expect SetSeeTime last.
    if (row.group == 5) {
        EXPECT_EQ(introEnd, (std::vector{K::SetSeeTime, K::Clearstage})) << file;
    } else if (row.visited == VisitedAt::EndOfStep0) {
        const std::vector<StatementKind> end(introKinds.end() - 3, introKinds.end());
        EXPECT_EQ(end, (std::vector{K::Clearstage, K::MarkVisited, K::SetSeeTime})) << file;
        // Counted from the end, the MarkVisited is the second statement, with SetSeeTime behind
        // it.
        EXPECT_EQ(intro.end()[-2].sectionNumber, row.group) << file;
    } else if (row.group == 4) {
        // The ending of group 4 is five statements long, more than the minimum of three required
        // above, so the size is checked again before counting back from the end.
        ASSERT_GE(intro.size(), 5u);
        EXPECT_EQ(intro.end()[-5].kind, K::Clearstage) << file;
        std::set<int> players;
        // Covers the three statements between the Clearstage and the final SetSeeTime. True is
        // stored as -1, so a value of 1 would fail.
        for (auto it = intro.end() - 4; it != intro.end() - 1; ++it) {
            EXPECT_TRUE(it->kind == K::SetPlayerSetting && it->setting == PlayerSetting::ExtraSwitch &&
                        it->value == -1)
                << Where(*it, group) << ": ExtraSwitch true";
            players.insert(it->ctrlNo);
        }
        // The order of the three does not matter, but each must address a different player: with a
        // repeated one the set would hold fewer than three numbers.
        EXPECT_EQ(players, (std::set{2, 4, 6})) << file;
        EXPECT_EQ(intro.back().kind, K::SetSeeTime) << file;
    } else {
        EXPECT_EQ(introEnd, (std::vector{K::Clearstage, K::SetSeeTime})) << file;
    }

    // Step 5000, statement by statement.
    std::vector<StatementKind> expected;
    // Builds the complete expected step from the row. Group 1 gives PlayWave, MarkVisited,
    // AddTopicButton, Yield, EndSequence; group 6 gives only AddTopicButton, Wait_till,
    // EndSequence.
    if (row.clickSound)
        expected.push_back(K::PlayWave);
    // Groups marked EndOfStep0 have their mark in the introduction already and must not repeat it
    // here.
    if (row.visited == VisitedAt::Step5000AfterClick || row.visited == VisitedAt::Step5000First)
        expected.push_back(K::MarkVisited);
    expected.push_back(K::AddTopicButton);
    expected.push_back(row.waitsBeforeEnd ? K::Wait_till : K::Yield);
    expected.push_back(K::EndSequence);
    // Compares the whole list, so an extra statement fails as well as a missing or misplaced one.
    // The loop below can then look at values alone.
    ASSERT_EQ(KindsOf(buttons), expected) << file << " step 5000";
    for (const Statement& st : buttons) {
        if (st.kind == K::PlayWave) {
            EXPECT_EQ(st.wavFile.toStdString(), std::string(kClickSound)) << Where(st, group);
            EXPECT_EQ(st.sectionNumber, row.group) << Where(st, group);
        }
        if (st.kind == K::MarkVisited) {
            EXPECT_EQ(st.sectionNumber, row.group) << Where(st, group);
        }
        if (st.kind == K::Wait_till) {
            EXPECT_FLOAT_EQ(st.destTime, 36.0f) << Where(st, group);
        }
        if (st.kind == K::AddTopicButton) {
            QStringList pics;
            for (const char* pic : kReleasedPictures.at(row.group))
                pics.append(QString::fromUtf8(pic));
            // The order counts: the picture at index 0 belongs to button 1. The size is then
            // compared with the catalogue, so the script, the expected table and the catalogue
            // must give the same number of buttons.
            EXPECT_EQ(st.buttonPics, pics) << Where(st, group);
            EXPECT_EQ(st.buttonPics.size(), SubTopicButtonCount(row.group));
        }
    }
    // A group marks itself visited exactly once.
    int marks = 0;
    // Runs over all steps of the group, so a second mark in a sub-topic step would be found too.
    for (const auto& [seeTime, list] : group.steps)
        marks += static_cast<int>(std::count_if(
            list.begin(), list.end(), [](const Statement& st) { return st.kind == K::MarkVisited; }));
    EXPECT_EQ(marks, 1) << file;

    // Only the steps of its buttons.
    std::set<int> steps;
    for (const auto& [seeTime, list] : group.steps)
        steps.insert(seeTime);
    std::set<int> expectedSteps{0, 5000};
    // One step for each button besides 0 and 5000. Group 4 with two buttons must have exactly 0,
    // 5000, 10000 and 20000; a step that no button starts would fail.
    for (int k = 1; k <= SubTopicButtonCount(row.group); ++k)
        expectedSteps.insert(10000 * k);
    EXPECT_EQ(steps, expectedSteps) << file;
}

INSTANTIATE_TEST_SUITE_P(Content, CatalogueGroups, testing::ValuesIn(kGroupRows),
                         [](const auto& test) { return "Group" + std::to_string(test.param.group); });

// ---------------------------------------------------------------------------------------------
// The shared topic and the statements the catalogue names one by one.

float CueBefore(const StatementList& list, StatementList::const_iterator it) {
    // Finds the cue at which a statement takes effect: the time of the nearest Wait_till before
    // it, or 0 when there is none. It steps back before it looks, so the statement itself is not
    // considered: for a Wait_till this gives the previous cue.
    for (auto back = it; back != list.begin();) {
        --back;
        if (back->kind == StatementKind::Wait_till)
            return back->destTime;
    }
    return 0.0f;
}

TEST(Content, SharedTopic15) {
    REQUIRE_CONTENT();
    const StatementList* shared = Content().content->SharedTopic(kSharedTopic);
    ASSERT_NE(shared, nullptr) << "no shared topic 15";
    using K = StatementKind;
    ASSERT_FALSE(shared->empty());
    EXPECT_EQ(shared->front().kind, K::StartTopics);
    EXPECT_EQ(shared->front().wavFile.toStdString(), std::string(kSharedTopicNarration));

    // One pass gathers the cue of each reveal and each Clearstage and the pictures in the order
    // they are placed; the full lists are compared afterwards, so order and number are both
    // checked.
    std::vector<float> reveals;
    std::vector<float> clears;
    std::vector<QString> placed;
    for (auto it = shared->begin(); it != shared->end(); ++it) {
        // MakeVisible counts as a reveal as well, since it also brings a player into view.
        if (it->kind == K::RevealPlayer || it->kind == K::MakeVisible)
            reveals.push_back(CueBefore(*shared, it));
        if (it->kind == K::Clearstage)
            clears.push_back(CueBefore(*shared, it));
        if (IsPlacement(*it)) {
            placed.push_back(it->pic);
            EXPECT_LE(it->ctrlNo, 2);
        }
        if (it->kind == K::SwapBitmap) {
            // The one swap replaces the picture of player 1 at 44 seconds, between the last reveal
            // at 42 and the last Clearstage at 49.
            EXPECT_EQ(it->ctrlNo, 1);
            EXPECT_EQ(it->pic, QStringLiteral("\\Topic15\\T15s3p04.png"));
            EXPECT_FLOAT_EQ(CueBefore(*shared, it), 44.0f);
        }
    }
    // Nine reveals in three sections: 0, 5 and 8 before the stage is cleared at 12.5, then 13.5,
    // 17 and 23 before 29, then 32.2, 35 and 42 before 49.
    EXPECT_EQ(reveals, (std::vector<float>{0, 5, 8, 13.5f, 17, 23, 32.2f, 35, 42}));
    EXPECT_EQ(clears, (std::vector<float>{12.5f, 29, 49}));
    std::vector<QString> expectedPics;
    // Builds T15s1p01 to T15s3p03, three pictures for each of three sections. T15s3p04 is not
    // among them because it arrives by the swap and is never placed.
    for (int s = 1; s <= 3; ++s)
        for (int p = 1; p <= 3; ++p)
            expectedPics.push_back(QStringLiteral("\\Topic15\\T15s%1p0%2.png").arg(s).arg(p));
    EXPECT_EQ(placed, expectedPics);
    EXPECT_EQ(FurtherStatements(*shared).at("SwapBitmap").count, 1);
}

// The calling steps wait after the shared topic: group 3 until 54, group 5 until 54 and 55 with
// the RestoreButton between the two waits.
TEST(Content, StepsThatPlayTheSharedTopic) {
    struct Case {
        int group;
        int seeTime;
        // The last statements of the step, in order; whatever stands before them is not compared.
        std::vector<StatementKind> tail;
        // The times of all Wait_till statements in the step itself, not just those in the tail.
        // The shared topic's waits are not among them, as the step is not expanded here.
        std::vector<float> waits;
    };
    using K = StatementKind;
    const Case cases[] = {
        {3, 10000, {K::PlaySharedTopic, K::Wait_till, K::RestoreButton, K::EndSequence}, {54}},
        {5,
         40000,
         {K::PlaySharedTopic, K::Wait_till, K::RestoreButton, K::Wait_till, K::EndSequence},
         {54, 55}},
    };
    for (const Case& c : cases) {
        REQUIRE_GROUP(c.group);
        const StatementList& step = *Content().content->Step(c.group, c.seeTime);
        const std::vector<K> kinds = KindsOf(step);
        // Guards the iterator arithmetic below, which would step in front of the list if the step
        // were shorter than its expected tail.
        ASSERT_GE(kinds.size(), c.tail.size());
        std::vector<K> own(kinds.end() - static_cast<std::ptrdiff_t>(c.tail.size()), kinds.end());
        EXPECT_EQ(own, c.tail) << "group " << c.group;
        std::vector<float> waits;
        for (const Statement& st : step)
            if (st.kind == K::Wait_till)
                waits.push_back(st.destTime);
        EXPECT_EQ(waits, c.waits) << "group " << c.group;
    }
}

// Topic 36 waits for 6.5 and then for 6 seconds: the one cue of the tour that does not rise.
TEST(Content, OnlyTopic36HasAPassedCue) {
    REQUIRE_CONTENT();
    const TourContent& content = *Content().content;
    // Counts the flagged cues in the groups' steps. Shared topics must have none, which is checked
    // separately below, so exactly one is left for the whole tour.
    int passed = 0;
    for (int g = 1; g <= 10; ++g)
        for (const auto& [seeTime, list] : content.groups[static_cast<std::size_t>(g)].steps)
            for (auto it = list.begin(); it != list.end(); ++it)
                if (it->cuePassed) {
                    ++passed;
                    EXPECT_TRUE(g == 8 && seeTime == 10000)
                        << Where(*it, content.groups[static_cast<std::size_t>(g)]);
                    EXPECT_FLOAT_EQ(it->destTime, 6.0f);
                    // The cue before the flagged one is 6.5, which makes the wait for 6 one that
                    // has already passed when it is reached.
                    EXPECT_FLOAT_EQ(CueBefore(list, it), 6.5f);
                }
    for (const auto& [topic, list] : content.sharedTopics)
        for (const Statement& st : list) {
            EXPECT_FALSE(st.cuePassed) << "shared topic " << topic << " line " << st.line;
        }
    EXPECT_EQ(passed, 1);
}

// Topic 44 shows and hides player 3 at left 520 and tops 250, 205, 145 and 180.
TEST(Content, Topic44MovesPlayer3) {
    REQUIRE_GROUP(10);
    const StatementList& step = *Content().content->Step(10, 50000);
    // Collects the tops in the order the moves occur, so a changed sequence fails even if the same
    // four values are used.
    std::vector<int> tops;
    int reveals = 0;
    int hides = 0;
    for (const Statement& st : step) {
        if (st.ctrlNo != 3)
            continue;
        if (st.kind == StatementKind::MovePlayer) {
            // A move may give only one coordinate, so left and top are looked at independently.
            if (st.x) {
                EXPECT_EQ(*st.x, 520) << "line " << st.line;
            }
            if (st.y)
                tops.push_back(*st.y);
        }
        reveals += st.kind == StatementKind::RevealPlayer ? 1 : 0;
        hides += st.kind == StatementKind::HidePlayer ? 1 : 0;
    }
    EXPECT_EQ(tops, (std::vector{250, 205, 145, 180}));
    // At least one reveal and one hide for each of the four positions; more are accepted.
    EXPECT_GE(reveals, 4);
    EXPECT_GE(hides, 4);
}

// Statements of a step with the lines and buttons stripped, to compare two copies of a topic.
struct Comparable {
    StatementKind kind;
    int ctrlNo;
    std::optional<int> x, y;
    float destTime;
    QString pic, wavFile;
    int value;
    ProfileStyle style;
    // Two statements are equal when all the members listed above are equal. Cue times are compared
    // exactly, without a tolerance, so both copies must give the same number.
    bool operator==(const Comparable&) const = default;
};

// RestoreButton is dropped because the same topic hangs on different buttons: topic 16 is button 2
// in group 3 and button 6 in group 8, each with a picture from its own group's folder.
std::vector<Comparable> ComparableStatements(const StatementList& list) {
    std::vector<Comparable> out;
    for (const Statement& st : list)
        if (st.kind != StatementKind::RestoreButton)
            out.push_back(
                {st.kind, st.ctrlNo, st.x, st.y, st.destTime, st.pic, st.wavFile, st.value, st.profileStyle});
    return out;
}

// Returns a pointer into the given list, so the caller can change the statement; it holds only as
// long as the list is not resized. The name is compared without regard to case, a swapped picture
// is not found, and null means that the picture is not placed.
Statement* Placement(StatementList& list, const QString& pic) {
    for (Statement& st : list)
        if (IsPlacement(st) && st.pic.compare(pic, Qt::CaseInsensitive) == 0)
            return &st;
    return nullptr;
}

// Topics played from two groups differ only where the catalogue says.
TEST(Content, TopicsInTwoGroups) {
    REQUIRE_CONTENT();
    const TourContent& content = *Content().content;
    struct Twin {
        int topic, groupA, seeTimeA, groupB, seeTimeB;
    };
    // The four topics that have a full script in two groups. Topic 15 is also played from two
    // groups but exists once, as a shared topic, so it has no twin to compare.
    const Twin twins[] = {{10, 2, 40000, 10, 40000},
                          {16, 3, 20000, 8, 60000},
                          {23, 5, 20000, 6, 20000},
                          {40, 8, 50000, 10, 20000}};
    for (const Twin& t : twins) {
        ASSERT_TRUE(GroupPresent(t.groupA) && GroupPresent(t.groupB)) << "topic " << t.topic;
        // Copies, because one position is changed below and the content is shared by all tests.
        StatementList a = *content.Step(t.groupA, t.seeTimeA);
        StatementList b = *content.Step(t.groupB, t.seeTimeB);
        if (t.topic == 10) {
            const QString pic = QStringLiteral("\\Topic10\\T10S2P06.png");
            Statement* inA = Placement(a, pic);
            Statement* inB = Placement(b, pic);
            ASSERT_TRUE(inA && inB) << "topic 10 places " << pic.toStdString() << " in both groups";
            // Both coordinates are read without a check, so this placement must give left and top
            // in both groups.
            EXPECT_EQ(std::pair(*inA->x, *inA->y), std::pair(450, 270));
            EXPECT_EQ(std::pair(*inB->x, *inB->y), std::pair(460, 285));
            // Otherwise the same.
            inB->x = inA->x;
            // With the one permitted difference evened out, the full comparison below covers the
            // rest of topic 10 and needs no exception for it.
            inB->y = inA->y;
        }
        if (t.topic == 23) {
            const QString pic = QStringLiteral("\\Topic23\\T23s2p02.png");
            const Statement* inA = Placement(a, pic);
            const Statement* inB = Placement(b, pic);
            ASSERT_TRUE(inA && inB) << "topic 23 places " << pic.toStdString() << " in both groups";
            EXPECT_EQ(std::pair(*inA->x, *inA->y), std::pair(180, 245));
            EXPECT_EQ(std::pair(*inB->x, *inB->y), std::pair(170, 240));
            continue; // the two copies of topic 23 differ in order and settings as well (below)
        }
        EXPECT_TRUE(ComparableStatements(a) == ComparableStatements(b))
            << "topic " << t.topic << " differs between group " << t.groupA << " and group " << t.groupB;
    }
}

// The sections of a step: the statements between two Clearstage statements.
std::vector<StatementList> SectionsOf(const StatementList& list) {
    // Begins with one empty section, so a step with n Clearstage statements gives n + 1 sections.
    // The last one holds what follows the final Clearstage and may be empty; the Clearstage
    // statements themselves are dropped.
    std::vector<StatementList> sections(1);
    for (const Statement& st : list) {
        if (st.kind == StatementKind::Clearstage) {
            sections.emplace_back();
            continue;
        }
        sections.back().push_back(st);
    }
    return sections;
}

// Tests which setting is made on which player but not the value given, which the callers check
// themselves.
bool IsSetting(const Statement& st, int ctrlNo, PlayerSetting setting) {
    return st.kind == StatementKind::SetPlayerSetting && st.ctrlNo == ctrlNo && st.setting == setting;
}

// Topic 23 in group 5 places a section's pictures before revealing the first and sets its
// transitions after the reveals; group 6 places each picture just before revealing it.
TEST(Content, Topic23InItsTwoGroups) {
    REQUIRE_GROUP(5);
    REQUIRE_GROUP(6);
    using K = StatementKind;
    const StatementList& inGroup5 = *Content().content->Step(5, 20000);
    const StatementList& inGroup6 = *Content().content->Step(6, 20000);

    for (const StatementList& section : SectionsOf(inGroup5)) {
        // A section without a reveal leaves an empty range behind this iterator, so it passes with
        // a count of 0.
        const auto firstReveal = std::find_if(section.begin(), section.end(),
                                              [](const Statement& st) { return st.kind == K::RevealPlayer; });
        EXPECT_EQ(std::count_if(firstReveal, section.end(), IsPlacement), 0)
            << "group 5 line " << (firstReveal == section.end() ? 0 : firstReveal->line)
            << ": a picture placed after the section's first reveal";
    }
    // Finds the first reveal of the given player in the whole step, across sections. The checks
    // below then index the statements that directly follow it.
    const auto revealed = [&](int ctrlNo) {
        return std::find_if(inGroup5.begin(), inGroup5.end(), [&](const Statement& st) {
            return st.kind == K::RevealPlayer && st.ctrlNo == ctrlNo;
        });
    };
    const auto reveal0 = revealed(0);
    ASSERT_LT(reveal0 + 1, inGroup5.end());
    EXPECT_TRUE(IsSetting(reveal0[1], 0, PlayerSetting::ExtraOption) && reveal0[1].value == 0)
        << "group 5 line " << reveal0[1].line << ": ExtraOption 0 on player 0 just after revealing it";
    const auto reveal1 = revealed(1);
    ASSERT_LT(reveal1 + 2, inGroup5.end());
    // The style and the TransitionB setting may follow the reveal in either order, so each is
    // looked for in both places. If the first place does not fit, the second is taken and has to
    // pass the test below.
    const Statement& style =
        IsSetting(reveal1[1], 1, PlayerSetting::TransitionStyle) ? reveal1[1] : reveal1[2];
    const Statement& speed = IsSetting(reveal1[1], 1, PlayerSetting::TransitionB) ? reveal1[1] : reveal1[2];
    EXPECT_TRUE(IsSetting(style, 1, PlayerSetting::TransitionStyle) &&
                style.profileStyle == ProfileStyle::Style9)
        << "group 5 line " << reveal1[1].line << ": ProfileStyle9 on player 1 just after revealing it";
    EXPECT_TRUE(IsSetting(speed, 1, PlayerSetting::TransitionB) && speed.value == 15)
        << "group 5 line " << reveal1[1].line << ": TransitionB 15 on player 1 just after revealing it";
    const std::vector<StatementList> sections5 = SectionsOf(inGroup5);
    ASSERT_FALSE(sections5.back().empty());
    // This setting and the ExtraOption 0 after the first reveal are the two ExtraOption statements
    // that the step's row counts.
    EXPECT_TRUE(IsSetting(sections5.back().front(), 0, PlayerSetting::ExtraOption) &&
                sections5.back().front().value == 1)
        << "group 5: ExtraOption 1 on player 0 after the last Clearstage";

    // Group 6: nothing but the picture's own settings between placing and revealing it.
    for (auto it = inGroup6.begin(); it != inGroup6.end(); ++it) {
        if (!IsPlacement(*it))
            continue;
        ASSERT_LT(it + 1, inGroup6.end());
        // Only the very next statement is accepted, and it must reveal the player that was just
        // given the picture; even a setting in between would fail.
        EXPECT_TRUE(it[1].kind == K::RevealPlayer && it[1].ctrlNo == it->ctrlNo)
            << "group 6 line " << it->line << ": placed but not revealed at once";
    }
    const std::vector<StatementList> sections6 = SectionsOf(inGroup6);
    // Index 1 below is the section after the first Clearstage, so there must be at least two
    // sections.
    ASSERT_GE(sections6.size(), 2u);
    const StatementList& second = sections6[1];
    const auto placed = std::find_if(second.begin(), second.end(), [](const Statement& st) {
        return IsPlacement(st) && st.pic == QStringLiteral("\\Topic23\\T23s2p02.png");
    });
    ASSERT_NE(placed, second.end());
    // Both settings have to be made for player 1 within this section and ahead of the picture, in
    // any order and with other statements between them.
    bool style7 = false;
    bool speed10 = false;
    for (auto it = second.begin(); it != placed; ++it) {
        style7 |=
            IsSetting(*it, 1, PlayerSetting::TransitionStyle) && it->profileStyle == ProfileStyle::Style7;
        speed10 |= IsSetting(*it, 1, PlayerSetting::TransitionB) && it->value == 10;
    }
    EXPECT_TRUE(style7 && speed10)
        << "group 6: ProfileStyle7 and TransitionB 10 for section 2's second picture";
}

// ---------------------------------------------------------------------------------------------
// The whole tour.

TEST(Content, Totals) {
    REQUIRE_CONTENT();
    const TourContent& content = *Content().content;
    int subTopicSteps = 0;
    int placed = 0;
    int swapped = 0;
    int highestCtrlNo = -1;
    // Starts with the opening narration, which no group script names. With it the set reaches 48:
    // the opening, 10 introductions and 37 different sub-topics, since topics 10, 15, 16, 23 and
    // 40 each serve two of the 42 buttons.
    std::set<QString> narrations{Text(kOpeningNarration)};
    // Applied to the steps as written and once to each shared topic, so the 9 pictures of topic 15
    // count once although two steps play them.
    const auto count = [&](const StatementList& list) {
        for (const Statement& st : list) {
            placed += IsPlacement(st) ? 1 : 0;
            swapped += st.kind == StatementKind::SwapBitmap ? 1 : 0;
            if (IsPlacement(st))
                highestCtrlNo = std::max(highestCtrlNo, st.ctrlNo);
            if (st.kind == StatementKind::StartTopics)
                narrations.insert(st.wavFile);
        }
    };
    for (int g = 1; g <= 10; ++g) {
        ASSERT_TRUE(GroupPresent(g)) << "no script for group " << g;
        for (const auto& [seeTime, list] : content.groups[static_cast<std::size_t>(g)].steps) {
            // Steps 0 and 5000 fall below this limit, so only the steps started by buttons are
            // counted.
            subTopicSteps += seeTime >= 10000 ? 1 : 0;
            count(list);
        }
    }
    for (const auto& [topic, list] : content.sharedTopics)
        count(list);

    EXPECT_LE(highestCtrlNo, 10) << "the stage has players 0-10";
    ASSERT_NE(content.SharedTopic(kSharedTopic), nullptr) << "no shared topic 15";
    EXPECT_EQ(static_cast<int>(narrations.size()), 48) << "topics";
    EXPECT_EQ(subTopicSteps, kSubTopicButtonCount);
    EXPECT_EQ(subTopicSteps, 42);
    EXPECT_EQ(placed, 466);
    // Topic 10 swaps twice and stands in two groups, which makes 4; the fifth swap is the one in
    // topic 15.
    EXPECT_EQ(swapped, 5);
    // Reached in group 1 step 30000, the only row whose highest player is 10.
    EXPECT_EQ(highestCtrlNo, 10);
    EXPECT_EQ(content.sharedTopics.size(), 1u);
}

// The expected tables above agree with the totals and with the catalogue the player uses.
TEST(Content, ExpectedTablesAgree) {
    int placed = 9; // topic 15, placed once for both calling steps
    int subTopics = 0;
    // Topic 1, the opening sequence, has no row, so it is put in at the start to reach 48.
    std::set<int> topics{1};
    for (const StepRow& row : StepRows()) {
        // Both calling steps have the shared topic's 9 pictures in their rows. They are left out
        // here because the starting value holds them already: the other rows give 457, and 457 + 9
        // is 466.
        if (row.topic != kSharedTopic)
            placed += row.pictures;
        subTopics += row.seeTime >= 10000 ? 1 : 0;
        topics.insert(row.topic);
        if (row.seeTime == 0) {
            EXPECT_EQ(FindMenuGroup(row.group)->introTopic, row.topic);
        }
    }
    EXPECT_EQ(placed, 466);
    EXPECT_EQ(subTopics, 42);
    EXPECT_EQ(topics.size(), 48u);
    for (const auto& [group, pics] : kReleasedPictures) {
        // Equal sizes ensure that the lookups below ask only for buttons the group has, as their
        // results are dereferenced at once.
        ASSERT_EQ(SubTopicButtonCount(group), static_cast<int>(pics.size()));
        for (std::size_t k = 0; k < pics.size(); ++k) {
            EXPECT_EQ(std::string(FindSubTopicButton(group, static_cast<int>(k) + 1)->releasedPicture),
                      pics[k]);
        }
    }
}

// The catalogue that the player and the media generator read names what the tables above name,
// letter case included: a misspelt title, stage or pressed picture would be shown as missing.
TEST(Content, CatalogueNamesTheGroupAndButtonPictures) {
    for (const MenuGroupRow& row : kMenuGroupRows) {
        // Adds the group number to any failure in this pass; without it a mismatch of two names
        // would not tell which row it came from.
        SCOPED_TRACE("group " + std::to_string(row.group));
        const MenuGroup* group = FindMenuGroup(row.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->TopicNo, row.group);
        EXPECT_EQ(std::string(group->hotSpot), row.hotSpot);
        EXPECT_EQ(std::string(group->titlePicture), row.titlePicture);
        EXPECT_EQ(std::string(group->stagePicture), row.stagePicture);
        EXPECT_EQ(group->introTopic, row.introTopic);
        // Both %1 markers are replaced by the one argument, so topic 3 gives \Topic3\T3.wav.
        EXPECT_EQ(Text(group->introNarration), QStringLiteral("\\Topic%1\\T%1.wav").arg(row.introTopic));
        EXPECT_EQ(Text(group->folder), QStringLiteral("\\Topic%1").arg(row.introTopic));
    }
    // The numbers just outside the range on either side must find nothing.
    EXPECT_EQ(FindMenuGroup(0), nullptr);
    EXPECT_EQ(FindMenuGroup(11), nullptr);

    int buttons = 0;
    for (const auto& [group, pics] : kPressedPictures) {
        ASSERT_EQ(SubTopicButtonCount(group), static_cast<int>(pics.size())) << "group " << group;
        for (std::size_t k = 0; k < pics.size(); ++k) {
            const int button = static_cast<int>(k) + 1;
            SCOPED_TRACE("group " + std::to_string(group) + " button " + std::to_string(button));
            const SubTopicButton* entry = FindSubTopicButton(group, button);
            ASSERT_NE(entry, nullptr);
            EXPECT_EQ(std::string(entry->pressedPicture), pics[k]);
            EXPECT_EQ(entry->SeeTime, 10000 * button);
            ++buttons;
        }
        // One past the last button must find nothing, for example button 3 of group 4, so the
        // catalogue has no button that the table lacks.
        EXPECT_EQ(FindSubTopicButton(group, static_cast<int>(pics.size()) + 1), nullptr);
    }
    EXPECT_EQ(buttons, kSubTopicButtonCount);
}

// ---------------------------------------------------------------------------------------------
// A broken copy of a group file is reported with its file and line.

QString CompiledText(const QString& name) {
    // The path starts with a colon and a slash, which makes Qt read the file from the resources
    // built into the program and not from disk. A file that cannot be opened gives an empty
    // string, which the caller can test for.
    QFile file(QStringLiteral(":/tour/content/") + name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    return QString::fromUtf8(file.readAll());
}

// One deliberate error in group 7's script. The lambdas stored in apply are converted to plain
// function pointers, so they cannot capture anything and work only on their two arguments.
struct Breakage {
    const char* name;
    void (*apply)(QStringList& lines, int& line); // changes the text, gives the line to report
    // The text expected after "path:line: ". It is compared in full, so rewording the reader's
    // message means changing it here too.
    const char* message;
};

// Compares whole lines apart from the spaces around them, so "Wait_till 18" does not find
// "Wait_till 18.5". The result counts from 0 while reported lines count from 1; -1 means not
// found.
int IndexOf(const QStringList& lines, const QString& text, int from = 0) {
    for (int i = from; i < lines.size(); ++i)
        if (lines[i].trimmed() == text)
            return i;
    return -1;
}

// These entries rely on the exact wording of lines in group07.tour. If such a line is edited
// there, the text searched for here has to follow.
const Breakage kBreakages[] = {
    {"MissingEndSequence",
     [](QStringList& lines, int& line) {
         // The EndSequence that closes step 10000.
         const int step = IndexOf(lines, QStringLiteral("step 10000"));
         // The search starts at the step's own heading, so an EndSequence that stands earlier in
         // the file is not taken by mistake.
         const int end = IndexOf(lines, QStringLiteral("EndSequence"), step);
         lines.removeAt(end);
         line = end; // the RestoreButton before it, now the step's last line (1-based: end)
     },
     "sub-topic step 10000 must end with EndSequence"},
    {"WrongRestoredPicture",
     [](QStringList& lines, int& line) {
         const int restore = IndexOf(lines, QStringLiteral("RestoreButton 1 \\Topic25\\i_up.png"));
         // Uses the picture of another button of the same group, so the line stays well formed and
         // only the pairing with button 1 is wrong.
         lines[restore] = QStringLiteral("RestoreButton 1 \\Topic25\\e&p_up.png");
         line = restore + 1;
     },
     "button 1 restored with \\Topic25\\e&p_up.png, but AddTopicButton gives it \\Topic25\\i_up.png"},
    {"CueOutOfOrder",
     [](QStringList& lines, int& line) {
         const int cue = IndexOf(lines, QStringLiteral("Wait_till 18"));
         // The cue before this one is 7.4, so 7 falls behind it and the file no longer rises in
         // time.
         lines[cue] = QStringLiteral("Wait_till 7");
         line = cue + 1;
     },
     "cue 7 does not rise after 7.4 (mark a cue meant to have passed 'past')"},
};

class BrokenCopies : public testing::TestWithParam<Breakage> {};

// Takes the compiled-in text, breaks one line, writes the result to a temporary folder and reads
// that folder. The read must fail with exactly the path, line and message that the breakage
// predicts.
TEST_P(BrokenCopies, AreReportedWithFileAndLine) {
    const QString original = CompiledText(QStringLiteral("group07.tour"));
    ASSERT_FALSE(original.isEmpty());
    QStringList lines = original.split(QLatin1Char('\n'));
    int line = 0;
    GetParam().apply(lines, line);
    // Lines count from 1, so 0 would mean that the breakage reported no line.
    ASSERT_GT(line, 0);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The copy keeps the original file name, and the same path is used below to build the expected
    // error text.
    const QString path = dir.filePath(QStringLiteral("group07.tour"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(lines.join(QLatin1Char('\n')).toUtf8());
    // Closing writes out buffered text, so the reader sees the complete file; the QFile object
    // itself lives until the end of the test.
    file.close();

    // The folder holds group 7 alone. That the other nine scripts are missing is no error to the
    // reader, as Group7ReadsOnItsOwn confirms, so the error found here comes from the broken line.
    const ContentResult result = ReadTourContent(dir.path());
    ASSERT_FALSE(result.IsOk());
    EXPECT_EQ(result.error->ToString().toStdString(), QStringLiteral("%1:%2: %3")
                                                          .arg(path)
                                                          .arg(line)
                                                          .arg(QString::fromUtf8(GetParam().message))
                                                          .toStdString());
}

// GoogleTest calls this to print the parameter and so shows the name of the breakage; the struct
// has no output operator of its own.
void PrintTo(const Breakage& b, std::ostream* os) {
    *os << b.name;
}

INSTANTIATE_TEST_SUITE_P(Content, BrokenCopies, testing::ValuesIn(kBreakages),
                         [](const auto& test) { return std::string(test.param.name); });

// The unbroken copy reads on its own, so the failures above come from the breakage alone.
TEST(Content, Group7ReadsOnItsOwn) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("group07.tour")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write(CompiledText(QStringLiteral("group07.tour")).toUtf8());
    file.close();
    const ContentResult result = ReadTourContent(dir.path());
    ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
    // Six steps: the introduction, the button set-up and one for each of the group's four buttons.
    EXPECT_EQ(result.content->groups[7].steps.size(), 6u);
}

// ---------------------------------------------------------------------------------------------
// The narration texts name the same pictures as the scripts, so the media generator draws and
// narrates exactly what is shown.

struct NarrationFile {
    std::vector<QString> pictures; // first field of each picture line, in file order
    QString problem;               // the first malformed line, if any
};

// Does not stop at a malformed line: it notes the first problem and goes on collecting names, so
// the caller can report both the bad line and any difference in the pictures. A file that cannot
// be opened gives a problem and no pictures.
NarrationFile ReadNarration(const QString& path) {
    NarrationFile out;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        out.problem = path + QStringLiteral(": cannot be read");
        return out;
    }
    int lineNo = 0;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        // Counted before blank lines and comments are skipped, so the number reported is the
        // line's real place in the file.
        ++lineNo;
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        const QString first = fields.front().trimmed();
        // Lines that begin with intro or outro have just a text after the key, so they need 2
        // fields and name no picture; any other line needs 4.
        const bool spoken = first == QStringLiteral("intro") || first == QStringLiteral("outro");
        // A picture's line: its file, caption, sentence and the drawing it shows.
        if (fields.size() != (spoken ? 2 : 4) && out.problem.isEmpty())
            out.problem =
                QStringLiteral("%1:%2: expected %3 fields").arg(path).arg(lineNo).arg(spoken ? 2 : 4);
        if (!spoken)
            out.pictures.push_back(first);
    }
    return out;
}

// The file names of the pictures a statement list places or swaps, in order.
std::vector<QString> PicturesOf(const StatementList& list) {
    // Keeps only what follows the last backslash, as the narration files name pictures without a
    // folder: \Topic23\T23s2p02.png becomes T23s2p02.png.
    std::vector<QString> out;
    for (const Statement& st : list)
        if (IsPlacement(st) || st.kind == StatementKind::SwapBitmap)
            out.push_back(st.pic.section(QLatin1Char('\\'), -1));
    return out;
}

TEST(Content, NarrationNamesThePicturesOfEachTopic) {
    REQUIRE_CONTENT();
    const TourContent& content = *Content().content;
    // The build defines this macro as a string literal, which the compiler joins to the text after
    // it. The narration files are thus read from the source folder and not from the compiled-in
    // resources.
    const QString folder = QStringLiteral(TOUR_CONTENT_SOURCE_DIR "/narration/");

    // Every copy of a topic, by topic number.
    std::map<int, std::vector<std::pair<std::string, std::vector<QString>>>> copies;
    // A topic with scripts in two groups gets two entries here, and both are compared with the
    // same narration file. This also ties the two copies to the same pictures in the same order.
    for (const StepRow& row : StepRows()) {
        if (row.topic == kSharedTopic)
            continue;
        ASSERT_TRUE(GroupPresent(row.group)) << "no script for group " << row.group;
        const std::string where =
            "group " + std::to_string(row.group) + " step " + std::to_string(row.seeTime);
        copies[row.topic].emplace_back(where, PicturesOf(*content.Step(row.group, row.seeTime)));
    }
    if (const StatementList* shared = content.SharedTopic(kSharedTopic))
        copies[kSharedTopic].emplace_back("shared topic 15", PicturesOf(*shared));
    // The splash picture is not a row of kOpeningSequence, so it goes in first by hand. The nine
    // Show rows follow, which makes ten pictures for topic 1.
    std::vector<QString> opening{Text(kSplash.picture).section(QLatin1Char('\\'), -1)};
    for (const OpeningRow& row : kOpeningSequence)
        if (row.action == OpeningAction::Show)
            opening.push_back(Text(row.picture).section(QLatin1Char('\\'), -1));
    copies[1].emplace_back("opening sequence", opening);

    EXPECT_EQ(copies.size(), 48u) << "topics";
    for (const auto& [topic, list] : copies) {
        // The number has no leading zero: topic 3 is read from T3.txt.
        const QString path = folder + QStringLiteral("T%1.txt").arg(topic);
        const NarrationFile narration = ReadNarration(path);
        EXPECT_TRUE(narration.problem.isEmpty()) << narration.problem.toStdString();
        for (const auto& [where, pictures] : list)
            EXPECT_EQ(pictures, narration.pictures) << path.toStdString() << " against " << where;
    }
}

// Every picture that is not a numbered slide has a caption text.
TEST(Content, CaptionsCoverTitleStageAndButtonPictures) {
    const QString path = QStringLiteral(TOUR_CONTENT_SOURCE_DIR "/narration/captions.txt");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text)) << path.toStdString();
    // Holds the names as captions.txt writes them. They are later looked up with the catalogue's
    // full path, so the leading slash or backslash and the letter case have to agree.
    std::set<QString> captioned;
    for (const QString& raw : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList fields = line.split(QLatin1Char('|'));
        EXPECT_EQ(fields.size(), 2) << line.toStdString();
        // An empty caption fails, but its picture still enters the set below, so it is not
        // reported a second time as missing.
        EXPECT_FALSE(fields.back().trimmed().isEmpty()) << line.toStdString();
        captioned.insert(fields.front().trimmed());
    }
    // The views point into the catalogue's constant tables, which last for the whole run, so
    // storing them without copying the text is enough.
    std::vector<std::string_view> needed;
    for (const MenuGroup& group : kMenuGroups) {
        needed.push_back(group.titlePicture);
        needed.push_back(group.stagePicture);
    }
    for (const SubTopicButton& button : kSubTopicButtons) {
        needed.push_back(button.pressedPicture);
        needed.push_back(button.releasedPicture);
    }
    for (const std::string_view picture : needed)
        EXPECT_TRUE(captioned.contains(Text(picture)))
            << path.toStdString() << ": no caption for " << picture;
}

} // namespace
} // namespace tour
