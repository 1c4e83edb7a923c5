// libFuzzer entry: any text read as captions, written and read again. What the writer writes must
// read back whole (no block skipped) as the same cues: the same texts (by the writer's text rules),
// in the same order, with times within half a millisecond and every cue at least a millisecond long.
#include "content/webvtt.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const tour::CaptionReadResult first = tour::ReadWebVtt(text);
    const tour::CaptionReadResult again = tour::ReadWebVtt(tour::WriteWebVtt(first.cues));
    if (!again.IsOk() || !again.skipped.empty() || again.cues.size() != first.cues.size())
        std::abort();
    for (size_t i = 0; i < first.cues.size(); ++i) {
        const tour::CaptionCue& a = first.cues[i];
        const tour::CaptionCue& b = again.cues[i];
        // The writer's text rules: every kind of line end (a CR can come from a reference) is
        // one line end, and empty lines go.
        QString lines = a.text;
        lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
        while (lines.contains(QStringLiteral("\n\n")))
            lines.replace(QStringLiteral("\n\n"), QStringLiteral("\n"));
        if (lines.startsWith(u'\n'))
            lines.remove(0, 1);
        if (lines.endsWith(u'\n'))
            lines.chop(1);
        if (b.text != lines || std::abs(b.start - a.start) > 0.0005 || b.end <= b.start ||
            (a.end > a.start + 0.001 && std::abs(b.end - a.end) > 0.0005))
            std::abort();
    }
    return 0;
}
