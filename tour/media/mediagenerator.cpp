/*
 * Brings a data folder into line with a media plan: pictures with their doubled forms, narration
 * with captions, and a click sound. Each item's inputs are hashed and compared with the manifest
 * of the last run, so only files that are missing or made from other inputs become jobs. Pool
 * threads paint the pictures while one thread makes the sounds; both hand their bytes to one
 * shared writer, whose lists may be read only after all of them finish. Files no longer planned
 * are then removed, failed ones blanked in the manifest, and the manifest saved if it differs.
 */
#include "media/mediagenerator.h"

#include "media/mediamanifest.h"
#include "media/narrationmixer.h"
#include "media/oggvorbis.h"
#include "media/picturepainter.h"
#include "media/wavfile.h"

#include "content/webvtt.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QImageWriter>
#include <QMutex>
#include <QSaveFile>
#include <QThreadPool>
#include <cmath>
#include <numbers>
#include <thread>

namespace tour::media {

namespace {

// Folder names are matched without regard to case, so two spellings of one folder give one folder:
// the spelling already on disk, otherwise the first one the plan uses. Keeping the one on disk
// keeps later runs stable when the plan's order changes.
class FolderSpelling {
public:
    explicit FolderSpelling(const QString& root) {
        for (const QString& name : QDir(root).entryList(QDir::Dirs | QDir::NoDotAndDotDot))
            folders_.insert(name.toLower(), name);
    }

    // Only the folder part is respelled; the file name keeps its own case. With "Intro" on disk,
    // the relative path "intro/A.png" gives "Intro/A.png".
    QString FilePath(const QString& mediaPath) {
        const QString relative = RelativeFilePath(mediaPath);
        const qsizetype slash = relative.lastIndexOf(u'/');
        if (slash < 0)
            return relative;
        const QString folder = relative.left(slash);
        const QString key = folder.toLower();
        if (!folders_.contains(key))
            folders_.insert(key, folder);
        return folders_.value(key) + relative.mid(slash);
    }

private:
    QHash<QString, QString> folders_; // lower case -> spelling
};

// Hashes the inputs that decide whether an item's files are made again. A new item field that
// affects the output must be added here, or files made from its old value will pass as unchanged.
// Changing the order or types of the streamed values changes every hash and so causes a full
// rebuild.
QString Fingerprint(const MediaItem& item, const QByteArray& tool, const QString& voice) {
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << tool << item.path << int(item.kind) << item.text << item.detail << item.variant << item.size
        << item.menuType << item.layout800 << item.menuLabels << item.related << item.drawing
        << (item.screen ? item.screen->source : QStringList());
    for (const ScreenMockup& screen : item.screens)
        out << screen.source;
    // The voice counts for narration alone, so switching voices leaves pictures and the click
    // sound as they are.
    if (item.kind == MediaKind::Narration) {
        out << voice << item.narration.lastCue;
        for (const SpokenLine& line : item.narration.lines)
            out << line.cue << line.text;
    }
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha1).toHex());
}

// Empty bytes mean the image could not be encoded; Writer::Write turns them into a recorded error,
// so callers need no check of their own.
QByteArray EncodeImage(const QImage& image, const QString& path) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QByteArray format = QFileInfo(path).suffix().toLower().toLatin1();
    QImageWriter writer(&buffer, format.isEmpty() ? QByteArray("png") : format);
    if (!writer.write(image))
        return {};
    return bytes;
}

// Displays scaled by 200 per cent look for a picture's "@2x" form beside it, as Qt names them.
QString DoubledFileFor(const QString& picturePath) {
    const qsizetype dot = picturePath.lastIndexOf(u'.');
    const qsizetype slash = picturePath.lastIndexOf(u'/');
    const qsizetype at = dot > slash ? dot : picturePath.size();
    return picturePath.left(at) + QStringLiteral("@2x") + picturePath.mid(at);
}

} // namespace

// Shared by the picture tasks and the speech thread. The mutex guards the two lists within Write,
// but Errors and Written read them without it, so they must wait until every writing thread has
// finished.
class MediaGenerator::Writer {
public:
    explicit Writer(QString folder)
        : folder_(std::move(folder)) {}

    // Writes a file atomically; an error is recorded, not thrown.
    bool Write(const QString& relative, const QByteArray& bytes, const QString& namedBy) {
        const QString path = QDir(folder_).filePath(relative);
        QString error;
        if (bytes.isEmpty()) {
            error = QStringLiteral("nothing to write");
        } else if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            error = QStringLiteral("cannot create its folder");
        } else {
            // QSaveFile replaces the target only on commit, so a failure at any step of this chain
            // leaves the file of an earlier run as it was.
            QSaveFile file(path);
            if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
                error = file.errorString();
        }
        // The lock is taken only now, so that threads encode and write files side by side and
        // queue only to note the result.
        const QMutexLocker lock(&mutex_);
        if (!error.isEmpty()) {
            errors_ << QStringLiteral("%1 (named by %2): %3").arg(path, namedBy, error);
            return false;
        }
        written_ << relative;
        return true;
    }

    QStringList Errors() const { return errors_; }
    QStringList Written() const { return written_; }

