#pragma once
// Sound control: plays a WAV or Ogg Vorbis file named by its path, driven by numeric commands.
// Without a sound server (or without the file) it stays silent; no command ever blocks or fails
// loudly.

#include <QObject>
#include <QString>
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

private:
    class Backend;
    QString fileName_;
    std::unique_ptr<Backend> backend_;
};

} // namespace fxkit
