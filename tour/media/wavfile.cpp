/*
 * Builds a mono 16-bit PCM WAV file in memory: a 44-byte header, then the samples, with every
 * number passing through the append helpers so that it is little-endian whatever the host's byte
 * order.
 */
#include "media/wavfile.h"

#include <QtEndian>

namespace tour::media {

namespace {

void AppendU32(QByteArray& out, quint32 value) {
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void AppendU16(QByteArray& out, quint16 value) {
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

} // namespace

QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(44 + qsizetype(dataBytes));
    out.append("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the data.
    AppendU32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    AppendU32(out, 16);
    AppendU16(out, 1); // PCM
    AppendU16(out, 1); // mono
    AppendU32(out, quint32(sampleRate));
    AppendU32(out, quint32(sampleRate * 2));
    AppendU16(out, 2);
    AppendU16(out, 16);
    out.append("data", 4);
    AppendU32(out, dataBytes);
    for (const std::int16_t sample : samples)
        AppendU16(out, quint16(sample));
    return out;
}

} // namespace tour::media
