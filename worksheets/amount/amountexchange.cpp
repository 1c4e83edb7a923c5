#include "amount/amountexchange.h"

#include "amount/amount.h"
#include "appframe/dataexchange.h"
#include "appframe/messagebox.h"
#include "appframe/stringtable.h"

#include <QLineEdit>
#include <QtGlobal>

namespace {

// Edit controls held 63 characters and a terminator.
constexpr int kMaxReadLength = 63;
constexpr int kMaxCompareLength = 64;

QString ReadControlText(const QLineEdit* control) {
    return control->text().left(kMaxReadLength);
}

// Shows an entry message from the string table; fallback stands in for a table without it.
void ShowEntryMessage(QWidget* parent, int messageId, const char* fallback) {
    QString text = appframe::LoadString(messageId);
    if (text.isEmpty())
        text = QString::fromLatin1(fallback);
    appframe::ShowMessageBox(parent, text, appframe::MessageIcon::Exclamation);
}

// Refuses the entry: the amount takes the state, the user sees why, and the exchange stops with
// the focus back in the field.
void Refuse(appframe::DataExchange& dx, QLineEdit* control, Amount& amount, Amount::State state,
            int messageId, const char* fallback) {
    amount.SetState(state);
    ShowEntryMessage(control->window(), messageId, fallback);
    dx.Fail();
}

// A percentage carries no money factor, every other kind one. A Percent amount whose saved text did
// not parse still has the power of its construction; taking it from the kind on every accepted
// entry keeps it, and every result built on it, from showing as money.
std::int16_t MoneyPowerOf(const Amount& amount) {
    return amount.kind == Amount::Kind::Percent ? 0 : 1;
}

void ReadIntoAmount(appframe::DataExchange& dx, QLineEdit* control, Amount& amount) {
    const QString text = ReadControlText(control);
    if (text.isEmpty()) {
        amount.value = amount.emptyValue;
        amount.state = Amount::State::Ok;
        amount.moneyPower = MoneyPowerOf(amount);
        return;
    }
    double number = 0.0;
    if (Amount::ParseAmountText(text, number) != 0)
        return Refuse(dx, control, amount, Amount::State::NotANumber, Amount::kNotANumberMessage,
                      "Please enter a number.");
    // Written so that a maximum that compares with nothing (NaN) refuses the entry too.
    if (!(number <= amount.maxValue))
        return Refuse(dx, control, amount, Amount::State::OutOfRange, amount.tooBigMessage,
                      "Value is too big.");
    if (number < amount.minValue)
        return Refuse(dx, control, amount, Amount::State::OutOfRange, amount.tooSmallMessage,
                      "Value is too small.");
    // The limits of a percentage are in percent units, so it is scaled only now.
    if (amount.kind == Amount::Kind::Percent)
        number *= 0.01;
    amount.value = number;
    amount.state = Amount::State::Ok;
    amount.moneyPower = MoneyPowerOf(amount);
}

} // namespace

void ExchangeAmount(appframe::DataExchange& dx, int controlId, Amount& amount) {
    QLineEdit* control = dx.PrepareEditControl(controlId);
    if (!control) {
        qWarning("ExchangeAmount: the dialog has no edit control with id %d", controlId);
        return;
    }
    if (dx.toMembers()) {
        ReadIntoAmount(dx, control, amount);
        return;
    }
    QString text;
    amount.Format(text, Amount::kDisplayBufferSize, 0);
    SetTextIfChanged(control, text);
}

void SetTextIfChanged(QLineEdit* control, const QString& text) {
    if (!control)
        return;
    if (text.size() <= kMaxCompareLength) {
        const QString current = ReadControlText(control);
        if (current.size() == text.size() && current == text)
            return;
    }
    control->setText(text);
}
