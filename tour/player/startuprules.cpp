/*
 * Settles, around the program's start, where the tour's data lies, how the display is scaled and
 * which layout fits. UseDisplayPixels has to run before the application object, since Qt takes up
 * the rounding policy and scale variables while constructing it. DisplayDpi needs that object, and
 * its reading feeds ChooseLayout640.
 */
#include "player/startuprules.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace tour {

QString FindDataDir(const QString& programDir, const QString& installedDataFromProgram) {
    // The generator always writes the backgrounds and the click into this folder.
    const auto holdsData = [](const QString& dir) {
        return QFileInfo(dir + QStringLiteral("/generic")).isDir();
    };
    if (holdsData(programDir))
        return programDir;
    // An absolute installed path comes through filePath unchanged; a relative one is resolved
    // against the program's folder.
    const QString installed = QDir::cleanPath(QDir(programDir).filePath(installedDataFromProgram));
    if (!installedDataFromProgram.isEmpty() && holdsData(installed))
        return installed;
    // Neither folder holds the data, so the caller still gets a path, but one without "generic".
    return programDir;
}

QString DataDirFromProgramDir(const QString& programDir) {
    QString dir = programDir;
    // Strips one separator at most, so "/" alone becomes empty.
    if (dir.endsWith(QLatin1Char('\\')) || dir.endsWith(QLatin1Char('/')))
        dir.chop(1);
    return dir;
}

double WindowFontPoints(double logicalDpi) {
    constexpr double kFontPixels = 13.0;
    return logicalDpi > 0.0 ? kFontPixels * 72.0 / logicalDpi : 0.0;
}

bool ChooseLayout640(double logicalDpi) {
    // 13 pixels are 9.75 points at 96 dpi (true) and 7.8 at 120 (false); the switch falls at 117.
    // An unusable resolution gives 0 points, hence false.
    return WindowFontPoints(logicalDpi) > 8.0;
}

int WholeScaleFactor(double factor) {
    // Written as a negation so that NaN also ends up as 1.
    if (!(factor > 1.0) || !std::isfinite(factor))
        return 1;
    // Halves go down: 1.5 gives 1, 1.75 gives 2, 2.5 gives 2.
    return std::max(1, static_cast<int>(std::ceil(factor - 0.5)));
}

QByteArray WholeScreenScaleFactors(const QByteArray& factors) {
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray& entry : entries) {
        const qsizetype equals = entry.lastIndexOf('=');
        bool ok = false;
        // Without "=", lastIndexOf gives -1, so mid(0) reads the whole entry and left(0) keeps no
        // prefix. Entries that aren't numbers stay untouched.
        const double factor = entry.mid(equals + 1).toDouble(&ok);
        if (ok)
            entry = entry.left(equals + 1) + QByteArray::number(WholeScaleFactor(factor));
    }
    return entries.join(';');
}

void UseDisplayPixels() {
    // The desktop's own scale (its resolution, or the compositor's output scale) is rounded by Qt,
    // halves down; what is left of it shows in the logical resolution, which chooses the layout.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::RoundPreferFloor);
    if (qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) {
        bool ok = false;
        const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
        if (ok && factor > 0.0 && std::isfinite(factor)) {
            const int whole = WholeScaleFactor(factor);
            qputenv("QT_SCALE_FACTOR", QByteArray::number(whole));
            // The fraction stands in as the resolution, unless one is given.
            if (!qEnvironmentVariableIsSet("QT_FONT_DPI") && !qFuzzyCompare(factor, double(whole)))
                qputenv("QT_FONT_DPI", QByteArray::number(qRound(96.0 * factor / whole)));
        }
    }
    if (qEnvironmentVariableIsSet("QT_SCREEN_SCALE_FACTORS"))
        qputenv("QT_SCREEN_SCALE_FACTORS", WholeScreenScaleFactors(qgetenv("QT_SCREEN_SCALE_FACTORS")));
}

double DisplayDpi() {
    const QScreen* display = QGuiApplication::primaryScreen();
    return display ? display->logicalDotsPerInch() : 96.0;
}

TransitionProfile ProfileForReveal(double revealSeconds) {
    return revealSeconds > kSlowRevealSeconds ? kSlowProfile : kFastProfile;
}

} // namespace tour
