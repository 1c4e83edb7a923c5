#pragma once
// Stand-in voice for builds without espeak-ng: a short, quiet, soft-edged tone for each line, so
// every cue of a narration is still audible and the files keep their lengths. The line's caption
// is shown for the tone's own span.

#include "media/speechsynthesizer.h"

namespace tour::media {

class ToneSynthesizer final : public SpeechSynthesizer {
public:
    Speech Speak(const QString& text, int wordsPerMinute) override;
    QString Description() const override;
};

} // namespace tour::media
