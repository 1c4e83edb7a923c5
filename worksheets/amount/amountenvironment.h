#pragma once
// What amounts take from the program they run in: the texts of its string table and its regional
// settings file. Declared here and set by the program, so that the amount module needs Qt Core
// alone; the worksheet dialogs set the one that reads the running application's
// (dialogs::UseApplicationForAmounts). With none set, amounts show their built-in English texts
// and take the currency style from the locale alone.

#include <QString>
#include <memory>

// A settings file of sections and keys, read as the program reads its profiles.
class SettingsReader {
public:
    virtual ~SettingsReader() = default;
    // The value of section/key, or fallback when either is missing.
    virtual QString GetString(const QString& section, const QString& key, const QString& fallback) const = 0;
    // The leading integer of the value, or fallback when the key is missing or does not start
    // with a number.
    virtual int GetInt(const QString& section, const QString& key, int fallback) const = 0;
};

class AmountEnvironment {
public:
    virtual ~AmountEnvironment() = default;
    // The text of string-table entry id; "" when the table has none.
    virtual QString LoadString(int id) const = 0;
    // The regional settings file, whose section "Intl" holds the currency settings; "" for none.
    virtual QString RegionalSettingsPath() const = 0;
    // The settings file at path, for reading.
    virtual std::unique_ptr<SettingsReader> OpenSettings(const QString& path) const = 0;

    // The environment every amount uses from now on; nullptr for none. Not owned: it must outlive
    // its use.
    static void Set(const AmountEnvironment* environment);
    static const AmountEnvironment* Current();
};
