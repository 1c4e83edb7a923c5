#pragma once
// A private INI profile with the old private-profile semantics: section and key compared without
// regard to case, values kept raw (commas, quotes and blanks inside a value stay as they are),
// every other section, key, comment and line kept as it stood. Every write re-reads the file under
// a lock and replaces it atomically, so a crash or a second copy of the program never tears it.

#include <QString>

namespace appframe {

class PrivateProfile {
public:
    explicit PrivateProfile(QString filePath);

    const QString& filePath() const { return filePath_; }

    // The value of section/key, or fallback when either is missing.
    QString GetString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // The leading integer of the value, or fallback when the key is missing or does not start
    // with a number.
    int GetInt(const QString& section, const QString& key, int fallback) const;
    // Writes section/key = value; false when the file could not be written (nothing is changed then).
    bool WriteString(const QString& section, const QString& key, const QString& value);

private:
    QString filePath_;
};

} // namespace appframe
