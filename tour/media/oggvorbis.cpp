#include "media/oggvorbis.h"

#include <vorbis/codec.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>

namespace tour::media {

namespace {

// Fixed, so that the same narration always gives the same file.
constexpr int kStreamSerial = 0x5a46;
// Samples handed to the encoder at a time.
constexpr int kBlockFrames = 1024;

void AppendPage(QByteArray& out, const ogg_page& page) {
    out.append(reinterpret_cast<const char*>(page.header), page.header_len);
    out.append(reinterpret_cast<const char*>(page.body), page.body_len);
}

// The encoder's state, released in the reverse order of its making whatever way the encoding ends.
struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
        ogg_stream_init(&stream, kStreamSerial);
    }
    ~Encoder() {
        ogg_stream_clear(&stream);
        if (analysing) {
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    // Every packet the analysis has ready goes into the stream, and every full page out of it.
    void Drain(QByteArray& out) {
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                ogg_page page;
                while (ogg_stream_pageout(&stream, &page) > 0)
                    AppendPage(out, page);
            }
        }
    }
};

} // namespace

QByteArray EncodeOggVorbis(const std::vector<std::int16_t>& samples, int sampleRate, float quality) {
    Encoder encoder;
    if (vorbis_encode_init_vbr(&encoder.info, 1, sampleRate, quality) != 0)
        return {};
    vorbis_comment_add_tag(&encoder.comment, "ENCODER", "zenfold tour media");
    vorbis_analysis_init(&encoder.dsp, &encoder.info);
    vorbis_block_init(&encoder.dsp, &encoder.block);
    encoder.analysing = true;

    QByteArray out;
    out.reserve(qsizetype(samples.size() / 6) + 8192);
    ogg_packet identification;
    ogg_packet comments;
    ogg_packet codebooks;
    vorbis_analysis_headerout(&encoder.dsp, &encoder.comment, &identification, &comments, &codebooks);
    ogg_stream_packetin(&encoder.stream, &identification);
    ogg_stream_packetin(&encoder.stream, &comments);
    ogg_stream_packetin(&encoder.stream, &codebooks);
    // The headers stand on pages of their own, so that the sound begins on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&encoder.stream, &page) > 0)
        AppendPage(out, page);

    for (size_t at = 0; at < samples.size(); at += kBlockFrames) {
        const int frames = int(std::min<size_t>(kBlockFrames, samples.size() - at));
        float** buffer = vorbis_analysis_buffer(&encoder.dsp, frames);
        for (int i = 0; i < frames; ++i)
            buffer[0][i] = float(samples[at + size_t(i)]) / 32768.0F;
        vorbis_analysis_wrote(&encoder.dsp, frames);
        encoder.Drain(out);
    }
    vorbis_analysis_wrote(&encoder.dsp, 0); // the end of the sound
    encoder.Drain(out);
    while (ogg_stream_flush(&encoder.stream, &page) > 0)
        AppendPage(out, page);
    return out;
}

QString StoredNarrationPath(const QString& scriptPath) {
    if (!scriptPath.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        return scriptPath;
    return scriptPath.chopped(4) + QLatin1String(".ogg");
}

} // namespace tour::media
