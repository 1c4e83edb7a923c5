#pragma once
// The sound backend of the running tour: the control kit's sound control for the narration, and
// one more for the click sound.

#include "player/soundbackend.h"

#include "fxkit/soundcontrol.h"

namespace tour {

class FxSoundBackend final : public SoundBackend {
public:
    FxSoundBackend() = default;

    void SetFileName(const QString& path) override { control_.SetFileName(path); }
    void SendCommand(int command) override { control_.SendCommand(command); }

    void OpenClick(const QString& path) override {
        if (click_.isOpen() && click_.fileName() == path)
            return;
        click_.SetFileName(path);
        click_.SendCommand(fxkit::SoundControl::Open);
    }
    void PlayClick() override { click_.SendCommand(fxkit::SoundControl::Play); }

private:
    fxkit::SoundControl control_;
    fxkit::SoundControl click_;
};

} // namespace tour
