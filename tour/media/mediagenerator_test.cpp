/*
 * Runs the media generator into temporary folders and checks what it leaves there: which files are
 * written, kept, removed or refused, and whether a narration's captions fit the sound beside them.
 * SmallPlan supplies five items that stand for nine files, and Options a setup that uses a tone in
 * place of speech, so the counts in a report can be compared exactly. The incremental tests make a
 * first run, change the plan or the folder, and run again into the same folder. The last two tests
 * start the built program itself and judge it by its exit code, its output and the folder it
 * fills.
 */
#include "media/mediagenerator.h"

#include "media/mediamanifest.h"
#include "media/tonesynthesizer.h"
#include "media/wavfile.h"

#include "content/webvtt.h"
#include "fxkit/vorbissound.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tour::media {
namespace {

// The item is built by hand rather than by the plan builder, so fields not set here, the topic
// among them, keep their defaults. Paths are given as the tour's scripts spell them, with
// backslashes and a leading one.
MediaItem Item(const char* path, MediaKind kind, const char* text = "") {
    MediaItem item;
    item.path = QString::fromLatin1(path);
    item.kind = kind;
    item.text = QString::fromUtf8(text);
    item.size = QSize(200, 120);
    item.namedBy = QStringLiteral("test");
    return item;
}

// Three pictures give two files each (plain and @2x), the click gives one, and the narration gives
// its sound and its captions: 6 + 1 + 2 = 9, the count that the tests below expect from a full
// run.
MediaPlan SmallPlan() {
    MediaPlan plan;
    plan.items.push_back(Item("\\Topic25\\T25s1p01.png", MediaKind::Slide, "Bills"));
    plan.items.push_back(
        Item("\\topic25\\i_up.png", MediaKind::ButtonReleased, "Invoices")); // folder spelt twice
    plan.items.push_back(Item("\\generic\\small.bmp", MediaKind::SmallBackground));
    plan.items.push_back(Item("\\generic\\clickt.wav", MediaKind::ClickSound));
    MediaItem narration = Item("\\Topic25\\T25.wav", MediaKind::Narration);
    narration.narration = {{{0.0f, QStringLiteral("Hello.")}, {2.0f, QStringLiteral("Bills.")}}, 3.0f};
    plan.items.push_back(narration);
    return plan;
}

// The fixed fingerprint and the tone make two runs with the same plan take the same inputs,
// whether or not the speech library was built in. Two threads let the picture pool really run in
// parallel.
GenerationOptions Options(const QString& folder) {
    GenerationOptions options;
    options.outputFolder = folder;
    options.toolFingerprint = "test";
    options.threads = 2;
    options.voiceFactory = [](QString*) -> std::unique_ptr<SpeechSynthesizer> {
        return std::make_unique<ToneSynthesizer>();
    };
    return options;
}

QMap<QString, QDateTime> Snapshot(const QString& folder) {
    QMap<QString, QDateTime> files;
    // The manifest's name begins with a dot, so on Unix it is a hidden file; without QDir::Hidden
    // a rewritten manifest would go unnoticed by the comparisons.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        files.insert(it.filePath(), it.fileInfo().lastModified());
    }
    return files;
}

TEST(MediaGenerator, SecondRunWithNothingChangedWritesNothing) {
    QTemporaryDir dir;
    const MediaPlan plan = SmallPlan();
    const GenerationReport first = MediaGenerator::Generate(plan, Options(dir.path()));
    ASSERT_TRUE(first.IsOk()) << first.errors.join(u'\n').toStdString();
    EXPECT_EQ(first.written, 9); // the narration's captions and each picture's doubled form too
    // The button's path says topic25, but the slide before it said Topic25; both must land in one
    // folder, under the spelling met first.
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Topic25/i_up.png"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("topic25"))));
    const auto before = Snapshot(dir.path());

    const GenerationReport second = MediaGenerator::Generate(plan, Options(dir.path()));
    EXPECT_TRUE(second.IsOk());
    EXPECT_EQ(second.written, 0);
    // Counts files rather than plan items: the same nine that the first run wrote, from five
    // items.
    EXPECT_EQ(second.unchanged, 9);
    EXPECT_EQ(Snapshot(dir.path()), before); // not even the manifest is touched
}

