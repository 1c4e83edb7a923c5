#include "appframe/accessiblenames.h"

#include "appframe/controlsupport.h"
#include "appframe/editcontrol.h"
#include "appframe/staticcontrol.h"
#include "appframe/templatedialog.h"
#include "appframe/windowclass.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLineEdit>

#include <algorithm>
#include <cstring>

namespace appframe {

void* ReadOnlyTextAccessible::interface_cast(QAccessible::InterfaceType t) {
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

void ReadOnlyTextAccessible::selection(int, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
}

QString ReadOnlyTextAccessible::text(int startOffset, int endOffset) const {
    return Value().mid(startOffset, endOffset - startOffset);
}

int ReadOnlyTextAccessible::characterCount() const {
    return static_cast<int>(Value().size());
}

QString ReadOnlyTextAccessible::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

namespace {

bool IsField(const QWidget* control) {
    return IsClass(control, kEditClass);
}

// Whether the text shows anything but blanks once its mnemonic marks are taken out (as
// AccessibleText(text) is not empty), found without making that text.
bool ShowsText(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&'))
                return true; // "&&" shows an "&"
            continue;
        }
        if (!c.isSpace())
            return true;
    }
    return false;
}

StaticControl* AsTextLabel(QWidget* control) {
    auto* label = qobject_cast<StaticControl*>(control);
    if (!label || label->IsIcon() || !ShowsText(label->RawText()))
        return nullptr;
    return label;
}

int SharedHeight(const QRect& a, const QRect& b) {
    return std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
}

// The control among candidates that lies left of target on its row: the one sharing the most of
// its height, then the one whose right edge comes nearest to it.
template <class Candidate>
QWidget* NearestLeftOnRow(const std::vector<QWidget*>& controls, const QWidget* target,
                          Candidate isCandidate) {
    const QRect place = target->geometry();
    QWidget* best = nullptr;
    int bestShared = 0;
    int bestRight = 0;
    for (QWidget* control : controls) {
        if (control == target)
            continue;
        // Where it lies first: that is cheap, and few controls lie on the row to the left.
        const QRect rect = control->geometry();
        if (rect.center().x() >= place.left())
            continue;
        const int shared = SharedHeight(rect, place);
        if (shared <= 0 || !isCandidate(control))
            continue;
        if (shared > bestShared || (shared == bestShared && rect.right() > bestRight)) {
            best = control;
            bestShared = shared;
            bestRight = rect.right();
        }
    }
    return best;
}

// A result field: the focus never enters it, so its text is read, not edited. Qt's own line-edit
// interface would call it an unavailable entry field; this one tells its label and value and
// offers the value through the text interface.
class ResultFieldAccessible : public ReadOnlyTextAccessible {
public:
    explicit ResultFieldAccessible(QLineEdit* field)
        : ReadOnlyTextAccessible(field, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.disabled = false;
        state.readOnly = true;
        state.editable = false;
        state.focusable = false;
        return state;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return Value();
        return QAccessibleWidget::text(t);
    }

private:
    QString Value() const override { return static_cast<QLineEdit*>(widget())->text(); }
};

// A template dialog as a screen reader walks it: the controls a user can see, in template order.
// Hidden controls (a warning label not shown yet, the default button placed below the dialog so
// that it only takes Enter) are left out, and so are the decorations: frames drawn around fields
// and icons, which have nothing to say.
class DialogAccessible : public QAccessibleWidget {
public:
    explicit DialogAccessible(TemplateDialog* dialog)
        : QAccessibleWidget(dialog, QAccessible::Dialog) {}

