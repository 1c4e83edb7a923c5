#pragma once
// The narration's stored form: Ogg Vorbis, mono, at a quality chosen for clear speech. A spoken
// track takes about a tenth of its 16-bit PCM size; the tour's sound control decodes it.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace tour::media {

// Vorbis' own quality scale, -0.1 (smallest) to 1.0 (best). At 0.4 the synthetic voice at
// 22,050 Hz takes about 35 kbit/s, a tenth of 16-bit PCM, and sounds as the PCM it came from.
inline constexpr float kNarrationQuality = 0.4F;

// A complete Ogg Vorbis file of mono 16-bit samples; empty when the encoder refuses the rate or
// quality. The same samples give the same bytes (the stream's serial number is fixed), so that a
// rebuild writes identical files.
QByteArray EncodeOggVorbis(const std::vector<std::int16_t>& samples, int sampleRate,
                           float quality = kNarrationQuality);

// Where a narration that the scripts name as a WAV file is stored: the same name ending in .ogg
// (the sound control opens it for the .wav name). Other names stay as they are.
QString StoredNarrationPath(const QString& scriptPath);

} // namespace tour::media
