#pragma once
// The captions of the narration: which cue of the playing narration's WebVTT file is due on the
// engine's clock, shown through the window's caption band. The engine tells it when a narration
// starts and stops; it reads each file once, keeps the cues, and wakes itself at every change.
// How a caption looks is the window's.

#include "content/webvtt.h"

#include <QHash>
#include <QString>
#include <QTimer>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace tour {

class Clock;
class TourControls;

class CaptionPlayer {
public:
    static constexpr double kNever = std::numeric_limits<double>::infinity();
    // A captions file larger than this is refused unread (said on `report`).
    static constexpr qint64 kLargestCaptionsFile = 4 * 1024 * 1024;

    CaptionPlayer(TourControls& controls, Clock& clock);

    bool IsShown() const { return shown_; }
    // Captions on or off; on in the middle of a narration shows its current cue at once.
    void SetShown(bool shown);
    // Called with the new choice whenever SetShown changes it (the window remembers it).
    std::function<void(bool)> onShownChanged;
    // Where a file that cannot be read is reported, once per file; standard error by default.
    std::function<void(const QString&)> report;

    // The narration `soundFile` (a full path) started at `narrationStart` on the clock.
    void NarrationStarted(const QString& soundFile, double narrationStart);
    // Cut short or stopped: its caption goes at once.
    void NarrationStopped();

    // Paused, the caption stays as it is and the narration's clock stands still; let go, the cues
    // keep their places against the sound, which went on from where it was held.
    void SetPaused(bool paused);

    // Shows the cue due now; a wait calls it on every pass.
    void Update();
    // Seconds from now to the next change of the caption; kNever with nothing to change.
    double SecondsToNextChange() const;

    const QString& Text() const { return text_; } // what is shown now, empty for nothing

private:
    const std::vector<CaptionCue>* Cues(const QString& soundFile);
    void Show(const QString& text);

    TourControls& controls_;
    Clock& clock_;
    bool shown_ = false;
    QString soundFile_; // the playing narration, empty for none
    double narrationStart_ = 0.0;
    bool paused_ = false;
    double pausedAt_ = 0.0;            // the clock's reading when paused
    std::optional<double> nextChange_; // seconds after the narration start
    QString text_;
    QHash<QString, std::vector<CaptionCue>> read_; // by sound file; no cues for none or a bad file
    QTimer wake_;                                  // the next change between two waits
};

} // namespace tour