    int childCount() const override { return static_cast<int>(Presented().size()); }
    QAccessibleInterface* child(int index) const override {
        const std::vector<QWidget*> shown = Presented();
        if (index < 0 || index >= static_cast<int>(shown.size()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(shown[static_cast<std::size_t>(index)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        const std::vector<QWidget*> shown = Presented();
        const auto it = std::find(shown.begin(), shown.end(), child->object());
        return it == shown.end() ? -1 : static_cast<int>(it - shown.begin());
    }

private:
    // A control that hands its focus to another child (a stand-in the keyboard can reach) is
    // presented by that child, in its own place.
    std::vector<QWidget*> Presented() const {
        std::vector<QWidget*> shown;
        static_cast<TemplateDialog*>(widget())->PrepareStandIns();
        const QWidget* dialog = widget();
        std::vector<const QWidget*> standIns;
        for (QObject* object : dialog->children())
            if (object->isWidgetType())
                if (const QWidget* proxy = static_cast<QWidget*>(object)->focusProxy();
                    proxy && proxy->parentWidget() == dialog)
                    standIns.push_back(proxy);
        for (QObject* object : dialog->children()) {
            if (!object->isWidgetType())
                continue;
            auto* control = static_cast<QWidget*>(object);
            if (control->isWindow() || std::find(standIns.begin(), standIns.end(), control) != standIns.end())
                continue;
            QWidget* presented = control;
            if (QWidget* proxy = control->focusProxy(); proxy && proxy->parentWidget() == dialog)
                presented = proxy;
            if (IsPresentedControl(*dialog, *presented))
                shown.push_back(presented);
        }
        return shown;
    }
};

QAccessibleInterface* CreateAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(TemplateDialog::staticMetaObject.className()))
        return new DialogAccessible(static_cast<TemplateDialog*>(object));
    if (className != QLatin1String(EditControl::staticMetaObject.className()))
        return nullptr;
    auto* field = static_cast<EditControl*>(object);
    if (field->isEnabled() && !field->isReadOnly())
        return nullptr; // an entry field: Qt's own line-edit interface, with caret and selection
    return new ResultFieldAccessible(field);
}

} // namespace

bool IsPresentedControl(const QWidget& dialog, const QWidget& control) {
    if (control.isHidden() || !control.geometry().intersects(dialog.rect()))
        return false;
    if (auto* label = qobject_cast<const StaticControl*>(&control); label && label->IsIcon())
        return !control.accessibleName().isEmpty();
    // A plain drawn widget (a frame, a filler) with no name and nothing inside says nothing.
    const bool plain = std::strcmp(control.metaObject()->superClass()->className(), "QWidget") == 0 ||
                       std::strcmp(control.metaObject()->className(), "QWidget") == 0;
    return !(plain && control.accessibleName().isEmpty() && control.findChildren<QWidget*>().isEmpty());
}

void NotifyControlsChanged(QWidget* dialog) {
    if (!dialog || !QAccessible::isActive())
        return;
    QAccessibleEvent event(dialog, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&event);
}

QString AccessibleText(const QString& windowText) {
    return StaticControl::StripMnemonics(windowText).simplified();
}

StaticControl* LabelOf(const std::vector<QWidget*>& controls, const QWidget* field) {
    if (QWidget* label =
            NearestLeftOnRow(controls, field, [](QWidget* c) { return AsTextLabel(c) != nullptr; }))
        return static_cast<StaticControl*>(label);
    StaticControl* before = nullptr;
    for (QWidget* control : controls) {
        if (control == field)
            return before;
        if (StaticControl* label = AsTextLabel(control))
            before = label;
    }
    return nullptr;
}

QWidget* FieldLeftOf(const std::vector<QWidget*>& controls, const QWidget* button) {
    return NearestLeftOnRow(controls, button, [](QWidget* c) { return IsField(c); });
}

bool IsHelpButton(const QWidget* control) {
    return IsClass(control, kButtonClass) && GetWindowText(control).trimmed() == QLatin1String("?");
}

void NameControlsForAccessibility(const std::vector<QWidget*>& controls) {
    // Fields first, since a help button takes its name from its field's.
    for (QWidget* control : controls) {
        if (!IsField(control))
            continue;
        // Qt makes (and keeps) a field's interface as soon as the field reports a change, such as
        // being disabled while the dialog is built; made again now, it is the one its final state
        // calls for. An entry field was editable all along, so its interface is already the right
        // one (Qt's own).
        auto* edit = qobject_cast<QLineEdit*>(control);
        const bool entry = edit && edit->isEnabled() && !edit->isReadOnly();
        if (QAccessibleInterface* made = entry ? nullptr : QAccessible::queryAccessibleInterface(control))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
        if (!control->accessibleName().isEmpty())
            continue;
        if (const StaticControl* label = LabelOf(controls, control))
            control->setAccessibleName(AccessibleText(label->RawText()));
    }
    for (QWidget* control : controls) {
        if (!IsHelpButton(control) || !control->accessibleName().isEmpty())
            continue;
        const QWidget* field = FieldLeftOf(controls, control);
        const QString fieldName = field ? field->accessibleName() : QString();
        control->setAccessibleName(fieldName.isEmpty() ? QStringLiteral("Help")
                                                       : QStringLiteral("Help for ") + fieldName);
    }
}

void InstallAccessibleFactory() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateAccessible);
        return true;
    }();
    (void)installed;
}

} // namespace appframe
