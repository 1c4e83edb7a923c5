// The tour program: one window that plays the narrated overview of Zenfold.
#include "content/tourcontent.h"
#include "player/main.h"
#include "player/singleinstance.h"
#include "player/startuprules.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char** argv) {
    tour::UseDisplayPixels();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("rovex"));
    // Wayland desktops match the window with its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenfold.Rovex"));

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
    window.CentreOnScreen();
    window.show();
    window.Start(QCoreApplication::applicationDirPath());
    return app.exec();
}
