#pragma once
// What the tour asks of its sound player: a file name and the numeric commands 4 (open), 7 (play
// from the beginning), 6 (stop), 10 (window active again) and 1 (close). The sound's position is
// never read; narration and pictures keep in step through the clock.

#include <QString>

namespace tour {

namespace SoundCommand {
inline constexpr int Close = 1;
inline constexpr int Open = 4;
inline constexpr int Stop = 6;
inline constexpr int Play = 7;
inline constexpr int Activate = 10;
} // namespace SoundCommand

class SoundBackend {
public:
    virtual ~SoundBackend() = default;
    virtual void SetFileName(const QString& path) = 0;
    virtual void SendCommand(int command) = 0;

    // The click of the group screens plays on a sound object of its own, opened once for its file
    // and kept: stopping, closing or opening the narration never touches it, and it is loaded
    // long before it is first played. Opening the file that is open already does nothing.
    virtual void OpenClick(const QString& path) = 0;
    virtual void PlayClick() = 0;

    // The tour's pause: both sounds held where they are, then going on from there. Muted, both
    // play on unheard.
    virtual void SetPaused(bool paused) = 0;
    virtual void SetMuted(bool muted) = 0;
};

} // namespace tour
