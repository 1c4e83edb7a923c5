#pragma once
// The narration voice: espeak-ng's library in synchronous mode, its samples collected through the
// synthesis callback. The library keeps global state and is not thread-safe, so a process uses
// one of these at a time, from one thread.

#include "media/speechsynthesizer.h"

namespace tour::media {

class EspeakSynthesizer final : public SpeechSynthesizer {
public:
    // Nothing when the library cannot load its voice data.
    static std::unique_ptr<EspeakSynthesizer> Create(QString* error);
    ~EspeakSynthesizer() override;

    Speech Speak(const QString& text, int wordsPerMinute) override;
    QString Description() const override;

private:
    EspeakSynthesizer() = default;
    QString version_;
};

} // namespace tour::media