TEST(MediaGenerator, OnlyChangedOrMissingFilesAreMadeAgain) {
    QTemporaryDir dir;
    MediaPlan plan = SmallPlan();
    ASSERT_TRUE(MediaGenerator::Generate(plan, Options(dir.path())).IsOk());
    // The caption is drawn into the slide, so it has to count as an input of the fingerprint;
    // path, kind and size stay as they were.
    plan.items[0].text = QStringLiteral("Bills, renamed");
    // Only the plain bitmap is deleted. Its @2x form is still there but is written again as well,
    // because both belong to one job.
    QFile::remove(dir.filePath(QStringLiteral("generic/small.bmp")));
    const GenerationReport again = MediaGenerator::Generate(plan, Options(dir.path()));
    // A changed picture is drawn again at both scales; a missing file is made again alone.
    EXPECT_EQ(again.writtenFiles,
              (QStringList{QStringLiteral("Topic25/T25s1p01.png"), QStringLiteral("Topic25/T25s1p01@2x.png"),
                           QStringLiteral("generic/small.bmp"), QStringLiteral("generic/small@2x.bmp")}))
        << again.writtenFiles.join(u' ').toStdString();

    GenerationOptions otherTool = Options(dir.path());
    // Plan and folder are the same as in the run before, so the tool's fingerprint alone must make
    // all nine files stale.
    otherTool.toolFingerprint = "a newer generator";
    EXPECT_EQ(MediaGenerator::Generate(plan, otherTool).written, 9);
}

TEST(MediaGenerator, FilesNoLongerNamedAreRemovedButOthersAreLeftAlone) {
    QTemporaryDir dir;
    MediaPlan plan = SmallPlan();
    ASSERT_TRUE(MediaGenerator::Generate(plan, Options(dir.path())).IsOk());
    // This file was put there by hand and is not in the manifest. The sweep may delete only what
    // an earlier run recorded, even inside a folder that the generator fills.
    QFile own(dir.filePath(QStringLiteral("Topic25/notes.txt")));
    ASSERT_TRUE(own.open(QIODevice::WriteOnly));
    own.close();
    plan.items.erase(plan.items.begin()); // the slide
    const GenerationReport report = MediaGenerator::Generate(plan, Options(dir.path()));
    EXPECT_EQ(report.removed, 2); // the slide and its doubled form
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Topic25/T25s1p01.png"))));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Topic25/T25s1p01@2x.png"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Topic25/notes.txt"))));
}

TEST(MediaGenerator, UnwritableFolderIsReportedAsAnErrorNotAsSuccess) {
    QTemporaryDir dir;
    QFile blocker(dir.filePath(QStringLiteral("Topic25")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    const GenerationReport report = MediaGenerator::Generate(SmallPlan(), Options(dir.path()));
    EXPECT_FALSE(report.IsOk());
    ASSERT_FALSE(report.errors.isEmpty());
    EXPECT_TRUE(report.errors.join(u'\n').contains(u"T25s1p01.png"));
    // The failed files are not remembered as made: the next run tries them again.
    QFile::remove(blocker.fileName());
    // The first run could still make the three files under generic (the bitmap, its @2x form and
    // the click), so the second has the other six to write: 9 - 3 = 6.
    EXPECT_EQ(MediaGenerator::Generate(SmallPlan(), Options(dir.path())).written, 6);
}

TEST(MediaGenerator, NamesThatLeaveTheDataFolderAreRefused) {
    QTemporaryDir dir;
    const QString inside = dir.filePath(QStringLiteral("data"));
    MediaPlan plan = SmallPlan();
    // The two steps up lead from data/Topic25 to the folder above data, which is where the test
    // looks for escaped.png afterwards.
    plan.items.push_back(Item("\\Topic25\\..\\..\\escaped.png", MediaKind::Slide, "Escape"));
    // Once the leading backslash is gone this reads as a drive path, which on Windows would be
    // absolute and ignore the output folder.
    plan.items.push_back(Item("\\C:\\escaped.png", MediaKind::Slide, "Drive"));
    const GenerationReport report = MediaGenerator::Generate(plan, Options(inside));
    EXPECT_FALSE(report.IsOk());
    // One error for each refused item, so a bad name neither hides the other nor stops the run.
    EXPECT_EQ(report.errors.size(), 2);
    EXPECT_EQ(report.written, 9); // everything else is still made
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("escaped.png"))));

    // A manifest line that points outside is never removed either.
    QFile outside(dir.filePath(QStringLiteral("keep.txt")));
    ASSERT_TRUE(outside.open(QIODevice::WriteOnly));
    outside.close();
    QFile manifest(QDir(inside).filePath(QString::fromLatin1(MediaManifest::kFileName)));
    ASSERT_TRUE(manifest.open(QIODevice::Append));
    // A manifest line is a fingerprint, a tab and a relative path. The plan does not name this
    // path, so it looks stale to the sweep, which has to check the path itself before deleting.
    manifest.write("0000\t../keep.txt\n");
    manifest.close();
    MediaGenerator::Generate(SmallPlan(), Options(inside));
    EXPECT_TRUE(outside.exists());
}

