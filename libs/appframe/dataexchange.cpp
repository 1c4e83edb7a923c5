/*
 * Finds the edit field that a dialog is exchanging and remembers it, so that a later failure can
 * hand that field the focus.
 */
#include "appframe/dataexchange.h"

#include "appframe/controlsupport.h"
#include "appframe/templatedialog.h"
#include "appframe/windowclass.h"

#include <QLineEdit>
#include <QWidget>

namespace appframe {

QLineEdit* DataExchange::PrepareEditControl(int controlId) {
    // Cleared first, so that after an unsuccessful lookup Fail() has no earlier field to focus.
    prepared_ = nullptr;
    if (!dialog_)
        return nullptr;
    // A template dialog knows its controls by id; any other dialog is searched.
    if (const auto* dialog = qobject_cast<const TemplateDialog*>(dialog_.data())) {
        QWidget* control = dialog->Control(controlId);
        if (IsClass(control, kEditClass))
            prepared_ = qobject_cast<QLineEdit*>(control);
        return prepared_;
    }
    const auto edits = dialog_->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (ControlIdOf(edit) == controlId && IsClass(edit, kEditClass)) {
            prepared_ = edit;
            break;
        }
    }
    return prepared_;
}

void DataExchange::Fail() {
    failed_ = true;
    if (!prepared_)
        return;
    // ShouldNotifyFocusChange lets this reason through, so an EditControl that gains the focus
    // here still notifies its dialog.
    prepared_->setFocus(Qt::OtherFocusReason);
    prepared_->selectAll();
}

} // namespace appframe