private:
    QString folder_;
    QMutex mutex_;
    QStringList errors_;
    QStringList written_;
};

namespace {

// A sentence that starts this much after its cue is worth telling the author about.
constexpr double kLateNote = 0.5;

// Climbs from the file's own folder towards the root, removing each empty folder, and stops at the
// first one that still holds something. The root itself stays even when empty.
void RemoveEmptyFolders(const QString& root, const QString& relativeFile) {
    QDir dir(QFileInfo(QDir(root).filePath(relativeFile)).absolutePath());
    const QString top = QDir(root).absolutePath();
    while (dir.absolutePath() != top && dir.absolutePath().startsWith(top) && dir.isEmpty()) {
        const QString name = dir.dirName();
        // A folder is removed by name from its parent, hence the step up before the removal.
        if (!dir.cdUp() || !dir.rmdir(name))
            break;
    }
}

} // namespace

// Builds a 45 ms click from a decaying 1700 Hz tone and a shorter burst of softened noise.
std::vector<std::int16_t> MediaGenerator::ClickSamples() {
    const int count = kNarrationSampleRate * 45 / 1000;
    std::vector<std::int16_t> samples(static_cast<size_t>(count));
    // The fixed seed makes the noise, and so the sound file, the same on every run.
    unsigned noise = 12345;
    double low = 0.0;
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kNarrationSampleRate;
        // Unsigned arithmetic wraps by definition, which this generator relies on.
        noise = noise * 1103515245u + 12345u;
        // Maps 16 bits of the state, 0 to 65535, onto -1 to just under 1.
        const double white = double((noise >> 9) & 0xffff) / 32768.0 - 1.0;
        low += 0.35 * (white - low); // soften the noise into a wooden tick
        const double tone = std::sin(2 * std::numbers::pi * 1700 * t) * std::exp(-t / 0.006);
        const double burst = low * std::exp(-t / 0.0025);
        // Ramps up over the first 22 samples: sample 0 is silent, sample 11 has half its level.
        // The sound thus starts from zero without a jump.
        const double fadeIn = std::min(1.0, i / 22.0);
        samples[size_t(i)] =
            std::int16_t(std::clamp((0.45 * tone + 0.55 * burst) * fadeIn, -1.0, 1.0) * 20000);
    }
    return samples;
}

GenerationReport MediaGenerator::Generate(const MediaPlan& plan, const GenerationOptions& options) {
    GenerationReport report;
    const QString folder = options.outputFolder;
    if (!QDir().mkpath(folder)) {
        report.errors << QStringLiteral("%1: cannot create the data folder").arg(folder);
        return report;
    }
    const MediaManifest old = MediaManifest::Load(folder);
    // The factory must return a synthesizer, because it is used at once: its description is part
    // of every narration fingerprint.
    std::unique_ptr<SpeechSynthesizer> voice = options.voiceFactory(&report.voiceNote);

    Work work = PlanWork(plan, options, voice->Description(), old, report);
    Writer writer(folder);
    WriteFiles(work, *voice, options.threads, writer, report);
    // Sweeping comes before RecordWritten, while the manifest still names every planned file.
    // Otherwise the earlier copy of a file that failed this time could be taken for a stale one.
    SweepStaleFiles(folder, old, work.manifest, report);
    RecordWritten(writer, work, report);
    if (!(work.manifest == old) && !work.manifest.Save(folder))
        report.errors << QStringLiteral("%1: cannot write the manifest").arg(folder);
    return report;
}

// What this run has to write: every item of the plan that names a file inside the data folder
// gets its manifest line, and those whose file is missing or was made from other inputs a job.
MediaGenerator::Work MediaGenerator::PlanWork(const MediaPlan& plan, const GenerationOptions& options,
                                              const QString& voiceName, const MediaManifest& old,
                                              GenerationReport& report) {
    Work work;
    FolderSpelling spelling(options.outputFolder);
    for (const MediaItem& item : plan.items) {
        // The job points into the plan's items, so the plan must outlive the work.
        Job job{&item,
                spelling.FilePath(item.path),
                Fingerprint(item, options.toolFingerprint, voiceName),
                {},
                {}};
        if (!StaysInsideDataFolder(job.relative)) {
            report.errors << QStringLiteral("%1: %2 does not name a file inside the data folder; not written")
                                 .arg(item.namedBy, item.path);
            continue;
        }
        const bool sound = item.kind == MediaKind::Narration || item.kind == MediaKind::ClickSound;
        if (item.kind == MediaKind::Narration) {
            // The captions name is taken from the planned path, so it must be worked out before
            // the next line replaces that path.
            job.captions = CaptionsFileFor(job.relative);
            job.relative = StoredNarrationPath(job.relative);
        } else if (!sound) {
            job.doubled = DoubledFileFor(job.relative);
        }
        QStringList files{job.relative};
        for (const QString& beside : {job.captions, job.doubled})
            if (!beside.isEmpty())
                files << beside;
        // Files of one item stand or fall together: if just the doubled picture is missing, both
        // are made again.
        bool unchanged = true;
        for (const QString& file : files) {
            // Entered before anything is written; RecordWritten later blanks the lines of files
            // that failed.
            work.manifest.Set(file, job.fingerprint);
            unchanged = unchanged && old.Fingerprint(file) == job.fingerprint &&
                        QFileInfo::exists(QDir(options.outputFolder).filePath(file));
        }
        if (unchanged) {
            // Counts files rather than items, so an unchanged picture adds 2.
            report.unchanged += int(files.size());
            continue;
        }
        (sound ? work.sounds : work.pictures).push_back(std::move(job));
    }
    return work;
}

