/*
 * Checks what a stage walk tells its observer, and in which order, by recording each callback as
 * one line of text and comparing whole transcripts. A statement that should change nothing visible
 * is tested by the absence of a line. The expected text therefore depends on the exact wording
 * that Record builds.
 */
#include "content/stagewalk.h"

#include "content/testsupport/statements.h"

#include <gtest/gtest.h>

namespace tour {
namespace {

using namespace testsupport;

// What the walk told, one line per event: "narration T.wav", "wait 5 at 5", "cleared",
// "revealed 1 b.png (175,150 mapped) at 5".
class Record : public StageObserver {
public:
    void NarrationStarted(const QString& wavFile) override {
        events << QStringLiteral("narration ") + wavFile;
    }
    void WaitedTill(float destTime) override { events << QStringLiteral("wait %1").arg(destTime); }
    void StageCleared() override { events << QStringLiteral("cleared"); }
    // A mapped coordinate gets an m behind its number, so (400,110m) is an unmapped x beside a
    // mapped y.
    void PictureShown(const StagePlayer& p, StageChange change, float clock) override {
        // Indexed by the enum's value, so the words must stay in the order of StageChange:
        // Revealed, Replaced, Moved.
        static const char* const kChanges[] = {"revealed", "replaced", "moved"};
        events << QStringLiteral("%1 %2 %3 (%4%5,%6%7) at %8")
                      .arg(QString::fromLatin1(kChanges[int(change)]))
                      .arg(p.player)
                      .arg(p.picture)
                      .arg(p.x.value)
                      .arg(p.x.mapped ? "m" : "")
                      .arg(p.y.value)
                      .arg(p.y.mapped ? "m" : "")
                      .arg(clock);
    }
    QStringList events;
};

// The events one per line, so that a failure shows them as text.
std::string Lines(const QStringList& events) {
    return events.join(QLatin1Char('\n')).toStdString();
}

// Runs a fresh walk, so the clock begins at 0 and the stage is empty. Tests that ask for more than
// the transcript build their own Record.
std::string Walked(const StatementList& statements, const TourContent& content = {}) {
    Record record;
    StageWalk(content, record).Walk(statements);
    return Lines(record.events);
}

// The swap to c happens while the player is hidden and is first seen at the next reveal, where the
// move left it: x 400 unmapped, y 110 still mapped.
TEST(StageWalk, APictureShowsWhenItsPlayerIsRevealedAndWhenItChangesWhileShown) {
    const std::string events = Walked({
        Start("T.wav"),
        Show(0, 200, 100, "a"),
        Wait(2),
        Reveal(0),
        Reveal(0),                  // already shown: nothing new
        Show(0, 210, 110, "b"),     // replaced where it shows
        Move(0, 400, std::nullopt), // moved, unmapped, y kept
        Hide(0),
        Swap(0, "c"), // hidden: nothing shows
        Wait(5),
        Reveal(0),
        Wait(3), // a passed cue leaves the clock at 5
        ShowNew(1, 50, 60, "d"),
        MakeVisible(1),
    });
    EXPECT_EQ(events, Lines({
                          "narration T.wav",
                          "wait 2",
                          "revealed 0 a (200m,100m) at 2",
                          "replaced 0 b (210m,110m) at 2",
                          "moved 0 b (400,110m) at 2",
                          "wait 5",
                          "revealed 0 c (400,110m) at 5",
                          "wait 3",
                          "revealed 1 d (50,60) at 5",
                      }));
}

// The last wait is reported, but the clock stays at 4 because the cue at 1 has already passed.
TEST(StageWalk, ClearstageEmptiesTheStageAndAnEmptyNarrationKeepsTheClock) {
    StatementList statements{
        Start("T.wav"), Show(0, "a"), Reveal(0), Wait(4), Make(StatementKind::Clearstage),
        Reveal(0), // nothing to show after the clear
        Start(""),      Wait(1)};
    Record record;
    StageWalk walk(TourContent{}, record);
    walk.Walk(statements);
    EXPECT_EQ(Lines(record.events),
              Lines({"narration T.wav", "revealed 0 a (200m,100m) at 0", "wait 4", "cleared", "wait 1"}));
    EXPECT_FLOAT_EQ(walk.NarrationSeconds(), 4.0f);
    EXPECT_TRUE(walk.Players().empty());
}

// Topic 99 is not in the content, and playing it adds no event.
TEST(StageWalk, ASharedTopicIsWalkedInPlaceAndARecursiveOneStops) {
    TourContent content;
    content.sharedTopics[15] = {Start("T15.wav"), Show(0, "s"), Reveal(0), Wait(49)};
    content.sharedTopics[16] = {Wait(1), PlayShared(16)};
    EXPECT_EQ(Walked({PlayShared(15), Wait(54), PlayShared(99)}, content),
              Lines({"narration T15.wav", "revealed 0 s (200m,100m) at 0", "wait 49", "wait 54"}));
    // Topic 16 waits and then plays itself, so each level adds one event until the depth limit of
    // 4 ends it.
    Record nested;
    StageWalk(content, nested).Walk({PlayShared(16)});
    EXPECT_EQ(nested.events.size(), 4); // the topic and three levels inside it
}

} // namespace
} // namespace tour
