// The media check: the data tree that the build generated beside the player, against everything
// the content and the catalogue name.

#include "layout/puregreen.h"
#include "layout/windowlayout.h"
#include "media/cuetimeline.h"
#include "media/greencheck.h"
#include "media/mediapalette.h"
#include "media/mediaplan.h"
#include "media/narrationtexts.h"
#include "media/oggvorbis.h"
#include "media/picturepainter.h"
#include "media/screenlayout.h"
#include "media/screenmockups.h"
#include "media/wavfile.h"

#include "fxkit/vorbissound.h"

#include "content/catalogue.h"
#include "content/stagewalk.h"
#include "content/testsupport/statements.h"
#include "content/tourcontent.h"
#include "content/webvtt.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSet>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>

namespace tour::media {
namespace {

enum class Use { Keyed, Title, Opaque, Sound, Captions };

using tour::testsupport::Text;

QString Key(QString path) {
    path = path.toLower().replace(u'\\', u'/');
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

class MediaData : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        ContentResult result = ReadTourContent(QStringLiteral(TOUR_CONTENT_DIR));
        ASSERT_TRUE(result.IsOk()) << result.error->ToString().toStdString();
        content_ = new TourContent(std::move(*result.content));
        files_ = new QHash<QString, QString>;
        doubled_ = new QHash<QString, QString>;
        const QDir root(QStringLiteral(TOUR_DATA_DIR));
        QDirIterator it(root.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString relative = root.relativeFilePath(it.next());
            if (!relative.contains(u'/')) // the data folders; the programs themselves lie at the top
                continue;
            // A picture's doubled form, for displays scaled by 200 per cent, goes with its picture.
            if (QString key = Key(relative); key.contains(QStringLiteral("@2x.")))
                doubled_->insert(key.remove(QStringLiteral("@2x")), it.filePath());
            else
                files_->insert(key, it.filePath());
        }
        named_ = new QHash<QString, Use>;
        NameAll();
    }
    static void TearDownTestSuite() {
        delete content_;
        delete files_;
        delete doubled_;
        delete named_;
    }

    static void Name(const QString& path, Use use) { named_->insert(Key(path), use); }
    // A narration is stored compressed and comes with its captions beside it.
    static void NameNarration(const QString& path) {
        Name(StoredNarrationPath(path), Use::Sound);
        Name(CaptionsFileFor(path), Use::Captions);
    }

    static void NameAll() {
        for (const Background& background : kBackgrounds) {
            Name(Text(background.picture640), Use::Opaque);
            Name(Text(background.picture800), Use::Opaque);
        }
        Name(Text(kSmallBackground), Use::Opaque);
        Name(Text(kClickSound), Use::Sound);
        Name(Text(kSplash.picture), Use::Keyed);
        NameNarration(Text(kOpeningNarration));
        for (const OpeningRow& row : kOpeningSequence)
            if (row.action == OpeningAction::Show)
                Name(Text(row.picture), Use::Keyed);
        for (const MenuGroup& group : kMenuGroups) {
            Name(Text(group.titlePicture), Use::Title);
            Name(Text(group.stagePicture), Use::Keyed);
            NameNarration(Text(group.introNarration));
        }
        for (const SubTopicButton& button : kSubTopicButtons) {
            Name(Text(button.pressedPicture), Use::Opaque);
            Name(Text(button.releasedPicture), Use::Opaque);
            NameNarration(Text(button.narration));
        }
        auto walk = [](const StatementList& statements) {
            for (const Statement& s : statements) {
                if (!s.pic.isEmpty())
                    Name(s.pic, s.kind == StatementKind::RestoreButton ? Use::Opaque : Use::Keyed);
                if (s.kind == StatementKind::StartTopics && !s.wavFile.isEmpty())
                    NameNarration(s.wavFile);
                else if (!s.wavFile.isEmpty())
                    Name(s.wavFile, Use::Sound);
                for (const QString& pic : s.buttonPics)
                    Name(pic, Use::Opaque);
            }
        };
        for (const GroupScript& group : content_->groups)
            for (const auto& [seeTime, statements] : group.steps)
                walk(statements);
        for (const auto& [topic, statements] : content_->sharedTopics)
            walk(statements);
    }

