/*
 * Produces one sine tone of fixed length, whatever the text or speed, and reports the whole line
 * as a single sentence.
 */
#include "media/tonesynthesizer.h"

#include "media/wavfile.h"

#include <cmath>
#include <numbers>

namespace tour::media {

namespace {

constexpr double kToneSeconds = 0.35;
constexpr double kToneHertz = 660.0;
constexpr double kToneAmplitude = 0.08 * 32767; // quiet: a marker, not a signal

} // namespace

Speech ToneSynthesizer::Speak(const QString& text, int) {
    // Truncated: 0.35 * 22050 = 7717.5 gives 7717 samples.
    const int count = int(kToneSeconds * kNarrationSampleRate);
    std::vector<std::int16_t> samples(size_t(count), 0);
    for (int i = 0; i < count; ++i) {
        const double t = double(i) / kNarrationSampleRate;
        const double envelope = std::sin(std::numbers::pi * i / count); // no clicks at either end
        samples[size_t(i)] =
            std::int16_t(kToneAmplitude * envelope * std::sin(2 * std::numbers::pi * kToneHertz * t));
    }
    // The span uses `count` because `samples` has already been moved from by then.
    return {std::move(samples), {{text.simplified(), 0, size_t(count)}}};
}

QString ToneSynthesizer::Description() const {
    return QStringLiteral("tone markers (no espeak-ng)");
}

} // namespace tour::media
