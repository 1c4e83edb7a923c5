#pragma once
// Captions of a narration in the WebVTT form that lies beside its sound (T1.vtt beside T1.wav):
// the writer that the media generator uses and the reader that the player uses. The reader
// follows the format's own parsing rules, so a file written or corrected with any WebVTT tool
// reads as it would anywhere: a block it cannot read is skipped (and named), the rest is kept.
// Plain text cues only; styling, regions and cue settings are read past and not kept. No Gui:
// the generator and the player's tests use it alike.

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
    std::vector<CaptionCue> cues;      // in the order of their start times; empty on an error
    std::optional<CaptionError> error; // the file is no WebVTT file at all (no signature)
    std::vector<CaptionError> skipped; // blocks that were read past, each with its first line
    bool IsOk() const { return !error.has_value(); }
};

// The latest cue time read or written: a timestamp beyond it (a hundred-digit hour) skips its cue.
inline constexpr double kLatestCueSeconds = 1.0e6 * 3600.0; // a million hours

// Reads the text of a WebVTT file as the format's parser does: line ends CR, LF or CRLF, NUL read
// as U+FFFD, a block whose timing line does not read skipped and named in `skipped`, cues with
// their tags left out and their character references read. Cues are kept in start order (a stable
// sort; a cue that ends before it starts is kept, and never shown).
CaptionReadResult ReadWebVtt(const QString& text);

// The text of a WebVTT file holding `cues`, numbered from 1 and in start order, that the format's
// parser reads back as the same cues: times to the millisecond with every cue at least a
// millisecond long, text with &, < and > as references, line ends of any kind as one line end,
// no empty line (the form ends a cue there), no NUL. Cues with times that are not numbers or lie
// beyond kLatestCueSeconds are left out.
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
