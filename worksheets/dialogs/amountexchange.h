#pragma once
// The exchange between an Amount and its entry field: the amount's text into the control, or the
// typed text into the amount with the checks and messages that refuse an entry. Which fields are
// exchanged, and when, is left to the worksheet dialog.

#include "amount/amount.h"

#include <QString>
#include <optional>

class QLineEdit;
class QWidget;

namespace appframe {
class DataExchange;
}

namespace dialogs {

// Exchanges one field in the direction of dx. Towards the amount, a text that is not a number or
// lies outside the amount's limits shows its message and fails dx, which gives the field the focus
// back. A dialog without the control leaves the amount as it is (and warns, naming the id).
void ExchangeAmount(appframe::DataExchange& dx, int controlId, Amount& amount);

// Why an entry is refused: the state its amount takes and the message that tells the user.
struct EntryRefusal {
    Amount::State state;
    int messageId;
    const char* fallback; // the message where the string table lacks it
};

// The text of an entry field as the exchange reads it: the whole of it.
QString ReadControlText(const QLineEdit* control);

// Reads text typed into an entry field into amount as ExchangeAmount does, but shows nothing: an
// empty text gives the empty value; a text that is not a number, or lies outside the limits,
// leaves the amount in the refused state and returns why.
std::optional<EntryRefusal> ReadEntry(const QString& text, Amount& amount);

// Checks number, in the units an entry is typed in (percent for a percentage), against the
// amount's limits, also as its shown and saved texts would read back; accepted, the amount takes
// it as its value. A refused number leaves the amount's state refused and its value as it was.
std::optional<EntryRefusal> AcceptNumber(double number, Amount& amount);

// Shows the refusal's message over parent, as every refused entry is told.
void ShowRefusal(QWidget* parent, const EntryRefusal& refusal);

// Sets the control's text unless it already shows exactly this text, so that a field that is right
// already keeps its caret and selection.
void SetTextIfChanged(QLineEdit* control, const QString& text);

} // namespace dialogs
