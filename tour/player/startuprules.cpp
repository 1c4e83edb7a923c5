#include "player/startuprules.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

namespace tour {

QString FindDataDir(const QString& programDir, const QString& installedDataFromProgram) {
    // The generator always writes the backgrounds and the click into this folder.
    const auto holdsData = [](const QString& dir) {
        return QFileInfo(dir + QStringLiteral("/generic")).isDir();
    };
    if (holdsData(programDir))
        return programDir;
    const QString installed = QDir::cleanPath(QDir(programDir).filePath(installedDataFromProgram));
    if (!installedDataFromProgram.isEmpty() && holdsData(installed))
        return installed;
    return programDir;
}

QString DataDirFromProgramDir(const QString& programDir) {
    QString dir = programDir;
    if (dir.endsWith(QLatin1Char('\\')) || dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

double WindowFontPoints(double logicalDpi) {
    constexpr double kFontPixels = 13.0;
    return logicalDpi > 0.0 ? kFontPixels * 72.0 / logicalDpi : 0.0;
}

bool ChooseLayout640(double logicalDpi) {
    return WindowFontPoints(logicalDpi) > 8.0;
}

void UseDisplayPixels() {
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
}

double DisplayDpi() {
    const QScreen* display = QGuiApplication::primaryScreen();
    return display ? display->logicalDotsPerInch() * display->devicePixelRatio() : 96.0;
}

TransitionProfile ProfileForReveal(double revealSeconds) {
    return revealSeconds > kSlowRevealSeconds ? kSlowProfile : kFastProfile;
}

} // namespace tour
