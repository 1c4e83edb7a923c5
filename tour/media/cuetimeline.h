#pragma once
// When each picture of a narration appears: follows the stage walk of every step (shared topics in
// place, the clock advanced by Wait_till) and records, per narration file, the moment each picture
// shows (revealed, or another picture put in a shown player) and the step's last cue. Sound is left
// to the mixer.

#include "content/tourcontent.h"

#include <QString>
#include <vector>

namespace tour::media {

struct CuedPicture {
    QString picture; // path as the script names it
    float cue = 0.0f;
};

struct NarrationCues {
    QString wavFile;                   // path as the script names it
    std::vector<CuedPicture> pictures; // in order of their cues
    float lastCue = 0.0f;              // the largest time a step that plays it waits for
};

// The narration cues of every StartTopics in the content. A narration played by several steps (a
// topic that two groups show) is merged: each picture keeps its latest cue, so its sentence never
// starts before the picture in any of them, and the last cue is the largest of all.
std::vector<NarrationCues> CollectNarrationCues(const TourContent& content);

// The cues of the opening narration: the first picture stands from the start, the others appear
// at their rows' times, and the sequence ends with its last row.
NarrationCues OpeningNarrationCues();

} // namespace tour::media
