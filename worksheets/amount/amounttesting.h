#pragma once
// Test support: pins a currency style for the lifetime of a test and gives amounts an environment
// with the string-table texts that amounts show and the exchange reports, restoring the previous
// style and environment afterwards.

#include "amount/amountenvironment.h"
#include "amount/currencysettings.h"
#include "appframe/profilesettings.h"

#include <map>
#include <ostream>

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const CurrencySettings& settings, std::ostream* os) {
    *os << '{';
    PrintTo(settings.symbol, os);
    *os << ", ";
    PrintTo(settings.thousandsSeparator, os);
    *os << ", ";
    PrintTo(settings.decimalSeparator, os);
    *os << ", " << settings.placement << ", " << settings.fractionDigits << '}';
}

// A settings file read as the program reads its profiles.
using ProfileSettings = appframe::ProfileSettings<SettingsReader>;

// The texts and the regional settings file a test chooses; files are read as profiles.
class TestAmountEnvironment : public AmountEnvironment {
public:
    std::map<int, QString> strings;
    QString regionalSettingsPath;

    QString LoadString(int id) const override;
    QString RegionalSettingsPath() const override { return regionalSettingsPath; }
    std::unique_ptr<SettingsReader> OpenSettings(const QString& path) const override {
        return std::make_unique<ProfileSettings>(path);
    }
};

class PinnedCurrencyStyle {
public:
    // Also installs the texts in the application framework's string table, where the exchange
    // reads its messages.
    explicit PinnedCurrencyStyle(const CurrencySettings& settings = CurrencySettings());
    ~PinnedCurrencyStyle();
    PinnedCurrencyStyle(const PinnedCurrencyStyle&) = delete;
    PinnedCurrencyStyle& operator=(const PinnedCurrencyStyle&) = delete;

    // Built-in settings with some fields changed.
    static CurrencySettings With(QString symbol, QString thousands, QString decimal, int placement,
                                 int fractionDigits);

    // The environment amounts use while the style is pinned.
    TestAmountEnvironment environment;

private:
    CurrencySettings previous_;
    bool wasLoaded_ = false;
    const AmountEnvironment* previousEnvironment_ = nullptr;
};
