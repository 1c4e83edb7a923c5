#include "media/narrationmixer.h"

#include <algorithm>
#include <cmath>

namespace tour::media {

namespace {

constexpr double kPause = 0.15; // between two sentences that follow each other without a cue between

double Seconds(const Speech& speech, int sampleRate) {
    return double(speech.samples.size()) / sampleRate;
}

} // namespace

MixedNarration NarrationMixer::Mix(const NarrationScript& script) {
    MixedNarration mixed;
    double previousEnd = 0.0;
    bool spoken = false;
    const auto& lines = script.lines;
    size_t first = 0;
    while (first < lines.size()) {
        // The lines that share one cue (an introduction and the first picture's sentence, say) share
        // the time up to the next later cue, or up to the narration's last cue.
        size_t last = first + 1;
        while (last < lines.size() && lines[last].cue <= lines[first].cue)
            ++last;
        const double deadline = last < lines.size() ? lines[last].cue - kBreath : script.lastCue;
        // A late sentence before these moves them back, with a short pause, but a cue is never
        // anticipated.
        const double start = std::max<double>(lines[first].cue, spoken ? previousEnd + kPause : 0.0);
        const double available = deadline - start;

        std::vector<Speech> speech;
        double needed = 0.0;
        for (size_t i = first; i < last; ++i) {
            speech.push_back(voice_.Speak(lines[i].text, kNormalRate));
            needed += Seconds(speech.back(), sampleRate_) + (i > first ? kPause : 0.0);
        }
        int rate = kNormalRate;
        if (needed > available && available > 0.5) {
            rate = std::min(kFastestRate, int(std::ceil(kNormalRate * needed / available * 1.04)));
            for (size_t i = first; i < last; ++i)
                speech[i - first] = voice_.Speak(lines[i].text, rate);
        }

        double at = start;
        for (size_t i = first; i < last; ++i) {
            const Speech& said = speech[i - first];
            const std::vector<std::int16_t>& samples = said.samples;
            const size_t offset = size_t(std::llround(at * sampleRate_));
            if (mixed.samples.size() < offset + samples.size())
                mixed.samples.resize(offset + samples.size(), 0);
            std::copy(samples.begin(), samples.end(), mixed.samples.begin() + qsizetype(offset));
            for (const SpokenSentence& sentence : said.sentences)
                mixed.captions.push_back({double(offset + sentence.begin) / sampleRate_,
                                          double(offset + sentence.end) / sampleRate_, sentence.text});
            const double end = at + Seconds(said, sampleRate_);
            mixed.placed.push_back({lines[i].cue, at, end, rate});
            previousEnd = end;
            spoken = true;
            at = end + kPause;
        }
        first = last;
    }
    const double total = std::max(previousEnd + 0.5, double(script.lastCue) + kTailSeconds);
    mixed.samples.resize(size_t(std::ceil(total * sampleRate_)), 0);
    return mixed;
}

} // namespace tour::media
