/*
 * Makes the button available to a program by registering a factory for it, then adds those library
 * icons the icon registry lacks; a refused registration adds none.
 */
#include "zctl3d/zctl3d.h"

#include "appframe/application.h"
#include "appframe/iconregistry.h"
#include "appframe/svgicon.h"
#include "zctl3d/button3d.h"

// The library's icons are compiled into it; a static library must ask for them explicitly.
static void InitZctl3dResources() {
    // The macro declares an external function, so it must be expanded outside any namespace.
    Q_INIT_RESOURCE(zctl3d);
}

namespace zctl3d {

namespace {

struct LibraryIcon {
    int id;
    const char* path;
};
constexpr LibraryIcon kIcons[] = {
    {kExitIcon, ":/zctl3d/icons/exitdoor.svg"},
    {kPrintIcon, ":/zctl3d/icons/printer.svg"},
};

} // namespace

bool Register(appframe::Application& app) {
    const bool registered = app.Classes().RegisterClass(
        QString::fromLatin1(kButtonClass),
        [](QWidget* parent, const appframe::ControlTemplate& entry) -> QWidget* {
            return new Button3d(entry.text, parent);
        },
        0);
    if (!registered)
        return false;
    // Must come before the icons are built, as their paths point into these resources.
    InitZctl3dResources();
    for (const LibraryIcon& icon : kIcons)
        if (!appframe::HasIcon(icon.id))
            appframe::RegisterIcon(icon.id, appframe::SvgIcon(QString::fromLatin1(icon.path)));
    return true;
}

bool Unregister(appframe::Application& app) {
    // The icons stay registered.
    return app.Classes().UnregisterClass(QString::fromLatin1(kButtonClass));
}

} // namespace zctl3d
