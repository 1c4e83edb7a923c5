#include "fxkit/pathresolve.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QStringList>

namespace fxkit {

namespace {

// A folder's entries by lower-case name, each with the names it stands for (sorted), split into
// folders and files since a path's inner parts must be folders and its last part a file.
struct Listing {
    QDateTime modified;
    QDateTime listedAt;
    QHash<QString, QStringList> folders;
    QHash<QString, QStringList> files;
};

// A listing taken less than this long after the folder last changed may have missed a change made
// within the same tick of the file system's clock, so a miss in it is checked again.
constexpr qint64 kRacyListingMs = 2000;

class ListingCache {
public:
    // The actual name in folder that matches name: the exact name when it exists, else the first
    // case-insensitive match; empty when there is none.
    QString Match(const QString& folder, const QString& name, bool wantFolder) {
        QMutexLocker lock(&mutex_);
        const QFileInfo info(folder);
        const QDateTime modified = info.lastModified();
        auto found = listings_.find(folder);
        if (found == listings_.end() || found->modified != modified)
            found = listings_.insert(folder, List(folder, modified));
        QString match = Lookup(*found, name, wantFolder);
        if (match.isEmpty() && found->modified.msecsTo(found->listedAt) < kRacyListingMs) {
            *found = List(folder, modified);
            match = Lookup(*found, name, wantFolder);
        }
        return match;
    }

    void Clear() {
        QMutexLocker lock(&mutex_);
        listings_.clear();
    }

private:
    static Listing List(const QString& folder, const QDateTime& modified) {
        Listing listing;
        listing.modified = modified;
        listing.listedAt = QDateTime::currentDateTimeUtc();
        const QDir dir(folder);
        const QFileInfoList entries = dir.entryInfoList(
            QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        for (const QFileInfo& entry : entries) {
            auto& table = entry.isDir() ? listing.folders : listing.files;
            table[entry.fileName().toLower()].append(entry.fileName());
        }
        for (auto* table : {&listing.folders, &listing.files})
            for (QStringList& names : *table)
                names.sort(Qt::CaseSensitive);
        return listing;
    }

    static QString Lookup(const Listing& listing, const QString& name, bool wantFolder) {
        const auto& table = wantFolder ? listing.folders : listing.files;
        const auto found = table.constFind(name.toLower());
        if (found == table.constEnd())
            return {};
        return found->contains(name) ? name : found->constFirst();
    }

    QMutex mutex_;
    QHash<QString, Listing> listings_;
};

ListingCache& Cache() {
    static ListingCache cache;
    return cache;
}

} // namespace

QString ResolvePathIgnoringCase(const QString& path) {
    if (path.isEmpty())
        return {};
    QString normalized = path;
    normalized.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (normalized.endsWith(QLatin1Char('/')))
        return {};
    // The common case costs one look at the file system.
    if (QFileInfo(normalized).isFile())
        return normalized;

    const bool absolute = normalized.startsWith(QLatin1Char('/'));
    const QStringList parts = normalized.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString resolved = absolute ? QStringLiteral("/") : QString();
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const bool last = i + 1 == parts.size();
        QString actual;
        if (part == QLatin1String(".") || part == QLatin1String("..")) {
            if (last)
                return {};
            actual = part;
        } else {
            const QString folder = resolved.isEmpty() ? QStringLiteral(".") : resolved;
            actual = Cache().Match(folder, part, !last);
            if (actual.isEmpty())
                return {};
        }
        if (!resolved.isEmpty() && !resolved.endsWith(QLatin1Char('/')))
            resolved += QLatin1Char('/');
        resolved += actual;
    }
    return QFileInfo(resolved).isFile() ? resolved : QString();
}

void ClearPathCache() {
    Cache().Clear();
}

} // namespace fxkit
