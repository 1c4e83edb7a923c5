#pragma once
// A sound backend for tests: it records every command with the file it was given for, the
// narration's in `commands` and those of both sound objects, in their order, in `events`.

#include "player/soundbackend.h"

#include <QString>
#include <utility>
#include <vector>

namespace tour {

class RecordingSound final : public SoundBackend {
public:
    struct Event {
        bool click = false; // the click's own sound object
        QString file;
        int command = 0;
        bool operator==(const Event&) const = default;
    };

    void SetFileName(const QString& path) override { file = path; }
    void SendCommand(int command) override {
        commands.emplace_back(file, command);
        events.push_back({false, file, command});
    }
    void OpenClick(const QString& path) override {
        if (clickFile == path)
            return;
        clickFile = path;
        events.push_back({true, clickFile, SoundCommand::Open});
    }
    void PlayClick() override { events.push_back({true, clickFile, SoundCommand::Play}); }
    void SetPaused(bool on) override { paused = on; }
    void SetMuted(bool on) override { muted = on; }

    int Count(int command) const {
        int count = 0;
        for (const auto& entry : commands)
            count += entry.second == command ? 1 : 0;
        return count;
    }
    // Forgets what was recorded; the click's file stays open.
    void Clear() {
        commands.clear();
        events.clear();
    }

    // Whether either sound object was told to play that file.
    bool Played(const QString& path) const {
        for (const Event& event : events)
            if (event.command == SoundCommand::Play && event.file == path)
                return true;
        return false;
    }

    QString file;
    QString clickFile;
    bool paused = false;
    bool muted = false;
    std::vector<std::pair<QString, int>> commands;
    std::vector<Event> events;
};

} // namespace tour
