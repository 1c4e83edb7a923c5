// libFuzzer entry: any text as a group file and as a shared-topic file. The reader must return
// content or an error on a line of the text, and never crash or hang.
#include "content/tourcontentreader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
    tour::TourContentReader reader;
    if (const auto error = reader.ReadFile(QStringLiteral("fuzz.tour"), text)) {
        if (error->line < 1 || error->line > lines)
            std::abort();
        return 0;
    }
    const tour::ContentResult result = reader.Finish();
    if (!result.IsOk() && (result.error->line < 1 || result.error->line > lines))
        std::abort();
    return 0;
}
