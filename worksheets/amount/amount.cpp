#include "amount/amount.h"

#include "amount/amountenvironment.h"
#include "amount/currencysettings.h"
#include "amount/decimaldigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <optional>

namespace {

constexpr int kMoneyDigits = 9;
constexpr int kNumberDigits = 8;
constexpr int kMaxIntegerDigits = 9; // a percent or number with more integer digits overflows
constexpr int kDefaultPercentDigits = 2;
// More significant digits than a double holds only add zeros; larger requests count as this.
constexpr int kMaxPercentDigits = 17;
constexpr int kMaxCleanLength = 62;

// A text of the string table, or the built-in English one where the table lacks it, so that a
// value never shows blank (which would look like a value that could not be computed).
QString TableText(int id, const char* fallback) {
    const AmountEnvironment* environment = AmountEnvironment::Current();
    const QString text = environment ? environment->LoadString(id) : QString();
    return text.isEmpty() ? QString::fromLatin1(fallback) : text;
}

QString OverflowText() {
    return TableText(Amount::kOverflowText, "OVERFLOW");
}
QString UnderflowText() {
    return TableText(Amount::kUnderflowText, "UNDERFLOW");
}
const QString kNoStyleText = QStringLiteral("***");

void AppendCharacter(QString& out, char32_t c) {
    if (c == 0)
        return;
    if (QChar::requiresSurrogates(c)) {
        out += QChar(QChar::highSurrogate(c));
        out += QChar(QChar::lowSurrogate(c));
    } else {
        out += QChar(static_cast<char16_t>(c));
    }
}

char DigitAt(const std::string& digits, int index) {
    return index < static_cast<int>(digits.size()) ? digits[static_cast<std::size_t>(index)] : '0';
}

// Writes `count` integer digits of D ("0" once D runs out). With five or more integer digits a
// thousands separator goes before each digit after the first whose count of integer digits still
// to write, itself included, is a multiple of 3.
void AppendIntegerDigits(QString& out, const std::string& digits, int count, char32_t thousands) {
    for (int i = 0; i < count; ++i) {
        if (i > 0 && count > 4 && (count - i) % 3 == 0)
            AppendCharacter(out, thousands);
        out += QLatin1Char(DigitAt(digits, i));
    }
}

// A candidate text and whether a shorter form of the same value may still be tried.
struct Candidate {
    QString text;
    bool valueText = true; // false for OVERFLOW, UNDERFLOW and "***", which have no shorter form
};

// How much of the money layout a text keeps; Format gives up the blank, the thousands separators
// and the symbol in this order, then fraction digits.
struct MoneyLayout {
    bool blank = true;
    bool thousands = true;
    bool symbol = true;
    int fractionDigits = 2;
};

Candidate MoneyText(const Amount& amount, const CurrencySettings& settings, const MoneyLayout& layout) {
    const char32_t symbol = layout.symbol ? settings.SymbolChar() : 0;
    // An empty symbol takes its blank with it.
    const bool blank = layout.blank && symbol != 0 && settings.BlankBetweenSymbolAndNumber();
    const char32_t thousands = layout.thousands ? settings.ThousandsChar() : 0;
    const int fractionDigits = layout.fractionDigits;

    if (amount.value > amount.maxValue)
        return {OverflowText(), false};
    if (amount.value < amount.minValue)
        return {UnderflowText(), false};
    if (std::isnan(amount.value))
        return {kNoStyleText, false};
    const DecimalDigits d = DecimalDigits::Round(amount.value, kMoneyDigits);
    if (d.infinite || d.exponent > kMaxIntegerDigits)
        return {OverflowText(), false};

    QString out;
    out.reserve(32);
    if (!settings.SymbolAfterNumber()) {
        AppendCharacter(out, symbol);
        if (blank)
            out += QLatin1Char(' ');
    }
    if (d.digits.empty() || d.exponent <= -fractionDigits) {
        out += QLatin1Char('0');
    } else {
        if (d.negative)
            out += QLatin1Char('-');
        if (d.exponent <= 0) {
            AppendCharacter(out, settings.DecimalChar());
            out += QString(-d.exponent, QLatin1Char('0'));
            for (int i = 0; i < fractionDigits + d.exponent; ++i)
                out += QLatin1Char(DigitAt(d.digits, i));
        } else {
            AppendIntegerDigits(out, d.digits, d.exponent, thousands);
            AppendCharacter(out, settings.DecimalChar());
            for (int i = 0; i < fractionDigits; ++i)
                out += QLatin1Char(DigitAt(d.digits, d.exponent + i));
        }
    }
    if (settings.SymbolAfterNumber()) {
        if (blank)
            out += QLatin1Char(' ');
        AppendCharacter(out, symbol);
    }
    return {out};
}

// The percent and number texts: x with `significant` digits (more where the integer part needs
// them), without trailing zeros for a plain number, followed by suffix.
struct RatioLayout {
    bool thousands = true;
    int significant = kDefaultPercentDigits;
};

Candidate RatioText(double x, const CurrencySettings& settings, const RatioLayout& layout,
                    bool dropTrailingZeros, QLatin1String suffix) {
    if (std::isnan(x))
        return {kNoStyleText, false};
    DecimalDigits d = DecimalDigits::Round(x, layout.significant);
    if (d.infinite || d.exponent > kMaxIntegerDigits)
        return {OverflowText(), false};
    if (d.exponent > layout.significant)
        d = DecimalDigits::Round(x, d.exponent);
    if (dropTrailingZeros) {
        while (!d.digits.empty() && d.digits.back() == '0')
            d.digits.pop_back();
    }
    if (d.digits.empty() || d.exponent <= -4)
        return {QString(QLatin1Char('0')) + suffix};

    QString out;
    if (d.negative)
        out += QLatin1Char('-');
    const char32_t decimal = settings.DecimalChar();
    if (d.exponent <= 0) {
        out += QLatin1Char('0');
        AppendCharacter(out, decimal);
        out += QString(-d.exponent, QLatin1Char('0'));
        out += QLatin1String(d.digits.data(), static_cast<qsizetype>(d.digits.size()));
    } else {
        AppendIntegerDigits(out, d.digits, d.exponent, layout.thousands ? settings.ThousandsChar() : 0);
        if (static_cast<int>(d.digits.size()) > d.exponent) {
            AppendCharacter(out, decimal);
            out += QLatin1String(d.digits.data() + d.exponent,
                                 static_cast<qsizetype>(d.digits.size()) - d.exponent);
        }
    }
    out += suffix;
    return {out};
}

enum class Style { Money, Percent, Number, None };

Style StyleOf(const Amount& amount) {
    switch (amount.kind) {
    case Amount::Kind::Currency:
        return Style::Money;
    case Amount::Kind::Percent:
        return Style::Percent;
    case Amount::Kind::Number:
        return Style::Number;
    case Amount::Kind::Auto:
        return amount.moneyPower == 1 ? Style::Money : amount.moneyPower == 0 ? Style::Percent : Style::None;
    }
    return Style::None; // a kind outside the list
}

// Tries the layouts from fullest to shortest (layoutAt(step) for step 0, 1, ... until it has no
// more) and keeps the first text of at most maxLength characters; what never fits becomes
// "OVERFLOW", or "" where even that does not fit.
template <typename LayoutAt, typename Render>
QString FirstThatFits(int maxLength, LayoutAt layoutAt, Render render) {
    for (int step = 0;; ++step) {
        const auto layout = layoutAt(step);
        if (!layout)
            break;
        Candidate candidate = render(*layout);
        if (candidate.text.size() <= maxLength)
            return std::move(candidate.text);
        if (!candidate.valueText)
            return {};
    }
    const QString overflow = OverflowText();
    return overflow.size() <= maxLength ? overflow : QString();
}

// The money layouts in the order they are tried: all of it; without the blank; without the
// thousands separators; without the symbol; then one fraction digit fewer each time.
std::optional<MoneyLayout> MoneyLayoutAt(int step, int fractionDigits) {
    static constexpr MoneyLayout kParts[] = {
        {true, true, true, 0}, {false, true, true, 0}, {false, false, true, 0}, {false, false, false, 0}};
    if (step < static_cast<int>(std::size(kParts))) {
        MoneyLayout layout = kParts[step];
        layout.fractionDigits = fractionDigits;
        return layout;
    }
    const int digits = fractionDigits - 1 - (step - static_cast<int>(std::size(kParts)));
    if (digits < 0)
        return std::nullopt;
    return MoneyLayout{false, false, false, digits};
}

// The percent and number layouts: all of it; without the thousands separators; then one
// significant digit fewer each time.
std::optional<RatioLayout> RatioLayoutAt(int step, int significant) {
    if (step == 0)
        return RatioLayout{true, significant};
    const int digits = significant - (step - 1);
    if (digits < 1)
        return std::nullopt;
    return RatioLayout{false, digits};
}

} // namespace

