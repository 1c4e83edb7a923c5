#include "fxkit/soundcontrol.h"

#include "fxkit/pathresolve.h"
#include "fxkit/vorbissound.h"

#include <QSoundEffect>
#include <QUrl>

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

// A WAV file plays through QSoundEffect, an Ogg Vorbis file through VorbisSound; each decodes its
// file on a loading thread and plays it to the default audio output without a media pipeline, so a
// missing sound server, a missing file or a broken file leave it silent (status Error, or no
// output device) and never block the caller.
class SoundControl::Backend {
public:
    bool Open(const QString& file) {
        Close();
        if (file.isEmpty())
            return false;
        if (VorbisSound::IsOggFile(file)) {
            vorbis_ = std::make_unique<VorbisSound>(file);
            return true;
        }
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(file));
        return true;
    }

    void Play() {
        if (vorbis_) {
            vorbis_->Play(); // from the beginning, as below
            return;
        }
        if (!effect_ || effect_->status() == QSoundEffect::Error)
            return;
        // From the beginning: a sound that is still playing starts over.
        effect_->stop();
        effect_->play();
    }

    void Stop() {
        if (vorbis_)
            vorbis_->Stop();
        if (effect_)
            effect_->stop();
    }

    void Close() {
        Stop();
        effect_.reset();
        vorbis_.reset();
    }

    bool isOpen() const { return effect_ != nullptr || vorbis_ != nullptr; }
    bool isPlaying() const { return (effect_ && effect_->isPlaying()) || (vorbis_ && vorbis_->isPlaying()); }

private:
    std::unique_ptr<QSoundEffect> effect_;
    std::unique_ptr<VorbisSound> vorbis_;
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

} // namespace fxkit
