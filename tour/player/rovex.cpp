// The tour program: one window that plays the narrated overview of Zenfold.
#include "content/tourcontent.h"
#include "player/main.h"
#include "player/singleinstance.h"
#include "player/startuprules.h"
#include "player/tourcommandline.h"
#include "player/toursettings.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>

int main(int argc, char** argv) {
    // The command line is read before the application object, so that --help and --version answer
    // also where there is no display.
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const tour::TourCommandLine commandLine = tour::ReadTourCommandLine(arguments);
    if (!commandLine.error.isEmpty()) {
        std::fputs(commandLine.error.toLocal8Bit().constData(), stderr);
        return 1;
    }
    if (!commandLine.answer.isEmpty()) {
        std::fputs(commandLine.answer.toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }

    tour::UseDisplayPixels();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rovex"));
    // Wayland desktops match the window with its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenfold.rovex"));

    const tour::SingleInstance instance(QStringLiteral("rovex"));
    if (!instance.IsFirst())
        return 0;

    const tour::ContentResult content = tour::ReadTourContent();
    if (!content.IsOk()) {
        QMessageBox::critical(nullptr, QString::fromLatin1(tour::Main::kCaption),
                              QStringLiteral("The tour's scripts cannot be read:\n") +
                                  (content.error ? content.error->ToString() : QString()));
        return 1;
    }

    tour::Main window(*content.content, tour::ChooseLayout640(tour::DisplayDpi()));
    const QString settingsPath = tour::TourSettings::DefaultPath();
    window.UseCaptions(commandLine.captions || tour::TourSettings::Load(settingsPath).captionsShown,
                       settingsPath);
    window.UseMute(tour::TourSettings::Load(settingsPath).muted, settingsPath);
    window.CentreOnScreen();
    window.show();
    window.Start(
        tour::FindDataDir(QCoreApplication::applicationDirPath(), QStringLiteral(ZF_DATA_FROM_PROGRAM)));
    return app.exec();
}
