#pragma once
// A settings interface of another module answered from a private profile file: Settings is any
// class with the virtual GetString and GetInt that PrivateProfile has (the amounts' SettingsReader,
// say), so that the program and its tests read such files as the program reads its profiles,
// without this framework knowing the module that asks.

#include "appframe/profile.h"

#include <QString>

namespace appframe {

template <class Settings> class ProfileSettings final : public Settings {
public:
    explicit ProfileSettings(const QString& path)
        : profile_(path) {}

    QString GetString(const QString& section, const QString& key, const QString& fallback) const override {
        return profile_.GetString(section, key, fallback);
    }
    int GetInt(const QString& section, const QString& key, int fallback) const override {
        return profile_.GetInt(section, key, fallback);
    }

private:
    PrivateProfile profile_;
};

} // namespace appframe
