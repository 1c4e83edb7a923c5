// The worksheet program: one word on the command line names the worksheet to run.
#include "shell/worksheetapp.h"

#include "appframe/iconregistry.h"
#include "appframe/stringtable.h"
#include "resources/resourceids.h"
#include "resources/resources.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Wayland desktops match the window with its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenfold.Tabulo"));
    resources::InstallResources();
    shell::WorksheetApp app;
    app.SetTitle(appframe::LoadString(resources::strings::ApplicationTitle));
    QApplication::setWindowIcon(appframe::LoadIcon(resources::icons::Program));
    return app.Run();
}
