// What a screen reader offers as the description of a worksheet's fields: the help text that the
// field's "?" button pops up.
#include "worksheetdialog.h"

#include "appframe/accessiblenames.h"
#include "appframe/controlsupport.h"
#include "appframe/staticcontrol.h"
#include "appframe/stringtable.h"

namespace dialogs {

// A "?" button's operation in the worksheet's message map names its text by calling ShowHelp;
// asked with the probe set, ShowHelp records the string id and shows nothing, so every worksheet's
// help texts are found from its own message map, without a second table to keep in step with it.
int WorksheetDialog::HelpStringOf(int buttonId) {
    int stringId = -1;
    helpProbe_ = &stringId;
    Notify(buttonId, appframe::notify::Clicked);
    helpProbe_ = nullptr;
    return stringId;
}

void WorksheetDialog::DescribeFieldsByTheirHelp() {
    for (QWidget* button : Controls()) {
        if (!appframe::IsHelpButton(button))
            continue;
        const int stringId = HelpStringOf(ControlId(button));
        if (stringId < 0)
            continue;
        const QString help = appframe::StaticControl::StripMnemonics(appframe::LoadContinuedString(stringId));
        button->setAccessibleDescription(help);
        if (QWidget* field = appframe::FieldLeftOf(Controls(), button))
            field->setAccessibleDescription(help);
    }
}

} // namespace dialogs
