// libFuzzer entry: any text as a captions file. The reader must give cues or say that the text is
// no captions file, name only lines of the text, keep its cues in start order, and never crash or
// hang.
#include "content/webvtt.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = static_cast<int>(text.count(QLatin1Char('\n')) + text.count(QLatin1Char('\r'))) + 1;
    const tour::CaptionReadResult read = tour::ReadWebVtt(text);
    if (!read.IsOk() && (read.error->line != 1 || !read.cues.empty()))
        std::abort();
    for (const tour::CaptionError& block : read.skipped)
        if (block.line < 1 || block.line > lines)
            std::abort();
    for (size_t i = 1; i < read.cues.size(); ++i)
        if (read.cues[i].start < read.cues[i - 1].start)
            std::abort();
    return 0;
}
