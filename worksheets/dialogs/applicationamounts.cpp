/*
 * Connects the amounts to the application framework: texts come from its string table, the
 * settings path from the current application, and settings values from a profile opened on the
 * path given. The environment object holds no data, so each call asks the framework afresh.
 */
#include "dialogs/applicationamounts.h"

#include "amount/amountenvironment.h"
#include "appframe/application.h"
#include "appframe/profile.h"
#include "appframe/stringtable.h"

namespace dialogs {

namespace {

class ProfileReader : public SettingsReader {
public:
    explicit ProfileReader(const QString& path)
        : profile_(path) {}
    QString GetString(const QString& section, const QString& key, const QString& fallback) const override {
        return profile_.GetString(section, key, fallback);
    }
    int GetInt(const QString& section, const QString& key, int fallback) const override {
        return profile_.GetInt(section, key, fallback);
    }

private:
    appframe::PrivateProfile profile_;
};

class ApplicationAmounts : public AmountEnvironment {
public:
    QString LoadString(int id) const override { return appframe::LoadString(id); }
    QString RegionalSettingsPath() const override { return appframe::App().RegionalSettingsPath(); }
    std::unique_ptr<SettingsReader> OpenSettings(const QString& path) const override {
        return std::make_unique<ProfileReader>(path);
    }
};

} // namespace

void UseApplicationForAmounts() {
    // Static because Set receives only an address, which must stay valid after this function
    // returns; repeated calls pass the same object.
    static const ApplicationAmounts environment;
    AmountEnvironment::Set(&environment);
}

} // namespace dialogs
