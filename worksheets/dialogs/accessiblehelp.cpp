// What a screen reader offers as the description of a worksheet's fields: the help text that the
// field's "?" button pops up.
#include "dialogs/worksheetdialog.h"

#include "appframe/accessiblenames.h"
#include "appframe/staticcontrol.h"
#include "appframe/stringtable.h"

namespace dialogs {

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