Amount::Amount() {
    LoadCurrencySettings();
}

Amount::Amount(double v)
    : state(State::Ok)
    , value(v) {
    LoadCurrencySettings();
}

Amount::Amount(State s, int power, double v)
    : state(s)
    , value(v)
    , moneyPower(static_cast<std::int16_t>(power)) {
    LoadCurrencySettings();
}

void Amount::SetMaximum(double limit, int messageId) {
    maxValue = limit;
    tooBigMessage = static_cast<std::uint16_t>(messageId);
}

void Amount::SetMinimum(double limit, int messageId) {
    minValue = limit;
    tooSmallMessage = static_cast<std::uint16_t>(messageId);
}

void Amount::SetText(const QString& text) {
    if (text.isEmpty()) {
        value = emptyValue;
        state = State::Ok;
        moneyPower = kind == Kind::Percent ? 0 : 1;
        return;
    }
    double number = 0.0;
    if (ParseAmountText(text, number) != 0) {
        state = State::NotANumber;
        return;
    }
    if (kind == Kind::Percent) {
        value = number * 0.01;
        moneyPower = 0;
    } else {
        value = number;
        moneyPower = 1;
    }
    state = State::Ok;
}

int Amount::ParseAmountText(const QString& text, double& out) {
    const CurrencySettings& settings = CurrencySettings::Current();
    const char32_t symbol = settings.SymbolChar();
    const char32_t thousands = settings.ThousandsChar();
    const char32_t decimal = settings.DecimalChar();

    std::array<char, kMaxCleanLength> clean{};
    int length = 0;
    const auto copy = [&](char c) {
        if (length >= kMaxCleanLength)
            return false;
        clean[static_cast<std::size_t>(length++)] = c;
        return true;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text.at(i).unicode();
        if (text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text.at(i), text.at(i + 1));
            ++i;
        }
        if (c == U'\t' || c == U' ' || c == U'%')
            continue;
        if (c == U'(' || c == U'-') {
            if (length != 0 || !copy('-'))
                return kNotANumberMessage;
            continue;
        }
        if (c >= U'0' && c <= U'9') {
            if (!copy(static_cast<char>(c)))
                return kNotANumberMessage;
            continue;
        }
        if ((symbol != 0 && c == symbol) || (thousands != 0 && c == thousands) || c == U')')
            continue;
        if (c == decimal) {
            if (!copy('.'))
                return kNotANumberMessage;
            continue;
        }
        return kNotANumberMessage;
    }

    // The clean string holds only "-", digits and ".", so no exponent and no locale can change
    // the conversion. A string that does not start a number converts to 0.0 and stays unread.
    const char* const begin = clean.data();
    const char* const end = begin + length;
    double number = 0.0;
    const auto [stop, error] = std::from_chars(begin, end, number, std::chars_format::fixed);
    const char* rest = begin;
    if (error == std::errc())
        rest = stop;
    else if (error == std::errc::invalid_argument)
        number = 0.0;
    else
        return kNotANumberMessage;
    while (rest != end && (*rest == ' ' || *rest == '\t'))
        ++rest;
    if (rest != end && *rest == '.')
        ++rest;
    if (rest != end)
        return kNotANumberMessage;
    out = number;
    return 0;
}

