#include "appframe/controlsupport.h"

#include "appframe/templatedialog.h"

#include <QVariant>
#include <QWidget>

namespace appframe {

namespace {
constexpr char kIdProperty[] = "appframe_controlId";
constexpr char kClassProperty[] = "appframe_className";
constexpr char kStyleProperty[] = "appframe_style";
} // namespace

int ControlIdOf(const QWidget* control) {
    if (!control)
        return -1;
    const QVariant id = control->property(kIdProperty);
    return id.isValid() ? id.toInt() : -1;
}

void SetControlId(QWidget& control, int id) {
    control.setProperty(kIdProperty, id);
}

std::uint32_t StyleOf(const QWidget* control) {
    return control ? control->property(kStyleProperty).toUInt() : 0;
}

void SetControlStyle(QWidget& control, std::uint32_t style) {
    control.setProperty(kStyleProperty, static_cast<uint>(style));
}

QString ClassNameOf(const QWidget* control) {
    return control ? control->property(kClassProperty).toString() : QString();
}

void SetClassName(QWidget& control, const QString& className) {
    control.setProperty(kClassProperty, className);
}

bool IsClass(const QWidget* control, const QString& className) {
    return control && ClassNameOf(control).compare(className, Qt::CaseInsensitive) == 0;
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
