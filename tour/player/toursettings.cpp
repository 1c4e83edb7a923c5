/*
 * Turns two viewer flags into a two-section INI text and back, with the section and key constants
 * shared by both directions. Load starts from the struct's defaults and overwrites just the flags
 * it recognises, while Save rebuilds the whole text from those flags, so other entries do not
 * survive a save.
 */
#include "player/toursettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

namespace tour {

namespace {

// Section and key of the captions' choice; nothing else spells them.
constexpr const char* kCaptionsSection = "Captions";
constexpr const char* kCaptionsShown = "Shown";
constexpr const char* kSoundSection = "Sound";
constexpr const char* kSoundMuted = "Muted";

} // namespace

QString TourSettings::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rovex/rovex.ini"));
}

TourSettings TourSettings::Load(const QString& path) {
    // Read from the file each time, not through QSettings, whose cache of a file that was written
    // again within the same moment and at the same size gives the old values back.
    TourSettings settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return settings;
    QString section;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        // "[Captions]" is 10 characters, so mid(1, 8) leaves "Captions"; it applies until the next
        // header.
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            section = line.mid(1, line.size() - 2).trimmed();
            continue;
        }
        // Splits at the first '='; blank lines and others without one are skipped.
        const qsizetype equals = line.indexOf(u'=');
        if (equals < 0)
            continue;
        const QString key = line.left(equals).trimmed();
        const QString value = line.mid(equals + 1).trimmed().toLower();
        // Any other value, even an empty one, turns the flag off instead of keeping its default.
        const bool on = value == QLatin1String("true") || value == QLatin1String("1");
        // Names match case-sensitively, unlike values, and the last duplicate wins.
        if (section == QLatin1String(kCaptionsSection) && key == QLatin1String(kCaptionsShown))
            settings.captionsShown = on;
        else if (section == QLatin1String(kSoundSection) && key == QLatin1String(kSoundMuted))
            settings.muted = on;
    }
    return settings;
}

bool TourSettings::Save(const QString& path) const {
    // QSaveFile does not create folders; mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    const auto flag = [](bool on) { return on ? QStringLiteral("true") : QStringLiteral("false"); };
    const QByteArray text =
        QStringLiteral("[%1]\n%2=%3\n\n[%4]\n%5=%6\n")
            .arg(QLatin1String(kCaptionsSection), QLatin1String(kCaptionsShown), flag(captionsShown),
                 QLatin1String(kSoundSection), QLatin1String(kSoundMuted), flag(muted))
            .toUtf8();
    // A short write skips commit, so the temporary file is discarded and the target stays
    // untouched.
    return file.write(text) == text.size() && file.commit();
}

} // namespace tour