// Three lines on one cue: the third starts about a second late. That is worth a note for a
// picture's sentence, not for an ending written to follow the last one.
TEST(MediaGenerator, OnlyAPicturesLateSentenceIsNoted) {
    // The two passes differ only in the flag of the third line, so a different number of notes can
    // come from nothing else.
    for (const bool ending : {false, true}) {
        SCOPED_TRACE(ending ? "ending" : "picture");
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        MediaPlan plan;
        MediaItem narration = Item("\\Topic25\\T25.wav", MediaKind::Narration);
        narration.narration = {{{0.0f, QStringLiteral("One.")},
                                {0.0f, QStringLiteral("Two.")},
                                {0.0f, QStringLiteral("Three."), ending}},
                               4.0f};
        plan.items.push_back(narration);
        const GenerationReport report = MediaGenerator::Generate(plan, Options(dir.path()));
        ASSERT_TRUE(report.IsOk()) << report.errors.join(u'\n').toStdString();
        // Exactly one note is expected in the picture case: the second line shares the cue too,
        // but its shorter delay must not be reported.
        EXPECT_EQ(report.notes.size(), ending ? 0 : 1) << report.notes.join(u'\n').toStdString();
    }
}

// A file that cannot be opened comes back as an error with its path, so the caller's IsOk check
// fails with a message instead of comparing an empty list of cues.
CaptionReadResult ReadCaptions(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, CaptionError{0, QStringLiteral("cannot open ") + path}, {}};
    return ReadWebVtt(QString::fromUtf8(file.readAll()));
}

// The captions beside a narration, with the speech library and with the tone that stands in for
// it: one cue per sentence spoken (the tone says a whole line), in order, within the sound, each
// with the text as the narration says it.
TEST(MediaGenerator, NarrationCaptionsHaveACuePerSpokenSentenceWithinTheSound) {
    // Three lines that hold five sentences by their punctuation, ending in a full stop, an
    // exclamation mark and a question mark, so the tone case expects three cues and the voice case
    // one for each part SplitSentences returns.
    const std::vector<SpokenLine> lines{
        {0.0f, QStringLiteral("Welcome. This short overview shows what Zenfold can do!")},
        {4.0f, QStringLiteral("Track your sales, your customers and your purchases.")},
        {7.5f, QStringLiteral("Is it paid? Zenfold knows.")},
    };
    // The tone goes first on purpose of the skip below: GTEST_SKIP leaves the whole test, and by
    // then the tone's checks have been made.
    for (const bool tone : {true, false}) {
        SCOPED_TRACE(tone ? "tone" : "voice");
        QTemporaryDir dir;
        MediaPlan plan;
        MediaItem narration = Item("\\Topic25\\T25.wav", MediaKind::Narration);
        narration.narration = {lines, 9.0f};
        plan.items.push_back(narration);
        GenerationOptions options = Options(dir.path());
        if (!tone)
            options.voiceFactory = MakeSpeechSynthesizer;
        const GenerationReport report = MediaGenerator::Generate(plan, options);
        ASSERT_TRUE(report.IsOk()) << report.errors.join(u'\n').toStdString();
        // The real factory falls back to the tone and says so in the note. The cues would then
        // follow whole lines, and the comparison with split sentences would fail for no fault of
        // the captions.
        if (!tone && report.voiceNote.contains(u"tone"))
            GTEST_SKIP() << "built without espeak-ng";

        const CaptionReadResult read = ReadCaptions(dir.filePath(QStringLiteral("Topic25/T25.vtt")));
        ASSERT_TRUE(read.IsOk()) << read.error->message.toStdString();
        EXPECT_TRUE(read.skipped.empty());
        QStringList expected;
        for (const SpokenLine& line : lines)
            expected << (tone ? QStringList{line.text} : SplitSentences(line.text));
        QStringList texts;
        for (const CaptionCue& cue : read.cues)
            texts << cue.text;
        EXPECT_EQ(texts, expected);

        QFile stored(dir.filePath(QStringLiteral("Topic25/T25.ogg")));
        ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
        const fxkit::VorbisSound::Decoded sound = fxkit::VorbisSound::Decode(stored.readAll());
        ASSERT_EQ(sound.channels, 1);
        // With one channel of 16-bit samples, two bytes make one moment of sound: 44100 bytes at
        // 22050 samples a second last 44100 / 2 / 22050 = 1 second.
        const double seconds = double(sound.pcm.size() / 2) / sound.sampleRate;
        double previousEnd = 0.0;
        for (const CaptionCue& cue : read.cues) {
            SCOPED_TRACE(cue.text.toStdString());
            // Starting no earlier than the previous end proves both the order and that no two
            // captions are shown at once.
            EXPECT_GE(cue.start, previousEnd);
            EXPECT_GT(cue.end, cue.start + 0.2); // long enough to read a word
            EXPECT_LE(cue.end, seconds);
            previousEnd = cue.end;
        }
        // Each line's first sentence starts at its cue (the sound keeps the cue).
        EXPECT_NEAR(read.cues.front().start, 0.0, 0.1);
        // The cue is found by its text because its position differs: second with the tone, third
        // when the first line is split into two sentences.
        for (const CaptionCue& cue : read.cues) {
            if (cue.text.startsWith(u"Track")) {
                EXPECT_NEAR(cue.start, 4.0, 0.1);
            }
        }
    }
}

