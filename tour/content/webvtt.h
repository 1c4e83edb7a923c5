#pragma once
// Captions of a narration in the WebVTT form that lies beside its sound (T1.vtt beside T1.wav):
// the writer that the media generator uses and the reader that the player uses, in one place so
// that both speak the same subset. Plain text cues only; styling, regions and cue settings are
// read past and not kept. No Gui: the generator and the player's tests use it alike.

#include <QString>
#include <optional>
#include <vector>

namespace tour {

struct CaptionCue {
    double start = 0.0; // seconds after the narration start
    double end = 0.0;   // the cue is shown while start <= t < end
    QString text;       // plain text; lines of the cue joined with '\n'
    bool operator==(const CaptionCue&) const = default;
};

struct CaptionError {
    int line = 0; // 1-based line of the file
    QString message;
};

struct CaptionReadResult {
    std::vector<CaptionCue> cues; // in the order of their start times; empty on an error
    std::optional<CaptionError> error;
    bool IsOk() const { return !error.has_value(); }
};

// Reads the text of a WebVTT file. Anything it cannot read whole is an error with its line: a
// file with one bad cue shows no caption at all rather than a wrong one.
CaptionReadResult ReadWebVtt(const QString& text);

// The text of a WebVTT file holding `cues`, numbered from 1. A cue's text must not hold an
// empty line (the form ends a cue there); such lines are left out.
QString WriteWebVtt(const std::vector<CaptionCue>& cues);

// Where a narration's captions lie: its sound's path with ".vtt" for the extension.
QString CaptionsFileFor(const QString& soundPath);

// "hh:mm:ss.ttt", rounded to the millisecond.
QString WebVttTime(double seconds);

// The cue shown at `t`: of those whose span holds it, the one that started last; none between.
const CaptionCue* CueAt(const std::vector<CaptionCue>& cues, double t);

// The first moment after `t` at which CueAt may give another answer; nothing after the last end.
std::optional<double> NextCaptionChange(const std::vector<CaptionCue>& cues, double t);

} // namespace tour
