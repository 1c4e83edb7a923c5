#pragma once
// The window-class registry: a class name (compared ignoring case) maps to a factory that builds
// the control of a template entry. "static", "edit" and "button" are built in; a program or a
// control library adds its own classes and removes them again, and registering a name twice fails.

#include "appframe/dialogtemplate.h"

#include <QString>
#include <functional>
#include <map>

class QWidget;

namespace appframe {

// The names of the built-in classes.
inline constexpr char kStaticClass[] = "static";
inline constexpr char kEditClass[] = "edit";
inline constexpr char kButtonClass[] = "button";

// Builds the control for one template entry as a child of parent. The registry sets the control
// id and the class name afterwards; the dialog sets geometry, style and tab order.
using ControlFactory = std::function<QWidget*(QWidget* parent, const ControlTemplate& entry)>;

class WindowClassRegistry {
public:
    WindowClassRegistry();

    // False when the name is registered already (also a built-in one) or the factory is empty.
    bool RegisterClass(const QString& name, ControlFactory factory, int extraBytes = 0);
    // False when no class of that name was registered by the program; built-in classes stay.
    bool UnregisterClass(const QString& name);

    bool IsRegistered(const QString& name) const;
    // The extra window bytes the class was registered with; -1 for an unknown class.
    int ExtraBytes(const QString& name) const;

    // Builds the control of entry (whose className names the class) under parent; nullptr when
    // the class is unknown.
    QWidget* Create(const QString& name, QWidget* parent, const ControlTemplate& entry) const;

private:
    struct WindowClass {
        QString name; // as registered
        ControlFactory factory;
        int extraBytes = 0;
        bool builtIn = false;
    };
    void AddBuiltIn(const QString& name, ControlFactory factory);

    std::map<QString, WindowClass> classes_; // keyed by the case-folded name
};

} // namespace appframe
