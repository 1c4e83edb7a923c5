#pragma once
// Writes the data tree of a media plan: pictures drawn on a thread pool, narration spoken on one
// thread of its own (the speech library is not thread-safe), every file written atomically. Files
// whose inputs have not changed since the last run are left alone, and files that the tour no
// longer names are removed.

#include "mediaplan.h"
#include "speechsynthesizer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

namespace tour::media {

struct GenerationOptions {
    QString outputFolder;
    QByteArray toolFingerprint; // changes when the generator itself changes, so its output is redone
    int threads = 0;            // picture threads; 0 uses every core
    std::function<std::unique_ptr<SpeechSynthesizer>(QString* note)> voiceFactory = MakeSpeechSynthesizer;
};

struct GenerationReport {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
    QStringList writtenFiles; // relative paths
    QStringList errors;
    QStringList notes; // sentences that could not start at their cue, for whoever writes the texts
    QString voiceNote;
    bool ok() const { return errors.isEmpty(); }
};

class MediaGenerator {
public:
    static GenerationReport Generate(const MediaPlan& plan, const GenerationOptions& options);

    // The click of the sub-topic buttons: a short, soft tick.
    static std::vector<std::int16_t> ClickSamples();
};

} // namespace tour::media
