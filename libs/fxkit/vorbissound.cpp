/*
 * Decodes an Ogg Vorbis file to 16-bit samples through vorbisfile and plays them from memory. The
 * constructor gives the reading and decoding to a pool thread, which posts the result to the
 * application's thread; there Loaded sets the status, opens output_ and emits statusChanged. A
 * Play that comes earlier is only noted in playWhenReady_, which Loaded acts on and Stop
 * withdraws.
 */
#include "fxkit/vorbissound.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QThreadPool>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstring>

namespace fxkit {

namespace {

// vorbisfile reads the file from memory through these.
struct MemoryFile {
    // Borrowed, so the array must outlive every vorbisfile call that uses this struct.
    const QByteArray* bytes;
    qsizetype at = 0;
};

// Follows fread: the result counts items, not bytes, and is 0 at the end of the data. The copy
// stays in bounds because `at` never passes the array's size.
size_t ReadMemory(void* buffer, size_t size, size_t count, void* source) {
    auto* file = static_cast<MemoryFile*>(source);
    if (size == 0)
        return 0;
    const qsizetype wanted = qsizetype(size * count);
    const qsizetype taken = std::min(wanted, file->bytes->size() - file->at);
    std::memcpy(buffer, file->bytes->constData() + file->at, size_t(taken));
    file->at += taken;
    return size_t(taken) / size;
}

int SeekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* file = static_cast<MemoryFile*>(source);
    qint64 base = 0;
    if (whence == SEEK_CUR)
        base = file->at;
    else if (whence == SEEK_END)
        base = file->bytes->size();
    // The end itself is a valid position, anything beyond is refused and leaves `at` alone. In 100
    // bytes, SEEK_END with -30 lands on 70, and with 1 returns -1.
    const qint64 target = base + offset;
    if (target < 0 || target > file->bytes->size())
        return -1;
    file->at = qsizetype(target);
    return 0;
}

long TellMemory(void* source) {
    return long(static_cast<MemoryFile*>(source)->at);
}

// There is no close function, since the bytes belong to Decode's caller.
constexpr ov_callbacks kMemoryCallbacks{ReadMemory, SeekMemory, nullptr, TellMemory};

} // namespace

VorbisSound::Decoded VorbisSound::Decode(const QByteArray& file) {
    MemoryFile memory{&file};
    OggVorbis_File vorbis;
    // After a failed open vorbisfile has already released its own state, so ov_clear is not needed
    // on this path.
    if (ov_open_callbacks(&memory, &vorbis, nullptr, 0, kMemoryCallbacks) != 0)
        return {};
    Decoded decoded;
    if (const vorbis_info* info = ov_info(&vorbis, -1); info && info->channels > 0 && info->rate > 0) {
        const ogg_int64_t frames = ov_pcm_total(&vorbis, -1);
        // The total is negative when vorbisfile cannot tell it. One second of stereo at 44100 Hz
        // reserves 176400 bytes.
        if (frames > 0)
            decoded.pcm.reserve(qsizetype(frames) * info->channels * 2);
        char buffer[16384];
        int section = 0;
        bool damaged = false;
        for (;;) {
            const long got = ov_read(&vorbis, buffer, sizeof buffer,
                                     QSysInfo::ByteOrder == QSysInfo::BigEndian, 2, 1, &section);
            if (got == 0)
                break;
            // Even a gap that vorbisfile could read past ends the loop, and the samples gathered
            // so far are discarded.
            if (got < 0) {
                damaged = true;
                break;
            }
            decoded.pcm.append(buffer, qsizetype(got));
        }
        // A failure leaves channels at 0, which Loaded takes as the sign of an error.
        if (!damaged && !decoded.pcm.isEmpty()) {
            decoded.sampleRate = int(info->rate);
            decoded.channels = info->channels;
        } else {
            decoded.pcm.clear();
        }
    }
    ov_clear(&vorbis);
    return decoded;
}

bool VorbisSound::IsOggFile(const QString& path) {
    QFile file(path);
    // Looks at the container's mark only: Ogg data in another codec passes here and is turned down
    // by Decode.
    return file.open(QIODevice::ReadOnly) && file.read(4) == "OggS";
}

VorbisSound::VorbisSound(const QString& path, QObject* parent)
    : QObject(parent) {
    // The sound may be destroyed while its file is decoding. The task therefore carries a guarded
    // pointer, tested only once the result is back on the application's thread.
    QPointer<VorbisSound> self(this);
    QThreadPool::globalInstance()->start([self, path] {
        QFile file(path);
        Decoded decoded = file.open(QIODevice::ReadOnly) ? Decode(file.readAll()) : Decoded{};
        // Back on the application's thread, where the sounds live, if this one is still there (and
        // the program is not ending).
        QCoreApplication* application = QCoreApplication::instance();
        if (!application)
            return;
        QMetaObject::invokeMethod(
            application,
            [self, decoded = std::move(decoded)]() mutable {
                if (self)
                    self->Loaded(std::move(decoded));
            },
            Qt::QueuedConnection);
    });
}

// Does not wait for the decoding task, whose result is dropped when it arrives.
VorbisSound::~VorbisSound() = default;

void VorbisSound::Loaded(Decoded decoded) {
    status_ = decoded.channels > 0 ? Status::Ready : Status::Error;
    if (status_ == Status::Ready) {
        // Must precede the move of pcm below. At 2 bytes a sample, 176400 bytes of stereo are
        // 44100 frames.
        frames_ = decoded.pcm.size() / (2 * decoded.channels);
        output_.OpenPcm({decoded.sampleRate, decoded.channels, 2}, std::move(decoded.pcm));
    }
    Q_EMIT statusChanged();
    if (status_ == Status::Ready && playWhenReady_) {
        StartOutput();
        if (paused_)
            output_.SetPaused(true);
    }
    // Cleared after an error too, so that isPlaying does not go on reporting a sound that cannot
    // start.
    playWhenReady_ = false;
}

void VorbisSound::Play() {
    if (status_ == Status::Error)
        return;
    if (status_ == Status::Loading) {
        playWhenReady_ = true;
        return;
    }
    StartOutput();
}

void VorbisSound::Stop() {
    playWhenReady_ = false;
    paused_ = false;
    output_.Stop();
}

void VorbisSound::SetPaused(bool paused) {
    paused_ = paused;
    output_.SetPaused(paused);
}

void VorbisSound::SetMuted(bool muted) {
    output_.SetMuted(muted);
}

// A sound waiting for its decoding counts as playing from the moment Play is called.
bool VorbisSound::isPlaying() const {
    return playWhenReady_ || output_.isPlaying();
}

qint64 VorbisSound::frames() const {
    return frames_;
}

void VorbisSound::StartOutput() {
    paused_ = false;
    output_.Play(); // from the beginning; kept open until it has been heard
}

} // namespace fxkit