TEST(MediaGenerator, NarrationWithoutItsCaptionsIsMadeAgain) {
    QTemporaryDir dir;
    ASSERT_TRUE(MediaGenerator::Generate(SmallPlan(), Options(dir.path())).IsOk());
    // Sound and captions come from one synthesis, so the captions cannot be restored alone: the
    // sound, though still present, is expected in the written list too.
    QFile::remove(dir.filePath(QStringLiteral("Topic25/T25.vtt")));
    const GenerationReport again = MediaGenerator::Generate(SmallPlan(), Options(dir.path()));
    EXPECT_EQ(again.writtenFiles,
              (QStringList{QStringLiteral("Topic25/T25.ogg"), QStringLiteral("Topic25/T25.vtt")}));
}

TEST(MediaGenerator, ClickIsShortAndAudible) {
    const std::vector<std::int16_t> click = MediaGenerator::ClickSamples();
    // The sample rate divided by ten is the number of samples in a tenth of a second.
    EXPECT_LT(click.size(), size_t(kNarrationSampleRate / 10));
    // A 16-bit sample reaches 32767, so the peak must pass about 9 percent of full scale.
    EXPECT_GT(*std::max_element(click.begin(), click.end()), 3000);
}

// The real generator on the real content, twice into one folder: the second run writes nothing.
TEST(TourMediaProgram, RunTwiceTheSecondRunWritesNoFile) {
    QTemporaryDir dir;
    const QStringList arguments{QStringLiteral("--content"), QStringLiteral(TOUR_CONTENT_DIR),
                                QStringLiteral("--out"),     dir.path(),
                                QStringLiteral("--jobs"),    QStringLiteral("4")};
    QProcess first;
    first.start(QStringLiteral(TOUR_MEDIA_EXE), arguments);
    // The limit is in milliseconds, so two minutes. A program that could not be started at all
    // fails here as well.
    ASSERT_TRUE(first.waitForFinished(120000));
    ASSERT_EQ(first.exitCode(), 0) << first.readAllStandardError().toStdString();
    const auto before = Snapshot(dir.path());
    // Guards the comparison at the end: two empty folders would be equal too.
    EXPECT_GT(before.size(), 100);

    QProcess second;
    second.start(QStringLiteral(TOUR_MEDIA_EXE), arguments);
    ASSERT_TRUE(second.waitForFinished(120000));
    EXPECT_EQ(second.exitCode(), 0);
    // The leading space matters: without it, "10 written" would also match.
    EXPECT_TRUE(QString::fromUtf8(second.readAllStandardOutput()).contains(u" 0 written"));
    EXPECT_EQ(Snapshot(dir.path()), before);
}

TEST(TourMediaProgram, ContentThatDoesNotParseFailsWithFileAndLine) {
    QTemporaryDir content;
    QFile broken(content.filePath(QStringLiteral("group07.tour")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The first two lines are well formed and the third is not, which is why the message must
    // point at group07.tour:3.
    broken.write("group 7\nstep 0\nShowBitmap nonsense\n");
    broken.close();
    QTemporaryDir out;
    QProcess run;
    run.start(QStringLiteral(TOUR_MEDIA_EXE),
              {QStringLiteral("--content"), content.path(), QStringLiteral("--out"), out.path()});
    ASSERT_TRUE(run.waitForFinished(60000));
    EXPECT_NE(run.exitCode(), 0);
    const QString error = QString::fromUtf8(run.readAllStandardError());
    EXPECT_TRUE(error.contains(u"group07.tour:3")) << error.toStdString();
    // Content has to be parsed in full before any output is made, so a failed run leaves no
    // half-built data folder.
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

} // namespace
} // namespace tour::media