Amount::State Amount::Format(QString& out, int bufferSize, int percentDigits) const {
    out.clear();
    if (state != State::Ok || bufferSize <= 1)
        return state;
    const int maxLength = bufferSize - 1;
    const CurrencySettings& settings = CurrencySettings::Current();
    const int significant =
        percentDigits <= 0 ? kDefaultPercentDigits : std::min(percentDigits, kMaxPercentDigits);

    switch (StyleOf(*this)) {
    case Style::Money: {
        const int fractionDigits = settings.FractionDigits();
        out = FirstThatFits(
            maxLength, [fractionDigits](int step) { return MoneyLayoutAt(step, fractionDigits); },
            [&](const MoneyLayout& layout) { return MoneyText(*this, settings, layout); });
        break;
    }
    case Style::Percent:
        out = FirstThatFits(
            maxLength, [significant](int step) { return RatioLayoutAt(step, significant); },
            [&](const RatioLayout& layout) {
                return RatioText(value * 100.0, settings, layout, false, QLatin1String("%"));
            });
        break;
    case Style::Number:
        out = FirstThatFits(
            maxLength, [](int step) { return RatioLayoutAt(step, kNumberDigits); },
            [&](const RatioLayout& layout) {
                return RatioText(value, settings, layout, true, QLatin1String());
            });
        break;
    case Style::None:
        out = kNoStyleText.size() <= maxLength ? kNoStyleText : QString();
        break;
    }
    return state;
}

