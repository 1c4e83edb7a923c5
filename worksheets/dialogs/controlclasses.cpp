/*
 * Two tables drive this code: one pairs each own class with its factory and extra bytes, the other
 * maps class names to the way a control prints. Registering and unregistering both walk the first
 * table from its start and turn to the 3-D library only once its last entry has succeeded.
 */
#include "dialogs/controlclasses.h"

#include "dialogs/bevel.h"
#include "dialogs/zfwscheck.h"
#include "dialogs/zfwstext.h"

#include "appframe/application.h"
#include "appframe/windowclass.h"
#include "zctl3d/zctl3d.h"

namespace dialogs {

namespace {

struct ControlClass {
    const char* name;
    QWidget* (*create)(QWidget* parent, const appframe::ControlTemplate& entry);
    int extraBytes;
};

// In registration order.
constexpr ControlClass Classes[] = {
    {kBevelClass, &Bevel::Create, 0},
    {kTextClass, &ZfwsText::Create, 4},
    {kCheckClass, &ZfwsCheck::Create, 12},
};

// Every class the worksheets' templates use, and how it prints.
constexpr struct {
    const char* className;
    Printed printed;
} Printing[] = {
    {appframe::kStaticClass, Printed::Label},
    {appframe::kEditClass, Printed::Field},
    {appframe::kButtonClass, Printed::Nothing},
    {zctl3d::kButtonClass, Printed::Nothing},
    {kBevelClass, Printed::Nothing},
    {kTextClass, Printed::MarkedText},
    {kCheckClass, Printed::CheckBox},
};

} // namespace

Printed PrintedAs(QStringView className) {
    for (const auto& entry : Printing)
        if (className.compare(QLatin1String(entry.className), Qt::CaseInsensitive) == 0)
            return entry.printed;
    return Printed::Label;
}

bool RegisterControlClasses(appframe::Application& app) {
    // A failure returns at once without undoing earlier entries: if kTextClass fails, kBevelClass
    // stays registered.
    for (const ControlClass& controlClass : Classes)
        if (!app.Classes().RegisterClass(QLatin1String(controlClass.name), controlClass.create,
                                         controlClass.extraBytes))
            return false;
    zctl3d::Register(app);
    return true;
}

bool UnregisterControlClasses(appframe::Application& app) {
    // Goes in registration order, not in reverse; when one class fails, those after it and the 3-D
    // library stay as they were.
    for (const ControlClass& controlClass : Classes)
        if (!app.Classes().UnregisterClass(QLatin1String(controlClass.name)))
            return false;
    zctl3d::Unregister(app);
    return true;
}

} // namespace dialogs
