#pragma once
// A private INI profile read as the classic private-profile functions read it: lines end in CR LF,
// LF or a lone CR; section and key names are compared without regard to case and lose their
// surrounding blanks; the first of two equal sections or keys counts; a value loses its
// surrounding blanks and one pair of double or single quotes around it, and is otherwise raw
// (commas, inner quotes and blanks stay as they are). Writing keeps every other section, key,
// comment and line (and its line ending) as it stood. Every write re-reads the file under a lock
// that the system releases when its holder dies, and replaces the file atomically, so a crash or a
// second copy of the program never tears it nor blocks the next.
//
// The file is read once and kept as an index of where each key's line lies, which later reads
// check against the file's identity (a rewrite, by this program or another, makes a new one); a
// rewrite streams the file through its temporary file. A profile of any size is thus read in one
// pass and held in memory as its index alone.

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

namespace appframe {

struct ProfileEntry {
    QString section;
    QString key;
    QString value;
};

class PrivateProfile {
public:
    explicit PrivateProfile(QString filePath);

    const QString& filePath() const { return filePath_; }

    // The value of section/key, or fallback when either is missing.
    QString GetString(const QString& section, const QString& key, const QString& fallback = {}) const;
    // The leading integer of the value, or fallback when the key is missing or does not start
    // with a number.
    int GetInt(const QString& section, const QString& key, int fallback) const;
    // Finds several keys of section in one pass over it, so that the GetString and GetInt calls
    // for them that follow, while the file stays as it is, read their lines directly. A dialog
    // that reads its fields one by one names them here first: in a large section this is far less
    // work than the index a first look-up builds of all its keys.
    void ReadAhead(const QString& section, const QStringList& keys) const;
    // The values of several section/key pairs as GetString gives them, std::nullopt for each one
    // missing, all read from one look at the file (so from one version of it), each section's
    // keys in one pass over it.
    std::vector<std::optional<QString>>
    GetStrings(const QList<std::pair<QString, QString>>& sectionKeys) const;
    // Writes section/key = value; false when the file could not be written (nothing is changed
    // then), with why set to the reason, naming the file or folder at fault when it is not the
    // profile itself ("the folder /home/ann/.config/zenfold cannot be created: Permission denied").
    // Waits at most two seconds for another copy of the program to finish its write. A value that
    // would lose its quotes or blanks when read is written so that it reads back as given, apart
    // from its surrounding blanks.
    bool WriteString(const QString& section, const QString& key, const QString& value,
                     QString* why = nullptr);
    // Writes several keys of one section in one rewrite, all or none.
    bool WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& entries,
                      QString* why = nullptr);
    // Writes keys of any sections in one rewrite, all or none (a key named twice takes the last).
    bool WriteEntries(const QList<ProfileEntry>& entries, QString* why = nullptr);

private:
    QString filePath_;
};

// Runs in every write after the new text is in its temporary file and before that file replaces
// the profile; tests stop a writer there.
using ProfileReplaceHook = void (*)();
void SetProfileReplaceHook(ProfileReplaceHook hook);
// Runs after the new text stands complete beside the profile ("TABULO.INI.saving") and before it
// takes the profile's name.
void SetProfileRenameHook(ProfileReplaceHook hook);

// Forgets every profile this process has read, so that the next read starts from the file
// (benchmarks measure a first read).
void ForgetProfileSnapshots();

} // namespace appframe
