#include "cuetimeline.h"

#include <content/catalogue.h>

#include <algorithm>
#include <map>

namespace tour::media {

namespace {

// Collects the cues of one step; the clock restarts at every StartTopics.
class StepWalker {
public:
    StepWalker(const TourContent& content, std::vector<NarrationCues>& tracks)
        : content_(content)
        , tracks_(tracks) {}

    void Walk(const StatementList& statements, int depth = 0) {
        for (const Statement& statement : statements)
            Visit(statement, depth);
    }

private:
    void Visit(const Statement& statement, int depth) {
        switch (statement.kind) {
        case StatementKind::StartTopics:
            if (statement.wavFile.isEmpty())
                return; // the waits stay measured from the previous narration
            tracks_.push_back({statement.wavFile, {}, 0.0f});
            current_ = tracks_.size() - 1;
            clock_ = 0.0f;
            return;
        case StatementKind::Wait_till:
            clock_ = std::max(clock_, statement.destTime);
            if (current_)
                tracks_[*current_].lastCue = std::max(tracks_[*current_].lastCue, statement.destTime);
            return;
        case StatementKind::ShowBitmap:
        case StatementKind::ShowBitmapNew:
            pending_[statement.ctrlNo] = statement.pic;
            return;
        case StatementKind::RevealPlayer:
        case StatementKind::MakeVisible:
            if (const auto found = pending_.find(statement.ctrlNo); found != pending_.end()) {
                Cue(found->second);
                pending_.erase(found);
            }
            return;
        case StatementKind::SwapBitmap:
            Cue(statement.pic);
            return;
        case StatementKind::PlaySharedTopic:
            if (const StatementList* shared = content_.SharedTopic(statement.value); shared && depth < 4)
                Walk(*shared, depth + 1);
            return;
        default:
            return;
        }
    }

    void Cue(const QString& picture) {
        if (current_)
            tracks_[*current_].pictures.push_back({picture, clock_});
    }

    const TourContent& content_;
    std::vector<NarrationCues>& tracks_;
    std::optional<size_t> current_;
    float clock_ = 0.0f;
    std::map<int, QString> pending_; // player -> picture placed but not yet revealed
};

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
            StepWalker(content, tracks).Walk(statements);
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
        cues.lastCue = std::max(cues.lastCue, row.time);
        if (row.action == OpeningAction::Show)
            cues.pictures.push_back(
                {QString::fromUtf8(row.picture.data(), qsizetype(row.picture.size())), row.time});
    }
    return cues;
}

} // namespace tour::media
