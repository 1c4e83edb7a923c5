#pragma once
// A voice for the narration: turns one line of text into mono 16-bit samples at the narration's
// sample rate, and tells from its own timing where each sentence of it lies in those samples (the
// captions' cues). Where the lines go in time is the mixer's business.

#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

namespace tour::media {

// One sentence of a spoken line: its text and the samples [begin, end) that speak it.
struct SpokenSentence {
    QString text;
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct Speech {
    std::vector<std::int16_t> samples;
    std::vector<SpokenSentence> sentences; // in the order spoken, inside samples, not overlapping
};

// The sentences of a line of narration, as a reader sees them: split after '.', '!' or '?' (and a
// closing quote or bracket) where a space follows.
QStringList SplitSentences(const QString& text);

class SpeechSynthesizer {
public:
    virtual ~SpeechSynthesizer() = default;

    // The line spoken at about `wordsPerMinute`, without leading or trailing silence.
    virtual Speech Speak(const QString& text, int wordsPerMinute) = 0;

    // What speaks, for the generator's report and for deciding whether old files are still valid.
    virtual QString Description() const = 0;
};

// The espeak-ng voice when the build has it and its data loads; otherwise a quiet tone per
// sentence, so the tour still has sounds of the right length. `note` tells which one was chosen.
std::unique_ptr<SpeechSynthesizer> MakeSpeechSynthesizer(QString* note = nullptr);

} // namespace tour::media
