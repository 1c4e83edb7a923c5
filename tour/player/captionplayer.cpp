#include "player/captionplayer.h"

#include "fxkit/pathresolve.h"
#include "player/clock.h"
#include "player/tourcontrols.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>
#include <cstdio>

namespace tour {

CaptionPlayer::CaptionPlayer(TourControls& controls, Clock& clock)
    : report([](const QString& message) { std::fprintf(stderr, "rovex: %s\n", qPrintable(message)); })
    , controls_(controls)
    , clock_(clock) {
    // Fires once per start; `Update` sets it again while changes remain.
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
    // Runs even for the same file, since a new start time shifts all its cues.
    Update();
}

void CaptionPlayer::SetPaused(bool paused) {
    if (paused == paused_)
        return;
    const double now = clock_.Now();
    if (paused) {
        Update();
        pausedAt_ = now;
        paused_ = true;
        wake_.stop();
        nextChange_.reset();
        return;
    }
    paused_ = false;
    narrationStart_ = std::fmod(narrationStart_ + SecondsAfter(pausedAt_, now), kSecondsPerDay);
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
    const double t = SecondsAfter(narrationStart_, paused_ ? pausedAt_ : clock_.Now());
    const CaptionCue* cue = CueAt(*cues, t);
    Show(cue ? cue->text : QString());
    if (paused_) {
        // Nothing changes until the pause ends.
        wake_.stop();
        return;
    }
    nextChange_ = NextCaptionChange(*cues, t);
    if (nextChange_) {
        // Rounded up, so the timer never fires a millisecond before the change it is for.
        wake_.start(int(std::ceil((*nextChange_ - t) * 1000.0)));
    } else {
        wake_.stop();
    }
}

double CaptionPlayer::SecondsToNextChange() const {
    if (!nextChange_ || paused_)
        return kNever;
    return std::max(0.0, *nextChange_ - SecondsAfter(narrationStart_, clock_.Now()));
}

const std::vector<CaptionCue>* CaptionPlayer::Cues(const QString& soundFile) {
    if (const auto found = read_.constFind(soundFile); found != read_.constEnd())
        return &found.value();
    std::vector<CaptionCue>& cues = read_[soundFile];
    // A narration without captions shows none; that is no fault.
    const QString wanted = CaptionsFileFor(soundFile);
    QString path = fxkit::ResolvePathIgnoringCase(wanted);
    if (path.isEmpty()) // no file of that name; something else of it (a folder) is still said
        path = QString(wanted).replace(u'\\', u'/');
    const QFileInfo info(path);
    if (!info.exists())
        return &cues;
    const auto say = [&](const QString& message) {
        if (report)
            report(message);
    };
    QFile file(path);
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        say(QStringLiteral("%1 cannot be read; its captions are not shown").arg(path));
        return &cues;
    }
    // Read on the window's path, so a file far larger than any narration's captions (ten hours
    // of them come to a few hundred kilobytes) is refused rather than let the window stall.
    if (info.size() > kLargestCaptionsFile) {
        say(QStringLiteral("%1 is %2 MB, more than captions can be; its captions are not shown")
                .arg(path)
                .arg(double(info.size()) / (1024.0 * 1024.0), 0, 'f', 1));
        return &cues;
    }
    const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(file.readAll()));
    if (!read.IsOk()) {
        say(QStringLiteral("%1:%2: %3; its captions are not shown")
                .arg(path)
                .arg(read.error->line)
                .arg(read.error->message));
        return &cues;
    }
    cues = read.cues;
    if (!read.skipped.empty()) {
        // One line for the file: the first block read past, and how many there were.
        const CaptionError& first = read.skipped.front();
        say(QStringLiteral("%1:%2: %3; %4 read past, the other captions are shown")
                .arg(path)
                .arg(first.line)
                .arg(first.message)
                .arg(read.skipped.size() == 1 ? QStringLiteral("that block is")
                                              : QStringLiteral("%1 blocks are").arg(read.skipped.size())));
    }
    return &cues;
}

void CaptionPlayer::Show(const QString& text) {
    // Many updates leave the text as it was; the controls hear only of real changes.
    if (text == text_)
        return;
    text_ = text;
    controls_.ShowCaption(text);
}

} // namespace tour
