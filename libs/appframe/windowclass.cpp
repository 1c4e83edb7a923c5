/*
 * Keeps a map from case-folded class names to factories and builds the controls of template
 * entries from it. The constructor enters the built-in classes, a program adds and removes its own
 * beside them, and Create looks the name up, runs the factory and then tags the new control with
 * id, class name and style. Lookups go through Key, so letter case never tells two classes apart.
 */
#include "appframe/windowclass.h"

#include "appframe/buttoncontrol.h"
#include "appframe/controlsupport.h"
#include "appframe/editcontrol.h"
#include "appframe/staticcontrol.h"

namespace appframe {

namespace {
QString Key(const QString& name) {
    return name.toCaseFolded();
}
} // namespace

WindowClassRegistry::WindowClassRegistry() {
    AddBuiltIn(QLatin1String(kStaticClass), [](QWidget* parent, const ControlTemplate& entry) -> QWidget* {
        return new StaticControl(entry.text, entry.style, parent);
    });
    AddBuiltIn(QLatin1String(kEditClass), [](QWidget* parent, const ControlTemplate& entry) -> QWidget* {
        auto* edit = new EditControl(entry.style, parent);
        // A new edit is empty already; setting no text would still run a whole edit pass.
        if (!entry.text.isEmpty())
            edit->setText(entry.text);
        return edit;
    });
    AddBuiltIn(QLatin1String(kButtonClass), [](QWidget* parent, const ControlTemplate& entry) -> QWidget* {
        return new ButtonControl(entry.text, parent);
    });
}

void WindowClassRegistry::AddBuiltIn(const QString& name, ControlFactory factory) {
    classes_[Key(name)] = WindowClass{name, std::move(factory), 0, true};
}

bool WindowClassRegistry::RegisterClass(const QString& name, ControlFactory factory, int extraBytes) {
    if (name.isEmpty() || !factory || extraBytes < 0)
        return false;
    // try_emplace leaves an existing entry alone, so a taken name keeps its first factory: after
    // "Bevel", "BEVEL" folds to the same key and is refused.
    const auto [it, inserted] =
        classes_.try_emplace(Key(name), WindowClass{name, std::move(factory), extraBytes, false});
    return inserted;
}

bool WindowClassRegistry::UnregisterClass(const QString& name) {
    const auto it = classes_.find(Key(name));
    if (it == classes_.end() || it->second.builtIn)
        return false;
    classes_.erase(it);
    return true;
}

bool WindowClassRegistry::IsRegistered(const QString& name) const {
    return classes_.contains(Key(name));
}

int WindowClassRegistry::ExtraBytes(const QString& name) const {
    const auto it = classes_.find(Key(name));
    // -1 cannot be mistaken for a registered value, because RegisterClass refuses negative sizes.
    return it == classes_.end() ? -1 : it->second.extraBytes;
}

QWidget* WindowClassRegistry::Create(const QString& name, QWidget* parent,
                                     const ControlTemplate& entry) const {
    const auto it = classes_.find(Key(name));
    if (it == classes_.end())
        return nullptr;
    QWidget* control = it->second.factory(parent, entry);
    if (!control)
        return nullptr;
    SetControlId(*control, entry.id);
    // The spelling from registration is stored, not the caller's: a class registered as "Bevel"
    // and created as "bevel" reports "Bevel".
    SetClassName(*control, it->second.name);
    SetControlStyle(*control, entry.style);
    return control;
}

} // namespace appframe
