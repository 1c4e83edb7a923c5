#pragma once
// The sound backend of the running tour: the control kit's sound control.

#include "player/soundbackend.h"

#include "fxkit/soundcontrol.h"

namespace tour {

class FxSoundBackend final : public SoundBackend {
public:
    FxSoundBackend() = default;

    void SetFileName(const QString& path) override { control_.SetFileName(path); }
    void SendCommand(int command) override { control_.SendCommand(command); }

private:
    fxkit::SoundControl control_;
};

} // namespace tour
