#include "fxkit/soundcontrol.h"

#include "fxkit/pathresolve.h"
#include "fxkit/vorbissound.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QFile>
#include <QMediaDevices>
#include <algorithm>

namespace fxkit {

namespace {

// A sound named with .wav may be stored compressed under the same name with .ogg.
QString ResolveSoundFile(const QString& path) {
    QString file = ResolvePathIgnoringCase(path);
    if (file.isEmpty() && path.endsWith(QLatin1String(".wav"), Qt::CaseInsensitive))
        file = ResolvePathIgnoringCase(path.chopped(4) + QLatin1String(".ogg"));
    return file;
}

} // namespace

// A WAV file is read when it is opened, an Ogg Vorbis file decoded on a loading thread by
// VorbisSound; either plays from memory through a MemorySound to the default audio output without
// a media pipeline, so a missing sound server, a missing file or a broken file leave it silent and
// never block the caller, and it can be paused where it is.
class SoundControl::Backend {
public:
    bool Open(const QString& file) {
        Close();
        if (file.isEmpty())
            return false;
        if (VorbisSound::IsOggFile(file)) {
            vorbis_ = std::make_unique<VorbisSound>(file);
            vorbis_->SetMuted(muted_);
            return true;
        }
        sound_ = std::make_unique<MemorySound>();
        sound_->SetMuted(muted_);
        if (!sound_->Open(file)) {
            sound_.reset();
            return false;
        }
        return true;
    }

    void Play() {
        // From the beginning: a sound that is still playing starts over.
        if (vorbis_)
            vorbis_->Play();
        if (sound_)
            sound_->Play();
    }

    void Stop() {
        if (vorbis_)
            vorbis_->Stop();
        if (sound_)
            sound_->Stop();
    }

    void Close() {
        Stop();
        sound_.reset();
        vorbis_.reset();
    }

    void SetPaused(bool paused) {
        if (vorbis_)
            vorbis_->SetPaused(paused);
        if (sound_)
            sound_->SetPaused(paused);
    }
    void SetMuted(bool muted) {
        muted_ = muted;
        if (vorbis_)
            vorbis_->SetMuted(muted);
        if (sound_)
            sound_->SetMuted(muted);
    }

    bool isOpen() const { return sound_ != nullptr || vorbis_ != nullptr; }
    bool isPlaying() const { return (sound_ && sound_->isPlaying()) || (vorbis_ && vorbis_->isPlaying()); }

private:
    std::unique_ptr<MemorySound> sound_;
    std::unique_ptr<VorbisSound> vorbis_;
    bool muted_ = false;
};

SoundControl::SoundControl(QObject* parent)
    : QObject(parent)
    , backend_(std::make_unique<Backend>()) {}

SoundControl::~SoundControl() = default;

void SoundControl::SetFileName(const QString& path) {
    fileName_ = path;
}

void SoundControl::SendCommand(int command) {
    switch (command) {
    case Open:
        backend_->Open(ResolveSoundFile(fileName_));
        break;
    case Play:
        backend_->Play();
        break;
    case Stop:
        backend_->Stop();
        break;
    case Close:
        backend_->Close();
        break;
    case Activate:
        // The window is active again; a sound that plays on needs nothing.
        break;
    default:
        break;
    }
}

bool SoundControl::isOpen() const {
    return backend_->isOpen();
}

bool SoundControl::isPlaying() const {
    return backend_->isPlaying();
}

void SoundControl::SetPaused(bool paused) {
    backend_->SetPaused(paused);
}

void SoundControl::SetMuted(bool muted) {
    backend_->SetMuted(muted);
}

} // namespace fxkit

