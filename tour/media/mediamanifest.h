#pragma once
// The generator's memory between runs: for every file it wrote, a fingerprint of everything the
// file was made from. A file whose fingerprint is unchanged and that still exists is not made
// again; a file the manifest lists but the tour no longer names is removed.

#include <QHash>
#include <QString>

namespace tour::media {

class MediaManifest {
public:
    static constexpr const char* kFileName = ".tour_media.manifest";

    // Reads the manifest of a data folder; a missing or unreadable one is empty.
    static MediaManifest Load(const QString& folder);

    // Writes it atomically; false when the file cannot be written.
    bool Save(const QString& folder) const;

    QString Fingerprint(const QString& relativePath) const { return entries_.value(relativePath); }
    void Set(const QString& relativePath, const QString& fingerprint) {
        entries_.insert(relativePath, fingerprint);
    }
    const QHash<QString, QString>& Entries() const { return entries_; }

    bool operator==(const MediaManifest& other) const { return entries_ == other.entries_; }

private:
    QHash<QString, QString> entries_; // relative file path -> fingerprint
};

} // namespace tour::media
