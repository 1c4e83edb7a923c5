#include "narrationmixer.h"

#include <algorithm>
#include <cmath>

namespace tour::media {

MixedNarration NarrationMixer::Mix(const NarrationScript& script) {
    MixedNarration mixed;
    double previousEnd = 0.0;
    const auto& lines = script.lines;
    for (size_t i = 0; i < lines.size(); ++i) {
        const SpokenLine& line = lines[i];
        // A late sentence before this one moves it back, with a short pause, but a cue is never
        // anticipated.
        const double start = std::max<double>(line.cue, previousEnd > 0.0 ? previousEnd + 0.15 : 0.0);

        // The time this sentence has: up to the next later cue, or up to the narration's last cue.
        double deadline = script.lastCue;
        for (size_t j = i + 1; j < lines.size(); ++j)
            if (lines[j].cue > line.cue) {
                deadline = lines[j].cue - kBreath;
                break;
            }
        const double available = deadline - start;

        int rate = kNormalRate;
        std::vector<std::int16_t> speech = voice_.Speak(line.text, rate);
        const double seconds = double(speech.size()) / sampleRate_;
        if (seconds > available && available > 0.5) {
            rate = std::min(kFastestRate, int(std::ceil(kNormalRate * seconds / available * 1.04)));
            speech = voice_.Speak(line.text, rate);
        }

        const size_t at = size_t(std::llround(start * sampleRate_));
        if (mixed.samples.size() < at + speech.size())
            mixed.samples.resize(at + speech.size(), 0);
        std::copy(speech.begin(), speech.end(), mixed.samples.begin() + qsizetype(at));
        const double end = start + double(speech.size()) / sampleRate_;
        mixed.placed.push_back({line.cue, start, end, rate});
        previousEnd = end;
    }
    const double total = std::max(previousEnd + 0.5, double(script.lastCue) + kTailSeconds);
    mixed.samples.resize(size_t(std::ceil(total * sampleRate_)), 0);
    return mixed;
}

} // namespace tour::media
