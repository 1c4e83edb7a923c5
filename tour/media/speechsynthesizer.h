#pragma once
// A voice for the narration: turns one sentence into mono 16-bit samples at the narration's sample
// rate. Where the sentences go in time is the mixer's business.

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

namespace tour::media {

class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;

    // The sentence spoken at about `wordsPerMinute`, without leading or trailing silence.
    virtual std::vector<std::int16_t> Speak(const QString& sentence, int wordsPerMinute) = 0;

    // What speaks, for the generator's report and for deciding whether old files are still valid.
    virtual QString Description() const = 0;
};

// The espeak-ng voice when the build has it and its data loads; otherwise a quiet tone per
// sentence, so the tour still has sounds of the right length. `note` tells which one was chosen.
std::unique_ptr<SpeechSynthesizer> MakeSpeechSynthesizer(QString* note = nullptr);

} // namespace tour::media
