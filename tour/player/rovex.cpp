// The tour program: one window that plays the narrated overview of Zenfold.
#include "content/tourcontent.h"
#include "player/main.h"
#include "player/singleinstance.h"
#include "player/startuprules.h"

#include <QApplication>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

int main(int argc, char** argv) {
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

    // The display's resolution in device pixels per inch: a desktop scaled to 125 per cent (for
    // example QT_FONT_DPI=120) counts as 120 dots per inch and gets the 800-pixel layout.
    const QScreen* display = QGuiApplication::primaryScreen();
    const double dpi = display ? display->logicalDotsPerInch() * display->devicePixelRatio() : 96.0;
    tour::Main window(*content.content, tour::ChooseLayout640(dpi));
    window.CentreOnScreen();
    window.show();
    window.Start(QCoreApplication::applicationDirPath());
    return app.exec();
}
