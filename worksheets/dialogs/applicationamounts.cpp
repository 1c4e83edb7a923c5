/*
 * Forwards what amounts ask of their environment to the application framework, looking the
 * application up again at each call.
 */
#include "dialogs/applicationamounts.h"

#include "amount/amountenvironment.h"
#include "appframe/application.h"
#include "appframe/profilesettings.h"
#include "appframe/stringtable.h"

namespace dialogs {

namespace {

class ApplicationAmounts : public AmountEnvironment {
public:
    QString LoadString(int id) const override { return appframe::LoadString(id); }
    QString RegionalSettingsPath() const override { return appframe::App().RegionalSettingsPath(); }
    std::unique_ptr<SettingsReader> OpenSettings(const QString& path) const override {
        return std::make_unique<appframe::ProfileSettings<SettingsReader>>(path);
    }
};

} // namespace

void UseApplicationForAmounts() {
    // Set is given only the address, so the object must outlive this call; a repeated call passes
    // the same one.
    static const ApplicationAmounts environment;
    AmountEnvironment::Set(&environment);
}

} // namespace dialogs