    static QImage Load(const QString& key) { return QImage(files_->value(key)); }

public:
    // The generated file that a path of the data tree names, found without regard to case.
    static QString FileOf(const QString& path) { return files_->value(Key(path)); }

protected:
    static TourContent* content_;
    static QHash<QString, QString>* files_;   // lower-case relative path -> file
    static QHash<QString, QString>* doubled_; // the same key -> the picture's "@2x" file
    static QHash<QString, Use>* named_;
};

TourContent* MediaData::content_ = nullptr;
QHash<QString, QString>* MediaData::files_ = nullptr;
QHash<QString, QString>* MediaData::doubled_ = nullptr;
QHash<QString, Use>* MediaData::named_ = nullptr;

// A picture as it shows on the stage in one layout: where it lies with the size of its file.
struct Shown {
    QString pic;
    QRect rect;
    QString where;             // script file and step, or the opening
    bool ours = true;          // a position that the tour's author chose, not fixed by the catalogue
    std::vector<Shown> covers; // the other players' pictures that showed when it appeared
};

// Given positions: the opening, group 7's introduction, the players that MovePlayer moves (topic
// 44's player 3) and the single pictures that the catalogue places (topic 10's sixth picture of
// section 2, topic 23's second of section 2).
bool PositionIsGiven(const QString& where, const QString& pic, bool moved) {
    const QString name = pic.toLower();
    return moved || where.startsWith(u"group07.tour step 0") || name.endsWith(u"t10s2p06.png") ||
           name.endsWith(u"t23s2p02.png");
}

// Every picture shown on the stage in a layout, in playing order, as the stage walk shows them.
class StagePictures : public StageObserver {
public:
    StagePictures(const ScreenLayout& layout, std::function<QSize(const QString&)> sizeOf)
        : layout_(layout)
        , sizeOf_(std::move(sizeOf)) {}

    std::vector<Shown> Of(const TourContent& content) {
        for (const GroupScript& group : content.groups)
            for (const auto& [seeTime, statements] : group.steps)
                Walk(content, statements,
                     QStringLiteral("%1 step %2").arg(group.file.section(u'/', -1)).arg(seeTime));
        for (const auto& [topic, statements] : content.sharedTopics)
            Walk(content, statements, QStringLiteral("shared topic %1").arg(topic));
        // The first picture and the opening, at their given places.
        const auto opening = [&](std::string_view pic, int x, int y, std::vector<Shown> covers) {
            all_.push_back({Text(pic),
                            QRect(QPoint(layout_.Mapped(x), layout_.Mapped(y)), sizeOf_(Text(pic))),
                            QStringLiteral("opening"), false, std::move(covers)});
        };
        opening(kSplash.picture, kSplash.x, kSplash.y, {});
        std::vector<Shown> section;
        for (const OpeningRow& row : kOpeningSequence) {
            if (row.action == OpeningAction::Clearstage)
                section.clear();
            if (row.action == OpeningAction::Show) {
                opening(row.picture, row.x, row.y, section);
                section.push_back(all_.back());
                section.back().covers.clear();
            }
        }
        return std::move(all_);
    }

    void PictureShown(const StagePlayer& player, StageChange change, float) override {
        ExcuseReplaced();
        Shown shown = Place(player);
        shown.ours = !PositionIsGiven(where_, player.picture,
                                      moved_.contains(player.player) || change == StageChange::Moved);
        if (change == StageChange::Moved)
            moved_.insert(player.player);
        coveredPlayers_.clear();
        for (const auto& [ctrlNo, other] : walk_->Players())
            if (ctrlNo != player.player && other.shown) {
                shown.covers.push_back(Place(other));
                coveredPlayers_.push_back(ctrlNo);
            }
        all_.push_back(std::move(shown));
    }
    void StageCleared() override {
        moved_.clear();
        coveredPlayers_.clear();
    }

private:
    // A picture laid over another that is hidden before anything else shows replaces it on purpose
    // (topic 36 shows the next form over the last one): that one is no longer counted as covered.
    void ExcuseReplaced() {
        if (coveredPlayers_.empty() || all_.empty())
            return;
        std::vector<Shown>& covers = all_.back().covers;
        for (size_t i = coveredPlayers_.size(); i-- > 0;) {
            const auto found = walk_->Players().find(coveredPlayers_[i]);
            if (found == walk_->Players().end() || !found->second.shown)
                covers.erase(covers.begin() + qsizetype(i));
        }
        coveredPlayers_.clear();
    }

