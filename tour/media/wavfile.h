#pragma once
// Writing and inspecting the tour's sounds: PCM WAV files, mono, 16-bit. Reading looks only at the
// header chunks, which is what the media check needs to know how long a narration lasts.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace tour::media {

inline constexpr int kNarrationSampleRate = 22050;

struct WavInfo {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    qint64 frames = 0;
    double Seconds() const { return sampleRate > 0 ? double(frames) / sampleRate : 0.0; }
};

// A complete RIFF/WAVE file of mono 16-bit samples.
QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

// The format and length of a WAV file in memory, or nothing when it is not a PCM WAV file.
std::optional<WavInfo> ParseWavHeader(const QByteArray& bytes);
std::optional<WavInfo> ReadWavInfo(const QString& path);

} // namespace tour::media
