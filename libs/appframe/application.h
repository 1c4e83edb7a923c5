#pragma once
// The application object: the program's title, its command-line text, its private profile
// (named after the executable, e.g. TABULO.INI, in the user's configuration folder "zenfold"),
// the regional settings file beside it, the dialog colours and the window-class registry.
// One instance at a time is current; App() reaches it.

#include "appframe/profile.h"
#include "appframe/windowclass.h"

#include <QColor>
#include <QString>

namespace appframe {

class Application {
public:
    // Takes the command line and the executable's name from the running QCoreApplication (when
    // there is one) and becomes the current instance.
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The program's start-up operation; false means "do not go on" (no message loop is run).
    virtual bool InitInstance() { return true; }
    // Runs InitInstance and returns the program's exit code. From then on a write beyond the
    // file size limit fails with an error instead of ending the process (SIGXFSZ is ignored).
    int Run();

    const QString& Title() const { return title_; }
    void SetTitle(const QString& title) { title_ = title; }

    // Everything after the program name, joined with single blanks.
    const QString& CommandLine() const { return commandLine_; }
    void SetCommandLine(const QString& text) { commandLine_ = text; }

    // The profile's file name without directory: the executable's name without path and
    // extension, upper-cased, + ".INI".
    const QString& ProfileName() const { return profileName_; }
    void SetProfileName(const QString& name) {
        profileName_ = name;
        UpdateProfilePath();
    }
    // The folder of the profile and the regional settings; by default the XDG configuration
    // directory + "/zenfold". Tests point it at a temporary directory.
    const QString& ProfileDirectory() const { return profileDirectory_; }
    void SetProfileDirectory(const QString& directory) {
        profileDirectory_ = directory;
        UpdateProfilePath();
    }
    // The profile's file: its name in its folder (made when either changes, since every profile
    // read and write asks for it).
    const QString& ProfilePath() const { return profilePath_; }
    PrivateProfile Profile() const;

    QString GetProfileString(const QString& section, const QString& key, const QString& fallback = {}) const;
    int GetProfileInt(const QString& section, const QString& key, int fallback) const;
    // false when the profile could not be written, with why set as PrivateProfile::WriteString does.
    bool WriteProfileString(const QString& section, const QString& key, const QString& value,
                            QString* why = nullptr);

    // REGIONAL.INI beside the profile; its section "Intl" holds the currency settings.
    QString RegionalSettingsPath() const;
    PrivateProfile RegionalSettings() const;

    // The colours of dialogs, their labels and buttons (and message boxes) unless a dialog answers
    // its colour requests otherwise.
    void SetDialogBkColor(const QColor& background = QColor(192, 192, 192), const QColor& text = Qt::black);
    const QColor& DialogBackgroundColor() const { return dialogBackground_; }
    const QColor& DialogTextColor() const { return dialogText_; }

    WindowClassRegistry& Classes() { return classes_; }
    const WindowClassRegistry& Classes() const { return classes_; }

    // The current instance; a default one (made on first use) when the program has made none.
    static Application& Current();

private:
    QString title_;
    QString commandLine_;
    QString profileName_;
    QString profilePath_;
    void UpdateProfilePath();
    QString profileDirectory_;
    QColor dialogBackground_{192, 192, 192};
    QColor dialogText_{Qt::black};
    WindowClassRegistry classes_;
};

inline Application& App() {
    return Application::Current();
}

} // namespace appframe
