#include "dialogs/amountexchange.h"

#include "amount/amount.h"
#include "appframe/dataexchange.h"
#include "appframe/messagebox.h"
#include "appframe/stringtable.h"

#include <QLineEdit>
#include <QtGlobal>

namespace dialogs {

namespace {

// Edit controls held 63 characters and a terminator; SetTextIfChanged compares that much. An
// entry is read whole, so that a long one is never taken as another number.
constexpr int kMaxCompareLength = 64;
constexpr int kMaxCompareReadLength = 63;

// Shows an entry message from the string table; fallback stands in for a table without it.
void ShowEntryMessage(QWidget* parent, int messageId, const char* fallback) {
    QString text = appframe::LoadString(messageId);
    if (text.isEmpty())
        text = QString::fromLatin1(fallback);
    appframe::ShowMessageBox(parent, text, appframe::MessageIcon::Exclamation);
}

// A percentage carries no money factor, every other kind one. A Percent amount whose saved text did
// not parse still has the power of its construction; taking it from the kind on every accepted
// entry keeps it, and every result built on it, from showing as money.
std::int16_t MoneyPowerOf(const Amount& amount) {
    return amount.kind == Amount::Kind::Percent ? 0 : 1;
}

// The amount takes the refused state; the refusal says why.
EntryRefusal Refuse(Amount& amount, Amount::State state, int messageId, const char* fallback) {
    amount.SetState(state);
    return {state, messageId, fallback};
}

} // namespace

QString ReadControlText(const QLineEdit* control) {
    return control->text();
}

std::optional<EntryRefusal> ReadEntry(const QString& text, Amount& amount) {
    // Blanks alone are nothing typed, as an empty field is.
    if (text.trimmed().isEmpty()) {
        amount.value = amount.emptyValue;
        amount.state = Amount::State::Ok;
        amount.moneyPower = MoneyPowerOf(amount);
        return std::nullopt;
    }
    double number = 0.0;
    if (Amount::ParseAmountText(text, number) != 0)
        return Refuse(amount, Amount::State::NotANumber, Amount::kNotANumberMessage,
                      "Please enter a number.");
    return AcceptNumber(number, amount);
}

std::optional<EntryRefusal> AcceptNumber(double number, Amount& amount) {
    // Written so that a maximum that compares with nothing (NaN) refuses the entry too.
    if (!(number <= amount.maxValue))
        return Refuse(amount, Amount::State::OutOfRange, amount.tooBigMessage, "Value is too big.");
    if (number < amount.minValue)
        return Refuse(amount, Amount::State::OutOfRange, amount.tooSmallMessage, "Value is too small.");
    // The limits of a percentage are in percent units, so it is scaled only now.
    Amount accepted = amount;
    accepted.value = amount.kind == Amount::Kind::Percent ? number * 0.01 : number;
    accepted.state = Amount::State::Ok;
    accepted.moneyPower = MoneyPowerOf(amount);
    // The field is rewritten in its shown form and saved in its profile form, and those texts are
    // what every later exchange reads; an entry whose shown value rounds past a limit (99999999.99
    // shows as $100,000,000.00) would be refused then and lost. It is refused now instead.
    for (const int bufferSize : {Amount::kDisplayBufferSize, Amount::kProfileBufferSize}) {
        QString shownText;
        accepted.Format(shownText, bufferSize);
        double shown = 0.0;
        const bool readsBack = Amount::ParseAmountText(shownText, shown) == 0;
        if (readsBack ? !(shown <= amount.maxValue) : number >= 0.0)
            return Refuse(amount, Amount::State::OutOfRange, amount.tooBigMessage, "Value is too big.");
        if (!readsBack || shown < amount.minValue)
            return Refuse(amount, Amount::State::OutOfRange, amount.tooSmallMessage, "Value is too small.");
    }
    amount.value = accepted.value;
    amount.state = Amount::State::Ok;
    amount.moneyPower = accepted.moneyPower;
    return std::nullopt;
}

void ShowRefusal(QWidget* parent, const EntryRefusal& refusal) {
    ShowEntryMessage(parent, refusal.messageId, refusal.fallback);
}

void ExchangeAmount(appframe::DataExchange& dx, int controlId, Amount& amount) {
    QLineEdit* control = dx.PrepareEditControl(controlId);
    if (!control) {
        qWarning("ExchangeAmount: the dialog has no edit control with id %d", controlId);
        return;
    }
    if (dx.toMembers()) {
        // The refused entry: the user sees why, and the exchange stops with the focus back in the
        // field.
        if (const std::optional<EntryRefusal> refusal = ReadEntry(ReadControlText(control), amount)) {
            ShowRefusal(control->window(), *refusal);
            dx.Fail();
        }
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
        const QString current = control->text().left(kMaxCompareReadLength);
        if (current.size() == text.size() && current == text)
            return;
    }
    control->setText(text);
}

} // namespace dialogs
