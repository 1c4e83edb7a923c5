#include "appframe/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <csignal>
#include <memory>
#include <vector>

namespace appframe {

namespace {

// Every living instance, newest last; the newest is the current one. A list rather than a chain of
// predecessors, so that instances may end in any order without leaving a dangling current one.
std::vector<Application*>& Instances() {
    static std::vector<Application*> instances;
    return instances;
}

QString ProfileNameFor(const QString& executablePath) {
    // completeBaseName cuts only the last extension: "/opt/my.tool.bin" gives "MY.TOOL.INI", while
    // an empty path ends as "APPFRAME.INI".
    QString base = QFileInfo(executablePath).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("APPFRAME");
    return base.toUpper() + QStringLiteral(".INI");
}

} // namespace

Application::Application() {
    if (QCoreApplication::instance()) {
        QStringList arguments = QCoreApplication::arguments();
        if (!arguments.isEmpty())
            arguments.removeFirst();
        commandLine_ = arguments.join(QLatin1Char(' '));
        profileName_ = ProfileNameFor(QCoreApplication::applicationFilePath());
    } else {
        profileName_ = ProfileNameFor(QString());
    }
    profileDirectory_ =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/zenfold");
    UpdateProfilePath();
    Instances().push_back(this);
}

Application::~Application() {
    std::erase(Instances(), this);
}

int Application::Run() {
    // A write beyond the file size limit then fails as a full disk does (the profile and a PDF
    // print report it and leave the old file whole) instead of ending the program on the spot,
    // with the worksheet's entries unsaved and a half-written file beside the target.
    std::signal(SIGXFSZ, SIG_IGN);
    InitInstance();
    return 0;
}

void Application::UpdateProfilePath() {
    profilePath_ = QDir(profileDirectory_).filePath(profileName_);
}

PrivateProfile Application::Profile() const {
    return PrivateProfile(ProfilePath());
}

QString Application::GetProfileString(const QString& section, const QString& key,
                                      const QString& fallback) const {
    return Profile().GetString(section, key, fallback);
}

int Application::GetProfileInt(const QString& section, const QString& key, int fallback) const {
    return Profile().GetInt(section, key, fallback);
}

bool Application::WriteProfileString(const QString& section, const QString& key, const QString& value,
                                     QString* why) {
    return Profile().WriteString(section, key, value, why);
}

QString Application::RegionalSettingsPath() const {
    return QDir(profileDirectory_).filePath(QStringLiteral("REGIONAL.INI"));
}

PrivateProfile Application::RegionalSettings() const {
    return PrivateProfile(RegionalSettingsPath());
}

void Application::SetDialogBkColor(const QColor& background, const QColor& text) {
    dialogBackground_ = background;
    dialogText_ = text;
}

Application& Application::Current() {
    if (!Instances().empty())
        return *Instances().back();
    // A program that made no application object of its own still gets the framework's defaults.
    static std::unique_ptr<Application> fallback;
    // The fallback's constructor enters it in Instances(), so later calls find it there and return
    // above. An object the program makes afterwards goes on top of it, and when that one ends the
    // fallback is current again.
    if (!fallback)
        fallback = std::make_unique<Application>();
    return *fallback;
}

} // namespace appframe
