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
constexpr const char* kSoundSection = "Sound";
constexpr const char* kSoundMuted = "Muted";

} // namespace

QString TourSettings::DefaultPath() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation))
        .filePath(QStringLiteral("rovex/rovex.ini"));
}

TourSettings TourSettings::Load(const QString& path) {
    TourSettings settings;
    if (!QFileInfo::exists(path))
        return settings;
    const QSettings file(path, QSettings::IniFormat);
    settings.captionsShown = file.value(QStringLiteral("%1/%2").arg(QLatin1String(kCaptionsSection),
                                                                    QLatin1String(kCaptionsShown)),
                                        settings.captionsShown)
                                 .toBool();
    settings.muted =
        file.value(QStringLiteral("%1/%2").arg(QLatin1String(kSoundSection), QLatin1String(kSoundMuted)),
                   false)
            .toBool();
    return settings;
}

bool TourSettings::Save(const QString& path) const {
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
    return file.write(text) == text.size() && file.commit();
}

} // namespace tour
