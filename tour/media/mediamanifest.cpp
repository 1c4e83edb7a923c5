/*
 * Stores the manifest as one line per file: fingerprint, tab, path. Load and Save must agree on
 * that form; the fingerprint comes first, so a tab inside a path survives the split at the first
 * tab.
 */
#include "media/mediamanifest.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <algorithm>

namespace tour::media {

MediaManifest MediaManifest::Load(const QString& folder) {
    MediaManifest manifest;
    QFile file(QDir(folder).filePath(QString::fromLatin1(kFileName)));
    if (!file.open(QIODevice::ReadOnly))
        return manifest;
    for (const QByteArray& line : file.readAll().split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        // Skips lines without a tab or fingerprint, including the empty piece after the final
        // newline.
        if (tab > 0)
            manifest.entries_.insert(QString::fromUtf8(line.mid(tab + 1)),
                                     QString::fromLatin1(line.left(tab)));
    }
    return manifest;
}

bool MediaManifest::Save(const QString& folder) const {
    QStringList paths = entries_.keys();
    // Hash order can vary between runs; sorting gives equal manifests identical bytes.
    std::sort(paths.begin(), paths.end());
    QByteArray text = "";
    for (const QString& path : paths)
        text += entries_.value(path).toLatin1() + '\t' + path.toUtf8() + '\n';
    QSaveFile file(QDir(folder).filePath(QString::fromLatin1(kFileName)));
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

} // namespace tour::media
