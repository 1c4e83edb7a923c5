#pragma once
// A sound backend for tests: it records every command with the file it was given for.

#include "player/soundbackend.h"

#include <QString>
#include <utility>
#include <vector>

namespace tour {

class RecordingSound final : public SoundBackend {
public:
    void SetFileName(const QString& path) override { file = path; }
    void SendCommand(int command) override { commands.emplace_back(file, command); }

    int Count(int command) const {
        int count = 0;
        for (const auto& entry : commands)
            count += entry.second == command ? 1 : 0;
        return count;
    }
    bool Played(const QString& path) const {
        for (const auto& entry : commands)
            if (entry.second == SoundCommand::Play && entry.first == path)
                return true;
        return false;
    }

    QString file;
    std::vector<std::pair<QString, int>> commands;
};

} // namespace tour
