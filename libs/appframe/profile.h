#pragma once
// A private INI profile with the old private-profile semantics: section and key compared without
// regard to case, values kept raw (commas, quotes and blanks inside a value stay as they are),
// every other section, key, comment and line (and its line ending) kept as it stood. Every write
// re-reads the file under a lock that the system releases when its holder dies, and replaces the
// file atomically, so a crash or a second copy of the program never tears it nor blocks the next.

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
    // Writes section/key = value; false when the file could not be written (nothing is changed
    // then), with why set to the reason, naming the file or folder at fault when it is not the
    // profile itself ("the folder /home/ann/.config/zenfold cannot be created: Permission denied").
    // Waits at most two seconds for another copy of the program to finish its write.
    bool WriteString(const QString& section, const QString& key, const QString& value,
                     QString* why = nullptr);

private:
    QString filePath_;
};

// Runs in every write after the new text is in its temporary file and before that file replaces
// the profile; tests stop a writer there.
using ProfileReplaceHook = void (*)();
void SetProfileReplaceHook(ProfileReplaceHook hook);

} // namespace appframe
