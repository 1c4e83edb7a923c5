#pragma once
// Writing the tour's short sounds (the click) as PCM WAV files, mono, 16-bit; the narration is
// stored as Ogg Vorbis (oggvorbis.h) at the same rate.

#include <QByteArray>
#include <cstdint>
#include <vector>

namespace tour::media {

inline constexpr int kNarrationSampleRate = 22050;

// A complete RIFF/WAVE file of mono 16-bit samples.
QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate);

} // namespace tour::media
