#pragma once
// The exchange between an Amount and its entry field: the amount's text into the control, or the
// typed text into the amount with the checks and messages that refuse an entry. Which fields are
// exchanged, and when, is left to the worksheet dialog.

#include <QString>

class Amount;
class QLineEdit;

namespace appframe {
class DataExchange;
}

namespace dialogs {

// Exchanges one field in the direction of dx. Towards the amount, a text that is not a number or
// lies outside the amount's limits shows its message and fails dx, which gives the field the focus
// back. A dialog without the control leaves the amount as it is (and warns, naming the id).
void ExchangeAmount(appframe::DataExchange& dx, int controlId, Amount& amount);

// Sets the control's text unless it already shows exactly this text, so that a field that is right
// already keeps its caret and selection.
void SetTextIfChanged(QLineEdit* control, const QString& text);

} // namespace dialogs
