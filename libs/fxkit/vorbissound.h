#pragma once
// A sound stored as Ogg Vorbis, played as the sound control plays a WAV file: decoded whole on a
// loading thread when it is opened, then played from memory through a MemorySound to the default
// audio output. Without an output device, or with a file that does not decode, it stays silent;
// nothing blocks.

#include "fxkit/soundcontrol.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <memory>

namespace fxkit {

class VorbisSound : public QObject {
    Q_OBJECT
public:
    enum class Status { Loading, Ready, Error };

    // Starts decoding `path` at once.
    explicit VorbisSound(const QString& path, QObject* parent = nullptr);
    ~VorbisSound() override;

    // From the beginning; a sound still loading starts as soon as it is decoded, as QSoundEffect does.
    void Play();
    void Stop();
    // Held where it is and let go (also when asked for before it is decoded); muted, unheard.
    void SetPaused(bool paused);
    void SetMuted(bool muted);

    Status status() const { return status_; }
    bool isPlaying() const;
    // The decoded sound's length in frames (0 until it is ready).
    qint64 frames() const;

    // True when the file begins as an Ogg stream does.
    static bool IsOggFile(const QString& path);

    struct Decoded {
        int sampleRate = 0;
        int channels = 0;
        QByteArray pcm; // 16-bit signed samples, interleaved, in the machine's byte order
    };
    // The whole file decoded, or an empty result (channels 0) when it is not Ogg Vorbis.
    static Decoded Decode(const QByteArray& file);

Q_SIGNALS:
    void statusChanged();

private:
    void Loaded(Decoded decoded);
    void StartOutput();

    Status status_ = Status::Loading;
    bool playWhenReady_ = false;
    bool paused_ = false;
    qint64 frames_ = 0;
    MemorySound output_;
};

} // namespace fxkit
