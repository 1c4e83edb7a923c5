/*
 * Encodes samples as a WAV file and reads the format and length back from one. Encoding puts a
 * fixed 44-byte header before the samples; parsing walks the chunks, remembers the `fmt ` chunk
 * and finishes at the first `data` chunk after it. Both go through little-endian helpers, so the
 * result does not depend on the machine's byte order.
 */
#include "media/wavfile.h"

#include <QFile>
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

// Checks no bounds: the caller must know that four bytes exist at `at`.
quint32 U32At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 U16At(const QByteArray& bytes, qsizetype at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

QByteArray EncodeWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const quint32 dataBytes = quint32(samples.size() * 2);
    QByteArray out;
    out.reserve(44 + qsizetype(dataBytes));
    out.append("RIFF", 4);
    // The size field leaves out itself and the `RIFF` tag: 44 - 8 = 36 header bytes.
    AppendU32(out, 36 + dataBytes);
    out.append("WAVEfmt ", 8);
    AppendU32(out, 16);
    AppendU16(out, 1); // PCM
    AppendU16(out, 1); // mono
    AppendU32(out, quint32(sampleRate));
    // Bytes per second, 44100 at a rate of 22050; the next two fields are bytes per frame and bits
    // per sample.
    AppendU32(out, quint32(sampleRate * 2));
    AppendU16(out, 2);
    AppendU16(out, 16);
    out.append("data", 4);
    AppendU32(out, dataBytes);
    for (const std::int16_t sample : samples)
        AppendU16(out, quint16(sample));
    return out;
}

std::optional<WavInfo> ParseWavHeader(const QByteArray& bytes) {
    if (bytes.size() < 12 || !bytes.startsWith("RIFF") || bytes.mid(8, 4) != "WAVE")
        return std::nullopt;
    std::optional<WavInfo> format;
    qsizetype at = 12;
    while (at + 8 <= bytes.size()) {
        const QByteArray id = bytes.mid(at, 4);
        const quint32 size = U32At(bytes, at + 4);
        const qsizetype body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= bytes.size()) {
            if (U16At(bytes, body) != 1)
                return std::nullopt; // compressed sound: not ours
            format = WavInfo{};
            format->channels = U16At(bytes, body + 2);
            format->sampleRate = int(U32At(bytes, body + 4));
            format->bitsPerSample = U16At(bytes, body + 14);
        } else if (id == "data" && format) {
            // Mono 16-bit gives 1 * 16 / 8 = 2. A header with zero channels or bits would
            // otherwise cause a division by zero below.
            const int frameBytes = format->channels * format->bitsPerSample / 8;
            if (frameBytes <= 0)
                return std::nullopt;
            // A truncated file counts only the samples that are really there.
            const qint64 present = qMin<qint64>(size, bytes.size() - body);
            format->frames = present / frameBytes;
            return format;
        }
        // Chunks are padded to an even length, so a body of 5 bytes is stepped over as 6.
        at = body + qsizetype(size) + (size & 1);
    }
    return std::nullopt;
}

std::optional<WavInfo> ReadWavInfo(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ParseWavHeader(file.readAll());
}

} // namespace tour::media
