/*
 * Encodes a synthetic voice, decodes it again and compares size, length and sound with the
 * original samples, so the stored form is judged by what a listener gets back. SpeechLike supplies
 * the samples and SignalToNoiseDb measures the loss; the remaining tests cover repeated encoding,
 * an empty narration and the renaming of script paths.
 */
#include "media/oggvorbis.h"

#include "media/wavfile.h"

#include "fxkit/vorbissound.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace tour::media {
namespace {

// Two seconds that sound like the narration: voiced syllables (a fundamental with harmonics under
// a syllable envelope) with quiet gaps between them.
std::vector<std::int16_t> SpeechLike() {
    std::vector<std::int16_t> samples(size_t(2 * kNarrationSampleRate));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double t = double(i) / kNarrationSampleRate;
        const double syllable = std::fmod(t, 0.4);
        // Each 0.4 s cycle holds 0.3 s of voice and 0.1 s of exact zeros; the half sine starts and
        // ends at zero, so a syllable neither clicks on nor off.
        const double envelope = syllable < 0.3 ? std::sin(std::numbers::pi * syllable / 0.3) : 0.0;
        double voice = 0.0;
        for (int harmonic = 1; harmonic <= 12; ++harmonic)
            voice += std::sin(2 * std::numbers::pi * 140 * harmonic * t) / harmonic;
        // The harmonic sum stays below about 1.86, so peaks stay under 8,400 and fit 16 bits.
        samples[i] = std::int16_t(std::lround(9000 * envelope * voice / 2));
    }
    return samples;
}

double SignalToNoiseDb(const std::vector<std::int16_t>& original, const std::vector<std::int16_t>& decoded) {
    double signal = 0.0;
    double noise = 0.0;
    for (size_t i = 0; i < original.size(); ++i) {
        signal += double(original[i]) * original[i];
        const double error = double(original[i]) - decoded[i];
        noise += error * error;
    }
    // The floor of 1 keeps a perfect copy from dividing by zero. At 15 dB the error's energy is
    // about a 32nd of the signal's.
    return 10 * std::log10(signal / std::max(noise, 1.0));
}

TEST(OggVorbis, NarrationIsAFifthOfItsPcmOrLessAndDecodesToTheSameSound) {
    const std::vector<std::int16_t> samples = SpeechLike();
    const QByteArray stored = EncodeOggVorbis(samples, kNarrationSampleRate);
    ASSERT_TRUE(stored.startsWith("OggS"));
    EXPECT_LE(stored.size(), EncodeWav(samples, kNarrationSampleRate).size() / 5);

    const fxkit::VorbisSound::Decoded decoded = fxkit::VorbisSound::Decode(stored);
    EXPECT_EQ(decoded.sampleRate, kNarrationSampleRate);
    ASSERT_EQ(decoded.channels, 1);
    // Exactly as long, so that the captions' times hold.
    ASSERT_EQ(decoded.pcm.size(), qsizetype(samples.size() * 2));
    std::vector<std::int16_t> heard(samples.size());
    // The length assertion above stops the test on a mismatch, so this copy fills the vector
    // exactly.
    std::memcpy(heard.data(), decoded.pcm.constData(), size_t(decoded.pcm.size()));
    EXPECT_GT(SignalToNoiseDb(samples, heard), 15.0);
    // The gaps stay silent: nothing of a syllable smears into the pause after it.
    for (double gap = 0.32; gap + 0.06 < 2.0; gap += 0.4)
        for (auto i = size_t(gap * kNarrationSampleRate); i < size_t((gap + 0.06) * kNarrationSampleRate);
             ++i)
            ASSERT_LT(std::abs(int(heard[i])), 600) << "at " << double(i) / kNarrationSampleRate << " s";
}

TEST(OggVorbis, TheSameNarrationGivesTheSameBytes) {
    const std::vector<std::int16_t> samples = SpeechLike();
    EXPECT_EQ(EncodeOggVorbis(samples, kNarrationSampleRate), EncodeOggVorbis(samples, kNarrationSampleRate));
}

TEST(OggVorbis, AnEmptyNarrationIsStillAFileThatDecodesToNothing) {
    const QByteArray stored = EncodeOggVorbis({}, kNarrationSampleRate);
    ASSERT_TRUE(stored.startsWith("OggS"));
    EXPECT_TRUE(fxkit::VorbisSound::Decode(stored).pcm.isEmpty());
}

TEST(OggVorbis, OnlyAWavNameIsStoredUnderTheOggName) {
    EXPECT_EQ(StoredNarrationPath(QStringLiteral("Topic1/T1.wav")), QStringLiteral("Topic1/T1.ogg"));
    // The extension matches in either case, while the leading backslash and the separators are
    // kept.
    EXPECT_EQ(StoredNarrationPath(QStringLiteral("\\Topic1\\T1.WAV")), QStringLiteral("\\Topic1\\T1.ogg"));
    EXPECT_EQ(StoredNarrationPath(QStringLiteral("Topic1/T1.vtt")), QStringLiteral("Topic1/T1.vtt"));
}

} // namespace
} // namespace tour::media
