// The tour program: one window that plays the narrated overview of Zenfold.
#include "content/tourcontent.h"
#include "player/main.h"
#include "player/singleinstance.h"
#include "player/startuprules.h"
#include "player/toursettings.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char** argv) {
    tour::UseDisplayPixels();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rovex"));
    // Wayland desktops match the window with its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenfold.Rovex"));

    // --captions starts with the narration's captions on; without it the last choice holds.
    QCommandLineParser parser;
    const QCommandLineOption captionsOption(QStringLiteral("captions"),
                                            QStringLiteral("Show the narration's captions."));
    parser.addOption(captionsOption);
    parser.addHelpOption();
    parser.process(app);

    const tour::SingleInstance instance(QStringLiteral("rovex"));
    if (!instance.IsFirst())
        return 0;

    const tour::ContentResult content = tour::ReadTourContent();
    if (!content.ok()) {
        QMessageBox::critical(nullptr, QString::fromLatin1(tour::Main::kCaption),
                              QStringLiteral("The tour's scripts cannot be read:\n") +
                                  (content.error ? content.error->toString() : QString()));
        return 1;
    }

    tour::Main window(*content.content, tour::ChooseLayout640(tour::DisplayDpi()));
    const QString settingsPath = tour::TourSettings::DefaultPath();
    window.UseCaptions(parser.isSet(captionsOption) || tour::TourSettings::Load(settingsPath).captionsShown,
                       settingsPath);
    window.UseMute(tour::TourSettings::Load(settingsPath).muted, settingsPath);
    window.CentreOnScreen();
    window.show();
    window.Start(QCoreApplication::applicationDirPath());
    return app.exec();
}
