#pragma once
// Lays a narration out in time: each sentence starts at its cue, never earlier. A sentence that
// would run into the next cue is spoken faster (up to a limit); one that is still too long runs on
// and pushes the next sentence back by as little as needed. Silence fills the gaps and lasts past
// the narration's last cue.

#include "media/speechsynthesizer.h"

#include "content/webvtt.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace tour::media {

struct SpokenLine {
    float cue = 0.0f; // earliest start, seconds after the narration start
    QString text;
    bool followsPrevious = false; // an ending that is meant to follow the sentence before it
};

struct NarrationScript {
    std::vector<SpokenLine> lines; // in cue order
    float lastCue = 0.0f;          // the narration lasts at least kTailSeconds beyond this
};

struct PlacedLine {
    float cue = 0.0f;
    double start = 0.0; // seconds
    double end = 0.0;
    int wordsPerMinute = 0;
};

struct MixedNarration {
    std::vector<std::int16_t> samples;
    std::vector<PlacedLine> placed; // one per line of the script
    // One per sentence spoken, where the voice says it speaks it, in seconds of the narration.
    std::vector<CaptionCue> captions;
    double Seconds(int sampleRate) const { return double(samples.size()) / sampleRate; }
};

class NarrationMixer {
public:
    static constexpr int kNormalRate = 160;  // words per minute
    static constexpr int kFastestRate = 235; // still easy to follow
    static constexpr double kBreath = 0.25;  // silence kept before the next cue
    static constexpr double kTailSeconds = 1.2;

    NarrationMixer(SpeechSynthesizer& voice, int sampleRate)
        : voice_(voice)
        , sampleRate_(sampleRate) {}

    MixedNarration Mix(const NarrationScript& script);

private:
    SpeechSynthesizer& voice_;
    int sampleRate_;
};

} // namespace tour::media
