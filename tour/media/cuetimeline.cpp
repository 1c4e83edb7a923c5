/*
 * Replays the scripts' steps through StageWalk and turns what the walk reports into a list of cues
 * per narration. For each step a fresh CueCollector gathers tracks, Finish puts each one in order,
 * and AddMerged folds it into the result by file name, ignoring case. A last Finish over the
 * merged list restores the order that merging may have upset. The opening narration needs no walk:
 * its cues are read straight from the catalogue's table.
 */
#include "media/cuetimeline.h"

#include "content/catalogue.h"
#include "content/stagewalk.h"

#include <algorithm>
#include <optional>

namespace tour::media {

namespace {

// Collects the cues of one step: a track per narration it starts, and in it the moment each
// picture shows, as the stage walk tells them.
class CueCollector : public StageObserver {
public:
    explicit CueCollector(std::vector<NarrationCues>& tracks)
        : tracks_(tracks) {}

    void NarrationStarted(const QString& wavFile) override {
        tracks_.push_back({wavFile, {}, 0.0f});
        current_ = tracks_.size() - 1;
    }
    // Waits before the step's first narration belong to no track and are dropped. Taking the
    // maximum keeps a wait for an earlier time from lowering the last cue.
    void WaitedTill(float destTime) override {
        if (current_)
            tracks_[*current_].lastCue = std::max(tracks_[*current_].lastCue, destTime);
    }
    void PictureShown(const StagePlayer& player, StageChange change, float clock) override {
        // A picture moved while it shows is not a new picture to speak about.
        if (change != StageChange::Moved && current_)
            tracks_[*current_].pictures.push_back({player.picture, clock});
    }

private:
    std::vector<NarrationCues>& tracks_;
    // An index and not a pointer, because adding a track may move the vector's elements. Empty
    // until the step starts a narration.
    std::optional<size_t> current_;
};

// Matching pictures keep the later cue, so 3 s in one step and 4 s in another give 4 s. New
// pictures are appended at the end, which can break the cue order until Finish runs again.
void AddMerged(std::vector<NarrationCues>& merged, const NarrationCues& track) {
    auto same = [&](const NarrationCues& other) {
        return other.wavFile.compare(track.wavFile, Qt::CaseInsensitive) == 0;
    };
    const auto found = std::find_if(merged.begin(), merged.end(), same);
    if (found == merged.end()) {
        merged.push_back(track);
        return;
    }
    found->lastCue = std::max(found->lastCue, track.lastCue);
    for (const CuedPicture& picture : track.pictures) {
        auto samePicture = [&](const CuedPicture& other) {
            return other.picture.compare(picture.picture, Qt::CaseInsensitive) == 0;
        };
        const auto known = std::find_if(found->pictures.begin(), found->pictures.end(), samePicture);
        if (known == found->pictures.end())
            found->pictures.push_back(picture);
        else
            known->cue = std::max(known->cue, picture.cue);
    }
}

// Duplicates go first, while the pictures still stand in the order they were shown, so the first
// showing is the one kept.
void Finish(NarrationCues& track) {
    // A picture revealed twice in one narration is spoken about at its first appearance.
    std::vector<CuedPicture> unique;
    for (const CuedPicture& picture : track.pictures) {
        auto same = [&](const CuedPicture& other) {
            return other.picture.compare(picture.picture, Qt::CaseInsensitive) == 0;
        };
        if (std::none_of(unique.begin(), unique.end(), same))
            unique.push_back(picture);
    }
    // A stable sort leaves pictures with equal cues in the order they were shown.
    std::stable_sort(unique.begin(), unique.end(),
                     [](const CuedPicture& a, const CuedPicture& b) { return a.cue < b.cue; });
    track.pictures = std::move(unique);
    for (const CuedPicture& picture : track.pictures)
        track.lastCue = std::max(track.lastCue, picture.cue);
}

} // namespace

std::vector<NarrationCues> CollectNarrationCues(const TourContent& content) {
    std::vector<NarrationCues> merged;
    for (const GroupScript& group : content.groups) {
        for (const auto& [seeTime, statements] : group.steps) {
            std::vector<NarrationCues> tracks;
            CueCollector collector(tracks);
            StageWalk(content, collector).Walk(statements);
            // Finish must come before AddMerged: a picture shown twice within one track would
            // otherwise enter the merge with its later cue as well, and the maximum would pick
            // that one.
            for (NarrationCues& track : tracks) {
                Finish(track);
                AddMerged(merged, track);
            }
        }
    }
    for (NarrationCues& track : merged)
        Finish(track);
    return merged;
}

NarrationCues OpeningNarrationCues() {
    NarrationCues cues{
        QString::fromUtf8(kOpeningNarration.data(), qsizetype(kOpeningNarration.size())), {}, 0.0f};
    cues.pictures.push_back(
        {QString::fromUtf8(kSplash.picture.data(), qsizetype(kSplash.picture.size())), 0.0f});
    for (const OpeningRow& row : kOpeningSequence) {
        // Rows that show nothing count here too, so the sequence can end later than its last
        // picture.
        cues.lastCue = std::max(cues.lastCue, row.time);
        if (row.action == OpeningAction::Show)
            cues.pictures.push_back(
                {QString::fromUtf8(row.picture.data(), qsizetype(row.picture.size())), row.time});
    }
    return cues;
}

} // namespace tour::media