    void Walk(const TourContent& content, const StatementList& statements, const QString& where) {
        StageWalk walk(content, *this);
        walk_ = &walk;
        where_ = where;
        moved_.clear();
        walk.Walk(statements);
        ExcuseReplaced();
        walk_ = nullptr;
    }
    Shown Place(const StagePlayer& player) const {
        const auto pixels = [&](const StageCoordinate& c) {
            return c.mapped ? layout_.Mapped(c.value) : c.value;
        };
        return {player.picture,
                QRect(QPoint(pixels(player.x), pixels(player.y)), sizeOf_(player.picture)),
                where_,
                true,
                {}};
    }

    const ScreenLayout& layout_;
    std::function<QSize(const QString&)> sizeOf_;
    const StageWalk* walk_ = nullptr;
    QString where_;
    QSet<int> moved_;
    std::vector<int> coveredPlayers_; // the players under the last picture, by index in its covers
    std::vector<Shown> all_;
};

TEST_F(MediaData, EveryNamedFileExistsWhateverItsCase) {
    ASSERT_GT(named_->size(), 400);
    QStringList missing;
    for (auto it = named_->constBegin(); it != named_->constEnd(); ++it)
        if (!files_->contains(it.key()))
            missing << it.key();
    EXPECT_TRUE(missing.isEmpty()) << missing.join(u'\n').toStdString();
}

TEST_F(MediaData, NamedFilesAreWrittenAsTheyAreSpelt) {
    // Upper-case S and P in one topic, lower case in another: both spellings are on disk as named.
    EXPECT_TRUE(QFile::exists(QStringLiteral(TOUR_DATA_DIR "/Topic13/T13S1P01.png")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(TOUR_DATA_DIR "/Topic25/T25s1p01.png")));
    EXPECT_TRUE(QFile::exists(QStringLiteral(TOUR_DATA_DIR "/Topic25/e&p_up.png")));
}

TEST_F(MediaData, EveryGeneratedFileIsNamedBySomething) {
    QStringList unnamed;
    for (auto it = files_->constBegin(); it != files_->constEnd(); ++it)
        if (!named_->contains(it.key()))
            unnamed << it.key();
    for (auto it = doubled_->constBegin(); it != doubled_->constEnd(); ++it)
        if (!files_->contains(it.key()))
            unnamed << it.value();
    EXPECT_TRUE(unnamed.isEmpty()) << unnamed.join(u'\n').toStdString();
}

TEST_F(MediaData, EveryPictureHasADoubledFormOfTwiceItsSizeThatKeepsItsGreen) {
    int pictures = 0;
    for (auto it = named_->constBegin(); it != named_->constEnd(); ++it) {
        if (it.value() == Use::Sound || it.value() == Use::Captions || !files_->contains(it.key()))
            continue;
        SCOPED_TRACE(it.key().toStdString());
        ASSERT_TRUE(doubled_->contains(it.key()));
        const QImage single = Load(it.key());
        const QImage doubled(doubled_->value(it.key()));
        ASSERT_EQ(doubled.size(), single.size() * 2);
        ++pictures;
        if (it.value() == Use::Opaque) {
            EXPECT_EQ(PureGreenPixels(doubled), 0);
            continue;
        }
        // The same picture, only finer: the green around it covers the same share of it, and
        // keyed pictures enclose no green.
        const double share = double(PureGreenPixels(single)) / (single.width() * single.height());
        const double doubledShare = double(PureGreenPixels(doubled)) / (doubled.width() * doubled.height());
        EXPECT_NEAR(doubledShare, share, 0.03);
        if (it.value() == Use::Keyed)
            EXPECT_EQ(EnclosedGreenPixels(doubled), 0);
        else
            EXPECT_EQ(doubled.pixel(0, 0), kPureGreen);
    }
    EXPECT_GT(pictures, 400);
}

// The samples of a stored narration (mono Ogg Vorbis), empty when it does not decode.
std::vector<std::int16_t> Samples(const QString& path, int* sampleRate = nullptr, int* channels = nullptr) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const fxkit::VorbisSound::Decoded decoded = fxkit::VorbisSound::Decode(file.readAll());
    if (sampleRate)
        *sampleRate = decoded.sampleRate;
    if (channels)
        *channels = decoded.channels;
    std::vector<std::int16_t> samples(size_t(decoded.pcm.size() / 2));
    std::memcpy(samples.data(), decoded.pcm.constData(), samples.size() * 2);
    return samples;
}

