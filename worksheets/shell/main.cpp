// The worksheet program: one word on the command line names the worksheet to run; --help and
// --version are answered without a window.
#include "shell/programoptions.h"
#include "shell/worksheetapp.h"

#include "appframe/iconregistry.h"
#include "appframe/stringtable.h"
#include "resources/resourceids.h"
#include "resources/resources.h"

#include <QApplication>
#include <cstdio>

int main(int argc, char** argv) {
    // --help and --version answer on standard output, also where there is no display.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (const std::optional<QString> answer = shell::AnswerProgramOption(arguments)) {
        std::fputs(answer->toLocal8Bit().constData(), stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication application(argc, argv);
    // Wayland desktops match the window with its menu entry and icon by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.zenfold.tabulo"));
    resources::InstallResources();
    shell::WorksheetApp app;
    app.SetTitle(appframe::LoadString(resources::strings::ApplicationTitle));
    QApplication::setWindowIcon(appframe::LoadIcon(resources::icons::Program));
    return app.Run();
}
