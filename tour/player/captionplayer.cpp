#include "player/captionplayer.h"

#include "fxkit/pathresolve.h"
#include "player/clock.h"
#include "player/tourcontrols.h"

#include <QFile>
#include <cmath>
#include <cstdio>

namespace tour {

CaptionPlayer::CaptionPlayer(TourControls& controls, Clock& clock)
    : report([](const QString& message) { std::fprintf(stderr, "rovex: %s\n", qPrintable(message)); })
    , controls_(controls)
    , clock_(clock) {
    wake_.setSingleShot(true);
    wake_.setTimerType(Qt::PreciseTimer);
    QObject::connect(&wake_, &QTimer::timeout, [this] { Update(); });
}

void CaptionPlayer::SetShown(bool shown) {
    if (shown == shown_)
        return;
    shown_ = shown;
    Update();
    if (onShownChanged)
        onShownChanged(shown_);
}

void CaptionPlayer::NarrationStarted(const QString& soundFile, double narrationStart) {
    soundFile_ = soundFile;
    narrationStart_ = narrationStart;
    Update();
}

void CaptionPlayer::NarrationStopped() {
    if (soundFile_.isEmpty())
        return;
    soundFile_.clear();
    Update();
}

void CaptionPlayer::Update() {
    nextChange_.reset();
    const std::vector<CaptionCue>* cues = shown_ && !soundFile_.isEmpty() ? Cues(soundFile_) : nullptr;
    if (!cues) {
        // Captions off, or no narration: nothing to show and nothing to wake for.
        if (wake_.isActive())
            wake_.stop();
        Show(QString());
        return;
    }
    const double t = SecondsAfter(narrationStart_, clock_.Now());
    const CaptionCue* cue = CueAt(*cues, t);
    Show(cue ? cue->text : QString());
    nextChange_ = NextCaptionChange(*cues, t);
    if (nextChange_) {
        // Rounded up, so the timer never fires a millisecond before the change it is for.
        wake_.start(int(std::ceil((*nextChange_ - t) * 1000.0)));
    } else {
        wake_.stop();
    }
}

double CaptionPlayer::SecondsToNextChange() const {
    if (!nextChange_)
        return kNever;
    return std::max(0.0, *nextChange_ - SecondsAfter(narrationStart_, clock_.Now()));
}

const std::vector<CaptionCue>* CaptionPlayer::Cues(const QString& soundFile) {
    if (const auto found = read_.constFind(soundFile); found != read_.constEnd())
        return &found.value();
    std::vector<CaptionCue>& cues = read_[soundFile];
    // A narration without captions shows none; that is no fault.
    const QString path = fxkit::ResolvePathIgnoringCase(CaptionsFileFor(soundFile));
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return &cues;
    const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(file.readAll()));
    if (read.IsOk())
        cues = read.cues;
    else if (report)
        report(QStringLiteral("%1:%2: %3; its captions are not shown")
                   .arg(path)
                   .arg(read.error->line)
                   .arg(read.error->message));
    return &cues;
}

void CaptionPlayer::Show(const QString& text) {
    if (text == text_)
        return;
    text_ = text;
    controls_.ShowCaption(text);
}

} // namespace tour
