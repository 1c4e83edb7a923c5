#include "fxkit/soundcontrol.h"

#include "fxkit/pathresolve.h"

#include <QSoundEffect>
#include <QUrl>

namespace fxkit {

// Plays through QSoundEffect: it decodes the WAV file itself on a loading thread and plays to
// the default audio output without a media pipeline, so a missing sound server, a missing file or
// a broken file leave it silent (status Error, or no output device) and never block the caller.
class SoundControl::Backend {
public:
    bool Open(const QString& file) {
        Close();
        if (file.isEmpty())
            return false;
        effect_ = std::make_unique<QSoundEffect>();
        effect_->setSource(QUrl::fromLocalFile(file));
        return true;
    }

    void Play() {
        if (!effect_ || effect_->status() == QSoundEffect::Error)
            return;
        // From the beginning: a sound that is still playing starts over.
        effect_->stop();
        effect_->play();
    }

    void Stop() {
        if (effect_)
            effect_->stop();
    }

    void Close() {
        if (effect_)
            effect_->stop();
        effect_.reset();
    }

    bool isOpen() const { return effect_ != nullptr; }
    bool isPlaying() const { return effect_ && effect_->isPlaying(); }

private:
    std::unique_ptr<QSoundEffect> effect_;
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
        backend_->Open(ResolvePathIgnoringCase(fileName_));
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
