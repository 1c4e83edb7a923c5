#pragma once
// Sound control: plays a WAV or Ogg Vorbis file named by its path, driven by numeric commands.
// Without a sound server (or without the file) it stays silent; no command ever blocks or fails
// loudly.

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

namespace fxkit {

class SoundControl : public QObject {
    Q_OBJECT
public:
    enum Command : int { Close = 1, Stop = 6, Play = 7, Open = 4, Activate = 10 };

    explicit SoundControl(QObject* parent = nullptr);
    ~SoundControl() override;

    // The file that the next Open command opens; resolved without regard to letter case and with
    // either kind of slash. A name ending in .wav that is not there opens the file of the same name
    // ending in .ogg, the form a long sound is stored in.
    void SetFileName(const QString& path);
    const QString& fileName() const { return fileName_; }

    // 4 open, 7 play from the beginning (returns at once), 6 stop, 10 window active again, 1 close.
    // Unknown commands are ignored.
    void SendCommand(int command);

    bool isOpen() const;
    bool isPlaying() const;
    // The playing sound held where it is, and let go; muted, it plays on unheard.
    void SetPaused(bool paused);
    void SetMuted(bool muted);

private:
    class Backend;
    QString fileName_;
    std::unique_ptr<Backend> backend_;
};

} // namespace fxkit

namespace fxkit {

// Where a short sound's bytes go: the system's audio output, or a stand-in in a test. A stream
// that is stopped loses whatever the sound server holds of it and has not played yet.
class SoundOutput {
public:
    struct Format {
        int sampleRate = 0;
        int channels = 0;
        int bytesPerSample = 0; // 1 (unsigned 8-bit) or 2 (signed 16-bit)
        int BytesPerSecond() const { return sampleRate * channels * bytesPerSample; }
    };
    virtual ~SoundOutput() = default;
    // Opens a stream and hands it `bytes` (kept alive until Stop); false without an output.
    virtual bool Start(const Format& format, const QByteArray* bytes) = 0;
    virtual void Stop() = 0;
    // The open stream held where it is, and let go again; its loudness, 0 silent to 1 as recorded.
    virtual void Suspend() = 0;
    virtual void Resume() = 0;
    virtual void SetVolume(double volume) = 0;
    // Bytes the server buffers before it starts playing a stream; 0 before the first Start.
    virtual int BufferBytes() const = 0;
};

// A sound read whole into memory and played from there (the narration, the click of the group
// screens), heard whole however short it is: its stream is given silence after it up to at least
// the server's buffer, so that the server starts it at once, and it is kept open until everything
// handed over has been played, instead of being closed the moment its last byte is handed over
// (which loses a sound shorter than the buffer). 16-bit and 8-bit PCM WAV files.
class MemorySound : public QObject {
    Q_OBJECT
public:
    // The system's default audio output unless given another.
    explicit MemorySound(std::unique_ptr<SoundOutput> output = nullptr, QObject* parent = nullptr);
    ~MemorySound() override;

    // Reads the file now (resolved without regard to letter case); false if it is not a PCM WAV.
    bool Open(const QString& path);
    // Samples already in memory (a decoded sound); false for none or for frames cut in half.
    bool OpenPcm(const SoundOutput::Format& format, QByteArray samples);
    const QString& fileName() const { return fileName_; }
    bool isOpen() const { return !samples_.isEmpty(); }
    // From the beginning; a click still playing starts over.
    void Play();
    void Stop();
    void Close();
    bool isPlaying() const;
    // Paused, the sound holds where it is and goes on from there when let go.
    void SetPaused(bool paused);
    bool IsPaused() const { return paused_; }
    // Muted, it plays on without being heard.
    void SetMuted(bool muted);
    // How long a stream is kept open after its start: the sound with its silence and the
    // server's buffer, and a margin for the server's own lateness.
    int HoldMs() const;

    static constexpr int kMarginMs = 500;

private:
    std::unique_ptr<SoundOutput> output_;
    QString fileName_;
    SoundOutput::Format format_;
    QByteArray samples_;
    QByteArray playing_; // what the open stream was given
    QTimer* hold_ = nullptr;
    bool paused_ = false;
    bool muted_ = false;
    int holdLeftMs_ = -1; // while paused: what was left of the hold; -1 none
};

} // namespace fxkit
