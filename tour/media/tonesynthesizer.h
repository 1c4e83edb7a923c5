#pragma once
// Stand-in voice for builds without espeak-ng: a short, quiet, soft-edged tone for each sentence,
// so every cue of a narration is still audible and the files keep their lengths.

#include "media/speechsynthesizer.h"

namespace tour::media {

class ToneSynthesizer final : public SpeechSynthesizer {
public:
    std::vector<std::int16_t> Speak(const QString& sentence, int wordsPerMinute) override;
    QString Description() const override;
};

} // namespace tour::media
