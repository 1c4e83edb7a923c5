#pragma once
// The value of every worksheet field and result: a double with its kind, its state, its entry
// limits and the text forms it is read from and shown in. Moving text in and out of an edit
// control is left to dialogs::ExchangeAmount; the currency style comes from CurrencySettings, the
// texts of the string table from the AmountEnvironment.

#include <QString>
#include <QStringView>
#include <cstdint>

class CurrencySettings;

class Amount {
public:
    // How the value is shown and how typed text is scaled. Stored texts and callers may carry
    // values outside this list; such a kind shows as "***".
    enum class Kind : std::int16_t { Auto = 0, Currency = 1, Percent = 2, Number = 3 };
    // Ok, or the reason why the amount has no value to show; every state but Ok shows as "".
    enum class State : std::int16_t {
        Ok = 0,
        DivideByZero = -2,
        Unset = -3,
        NotANumber = -4,
        OutOfRange = -5
    };

    // String-table ids used by amounts.
    static constexpr int kOverflowText = 4;          // "OVERFLOW"
    static constexpr int kUnderflowText = 11;        // "UNDERFLOW"
    static constexpr int kTooBigMessage = 12;        // "Value is too big."
    static constexpr int kTooSmallMessage = 13;      // "Value is too small."
    static constexpr int kNotANumberMessage = 61713; // "Please enter a number."

    // The buffers texts are formatted into: display fields and values saved in the profile.
    static constexpr int kDisplayBufferSize = 64;
    static constexpr int kProfileBufferSize = 16;

    static constexpr double kDefaultMaximum = 99999999.49;
    static constexpr double kDefaultMinimum = -99999999.49;

    Kind kind = Kind::Auto;
    State state = State::Unset;
    double value = 0.0;
    // Money factors the value carries: 1 for money or a count, 0 for a ratio or a percentage.
    std::int16_t moneyPower = 1;
    double maxValue = kDefaultMaximum;
    double minValue = kDefaultMinimum;
    double emptyValue = 0.0;
    std::uint16_t tooBigMessage = kTooBigMessage;
    std::uint16_t tooSmallMessage = kTooSmallMessage;

    // Every constructor first makes sure the currency settings are loaded.
    Amount();
    explicit Amount(double v);
    Amount(State s, int power, double v);

    void SetKind(Kind k) { kind = k; }
    void SetState(State s) { state = s; }
    void SetEmptyValue(double v) { emptyValue = v; }
    void SetMaximum(double limit, int messageId);
    void SetMinimum(double limit, int messageId);

    // Gives the amount a value from text (profile values arrive this way). An empty text, or one of
    // blanks only, stands for emptyValue; a text that does not parse sets NotANumber and changes
    // nothing else. The limits are not checked. The currency style is the process's unless given.
    void SetText(QStringView text);
    void SetText(QStringView text, const CurrencySettings& settings);
    void SetText(const QString& text) { SetText(QStringView(text)); }
    void SetText(const QString& text, const CurrencySettings& settings) {
        SetText(QStringView(text), settings);
    }

    // Writes the amount's text into out, at most bufferSize - 1 characters, and returns state;
    // a state other than Ok writes "". percentDigits are the significant digits of a percentage,
    // 0 (or less) meaning 2 and more than 17 counting as 17. A value that is not a number (NaN)
    // shows as "***" in every style; an infinite one as "OVERFLOW" (money below its minimum:
    // "UNDERFLOW").
    //
    // A text that would not fit is shortened step by step until it does. Money drops first the
    // blank beside the symbol, then the thousands separators, then the symbol (none of which
    // changes the value the text reads back as), then fraction digits one at a time. Percentages and
    // plain numbers drop the thousands separators, then significant digits one at a time (rounded
    // again each time). What does not fit even so becomes "OVERFLOW", or "" where that does not fit;
    // "OVERFLOW", "UNDERFLOW" and "***" are never shortened: they fit whole, or give "".
    //
    // The currency style is the process's unless given. Formatting into the same string again
    // reuses its buffer.
    State Format(QString& out, int bufferSize, int percentDigits = 0) const;
    State Format(QString& out, int bufferSize, int percentDigits, const CurrencySettings& settings) const;
    // The text of Format into a buffer of bufferSize characters.
    QString Text(int bufferSize = kDisplayBufferSize) const;

    // Reads a typed number in the user's currency style (or the one given) into out, the whole text
    // however long. Returns 0, or kNotANumberMessage when the text is not a number or one beyond the
    // range of a double (out is then unchanged). The symbol is skipped wherever it stands, whole or
    // by its first character alone; blanks, "%", ")" and the thousands separator are skipped too.
    static int ParseAmountText(QStringView text, double& out);
    static int ParseAmountText(QStringView text, double& out, const CurrencySettings& settings);
    static int ParseAmountText(const QString& text, double& out) {
        return ParseAmountText(QStringView(text), out);
    }
    static int ParseAmountText(const QString& text, double& out, const CurrencySettings& settings) {
        return ParseAmountText(QStringView(text), out, settings);
    }

    // The smallest whole number not below value - 1e-9, so that a value a rounding error above a
    // whole number stays that number.
    void RoundUpToWhole();

    Amount& operator*=(const Amount& other);
    Amount& operator+=(const Amount& other);
    Amount& operator-=(double x);

    friend Amount operator/(const Amount& a, const Amount& b);
    friend Amount operator*(const Amount& a, const Amount& b);
    friend Amount operator+(const Amount& a, const Amount& b);
    friend Amount operator-(const Amount& a, const Amount& b);
    friend Amount operator+(const Amount& a, double x);

    // True only when every amount involved is Ok.
    friend bool operator<(const Amount& a, double x) { return a.state == State::Ok && a.value < x; }
    friend bool operator<(const Amount& a, const Amount& b) {
        return a.state == State::Ok && b.state == State::Ok && a.value < b.value;
    }
    friend bool operator==(const Amount& a, double x) { return a.state == State::Ok && a.value == x; }
};
