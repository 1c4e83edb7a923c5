#include "appframe/dataexchange.h"

#include "appframe/controlsupport.h"

#include <QLineEdit>
#include <QWidget>

namespace appframe {

QLineEdit* DataExchange::PrepareEditControl(int controlId) {
    prepared_ = nullptr;
    if (!dialog_)
        return nullptr;
    const auto edits = dialog_->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (ControlIdOf(edit) == controlId && IsClass(edit, QStringLiteral("edit"))) {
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
    prepared_->setFocus(Qt::OtherFocusReason);
    prepared_->selectAll();
}

} // namespace appframe