std::vector<std::int16_t> NarrationSamples(const QString& scriptPath, int* sampleRate = nullptr,
                                           int* channels = nullptr) {
    return Samples(MediaData::FileOf(StoredNarrationPath(scriptPath)), sampleRate, channels);
}

TEST_F(MediaData, EveryNarrationOutlastsItsLastCue) {
    std::vector<NarrationCues> all = CollectNarrationCues(*content_);
    all.push_back(OpeningNarrationCues());
    ASSERT_GT(all.size(), 40u);
    for (const NarrationCues& cues : all) {
        SCOPED_TRACE(cues.wavFile.toStdString());
        int sampleRate = 0;
        int channels = 0;
        const std::vector<std::int16_t> samples = NarrationSamples(cues.wavFile, &sampleRate, &channels);
        ASSERT_FALSE(samples.empty());
        EXPECT_EQ(sampleRate, kNarrationSampleRate);
        EXPECT_EQ(channels, 1);
        EXPECT_GE(double(samples.size()) / kNarrationSampleRate, cues.lastCue + 1.0);
    }
}

// Every narration's captions read, in order, within the sound, and each cue's span is spoken.
TEST_F(MediaData, EveryNarrationHasCaptionsThatFollowItsSpeech) {
    constexpr int kAudible = 600;
    std::vector<NarrationCues> all = CollectNarrationCues(*content_);
    all.push_back(OpeningNarrationCues());
    for (const NarrationCues& narration : all) {
        SCOPED_TRACE(narration.wavFile.toStdString());
        QFile file(files_->value(Key(CaptionsFileFor(narration.wavFile))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(file.readAll()));
        ASSERT_TRUE(read.IsOk()) << read.error->line << ": " << read.error->message.toStdString();
        EXPECT_TRUE(read.skipped.empty()) << read.skipped.front().line;
        ASSERT_FALSE(read.cues.empty());
        const std::vector<std::int16_t> samples = NarrationSamples(narration.wavFile);
        const double seconds = double(samples.size()) / kNarrationSampleRate;
        double previousEnd = 0.0;
        for (const CaptionCue& cue : read.cues) {
            SCOPED_TRACE(cue.text.toStdString());
            EXPECT_FALSE(cue.text.isEmpty());
            EXPECT_GE(cue.start, previousEnd);
            EXPECT_LE(cue.end, seconds);
            const auto from = size_t(cue.start * kNarrationSampleRate);
            const auto to = std::min(samples.size(), size_t(cue.end * kNarrationSampleRate));
            EXPECT_TRUE(std::any_of(samples.begin() + qsizetype(from), samples.begin() + qsizetype(to),
                                    [](std::int16_t s) { return std::abs(int(s)) > kAudible; }));
            previousEnd = cue.end;
        }
    }
}

// Heard, not just timed: in every narration the voice is silent just before each picture appears
// and speaks within half a second of it, so no sentence runs into the next picture or lags it.
TEST_F(MediaData, EachPicturesSentenceIsHeardWhenThePictureAppears) {
    constexpr int kAudible = 600;        // well above the silence between sentences, below speech
    constexpr double kBefore = 0.15;     // silent this long before a cue
    constexpr double kOnsetWithin = 0.5; // speech begins this soon after it
    std::vector<NarrationCues> all = CollectNarrationCues(*content_);
    all.push_back(OpeningNarrationCues());
    int cues = 0;
    for (const NarrationCues& narration : all) {
        SCOPED_TRACE(narration.wavFile.toStdString());
        const std::vector<std::int16_t> samples = NarrationSamples(narration.wavFile);
        ASSERT_FALSE(samples.empty());
        const auto audible = [&](double from, double to) {
            const size_t end = std::min(samples.size(), size_t(std::max(0.0, to) * kNarrationSampleRate));
            for (size_t i = size_t(std::max(0.0, from) * kNarrationSampleRate); i < end; ++i)
                if (std::abs(int(samples[i])) > kAudible)
                    return true;
            return false;
        };
        float previous = -1.0f;
        for (const CuedPicture& picture : narration.pictures) {
            if (picture.cue == previous)
                continue; // pictures that appear together share one sentence's start
            previous = picture.cue;
            ++cues;
            EXPECT_FALSE(picture.cue > 0 && audible(picture.cue - kBefore, picture.cue))
                << picture.picture.toStdString() << " at " << picture.cue
                << " s: the sentence before runs into it";
            EXPECT_TRUE(audible(picture.cue, picture.cue + kOnsetWithin))
                << picture.picture.toStdString() << " at " << picture.cue << " s: no speech starts with it";
        }
    }
    EXPECT_GT(cues, 400);
}

TEST_F(MediaData, PicturesLoadAndKeepTheGreenRules) {
    int pictures = 0;
    for (auto it = named_->constBegin(); it != named_->constEnd(); ++it) {
        if (it.value() == Use::Sound || it.value() == Use::Captions || !files_->contains(it.key()))
            continue;
        SCOPED_TRACE(it.key().toStdString());
        const QImage image = Load(it.key());
        ASSERT_FALSE(image.isNull());
        ++pictures;
        if (it.value() == Use::Opaque) {
            EXPECT_EQ(PureGreenPixels(image), 0);
        } else if (it.value() == Use::Title) {
            // Lettering on green: the counters of the letters are background too.
            EXPECT_EQ(image.pixel(0, 0), kPureGreen);
            EXPECT_LT(PureGreenPixels(image), image.width() * image.height());
        } else {
            EXPECT_EQ(EnclosedGreenPixels(image), 0);
            EXPECT_LE(image.width(), 466);
            EXPECT_LE(image.height(), 318);
        }
    }
    EXPECT_GT(pictures, 400);
}

TEST_F(MediaData, EverySlideWritesItsCaptionWhole) {
    const NarrationTexts texts = ReadNarrationTexts(QStringLiteral(TOUR_CONTENT_DIR "/narration"));
    const MediaPlan plan = BuildMediaPlan(*content_, texts);
    int slides = 0;
    for (const MediaItem& item : plan.items) {
        if (item.kind != MediaKind::Slide)
            continue;
        ++slides;
        const QStringList lines = PicturePainter::SlideCaptionLines(item.size, item.text);
        EXPECT_EQ(lines.join(u' '), item.text.simplified())
            << item.path.toStdString() << " (" << item.size.width() << "x" << item.size.height() << ")";
    }
    EXPECT_GT(slides, 400);
}

TEST_F(MediaData, EveryPictureOnTheStageLiesInsideTheWindowInBothLayouts) {
    const auto sizeOf = [](const QString& pic) { return Load(Key(pic)).size(); };
    for (const ScreenLayout* layout : {&ScreenLayout::Layout640(), &ScreenLayout::Layout800()}) {
        const QRect client(QPoint(0, 0), layout->ClientSize());
        const std::vector<Shown> shown = StagePictures(*layout, sizeOf).Of(*content_);
        EXPECT_GT(shown.size(), 470u);
        for (const Shown& picture : shown)
            EXPECT_TRUE(!picture.rect.isEmpty() && client.contains(picture.rect))
                << picture.pic.toStdString() << " at " << picture.where.toStdString() << ": "
                << picture.rect.x() << "," << picture.rect.y() << " " << picture.rect.width() << "x"
                << picture.rect.height() << " in " << client.width() << "x" << client.height();
    }
}

// Where the positions are the tour's own, a picture never lies over one that still shows, in
// either layout, beyond a small margin; a picture that replaces another (hidden at once after it,
// swapped in or moved in its player) is not over it.
TEST_F(MediaData, NoSlideCoversAnotherThatStillShows) {
    constexpr int kMargin = 4; // pixels of the card's shadow
    const auto sizeOf = [](const QString& pic) { return Load(Key(pic)).size(); };
    for (const ScreenLayout* layout : {&ScreenLayout::Layout640(), &ScreenLayout::Layout800()}) {
        int pairs = 0;
        for (const Shown& picture : StagePictures(*layout, sizeOf).Of(*content_)) {
            if (!picture.ours)
                continue;
            for (const Shown& under : picture.covers) {
                if (!under.ours)
                    continue;
                ++pairs;
                const QRect overlap = picture.rect.intersected(under.rect);
                EXPECT_TRUE(overlap.width() <= kMargin || overlap.height() <= kMargin)
                    << picture.pic.toStdString() << " covers " << under.pic.toStdString() << " by "
                    << overlap.width() << "x" << overlap.height() << " at " << picture.where.toStdString()
                    << (layout == &ScreenLayout::Layout640() ? " (640)" : " (800)");
            }
        }
        EXPECT_GT(pairs, 400);
    }
}

// Each slide shows the screen its narration line names, and screens.txt describes every one named.
TEST_F(MediaData, EverySlideNamesItsDrawingAndEveryNamedDrawingExists) {
    const NarrationTexts texts = ReadNarrationTexts(QStringLiteral(TOUR_CONTENT_DIR "/narration"));
    EXPECT_TRUE(texts.screens.warnings.isEmpty()) << texts.screens.warnings.join(u'\n').toStdString();
    EXPECT_GT(texts.screens.screens.size(), 100);
    QStringList unnamed;
    QStringList unknown;
    for (const auto& [topic, narration] : texts.topics)
        for (const SlideText& slide : narration.slides) {
            const QString where =
                QStringLiteral("%1:%2").arg(narration.file.section(u'/', -1)).arg(slide.line);
            if (slide.drawing.isEmpty())
                unnamed << where;
            else if (!texts.screens.Find(slide.drawing))
                unknown << where + u' ' + slide.drawing;
        }
    EXPECT_TRUE(unnamed.isEmpty()) << "no drawing named: " << unnamed.join(u", ").toStdString();
    EXPECT_TRUE(unknown.isEmpty()) << "no such drawing: " << unknown.join(u", ").toStdString();
    const MediaPlan plan = BuildMediaPlan(*content_, texts);
    int slides = 0;
    for (const MediaItem& item : plan.items) {
        if (item.kind == MediaKind::Slide) {
            ++slides;
            EXPECT_TRUE(item.screen.has_value()) << item.path.toStdString() << " shows no screen";
        }
        // A group's stage picture gathers three of the screens its introduction showed.
        if (item.kind == MediaKind::StagePicture) {
            EXPECT_EQ(item.screens.size(), 3u) << item.path.toStdString();
        }
    }
    EXPECT_GT(slides, 440);
}

// Every letter drawn on a slide, caption and screen alike, is at least 10 pixels high (the
// slides are shown one to one in the 640-pixel layout) and lies inside the box it was given and
// inside the slide.
TEST_F(MediaData, EveryTextOnASlideIsLargeEnoughAndInsideItsBox) {
    const NarrationTexts texts = ReadNarrationTexts(QStringLiteral(TOUR_CONTENT_DIR "/narration"));
    const MediaPlan plan = BuildMediaPlan(*content_, texts);
    int drawn = 0;
    for (const MediaItem& item : plan.items) {
        if (item.kind != MediaKind::Slide)
            continue;
        std::vector<DrawnText> recorded;
        SetTextRecorder(&recorded);
        const QImage slide = PicturePainter::Paint(item);
        SetTextRecorder(nullptr);
        const QRectF inside = QRectF(slide.rect()).adjusted(-0.5, -0.5, 0.5, 0.5);
        for (const DrawnText& text : recorded) {
            ++drawn;
            EXPECT_GE(text.pixelSize, 10) << item.path.toStdString() << ": " << text.text.toStdString();
            EXPECT_TRUE(text.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.ink) &&
                        inside.contains(text.ink))
                << item.path.toStdString() << ": \"" << text.text.toStdString() << "\" at " << text.ink.x()
                << "," << text.ink.y() << " " << text.ink.width() << "x" << text.ink.height()
                << " in its box " << text.box.x() << "," << text.box.y() << " " << text.box.width() << "x"
                << text.box.height();
        }
    }
    EXPECT_GT(drawn, 5000);
}

