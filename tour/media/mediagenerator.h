#pragma once
// Writes the data tree of a media plan: pictures drawn on a thread pool, narration spoken on one
// thread of its own (the speech library is not thread-safe) with its captions beside it (a WebVTT
// file of the same name), every file written atomically. Files
// whose inputs have not changed since the last run are left alone, and files that the tour no
// longer names are removed.

#include "media/mediamanifest.h"
#include "media/mediaplan.h"
#include "media/narrationmixer.h"
#include "media/speechsynthesizer.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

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
    bool IsOk() const { return errors.isEmpty(); }
};

class MediaGenerator {
public:
    static GenerationReport Generate(const MediaPlan& plan, const GenerationOptions& options);

    // The click of the sub-topic buttons: a short, soft tick.
    static std::vector<std::int16_t> ClickSamples();

private:
    class Writer; // writes files atomically from any thread and records what it wrote
    struct Job {
        const MediaItem* item = nullptr;
        QString relative; // path under the data folder, as spelt on disk
        QString fingerprint;
        QString captions; // a narration's captions beside it (T1.vtt beside T1.ogg); empty otherwise
        QString doubled;  // a picture's twice-as-fine form beside it (1up@2x.png); empty otherwise
    };
    struct Work {
        std::vector<Job> pictures;
        std::vector<Job> sounds;
        MediaManifest manifest; // every file this run names
    };

    // The steps of Generate: plan what to write, write it, sweep what is no longer named.
    static Work PlanWork(const MediaPlan& plan, const GenerationOptions& options, const QString& voiceName,
                         const MediaManifest& old, GenerationReport& report);
    static void WriteFiles(const Work& work, SpeechSynthesizer& voice, int threads, Writer& writer,
                           GenerationReport& report);
    static void NoteLateSentences(const MediaItem& item, const MixedNarration& mixed,
                                  GenerationReport& report);
    static void SweepStaleFiles(const QString& folder, const MediaManifest& old,
                                const MediaManifest& manifest, GenerationReport& report);
    static void RecordWritten(const Writer& writer, Work& work, GenerationReport& report);
};

} // namespace tour::media