namespace fxkit {

namespace {

quint32 Le(const QByteArray& bytes, qsizetype at, int size) {
    quint32 value = 0;
    for (int i = size - 1; i >= 0; --i)
        value = value << 8 | static_cast<quint8>(bytes[at + i]);
    return value;
}

// The PCM samples of a WAV file and their format; nothing for anything else.
bool ReadPcmWave(const QByteArray& file, SoundOutput::Format& format, QByteArray& samples) {
    if (file.size() < 12 || !file.startsWith("RIFF") || file.mid(8, 4) != "WAVE")
        return false;
    bool haveFormat = false;
    for (qsizetype at = 12; at + 8 <= file.size();) {
        const QByteArray id = file.mid(at, 4);
        const qint64 size = Le(file, at + 4, 4);
        const qsizetype body = at + 8;
        if (body + size > file.size() && id != "data")
            return false;
        if (id == "fmt " && size >= 16) {
            const int tag = int(Le(file, body, 2));
            format.channels = int(Le(file, body + 2, 2));
            format.sampleRate = int(Le(file, body + 4, 4));
            const int bits = int(Le(file, body + 14, 2));
            format.bytesPerSample = bits / 8;
            haveFormat = tag == 1 && (bits == 8 || bits == 16) && format.channels >= 1 &&
                         format.channels <= 8 && format.sampleRate >= 1000 && format.sampleRate <= 384000;
            if (!haveFormat)
                return false;
        } else if (id == "data" && haveFormat) {
            const qsizetype frame = qsizetype(format.channels) * format.bytesPerSample;
            const qsizetype length = std::min<qsizetype>(size, file.size() - body);
            samples = file.mid(body, length - length % frame);
            return !samples.isEmpty();
        }
        at = body + size + (size & 1);
    }
    return false;
}

// The system's audio output: a Qt audio sink reading the bytes from a buffer.
class SystemSoundOutput final : public SoundOutput {
public:
    bool Start(const Format& format, const QByteArray* bytes) override {
        Stop();
        const QAudioDevice device = QMediaDevices::defaultAudioOutput();
        if (device.isNull())
            return false;
        QAudioFormat audio;
        audio.setSampleRate(format.sampleRate);
        audio.setChannelCount(format.channels);
        audio.setSampleFormat(format.bytesPerSample == 1 ? QAudioFormat::UInt8 : QAudioFormat::Int16);
        sink_ = std::make_unique<QAudioSink>(device, audio);
        sink_->setVolume(volume_);
        buffer_.setData(*bytes);
        buffer_.open(QIODevice::ReadOnly);
        sink_->start(&buffer_);
        if (sink_->error() != QAudio::NoError) {
            Stop();
            return false;
        }
        bufferBytes_ = int(sink_->bufferSize());
        return true;
    }
    void Stop() override {
        if (sink_)
            sink_->stop();
        sink_.reset();
        buffer_.close();
    }
    void Suspend() override {
        if (sink_)
            sink_->suspend();
    }
    void Resume() override {
        if (sink_)
            sink_->resume();
    }
    void SetVolume(double volume) override {
        volume_ = volume;
        if (sink_)
            sink_->setVolume(volume);
    }
    int BufferBytes() const override { return bufferBytes_; }

private:
    double volume_ = 1.0;
    std::unique_ptr<QAudioSink> sink_;
    QBuffer buffer_;
    int bufferBytes_ = 0;
};

} // namespace

MemorySound::MemorySound(std::unique_ptr<SoundOutput> output, QObject* parent)
    : QObject(parent)
    , output_(output ? std::move(output) : std::make_unique<SystemSoundOutput>())
    , hold_(new QTimer(this)) {
    hold_->setSingleShot(true);
    connect(hold_, &QTimer::timeout, this, [this] { output_->Stop(); });
}

MemorySound::~MemorySound() {
    output_->Stop();
}

bool MemorySound::Open(const QString& path) {
    Close();
    fileName_ = path;
    // A path that names no file resolves to nothing, and is not handed to QFile to complain of.
    const QString resolved = path.isEmpty() ? QString() : ResolvePathIgnoringCase(path);
    QFile file(resolved);
    if (resolved.isEmpty() || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray samples;
    SoundOutput::Format format;
    if (!ReadPcmWave(file.read(16 * 1024 * 1024), format, samples))
        return false;
    format_ = format;
    samples_ = std::move(samples);
    return true;
}

bool MemorySound::OpenPcm(const SoundOutput::Format& format, QByteArray samples) {
    Close();
    fileName_.clear();
    const int frame = format.channels * format.bytesPerSample;
    if (frame <= 0 || format.sampleRate <= 0 || samples.isEmpty() || samples.size() % frame != 0)
        return false;
    format_ = format;
    samples_ = std::move(samples);
    return true;
}

void MemorySound::Play() {
    if (samples_.isEmpty())
        return;
    paused_ = false;
    holdLeftMs_ = -1;
    hold_->stop();
    output_->Stop();
    // Silence after the sound, at least the server's buffer (and half a second, more than a sound
    // server buffers by default), so that the server plays the sound now rather than waiting for
    // more. 8-bit samples are unsigned: their silence is 0x80.
    const int frame = format_.channels * format_.bytesPerSample;
    const int known = output_->BufferBytes();
    const int pad = std::max(known > 0 ? known : 0, format_.BytesPerSecond() / 2);
    playing_ = samples_;
    playing_.append(QByteArray(pad - pad % frame, format_.bytesPerSample == 1 ? char(0x80) : char(0)));
    if (!output_->Start(format_, &playing_))
        return;
    hold_->start(HoldMs());
}

int MemorySound::HoldMs() const {
    const int rate = std::max(1, format_.BytesPerSecond());
    const qint64 bytes = playing_.size() + output_->BufferBytes();
    return int(bytes * 1000 / rate) + kMarginMs;
}

void MemorySound::Stop() {
    hold_->stop();
    holdLeftMs_ = -1;
    paused_ = false;
    output_->Stop();
}

void MemorySound::SetPaused(bool paused) {
    if (paused == paused_)
        return;
    paused_ = paused;
    if (paused) {
        holdLeftMs_ = hold_->isActive() ? std::max(0, hold_->remainingTime()) : -1;
        hold_->stop();
        if (holdLeftMs_ >= 0)
            output_->Suspend();
    } else if (holdLeftMs_ >= 0) {
        output_->Resume();
        hold_->start(holdLeftMs_);
        holdLeftMs_ = -1;
    }
}

void MemorySound::SetMuted(bool muted) {
    muted_ = muted;
    output_->SetVolume(muted ? 0.0 : 1.0);
}

void MemorySound::Close() {
    Stop();
    samples_.clear();
    playing_.clear();
}

bool MemorySound::isPlaying() const {
    return hold_->isActive() || holdLeftMs_ >= 0;
}

} // namespace fxkit