QString Amount::Text(int bufferSize) const {
    QString text;
    Format(text, bufferSize);
    return text;
}

void Amount::RoundUpToWhole() {
    value = std::ceil(value - 1e-9);
}

Amount& Amount::operator*=(const Amount& other) {
    if (other.state != State::Ok) {
        state = other.state;
        return *this;
    }
    value *= other.value;
    moneyPower = static_cast<std::int16_t>(moneyPower + other.moneyPower);
    return *this;
}

Amount& Amount::operator+=(const Amount& other) {
    value += other.value;
    if (other.state != State::Ok)
        state = other.state;
    return *this;
}

Amount& Amount::operator-=(double x) {
    value -= x;
    return *this;
}

Amount operator/(const Amount& a, const Amount& b) {
    const int power = a.moneyPower - b.moneyPower;
    if (a.state != Amount::State::Ok)
        return Amount(a.state, power, a.value);
    if (b.state != Amount::State::Ok)
        return Amount(b.state, power, a.value);
    if (b.value == 0.0)
        return Amount(Amount::State::DivideByZero, power, a.value);
    return Amount(Amount::State::Ok, power, a.value / b.value);
}

Amount operator*(const Amount& a, const Amount& b) {
    const int power = a.moneyPower + b.moneyPower;
    if (a.state != Amount::State::Ok)
        return Amount(a.state, power, a.value);
    if (b.state != Amount::State::Ok)
        return Amount(b.state, power, a.value);
    return Amount(Amount::State::Ok, power, a.value * b.value);
}

Amount operator+(const Amount& a, const Amount& b) {
    return Amount(b.state != Amount::State::Ok ? b.state : a.state, a.moneyPower, a.value + b.value);
}

Amount operator-(const Amount& a, const Amount& b) {
    return Amount(b.state != Amount::State::Ok ? b.state : a.state, a.moneyPower, a.value - b.value);
}

Amount operator+(const Amount& a, double x) {
    return Amount(a.state, a.moneyPower, a.value + x);
}
