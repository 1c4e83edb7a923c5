// What a screen reader offers of the help: the description of a worksheet's fields, which is the
// help text that the field's "?" button pops up, and the pop-up itself, a tool tip whose name is
// its paragraph (a screen reader speaks a tool tip that F1 shows as it appears, and the field
// again when it goes).
#include "dialogs/helppopup.h"
#include "dialogs/worksheetdialog.h"

#include "appframe/accessiblenames.h"
#include "appframe/staticcontrol.h"
#include "appframe/stringtable.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace dialogs {

namespace {

// The box and its one paragraph; its border is drawing, not content.
class HelpBoxAccessible : public QAccessibleWidget {
public:
    explicit HelpBoxAccessible(HelpPopup* box)
        : QAccessibleWidget(box, QAccessible::ToolTip) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            if (QAccessibleInterface* paragraph = Paragraph())
                return paragraph->text(QAccessible::Name);
        return QAccessibleWidget::text(t);
    }
    int childCount() const override { return Paragraph() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override { return index == 0 ? Paragraph() : nullptr; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleInterface* paragraph = Paragraph();
        return child && paragraph && child->object() == paragraph->object() ? 0 : -1;
    }

private:
    QAccessibleInterface* Paragraph() const {
        QWidget* text = static_cast<HelpPopup*>(widget())->Control(HelpPopup::kTextControl);
        return text ? QAccessible::queryAccessibleInterface(text) : nullptr;
    }
};

QAccessibleInterface* CreateHelpAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(HelpPopup::staticMetaObject.className()))
        return new HelpBoxAccessible(static_cast<HelpPopup*>(object));
    return nullptr;
}

} // namespace

void HelpPopup::PresentAsToolTip() {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateHelpAccessible);
        return true;
    }();
    (void)installed;
    // An interface made while the box was still being built is that of a plain dialog.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(this);
        made && made->role() != QAccessible::ToolTip)
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void WorksheetDialog::DescribeFieldsByTheirHelp() {
    for (const HelpButton& help : helpButtons_) {
        QWidget* button = Control(help.buttonId);
        if (!button)
            continue;
        const QString text =
            appframe::StaticControl::StripMnemonics(appframe::LoadContinuedString(help.stringId));
        button->setAccessibleDescription(text);
        if (QWidget* field = appframe::FieldLeftOf(Controls(), button))
            field->setAccessibleDescription(text);
    }
}

} // namespace dialogs
