/*
 * Stores one choice in an INI file: Load reads it through QSettings, while Save writes the text by
 * hand, so both must agree on section, key and the spelling of true and false.
 */
#include "player/toursettings.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>

namespace tour {

namespace {

// Section and key of the captions' choice; nothing else spells them.
constexpr const char* kCaptionsSection = "Captions";
constexpr const char* kCaptionsShown = "Shown";

} // namespace

QString TourSettings::DefaultPath() {
    // The generic location carries no application name, so the subfolder is spelled out here.
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rovex/rovex.ini"));
}

TourSettings TourSettings::Load(const QString& path) {
    TourSettings settings;
    if (!QFileInfo::exists(path))
        return settings;
    const QSettings file(path, QSettings::IniFormat);
    // A missing key keeps the field's default. Text other than empty, "0" or "false" counts as
    // true, so "Shown=no" turns captions on.
    settings.captionsShown = file.value(QStringLiteral("%1/%2").arg(QLatin1String(kCaptionsSection),
                                                                    QLatin1String(kCaptionsShown)),
                                        settings.captionsShown)
                                 .toBool();
    return settings;
}

bool TourSettings::Save(const QString& path) const {
    // QSaveFile creates no folders; mkpath also succeeds when the folder already exists.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    // Replaces the whole file, so other keys in it are lost.
    const QByteArray text = QStringLiteral("[%1]\n%2=%3\n")
                                .arg(QLatin1String(kCaptionsSection), QLatin1String(kCaptionsShown),
                                     captionsShown ? QStringLiteral("true") : QStringLiteral("false"))
                                .toUtf8();
    // A short write skips commit, and the old file stays.
    return file.write(text) == text.size() && file.commit();
}

} // namespace tour
