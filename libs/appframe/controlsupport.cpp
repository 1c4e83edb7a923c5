#include "appframe/controlsupport.h"

#include "appframe/templatedialog.h"

#include <QHash>
#include <QWidget>

namespace appframe {

namespace {

// What the registry gave a control when it made it. Kept beside the controls rather than in
// dynamic properties: a dynamic property is found only after a search through every property the
// control's classes declare, and the accessible names, the help descriptions and the dialog's own
// tables read these for every pair of controls while a dialog is built.
struct ControlInfo {
    int id = -1;
    std::uint32_t style = 0;
    QString className;
};

using ControlInfoTable = QHash<const QObject*, ControlInfo>;

ControlInfoTable& ControlInfos() {
    // Never destroyed, so that a control that outlives the statics still finds the table.
    static auto* table = new ControlInfoTable;
    return *table;
}

// The control's entry, made (and removed again when the control goes) on first use.
ControlInfo& InfoFor(QWidget& control) {
    ControlInfoTable& table = ControlInfos();
    auto it = table.find(&control);
    if (it == table.end()) {
        it = table.insert(&control, ControlInfo{});
        QObject::connect(&control, &QObject::destroyed, [](QObject* gone) { ControlInfos().remove(gone); });
    }
    return *it;
}

const ControlInfo* FindInfo(const QWidget* control) {
    if (!control)
        return nullptr;
    const ControlInfoTable& table = ControlInfos();
    const auto it = table.constFind(control);
    return it == table.cend() ? nullptr : &*it;
}

} // namespace

int ControlIdOf(const QWidget* control) {
    const ControlInfo* info = FindInfo(control);
    return info ? info->id : -1;
}

void SetControlId(QWidget& control, int id) {
    InfoFor(control).id = id;
}

std::uint32_t StyleOf(const QWidget* control) {
    const ControlInfo* info = FindInfo(control);
    return info ? info->style : 0;
}

void SetControlStyle(QWidget& control, std::uint32_t style) {
    InfoFor(control).style = style;
}

QString ClassNameOf(const QWidget* control) {
    const ControlInfo* info = FindInfo(control);
    return info ? info->className : QString();
}

void SetClassName(QWidget& control, const QString& className) {
    InfoFor(control).className = className;
}

bool IsClass(const QWidget* control, QStringView className) {
    if (!control)
        return false;
    const ControlInfo* info = FindInfo(control);
    return (info ? QStringView(info->className) : QStringView()).compare(className, Qt::CaseInsensitive) == 0;
}

bool IsClass(const QWidget* control, const char* className) {
    if (!control)
        return false;
    const ControlInfo* info = FindInfo(control);
    return (info ? QStringView(info->className) : QStringView())
               .compare(QLatin1String(className), Qt::CaseInsensitive) == 0;
}

TemplateDialog* DialogOf(const QWidget* control) {
    for (QWidget* w = control ? control->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto* dialog = qobject_cast<TemplateDialog*>(w))
            return dialog;
    return nullptr;
}

void NotifyParent(QWidget& control, int code) {
    if (TemplateDialog* dialog = DialogOf(&control))
        dialog->Notify(ControlIdOf(&control), code);
}

ControlColors RequestColors(QWidget& control, ColorKind kind) {
    if (TemplateDialog* dialog = DialogOf(&control))
        return dialog->OnCtlColor(&control, kind);
    return TemplateDialog::DefaultColors(&control, kind);
}

} // namespace appframe

#include "appframe/messagebox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QMetaProperty>

namespace appframe {

namespace {
// Controls whose window text differs from what they show (a label's "&" marks, the 3-D button's
// "caption;icon;n;n") expose it as this property.
constexpr char kWindowTextProperty[] = "windowText";
} // namespace

bool FocusTakenBackFromPress(const QWidget& button) {
    if ((button.focusPolicy() & Qt::ClickFocus) != Qt::ClickFocus)
        return false;
    const QWidget* focus = button.window()->focusWidget();
    return focus && focus != &button;
}

bool ShouldNotifyFocusChange(Qt::FocusReason reason) {
    if (reason == Qt::PopupFocusReason)
        return false;
    return !(reason == Qt::ActiveWindowFocusReason && MessageBoxActive());
}

QString GetWindowText(const QWidget* control) {
    if (!control)
        return {};
    if (control->metaObject()->indexOfProperty(kWindowTextProperty) >= 0)
        return control->property(kWindowTextProperty).toString();
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return control->windowTitle();
}

void SetWindowText(QWidget* control, const QString& text) {
    if (!control)
        return;
    if (control->metaObject()->indexOfProperty(kWindowTextProperty) >= 0)
        control->setProperty(kWindowTextProperty, text);
    else if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* button = qobject_cast<QAbstractButton*>(control))
        button->setText(text);
    else if (auto* label = qobject_cast<QLabel*>(control))
        label->setText(text);
    else
        control->setWindowTitle(text);
}

} // namespace appframe