TEST_F(MediaData, PicturesHaveTheSizesTheirControlsExpect) {
    for (const SubTopicButton& button : kSubTopicButtons)
        for (const std::string_view pic : {button.pressedPicture, button.releasedPicture})
            EXPECT_EQ(Load(Key(Text(pic))).size(), QSize(131, 48)) << pic;
    for (const MenuGroup& group : kMenuGroups) {
        EXPECT_EQ(Load(Key(Text(group.stagePicture))).size(), QSize(466, 318)) << group.stagePicture;
        const QSize title = Load(Key(Text(group.titlePicture))).size();
        EXPECT_LE(title.width(), 279) << group.titlePicture;
        EXPECT_LE(title.height(), 33) << group.titlePicture;
    }
    for (const Background& background : kBackgrounds) {
        EXPECT_EQ(Load(Key(Text(background.picture640))).size(), QSize(630, 450));
        EXPECT_EQ(Load(Key(Text(background.picture800))).size(), QSize(788, 562));
    }
    EXPECT_EQ(Load(Key(Text(kSmallBackground))).size(), QSize(25, 18));
}

// The window's own click areas on the main menu: the hot spots of the shared layout, by group.
std::vector<std::pair<int, QRect>> WindowHotSpots() {
    std::vector<std::pair<int, QRect>> spots;
    for (const ControlLayout& control : WindowLayout())
        if (control.id.name == ControlName::HotSpot)
            spots.emplace_back(control.id.index, control.twips);
    return spots;
}