// Pictures are drawn on a thread pool; speech runs beside them on one thread only.
void MediaGenerator::WriteFiles(const Work& work, SpeechSynthesizer& voice, int threads, Writer& writer,
                                GenerationReport& report) {
    QThreadPool pool;
    // Zero or less keeps the pool's default thread count.
    if (threads > 0)
        pool.setMaxThreadCount(threads);
    for (const Job& job : work.pictures)
        pool.start([&writer, job] {
            writer.Write(job.relative, EncodeImage(PicturePainter::Paint(*job.item), job.relative),
                         job.item->namedBy);
            // Painted a second time at 2 instead of enlarging the first image, so no detail is
            // lost.
            writer.Write(job.doubled, EncodeImage(PicturePainter::Paint(*job.item, 2), job.doubled),
                         job.item->namedBy);
        });
    // This thread alone uses the voice and the report while jobs run. Picture tasks touch only the
    // writer, which is why the report needs no lock.
    std::thread speaker([&] {
        NarrationMixer mixer(voice, kNarrationSampleRate);
        for (const Job& job : work.sounds) {
            if (job.item->kind == MediaKind::ClickSound) {
                writer.Write(job.relative, EncodeWav(ClickSamples(), kNarrationSampleRate),
                             job.item->namedBy);
                continue;
            }
            const MixedNarration mixed = mixer.Mix(job.item->narration);
            NoteLateSentences(*job.item, mixed, report);
            writer.Write(job.relative, EncodeOggVorbis(mixed.samples, kNarrationSampleRate),
                         job.item->namedBy);
            writer.Write(job.captions, WriteWebVtt(mixed.captions).toUtf8(), job.item->namedBy);
        }
    });
    // Both waits are needed before returning: the threads hold references to the caller's objects,
    // and the writer's lists are read next.
    speaker.join();
    pool.waitForDone();
}

void MediaGenerator::NoteLateSentences(const MediaItem& item, const MixedNarration& mixed,
                                       GenerationReport& report) {
    // Relies on the mixer placing lines in the order of the narration, so that index i means the
    // same sentence in both lists. A cue at 4 s may start as late as 4.5 s without a note; a start
    // at 4.6 s gets one.
    for (size_t i = 0; i < mixed.placed.size(); ++i) {
        const PlacedLine& line = mixed.placed[i];
        // An ending follows the last picture's sentence on purpose: it has no cue to miss.
        if (item.narration.lines[i].followsPrevious || line.start <= line.cue + kLateNote)
            continue;
        report.notes << QStringLiteral("%1: the sentence cued at %2 s starts at %3 s, after the long "
                                       "sentence before it")
                            .arg(item.path)
                            .arg(line.cue)
                            .arg(line.start, 0, 'f', 1);
    }
}

// Files of earlier runs that nothing names any more are removed, and folders left empty with them.
void MediaGenerator::SweepStaleFiles(const QString& folder, const MediaManifest& old,
                                     const MediaManifest& manifest, GenerationReport& report) {
    for (auto entry = old.Entries().constBegin(); entry != old.Entries().constEnd(); ++entry) {
        if (manifest.Entries().contains(entry.key()) || !StaysInsideDataFolder(entry.key()))
            continue; // a manifest line that points outside the folder is never acted on
        QFile stale(QDir(folder).filePath(entry.key()));
        if (stale.exists() && stale.remove())
            ++report.removed;
        // Runs even if the file was already gone, so a folder emptied by hand is cleared too.
        RemoveEmptyFolders(folder, entry.key());
    }
}

void MediaGenerator::RecordWritten(const Writer& writer, Work& work, GenerationReport& report) {
    report.errors << writer.Errors();
    report.writtenFiles = writer.Written();
    // Threads finish in no fixed order; sorting keeps the report the same from run to run.
    report.writtenFiles.sort();
    report.written = int(report.writtenFiles.size());
    // Files that failed are left out of the manifest so the next run makes them again.
    for (const std::vector<Job>* jobs : {&work.pictures, &work.sounds})
        for (const Job& job : *jobs)
            for (const QString& file : {job.relative, job.captions, job.doubled})
                if (!file.isEmpty() && !report.writtenFiles.contains(file))
                    work.manifest.Set(file, QString());
}

} // namespace tour::media
