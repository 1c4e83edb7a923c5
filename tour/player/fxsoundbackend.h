#pragma once
// The sound backend of the running tour: the control kit's sound control for the narration, and
// its click sound, which keeps its stream open until the click has been heard.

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
        click_.Open(path);
    }
    void PlayClick() override { click_.Play(); }
    void SetPaused(bool paused) override {
        control_.SetPaused(paused);
        click_.SetPaused(paused);
    }
    void SetMuted(bool muted) override {
        control_.SetMuted(muted);
        click_.SetMuted(muted);
    }

private:
    fxkit::SoundControl control_;
    fxkit::MemorySound click_;
};

} // namespace tour