// The groups whose hot spot does not lie over the face of its entry in a main-menu picture: the
// entry's plain card shows near the hot spot's right end, and paper just outside either end.
std::vector<int> MislaidHotSpots(const QImage& menu, const ScreenLayout& layout,
                                 const std::vector<std::pair<int, QRect>>& spots) {
    const QRgb card = MediaPalette::Card().rgb();
    const auto at = [&](int x, int y) { return menu.valid(x, y) ? menu.pixel(x, y) : QRgb(0); };
    std::vector<int> mislaid;
    for (const auto& [group, twips] : spots) {
        const QRect area = layout.FromTwips(twips);
        const int y = area.center().y();
        if (at(area.right() - int(10 * layout.scale), y) != card || at(area.left() - 2, y) == card ||
            at(area.right() + 2, y) == card)
            mislaid.push_back(group);
    }
    std::sort(mislaid.begin(), mislaid.end());
    return mislaid;
}

const struct {
    const char* picture;
    const ScreenLayout& layout;
} kMainMenus[] = {{"generic/main640.bmp", ScreenLayout::Layout640()},
                  {"generic/main800.bmp", ScreenLayout::Layout800()}};

TEST_F(MediaData, MainMenuEntriesLieUnderTheirHotSpots) {
    ASSERT_EQ(WindowHotSpots().size(), 10u);
    for (const auto& menu : kMainMenus) {
        const QImage image = Load(QString::fromLatin1(menu.picture));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(MislaidHotSpots(image, menu.layout, WindowHotSpots()), std::vector<int>{}) << menu.picture;
    }
}

TEST_F(MediaData, AHotSpotMovedOffItsEntryIsFound) {
    for (const auto& menu : kMainMenus) {
        const QImage image = Load(QString::fromLatin1(menu.picture));
        ASSERT_FALSE(image.isNull());
        // A copy of the window's hot spots with group 4's moved down by its height, and group 9's
        // moved left by a fifth of its width.
        std::vector<std::pair<int, QRect>> spots = WindowHotSpots();
        for (auto& [group, twips] : spots) {
            if (group == 4)
                twips.translate(0, twips.height());
            if (group == 9)
                twips.translate(-twips.width() / 5, 0);
        }
        EXPECT_EQ(MislaidHotSpots(image, menu.layout, spots), (std::vector<int>{4, 9})) << menu.picture;
    }
}

} // namespace
} // namespace tour::media
