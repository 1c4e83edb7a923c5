#include "appframe/controlsupport.h"

#include "appframe/templatedialog.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <algorithm>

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

// Each entry watches its control through a guard, which costs far less to set up and to end than a
// connection to its destroyed signal: an entry whose control has gone is no entry (another control
// made later at the same address starts afresh), and such entries are cleared out whenever the
// table has doubled since the last clearing.
struct GuardedInfo {
    QPointer<const QObject> control;
    ControlInfo info;
};

struct ControlInfoTable {
    QHash<const QObject*, GuardedInfo> entries;
    qsizetype clearedAt = 64;
};

ControlInfoTable& ControlInfos() {
    // Never destroyed, so that a control that outlives the statics still finds the table.
    static auto* table = new ControlInfoTable;
    return *table;
}

// The control's entry, made on first use.
ControlInfo& InfoFor(QWidget& control) {
    ControlInfoTable& table = ControlInfos();
    auto it = table.entries.find(&control);
    if (it != table.entries.end() && it->control)
        return it->info;
    if (it != table.entries.end()) {
        *it = GuardedInfo{&control, {}};
        return it->info;
    }
    if (table.entries.size() >= 2 * table.clearedAt) {
        table.entries.removeIf([](const auto& entry) { return entry.value().control.isNull(); });
        table.clearedAt = std::max<qsizetype>(64, table.entries.size());
    }
    return table.entries.insert(&control, GuardedInfo{&control, {}})->info;
}

const ControlInfo* FindInfo(const QWidget* control) {
    if (!control)
        return nullptr;
    const ControlInfoTable& table = ControlInfos();
    const auto it = table.entries.constFind(control);
    return it == table.entries.cend() || !it->control ? nullptr : &it->info;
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

#include <mutex>

namespace appframe {

namespace {
// Controls whose window text differs from what they show (a label's "&" marks, the 3-D button's
// "caption;icon;n;n") expose it as this property.
constexpr char kWindowTextProperty[] = "windowText";

// The index of the windowText property of the control's class (-1 when it has none), found once
// per class: finding a property by name compares it with every property of the class's ancestors.
int WindowTextProperty(const QWidget* control) {
    static std::mutex mutex;
    static QHash<const QMetaObject*, int> found;
    const QMetaObject* meta = control->metaObject();
    std::lock_guard guard(mutex);
    auto it = found.constFind(meta);
    if (it == found.cend())
        it = found.insert(meta, meta->indexOfProperty(kWindowTextProperty));
    return *it;
}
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
    if (const int property = WindowTextProperty(control); property >= 0)
        return control->metaObject()->property(property).read(control).toString();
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
    if (const int property = WindowTextProperty(control); property >= 0)
        control->metaObject()->property(property).write(control, text);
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
