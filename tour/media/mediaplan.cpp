/*
 * Turns the tour's scripts, its built-in catalogue and its narration texts into a list of the
 * media files to make, each with its kind, text, size and the place that named it. BuildMediaPlan
 * hands the work to a PlanBuilder, whose Build runs in a fixed order: slide sizes are worked out
 * first, then pictures and sounds are added, and narrations come last because they speak the
 * sentences stored with the slides. Items go through Add, which keeps one per normalised path, so
 * the first to name a file decides its content. Problems in the texts become warnings in the plan,
 * with generic captions filled in. The free functions at the end interpret media paths and check
 * that a name stays inside the data folder.
 */
#include "media/mediaplan.h"

#include "media/cuetimeline.h"
#include "media/screenlayout.h"

#include "content/catalogue.h"
#include "content/stagewalk.h"

#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace tour::media {

namespace {

// Where slides may lie in each layout: inside the window's width and a little above the navigation
// buttons of the group screen. ShowBitmap maps script positions into the 800-pixel layout;
// ShowBitmapNew and MovePlayer use them as they are, so a slide can meet others differently there.
struct StageLimits {
    int windowWidth = 0;
    int windowHeight = 0;
    int navigationTop = 0;
    const ScreenLayout* layout = nullptr; // maps ShowBitmap's positions
};
constexpr int kSlideClearOfNavigation = 4;
constexpr int kSlideClearOfEdge = 2; // between a slide and the window's right or bottom edge
// Keeps a pointer to the layout, not a copy, so the layout must outlive the limits.
StageLimits LimitsOf(const ScreenLayout& layout) {
    return {layout.ClientSize().width(), layout.ClientSize().height(),
            layout.navigationTop - kSlideClearOfNavigation, &layout};
}
// The upper bounds also serve as the size of a slide for which no place on the stage was found.
constexpr int kSlideMaxWidth = 280;
constexpr int kSlideMaxHeight = 180;
// The minimum sizes play two parts in SizeAmong: the floor for the slide being sized, and the
// space a neighbour is assumed to need, since its own size is not yet known.
constexpr int kSlideMinWidth = 150;
constexpr int kSlideMinHeight = 80;
constexpr int kSlideNarrowest = 96; // at the window's right edge
constexpr int kSlideGap = 6;        // between a slide and the next one placed below or beside it

// A string_view need not end in a zero, so its length is passed along.
QString Str(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Accepts both kinds of slash: \Topic25\T25s1p01.png gives T25s1p01.png, and a name without a
// folder comes back whole.
QString FileName(const QString& mediaPath) {
    QString path = mediaPath;
    path.replace(u'\\', u'/');
    return path.section(u'/', -1);
}

// Where a slide is placed, so its size can keep it inside the window and clear of the slides
// that share the stage with it.
struct Placement {
    QString pic;
    int x = 0;
    int y = 0;
};
// The pictures between two clears of the stage. The opening's screens have no navigation row:
// there a slide may reach down to the window's edge.
struct Section {
    std::vector<Placement> placements;
    bool navigation = true;
    void push_back(Placement placement) { placements.push_back(std::move(placement)); }
};

// Adds each place where the stage walk shows a picture to the current section.
class SectionCollector : public StageObserver {
public:
    // Holds references only: the sections and the layout belong to the caller and must outlive the
    // collector.
    SectionCollector(std::vector<Section>& sections, const ScreenLayout& layout)
        : sections_(sections)
        , layout_(layout) {}

    // Each walk begins a section of its own, so slides of different steps do not limit one
    // another. Sections that stay empty do no harm, as the loops over their placements simply do
    // nothing.
    void WalkStep(const TourContent& content, const StatementList& statements) {
        sections_.emplace_back();
        StageWalk(content, *this).Walk(statements);
    }
    void StageCleared() override { sections_.emplace_back(); }
    // Relies on there being a section to add to; WalkStep opens one before the walk starts.
    void PictureShown(const StagePlayer& player, StageChange, float) override {
        sections_.back().push_back({player.picture, Pixels(player.x), Pixels(player.y)});
    }

private:
    // Mapped coordinates are scaled by the layout and the others are pixels already, so the same
    // two slides can be at different distances in the two layouts.
    int Pixels(const StageCoordinate& c) const { return c.mapped ? layout_.Mapped(c.value) : c.value; }

    std::vector<Section>& sections_;
    const ScreenLayout& layout_;
};

// Good for one plan: Build moves the result out at the end. The content and the texts are held by
// reference and must live as long as the builder.
class PlanBuilder {
public:
    PlanBuilder(const TourContent& content, const NarrationTexts& texts)
        : content_(content)
        , texts_(texts) {}

    // The order matters. AddSlide needs the sizes from CollectPlacements, catalogue entries must
    // come before the scripts so that their kind and label win, and ScriptFor reads the sentences
    // of slides already planned.
    MediaPlan Build() {
        plan_.warnings = texts_.warnings;
        CollectPlacements();
        AddBackgrounds();
        AddOpening();
        AddGroups();
        AddButtons();
        AddScripts();
        AddNarrations();
        return std::move(plan_);
    }

private:
    // Empty only when the group is unknown or its number has no default name; a missing caption
    // alone falls back to the default name.
    QString GroupTitle(int topicNo) const {
        const MenuGroup* group = FindMenuGroup(topicNo);
        if (!group)
            return {};
        const QString caption = texts_.Caption(Str(group->titlePicture));
        return caption.isEmpty() ? DefaultGroupName(topicNo) : caption;
    }

    // What a topic is about, for generated captions and sentences.
    QString TopicTitle(int topic) const {
        // Tried from the most specific source to the least: the overview, a group's introduction,
        // a sub-topic button with a caption, and at last the plain word Zenfold, which ButtonLabel
        // takes as a sign that nothing was found.
        if (topic == 1)
            return QStringLiteral("Zenfold Overview");
        for (const MenuGroup& group : kMenuGroups)
            if (group.introTopic == topic)
                return GroupTitle(group.TopicNo);
        // A button without a caption does not end the search, because another button may lead to
        // the same topic and have one.
        for (const SubTopicButton& button : kSubTopicButtons)
            if (button.topic == topic) {
                const QString caption = texts_.Caption(Str(button.releasedPicture));
                if (!caption.isEmpty())
                    return caption;
            }
        return QStringLiteral("Zenfold");
    }

    // Adds an item unless a file of that name is already planned; returns the planned item.
    MediaItem* Add(MediaItem item) {
        // The key is the normalised path, so different spellings of one file meet here. The
        // pointer returned leads into the items vector and is good only until the next Add, which
        // may move the items.
        const QString key = NormalisedMediaPath(item.path);
        if (const auto found = index_.constFind(key); found != index_.constEnd()) {
            MediaItem& known = plan_.items[size_t(*found)];
            // The item already planned is returned even when the kinds differ; the newcomer's
            // text, size and kind are dropped.
            if (known.kind != item.kind)
                plan_.warnings << QStringLiteral(
                                      "%1: %2 is also named by %3 for another use; the first use is kept")
                                      .arg(item.namedBy, item.path, known.namedBy);
            return &known;
        }
        item.topic = TopicOfPath(item.path);
        // Taken before the push, the vector's size is the position the new item is about to get.
        index_.insert(key, qsizetype(plan_.items.size()));
        plan_.items.push_back(std::move(item));
        return &plan_.items.back();
    }

    void CollectPlacements() {
        for (const ScreenLayout* layout : {&ScreenLayout::Layout640(), &ScreenLayout::Layout800()})
            CollectPlacements(LimitsOf(*layout));
    }

    // The size of each slide where it shares the stage in one layout; a slide keeps the smallest
    // size that any of its places and either layout allows.
    void CollectPlacements(const StageLimits& stage) {
        // Sizing happens in two passes: SizeAmong looks at each slide against its neighbours'
        // positions, then Untangle compares the resulting rectangles. Only then is the smallest
        // size recorded, per picture and not per place.
        const std::vector<Section> sections = StageSections(*stage.layout);
        for (const Section& section : sections) {
            std::vector<QSize> sizes;
            for (const Placement& placement : section.placements)
                sizes.push_back(SizeAmong(placement, section, stage));
            Untangle(section, sizes);
            for (size_t i = 0; i < sizes.size(); ++i)
                KeepSmallest(section.placements[i].pic, sizes[i]);
        }
    }

    // Where two slides of a section at different places still overlap (a row with fewer slides
    // than the one above lets a slide reach under its neighbour), the upper one ends above the lower
    // one, or the left one before the right one where they share a top.
    static void Untangle(const Section& section, std::vector<QSize>& sizes) {
        // Slides at the very same place are skipped, since no cut could part them. Where neither
        // cut would leave the minimum height or the narrowest width, the overlap stays.
        const auto& at = section.placements;
        for (size_t i = 0; i < at.size(); ++i)
            for (size_t j = 0; j < at.size(); ++j) {
                // The rectangles are built afresh for each pair, so a cut made for one neighbour
                // already counts when the next is compared.
                const QRect a(at[i].x, at[i].y, sizes[i].width(), sizes[i].height());
                const QRect b(at[j].x, at[j].y, sizes[j].width(), sizes[j].height());
                if (i == j || a.topLeft() == b.topLeft() || !a.intersects(b))
                    continue;
                // Example: an upper slide at (100, 100) and a lower one at (300, 220) leave 220 -
                // 100 - 6 = 114 pixels of height, enough for the minimum of 80. With the second at
                // (300, 120) only 14 would be left, so the width is cut to 300 - 100 - 6 = 194
                // instead.
                if (b.y() > a.y() && b.y() - a.y() - kSlideGap >= kSlideMinHeight)
                    sizes[i].setHeight(b.y() - a.y() - kSlideGap);
                else if (b.x() > a.x() && b.x() - a.x() - kSlideGap >= kSlideNarrowest)
                    sizes[i].setWidth(b.x() - a.x() - kSlideGap);
            }
    }

    // Width and height are reduced separately: 280x114 from one place and 174x180 from another
    // give 174x114, so a size can result that neither place asked for.
    void KeepSmallest(const QString& pic, QSize size) {
        const QString key = NormalisedMediaPath(pic);
        const auto known = sizes_.constFind(key);
        sizes_.insert(key, known == sizes_.constEnd() ? size : known->boundedTo(size));
    }

    // Every place where a picture shows, in the layout's pixels, grouped by what shares the stage:
    // a section ends where the stage is cleared and where a step or the opening ends. Each step and
    // each shared topic is walked on its own as well as where it is played.
    std::vector<Section> StageSections(const ScreenLayout& layout) const {
        // Walks every step and shared topic first, then adds the splash and the opening by hand,
        // since those come from catalogue tables and not from statements.
        std::vector<Section> sections(1);
        SectionCollector collector(sections, layout);
        for (const GroupScript& group : content_.groups)
            for (const auto& [seeTime, statements] : group.steps)
                collector.WalkStep(content_, statements);
        for (const auto& [topic, statements] : content_.sharedTopics)
            collector.WalkStep(content_, statements);
        // The splash is alone in its section, and the empty section after it keeps the opening's
        // first slides from being sized around it.
        sections.push_back(
            {{{Str(kSplash.picture), layout.Mapped(kSplash.x), layout.Mapped(kSplash.y)}}, false});
        sections.push_back({{}, false});
        for (const OpeningRow& row : kOpeningSequence) {
            if (row.action == OpeningAction::Clearstage)
                sections.push_back({{}, false});
            if (row.action == OpeningAction::Show)
                sections.back().push_back({Str(row.picture), layout.Mapped(row.x), layout.Mapped(row.y)});
        }
        return sections;
    }

    // As large as a slide may be, inside the window and above the navigation buttons, but ending
    // before the next picture of its section that lies below it or to its right. Whatever else
    // gives way, a slide never reaches past the window's edges.
    static QSize SizeAmong(const Placement& a, const Section& section, const StageLimits& stage) {
        // The steps below depend on their order: largest size, height cut by slides below, width
        // cut by slides beside, then the window's limits, which have the last word.
        const int bottom = section.navigation ? stage.navigationTop : stage.windowHeight - kSlideClearOfEdge;
        // For a window 640 pixels wide and a slide at x = 400 this gives 640 - 12 - 400 = 228;
        // further left the maximum of 280 applies.
        int width = std::min(stage.windowWidth - 12 - a.x, kSlideMaxWidth);
        int height = std::clamp(bottom - a.y, kSlideMinHeight, kSlideMaxHeight);
        // A slide counts as below when its assumed least width overlaps this one from side to
        // side. With tops at 60 and 160 the upper slide may be 160 - 60 - 6 = 94 high.
        for (const Placement& b : section.placements)
            if (b.y > a.y && b.x < a.x + width && b.x + kSlideMinWidth > a.x)
                height = std::min(height, b.y - a.y - kSlideGap);
        // A neighbour only 50 pixels lower would leave 44, so the height goes back up to 80 and
        // the two may overlap; Untangle then looks at the pair.
        height = std::max(height, kSlideMinHeight);
        // Uses the height settled just above: a slide that was made lower has fewer others beside
        // it and may stay wider.
        for (const Placement& b : section.placements)
            if (b.x > a.x && b.y < a.y + height && b.y + kSlideMinHeight > a.y)
                width = std::min(width, b.x - a.x - kSlideGap);
        // Near the window's right edge the slide gets narrower still rather than being cut off.
        const int room = stage.windowWidth - kSlideGap - a.x;
        // Lifts a width that became too small, but asks for the full minimum only where there is
        // room. In a window 640 wide, a slide at x = 520 has room for 114 and gets 114, while one
        // at x = 560 has room for 74 and is lifted to 96.
        width = std::max(width, std::min(kSlideMinWidth, std::max(room, kSlideNarrowest)));
        // The last cut against the real window edge: the slide at x = 560, lifted to 96, ends up
        // 640 - 2 - 560 = 78 wide.
        return {std::min(width, stage.windowWidth - kSlideClearOfEdge - a.x),
                std::min(height, stage.windowHeight - kSlideClearOfEdge - a.y)};
    }

    QSize SlideSize(const QString& pic) const {
        return sizes_.value(NormalisedMediaPath(pic), QSize(kSlideMaxWidth, kSlideMaxHeight));
    }

    // Collects caption, sentence, drawing and size for a slide, with generic wording where the
    // texts have none. A picture may be named many times; Add keeps the first item, so later calls
    // change nothing in the plan's items.
    void AddSlide(const QString& pic, const QString& namedBy) {
        MediaItem item;
        item.path = pic;
        item.kind = MediaKind::Slide;
        item.namedBy = namedBy;
        item.size = SlideSize(pic);
        const int topic = TopicOfPath(pic);
        static const QRegularExpression numbered(QStringLiteral("s(\\d+)p(\\d+)"),
                                                 QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = numbered.match(FileName(pic));
        // Gives slides of one topic different looks that stay the same from run to run.
        // T25s1p01.png in Topic25 gives 1 * 7 + 1 + 25 = 33; a name without such numbers uses the
        // topic alone.
        item.variant =
            match.hasMatch() ? match.captured(1).toInt() * 7 + match.captured(2).toInt() + topic : topic;
        if (const TopicNarration* narration = texts_.Topic(topic)) {
            if (const SlideText* text = narration->Find(FileName(pic))) {
                item.text = text->caption;
                item.detail = text->sentence;
                item.drawing = text->drawing;
                // Without this check, each further statement showing the same slide would repeat
                // the warnings about its drawing.
                if (index_.contains(NormalisedMediaPath(pic))) {
                    // Planned already, and its drawing looked up then.
                } else if (text->drawing.isEmpty()) {
                    plan_.warnings << QStringLiteral("%1:%2: %3 names no drawing; a generic one is used")
                                          .arg(narration->file)
                                          .arg(text->line)
                                          .arg(text->picture);
                } else if (const ScreenMockup* screen = texts_.screens.Find(text->drawing)) {
                    item.screen = *screen;
                } else {
                    plan_.warnings << QStringLiteral(
                                          "%1:%2: %3 names the drawing %4, which screens.txt does not "
                                          "describe; a generic one is used")
                                          .arg(narration->file)
                                          .arg(text->line)
                                          .arg(text->picture, text->drawing);
                }
            } else {
                plan_.warnings << QStringLiteral("%1: no caption for %2 in %3; a generic one is used")
                                      .arg(namedBy, pic, narration->file);
            }
        } else if (!missingTopicWarned_.contains(topic)) {
            // One missing text file affects all slides of its topic, so the warning is given once
            // per topic and not once per slide.
            missingTopicWarned_.insert(topic);
            plan_.warnings << QStringLiteral(
                                  "%1: no narration/T%2.txt; generic captions and sentences are used")
                                  .arg(namedBy)
                                  .arg(topic);
        }
        if (item.text.isEmpty()) {
            const QString title = TopicTitle(topic);
            // Here the number after the s becomes the part: s2p01 in the overview topic reads
            // "Zenfold Overview, part 2".
            item.text =
                match.hasMatch() ? QStringLiteral("%1, part %2").arg(title, match.captured(1)) : title;
        }
        // Filled even though the slide has a caption, because ScriptFor later has the narrator
        // speak this sentence when the picture appears.
        if (item.detail.isEmpty())
            item.detail = QStringLiteral("Here is a closer look at %1.").arg(TopicTitle(topic));
        Add(std::move(item));
    }

    // For pictures other than slides. No size is set here, and the variant is simply the topic
    // number, 0 outside the topic folders.
    MediaItem* AddPicture(const QString& path, MediaKind kind, const QString& text, const QString& namedBy,
                          const QString& detail = {}) {
        MediaItem item;
        item.path = path;
        item.kind = kind;
        item.text = text;
        item.detail = detail;
        item.namedBy = namedBy;
        item.variant = TopicOfPath(path);
        return Add(std::move(item));
    }

    void AddBackgrounds() {
        const QString catalogue = QStringLiteral("catalogue");
        // The labels follow the order of kMenuGroups, so reordering that table also reorders the
        // text on the main menu's background.
        QStringList labels;
        for (const MenuGroup& group : kMenuGroups)
            labels << GroupTitle(group.TopicNo);
        for (const Background& background : kBackgrounds) {
            // Each background is planned once per layout, as two separate files with their own
            // paths.
            for (const bool layout800 : {false, true}) {
                MediaItem item;
                item.path = Str(layout800 ? background.picture800 : background.picture640);
                item.kind = MediaKind::Background;
                item.namedBy = catalogue;
                item.menuType = background.MenuType;
                item.layout800 = layout800;
                if (background.MenuType == 1)
                    item.menuLabels = labels;
                Add(std::move(item));
            }
        }
        AddPicture(Str(kSmallBackground), MediaKind::SmallBackground, {}, catalogue);
        // Planned here so that a script playing the same sound finds it in the index and does not
        // add it again.
        MediaItem click;
        click.path = Str(kClickSound);
        click.kind = MediaKind::ClickSound;
        click.namedBy = catalogue;
        Add(std::move(click));
    }

    void AddOpening() {
        const QString catalogue = QStringLiteral("opening sequence");
        // Runs before the scripts are read, so a slide that both show is recorded as named by the
        // opening sequence.
        AddSlide(Str(kSplash.picture), catalogue);
        for (const OpeningRow& row : kOpeningSequence)
            if (row.action == OpeningAction::Show)
                AddSlide(Str(row.picture), catalogue);
    }

    void AddGroups() {
        for (const MenuGroup& group : kMenuGroups) {
            const QString namedBy = QStringLiteral("menu group %1").arg(group.TopicNo);
            const QString title = GroupTitle(group.TopicNo);
            AddPicture(Str(group.titlePicture), MediaKind::TitlePicture, title, namedBy);
            const QString heading = texts_.Caption(Str(group.stagePicture));
            // The pointer is used only until the end of this turn of the loop, and nothing is
            // added to the plan meanwhile, so it stays valid.
            MediaItem* stage = AddPicture(Str(group.stagePicture), MediaKind::StagePicture,
                                          heading.isEmpty() ? title : heading, namedBy,
                                          QStringLiteral("Choose a topic from the buttons on the left."));
            if (const TopicNarration* intro = texts_.Topic(group.introTopic))
                for (const SlideText& slide : intro->slides) {
                    stage->related << slide.caption;
                    // The first three screens of the introduction, each once, make its collage.
                    const ScreenMockup* screen = texts_.screens.Find(slide.drawing);
                    // Drawings that the screens file does not describe are passed over. Slides
                    // with the drawings A, B, A, C, D, all described, give the collage A, B, C.
                    if (screen && stage->screens.size() < 3 &&
                        std::none_of(stage->screens.begin(), stage->screens.end(),
                                     [&](const ScreenMockup& known) { return known.name == screen->name; }))
                        stage->screens.push_back(*screen);
                }
        }
    }

    QString ButtonLabel(const QString& released, const QString& namedBy, int topic) {
        QString label = texts_.Caption(released);
        if (label.isEmpty()) {
            // Topic 0 means a button known only from a script, which has no topic to borrow a
            // title from; its label is the file name, i_up for i_up.png.
            label = topic > 0 ? TopicTitle(topic) : QFileInfo(FileName(released)).baseName();
            // A plain Zenfold says nothing about where the button leads and would be the same on
            // several buttons, so the file name is preferred.
            if (label == u"Zenfold" || label.isEmpty())
                label = QFileInfo(FileName(released)).baseName();
            plan_.warnings << QStringLiteral(
                                  "%1: no caption for button picture %2 in captions.txt; \"%3\" is used")
                                  .arg(namedBy, released, label);
        }
        return label;
    }

    void AddButtons() {
        for (const SubTopicButton& button : kSubTopicButtons) {
            const QString namedBy =
                QStringLiteral("button %1 of menu group %2").arg(button.button).arg(button.TopicNo);
            const QString released = Str(button.releasedPicture);
            // Captions are looked up by the released picture only, and the pressed one gets the
            // same label, so the text does not change while the button is held down.
            const QString label = ButtonLabel(released, namedBy, button.topic);
            AddPicture(released, MediaKind::ButtonReleased, label, namedBy);
            AddPicture(Str(button.pressedPicture), MediaKind::ButtonPressed, label, namedBy);
        }
    }

    void AddScriptButton(const QString& pic, const QString& namedBy) {
        // The index is checked first because ButtonLabel would warn about a missing caption, and
        // Add about a different kind, for a picture that the catalogue has already planned.
        if (!index_.contains(NormalisedMediaPath(pic)))
            AddPicture(pic, MediaKind::ButtonReleased, ButtonLabel(pic, namedBy, 0), namedBy);
    }

    // Names that only the scripts give (pictures, and any button or sound beyond the catalogue).
    void AddScripts() {
        // The file and line are recorded as the origin, so a warning leads straight to the
        // statement that named the picture.
        auto walk = [this](const QString& file, const StatementList& statements) {
            for (const Statement& s : statements) {
                const QString namedBy = QStringLiteral("%1:%2").arg(file).arg(s.line);
                switch (s.kind) {
                case StatementKind::ShowBitmap:
                case StatementKind::ShowBitmapNew:
                case StatementKind::SwapBitmap:
                    AddSlide(s.pic, namedBy);
                    break;
                case StatementKind::AddTopicButton:
                    for (const QString& pic : s.buttonPics)
                        AddScriptButton(pic, namedBy);
                    break;
                case StatementKind::RestoreButton:
                    AddScriptButton(s.pic, namedBy);
                    break;
                // A sound played directly by a script is planned as a click, whatever its name;
                // spoken narrations are added later by AddNarrations.
                case StatementKind::PlayWave: {
                    MediaItem sound;
                    sound.path = s.wavFile;
                    sound.kind = MediaKind::ClickSound;
                    sound.namedBy = namedBy;
                    Add(std::move(sound));
                    break;
                }
                default:
                    break;
                }
            }
        };
        for (const GroupScript& group : content_.groups)
            for (const auto& [seeTime, statements] : group.steps)
                walk(group.file, statements);
        for (const auto& [topic, statements] : content_.sharedTopics)
            walk(QStringLiteral("shared topic %1").arg(topic), statements);
    }

    // Builds the spoken lines in playing order: introduction, one sentence per cued picture,
    // ending. Lines may share a cue, for instance an introduction and a picture both at 0, and are
    // then left in this order.
    NarrationScript ScriptFor(const NarrationCues& cues) {
        const int topic = TopicOfPath(cues.wavFile);
        const TopicNarration* texts = texts_.Topic(topic);
        NarrationScript script;
        script.lastCue = cues.lastCue;
        if (texts && !texts->intro.isEmpty())
            script.lines.push_back({0.0f, texts->intro});
        for (const CuedPicture& picture : cues.pictures) {
            QString sentence;
            // Takes the sentence from the planned item, which is why the slides must be in the
            // plan by now. A picture that is not planned, or has no sentence, gets the generic
            // one.
            if (const auto found = index_.constFind(NormalisedMediaPath(picture.picture));
                found != index_.constEnd())
                sentence = plan_.items[size_t(*found)].detail;
            if (sentence.isEmpty())
                sentence = QStringLiteral("Here is a closer look at %1.").arg(TopicTitle(topic));
            script.lines.push_back({picture.cue, sentence});
        }
        // The ending shares the last picture's cue and is marked as an ending, so its late start
        // is expected and not noted. With pictures at 2.0 and 6.5 the cues are 0, 2.0, 6.5 and 6.5
        // again.
        if (texts && !texts->outro.isEmpty())
            script.lines.push_back(
                {cues.pictures.empty() ? 0.0f : cues.pictures.back().cue, texts->outro, true});
        // Keeps the script from being empty: a narration without texts or pictures still says its
        // topic's title, such as "Zenfold Overview."
        if (script.lines.empty())
            script.lines.push_back({0.0f, TopicTitle(topic) + u'.'});
        return script;
    }

    void AddNarration(const NarrationCues& cues, const QString& namedBy) {
        MediaItem item;
        item.path = cues.wavFile;
        item.kind = MediaKind::Narration;
        item.namedBy = namedBy;
        item.narration = ScriptFor(cues);
        Add(std::move(item));
    }

    void AddNarrations() {
        // The opening's narration is added first, so if a script starts the same file, the cues of
        // the opening sequence are the ones kept.
        AddNarration(OpeningNarrationCues(), QStringLiteral("opening sequence"));
        for (const NarrationCues& cues : CollectNarrationCues(content_))
            AddNarration(cues, QStringLiteral("StartTopics %1").arg(cues.wavFile));
        // A narration that the catalogue names but no script starts still gets its file.
        for (const MenuGroup& group : kMenuGroups)
            if (!index_.contains(NormalisedMediaPath(Str(group.introNarration))))
                AddNarration({Str(group.introNarration), {}, 0.0f},
                             QStringLiteral("menu group %1").arg(group.TopicNo));
        // Several buttons may share one narration. The first adds it, and the index check then
        // spares the others from building it again.
        for (const SubTopicButton& button : kSubTopicButtons)
            if (!index_.contains(NormalisedMediaPath(Str(button.narration))))
                AddNarration(
                    {Str(button.narration), {}, 0.0f},
                    QStringLiteral("button %1 of menu group %2").arg(button.button).arg(button.TopicNo));
    }

    // References, not copies: the caller's content and texts must stay alive until Build returns.
    const TourContent& content_;
    const NarrationTexts& texts_;
    MediaPlan plan_;
    // Holds positions rather than pointers, because the items vector moves its contents as it
    // grows.
    QHash<QString, qsizetype> index_; // NormalisedMediaPath -> item
    QHash<QString, QSize> sizes_;     // slide sizes by NormalisedMediaPath
    QSet<int> missingTopicWarned_;
};

} // namespace

// \Topic25\T25.wav becomes Topic25/T25.wav. All leading slashes go, so the result cannot be taken
// for an absolute path by its first character; steps such as ".." are left for
// StaysInsideDataFolder to refuse.
QString RelativeFilePath(const QString& mediaPath) {
    QString path = mediaPath;
    path.replace(u'\\', u'/');
    while (path.startsWith(u'/'))
        path.remove(0, 1);
    return path;
}

// Expects forward slashes, as RelativeFilePath returns them. The test works on the text alone and
// does not touch the disk; the colon rules out drive names such as C:/escaped.png.
bool StaysInsideDataFolder(const QString& relativePath) {
    if (relativePath.isEmpty() || relativePath.startsWith(u'/') || relativePath.startsWith(u'~') ||
        relativePath.contains(u':') || relativePath.contains(QChar(0)))
        return false;
    const QStringList steps = relativePath.split(u'/');
    // Whole steps are compared, so a name like a..b is allowed, while Topic25/../x is refused even
    // though it would stay inside. An empty step comes from a doubled or a trailing slash.
    return std::none_of(steps.begin(), steps.end(),
                        [](const QString& step) { return step.isEmpty() || step == u"." || step == u".."; });
}

int TopicOfPath(const QString& mediaPath) {
    static const QRegularExpression folder(QStringLiteral("^[\\\\/]?topic(\\d+)[\\\\/]"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Only the first folder counts, in any mix of upper and lower case: \Topic25\T25.wav gives 25
    // and \generic\clickt.wav gives 0, which the callers take as no topic.
    const QRegularExpressionMatch match = folder.match(mediaPath);
    return match.hasMatch() ? match.captured(1).toInt() : 0;
}

QString DefaultGroupName(int topicNo) {
    // The position in this list is the group number less one, so the order must not change, and
    // the range check below has to grow with the list.
    static const std::array<const char*, 10> names{
        "Getting Started",
        "What's New",
        "Professional Tools",
        "Online Services",
        "Sales and Customers",
        "Banking",
        "Purchases",
        "Payroll",
        "Reports",
        "Taxes",
    };
    // Group 6 reads entry 5, Banking. Numbers outside 1 to 10 give an empty string instead of
    // reading past the list.
    return topicNo >= 1 && topicNo <= 10 ? QString::fromUtf8(names[size_t(topicNo - 1)]) : QString();
}

// The builder lives only for this call, so the content and texts need to last no longer than that;
// the plan returned stands on its own.
MediaPlan BuildMediaPlan(const TourContent& content, const NarrationTexts& texts) {
    return PlanBuilder(content, texts).Build();
}

} // namespace tour::media
