#include "appframe/application.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <memory>

namespace appframe {

namespace {

Application*& CurrentInstance() {
    static Application* current = nullptr;
    return current;
}

QString ProfileNameFor(const QString& executablePath) {
    QString base = QFileInfo(executablePath).completeBaseName();
    if (base.isEmpty())
        base = QStringLiteral("APPFRAME");
    return base.toUpper() + QStringLiteral(".INI");
}

} // namespace

Application::Application()
    : previous_(CurrentInstance()) {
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
    CurrentInstance() = this;
}

Application::~Application() {
    if (CurrentInstance() == this)
        CurrentInstance() = previous_;
}

int Application::Run() {
    InitInstance();
    return 0;
}

QString Application::ProfilePath() const {
    return QDir(profileDirectory_).filePath(profileName_);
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

bool Application::WriteProfileString(const QString& section, const QString& key, const QString& value) {
    return Profile().WriteString(section, key, value);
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
    if (Application* current = CurrentInstance())
        return *current;
    // A program that made no application object of its own still gets the framework's defaults.
    static std::unique_ptr<Application> fallback;
    if (!fallback) {
        fallback = std::make_unique<Application>();
        CurrentInstance() = fallback.get();
    }
    return *fallback;
}

} // namespace appframe
