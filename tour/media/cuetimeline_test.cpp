/*
 * Checks the collected cues on small scripts written in the tests with the statement helpers, and
 * the opening cues against the real catalogue. Each script sets up one rule: which moment counts
 * as a picture's cue, how shared topics and their callers add up, and how two groups playing the
 * same narration are merged.
 */
#include "media/cuetimeline.h"

#include "content/catalogue.h"
#include "content/testsupport/statements.h"

#include <gtest/gtest.h>

namespace tour::media {
namespace {

using namespace tour::testsupport;

// A missing picture records a failure without stopping the test, and the -1 returned then fails
// the caller's comparison too, since no cue expected here is negative.
float CueOf(const NarrationCues& cues, const char* pic) {
    for (const CuedPicture& p : cues.pictures)
        if (p.picture == QString::fromLatin1(pic))
            return p.cue;
    ADD_FAILURE() << "no cue for " << pic;
    return -1;
}

// The second picture is placed at 7.4 s but revealed at 9 s, and 9 is expected. The swap at 12 s
// puts a new picture into a player already showing, so it counts as an appearance of its own.
TEST(CueTimeline, PictureCueIsTheTimeOfItsRevealNotOfItsPlacing) {
    TourContent content;
    content.groups[7].steps[0] = {Start("\\Topic25\\T25.wav"),
                                  Show(0, "\\Topic25\\a.png"),
                                  Reveal(0),
                                  Wait(7.4f),
                                  Show(1, "\\Topic25\\b.png"),
                                  Wait(9.0f),
                                  Reveal(1),
                                  Wait(12.0f),
                                  Swap(1, "\\Topic25\\c.png"),
                                  Wait(11.0f),
                                  Make(StatementKind::Clearstage),
                                  Wait(20.5f)};
    const std::vector<NarrationCues> cues = CollectNarrationCues(content);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].wavFile, u"\\Topic25\\T25.wav");
    EXPECT_FLOAT_EQ(CueOf(cues[0], "\\Topic25\\a.png"), 0.0f);
    EXPECT_FLOAT_EQ(CueOf(cues[0], "\\Topic25\\b.png"), 9.0f);
    EXPECT_FLOAT_EQ(CueOf(cues[0], "\\Topic25\\c.png"), 12.0f); // a wait that has passed does not rewind
    EXPECT_FLOAT_EQ(cues[0].lastCue, 20.5f);
}

// The topic itself waits only until 49 s; the callers go on to 54 and 55 s while its narration is
// still the current one, so 55 is the last cue. Both plays fall into one track with one picture.
TEST(CueTimeline, SharedTopicPlaysInPlaceAndTheCallersWaitsCount) {
    TourContent content;
    content.sharedTopics[15] = {Start("\\Topic15\\T15.wav"), Show(0, "\\Topic15\\T15s1p01.png"), Reveal(0),
                                Wait(49)};
    content.groups[3].steps[10000] = {PlayShared(15), Wait(54)};
    content.groups[5].steps[40000] = {PlayShared(15), Wait(54), Wait(55)};
    const std::vector<NarrationCues> cues = CollectNarrationCues(content);
    ASSERT_EQ(cues.size(), 1u);
    EXPECT_EQ(cues[0].wavFile, u"\\Topic15\\T15.wav");
    EXPECT_FLOAT_EQ(cues[0].lastCue, 55.0f);
    EXPECT_EQ(cues[0].pictures.size(), 1u);
}

// The paths of the two groups differ only in case and must still merge. The picture takes the
// later of 3 and 4 s, the last cue the larger of 46.5 and 40 s.
TEST(CueTimeline, TopicInTwoGroupsKeepsEachPicturesLatestCue) {
    TourContent content;
    content.groups[2].steps[40000] = {Start("\\Topic10\\T10.wav"), Wait(3), Show(0, "\\Topic10\\p.png"),
                                      Reveal(0), Wait(46.5f)};
    content.groups[10].steps[40000] = {Start("\\topic10\\t10.WAV"), Wait(4), Show(0, "\\Topic10\\P.png"),
                                       Reveal(0), Wait(40)};
    const std::vector<NarrationCues> cues = CollectNarrationCues(content);
    ASSERT_EQ(cues.size(), 1u);
    ASSERT_EQ(cues[0].pictures.size(), 1u);
    EXPECT_FLOAT_EQ(cues[0].pictures[0].cue, 4.0f);
    EXPECT_FLOAT_EQ(cues[0].lastCue, 46.5f);
}

TEST(CueTimeline, OpeningCuesFollowItsTable) {
    const NarrationCues cues = OpeningNarrationCues();
    EXPECT_EQ(cues.wavFile, u"\\Topic1\\T1.wav");
    EXPECT_FLOAT_EQ(cues.lastCue, 60.4f);
    ASSERT_EQ(cues.pictures.size(), 10u); // the first picture and nine shown by the sequence
    EXPECT_FLOAT_EQ(CueOf(cues, "\\Topic1\\T01S1P01.png"), 0.0f);
    EXPECT_FLOAT_EQ(CueOf(cues, "\\Topic1\\T01S3P05.png"), 48.9f);
}

} // namespace
} // namespace tour::media
