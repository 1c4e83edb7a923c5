#include "amount/amount.h"

#include "amount/amountenvironment.h"
#include "amount/currencysettings.h"
#include "amount/decimaldigits.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace {

constexpr int kMoneyDigits = 9;
constexpr int kNumberDigits = 8;
constexpr int kMaxIntegerDigits = 9; // a percent or number with more integer digits overflows
constexpr int kDefaultPercentDigits = 2;
// More significant digits than a double holds only add zeros; larger requests count as this.
constexpr int kMaxPercentDigits = 17;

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
constexpr QStringView kNoStyleText = u"***";

// The number part of a text, built on the stack. Its longest form (a sign, nine integer digits with
// two separators, a separator and nine fraction digits; or up to eighteen significant digits of a
// percentage with its sign, zeros and separators) is far below the capacity.
class TextBuffer {
public:
    static constexpr int kCapacity = 64;

    void Put(char16_t c) {
        if (size_ < kCapacity)
            data_[size_++] = c;
    }
    // A character of the settings; 0 stands for an empty setting and writes nothing.
    void PutCharacter(char32_t c) {
        if (c == 0)
            return;
        if (QChar::requiresSurrogates(c)) {
            Put(QChar::highSurrogate(c));
            Put(QChar::lowSurrogate(c));
        } else {
            Put(static_cast<char16_t>(c));
        }
    }
    void PutRepeated(char16_t c, int count) {
        for (int i = 0; i < count; ++i)
            Put(c);
    }
    QStringView View() const { return QStringView(data_, size_); }
    int size() const { return size_; }

private:
    char16_t data_[kCapacity];
    int size_ = 0;
};

// Replaces out with the parts one after the other. The string keeps its buffer where that is big
// enough, so that formatting into the same string again does not allocate.
void Assign(QString& out, std::initializer_list<QStringView> parts) {
    qsizetype total = 0;
    for (const QStringView part : parts)
        total += part.size();
    out.resize(total);
    QChar* at = out.data();
    for (const QStringView part : parts) {
        std::copy(part.begin(), part.end(), at);
        at += part.size();
    }
}

// A text that stands whole or not at all: "OVERFLOW", "UNDERFLOW", "***".
void AssignIfFits(QString& out, int maxLength, QStringView text) {
    if (text.size() <= maxLength)
        Assign(out, {text});
    else
        out.clear();
}

char DigitAt(const ShortDigits& digits, int index) {
    return index < digits.size ? digits.digits[index] : '0';
}

// Writes `count` integer digits of D ("0" once D runs out). With five or more integer digits a
// thousands separator goes before each digit after the first whose count of integer digits still
// to write, itself included, is a multiple of 3.
void PutIntegerDigits(TextBuffer& out, const ShortDigits& digits, int count, char32_t thousands) {
    for (int i = 0; i < count; ++i) {
        if (i > 0 && count > 4 && (count - i) % 3 == 0)
            out.PutCharacter(thousands);
        out.Put(static_cast<char16_t>(DigitAt(digits, i)));
    }
}

// How much of the money layout a text keeps; Format gives up the blank, the thousands separators
// and the symbol in this order, then fraction digits.
struct MoneyLayout {
    bool blank = true;
    bool thousands = true;
    bool symbol = true;
    int fractionDigits = 2;
};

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

// The number of a money text, without the symbol.
void PutMoneyNumber(TextBuffer& out, const ShortDigits& d, char32_t thousands, char32_t decimal,
                    int fractionDigits) {
    if (d.size == 0 || d.exponent <= -fractionDigits) {
        out.Put(u'0');
        return;
    }
    if (d.negative)
        out.Put(u'-');
    if (d.exponent <= 0) {
        out.PutCharacter(decimal);
        out.PutRepeated(u'0', -d.exponent);
        for (int i = 0; i < fractionDigits + d.exponent; ++i)
            out.Put(static_cast<char16_t>(DigitAt(d, i)));
    } else {
        PutIntegerDigits(out, d, d.exponent, thousands);
        out.PutCharacter(decimal);
        for (int i = 0; i < fractionDigits; ++i)
            out.Put(static_cast<char16_t>(DigitAt(d, d.exponent + i)));
    }
}

// The money text: the first layout that fits maxLength, "OVERFLOW" when none does, or "" where
// even that does not fit.
void FormatMoney(const Amount& amount, const CurrencySettings& settings, int maxLength, QString& out) {
    if (amount.value > amount.maxValue)
        return AssignIfFits(out, maxLength, OverflowText());
    if (amount.value < amount.minValue)
        return AssignIfFits(out, maxLength, UnderflowText());
    if (std::isnan(amount.value))
        return AssignIfFits(out, maxLength, kNoStyleText);
    const ShortDigits d = ShortDigits::Round(amount.value, kMoneyDigits);
    if (d.infinite || d.exponent > kMaxIntegerDigits)
        return AssignIfFits(out, maxLength, OverflowText());

    const QStringView symbol = settings.symbol;
    const char32_t thousands = settings.ThousandsChar();
    const char32_t decimal = settings.DecimalChar();
    const bool after = settings.SymbolAfterNumber();
    // An empty symbol takes its blank with it.
    const bool blankBetween = !symbol.isEmpty() && settings.BlankBetweenSymbolAndNumber();
    const int fractionDigits = settings.FractionDigits();
    for (int step = 0;; ++step) {
        const std::optional<MoneyLayout> layout = MoneyLayoutAt(step, fractionDigits);
        if (!layout)
            break;
        TextBuffer number;
        PutMoneyNumber(number, d, layout->thousands ? thousands : 0, decimal, layout->fractionDigits);
        const QStringView shownSymbol = layout->symbol ? symbol : QStringView();
        const QStringView blank = layout->blank && blankBetween ? QStringView(u" ") : QStringView();
        if (shownSymbol.size() + blank.size() + number.size() > maxLength)
            continue;
        if (after)
            Assign(out, {number.View(), blank, shownSymbol});
        else
            Assign(out, {shownSymbol, blank, number.View()});
        return;
    }
    AssignIfFits(out, maxLength, OverflowText());
}

// The percent and number layouts: all of it; without the thousands separators; then one
// significant digit fewer each time.
struct RatioLayout {
    bool thousands = true;
    int significant = kDefaultPercentDigits;
};

std::optional<RatioLayout> RatioLayoutAt(int step, int significant) {
    if (step == 0)
        return RatioLayout{true, significant};
    const int digits = significant - (step - 1);
    if (digits < 1)
        return std::nullopt;
    return RatioLayout{false, digits};
}

// The percent and number texts: x with the layout's significant digits (more where the integer
// part needs them), without trailing zeros for a plain number, followed by suffix (0 for none);
// the first layout that fits maxLength, "OVERFLOW" when none does or the integer part is too long.
void FormatRatio(double x, const CurrencySettings& settings, int significant, bool dropTrailingZeros,
                 char16_t suffix, int maxLength, QString& out) {
    if (std::isnan(x))
        return AssignIfFits(out, maxLength, kNoStyleText);
    const char32_t decimal = settings.DecimalChar();
    const char32_t thousands = settings.ThousandsChar();
    for (int step = 0;; ++step) {
        const std::optional<RatioLayout> layout = RatioLayoutAt(step, significant);
        if (!layout)
            break;
        ShortDigits d = ShortDigits::Round(x, layout->significant);
        if (d.infinite || d.exponent > kMaxIntegerDigits)
            return AssignIfFits(out, maxLength, OverflowText());
        if (d.exponent > layout->significant)
            d = ShortDigits::Round(x, d.exponent);
        if (dropTrailingZeros) {
            while (d.size > 0 && d.digits[d.size - 1] == '0')
                --d.size;
        }
        TextBuffer text;
        if (d.size == 0 || d.exponent <= -4) {
            text.Put(u'0');
        } else {
            if (d.negative)
                text.Put(u'-');
            if (d.exponent <= 0) {
                text.Put(u'0');
                text.PutCharacter(decimal);
                text.PutRepeated(u'0', -d.exponent);
                for (int i = 0; i < d.size; ++i)
                    text.Put(static_cast<char16_t>(d.digits[i]));
            } else {
                PutIntegerDigits(text, d, d.exponent, layout->thousands ? thousands : 0);
                if (d.size > d.exponent) {
                    text.PutCharacter(decimal);
                    for (int i = d.exponent; i < d.size; ++i)
                        text.Put(static_cast<char16_t>(d.digits[i]));
                }
            }
        }
        if (suffix)
            text.Put(suffix);
        if (text.size() <= maxLength)
            return Assign(out, {text.View()});
    }
    AssignIfFits(out, maxLength, OverflowText());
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

// The characters that typed text is made of, once typed text has been reduced to them: "-", the
// digits and "." for the decimal separator. Short texts stay on the stack.
class CleanText {
public:
    void Put(char c) {
        if (size_ < kInline) {
            inline_[size_++] = c;
            return;
        }
        if (!spill_)
            spill_ = std::make_unique<std::string>(inline_, kInline);
        spill_->push_back(c);
        ++size_;
    }
    const char* begin() const { return spill_ ? spill_->data() : inline_; }
    const char* end() const { return begin() + size_; }
    qsizetype size() const { return size_; }

private:
    static constexpr qsizetype kInline = 64;
    char inline_[kInline];
    std::unique_ptr<std::string> spill_;
    qsizetype size_ = 0;
};

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Converts a clean text (an optional "-", digits and "."s) as the C library reads a decimal
// number, followed by at most one "." and nothing else. A text with no digit reads as 0 only when
// it is "" or "."; "-" alone is no number.
bool ConvertCleanText(const CleanText& clean, double& out) {
    const char* const begin = clean.begin();
    const char* const end = clean.end();
    const char* p = begin;
    const bool negative = p != end && *p == '-';
    if (negative)
        ++p;
    const char* const integerBegin = p;
    while (p != end && *p >= '0' && *p <= '9')
        ++p;
    const char* const integerEnd = p;
    const char* fractionBegin = p;
    const char* fractionEnd = p;
    if (p != end && *p == '.') {
        fractionBegin = fractionEnd = p + 1;
        while (fractionEnd != end && *fractionEnd >= '0' && *fractionEnd <= '9')
            ++fractionEnd;
    }
    const bool anyDigit = integerEnd != integerBegin || fractionEnd != fractionBegin;
    // A point right after the digits belongs to the number ("12." reads as 12).
    const char* rest = !anyDigit ? begin : (fractionBegin != integerEnd ? fractionEnd : integerEnd);
    if (rest != end && *rest == '.')
        ++rest;
    if (rest != end)
        return false;
    if (!anyDigit) {
        out = 0.0;
        return true;
    }

    // Up to 19 significant digits are gathered in an integer; with at most 2^53 and 22 fraction
    // digits, both it and the power of ten are exact doubles and one division rounds correctly.
    std::uint64_t digits = 0;
    int significant = 0;
    const auto gather = [&](const char* from, const char* to) {
        for (const char* c = from; c != to; ++c) {
            if (significant == 0 && *c == '0')
                continue;
            if (++significant <= 19)
                digits = digits * 10 + static_cast<std::uint64_t>(*c - '0');
        }
    };
    gather(integerBegin, integerEnd);
    gather(fractionBegin, fractionEnd);
    const auto fractionDigits = fractionEnd - fractionBegin;
    if (significant <= 19 && digits <= (std::uint64_t(1) << 53) &&
        fractionDigits < static_cast<qsizetype>(std::size(kExactPowersOfTen))) {
        const double magnitude = static_cast<double>(digits) / kExactPowersOfTen[fractionDigits];
        out = negative ? -magnitude : magnitude;
        return true;
    }
    double number = 0.0;
    const char* const numberEnd = fractionBegin != integerEnd ? fractionEnd : integerEnd;
    const auto [stop, error] = std::from_chars(begin, numberEnd, number, std::chars_format::fixed);
    if (error == std::errc::result_out_of_range) {
        // Beyond the doubles: a number too large is refused; one too small to tell from zero is 0.
        const bool wholeDigit = std::any_of(integerBegin, integerEnd, [](char c) { return c != '0'; });
        if (wholeDigit)
            return false;
        number = negative ? -0.0 : 0.0;
    } else if (error != std::errc() || stop != numberEnd) {
        return false;
    }
    out = number;
    return true;
}

bool IsApostrophe(char32_t c) {
    return c == U'\'' || c == U'\u2019' || c == U'\u02bc';
}

bool IsBlankText(QStringView text) {
    return text.trimmed().isEmpty();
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

void Amount::SetText(QStringView text) {
    SetText(text, CurrencySettings::Current());
}

void Amount::SetText(QStringView text, const CurrencySettings& settings) {
    // Blanks alone stand for nothing typed, as an empty text does.
    if (IsBlankText(text)) {
        value = emptyValue;
        state = State::Ok;
        moneyPower = kind == Kind::Percent ? 0 : 1;
        return;
    }
    double number = 0.0;
    if (ParseAmountText(text, number, settings) != 0) {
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

int Amount::ParseAmountText(QStringView text, double& out) {
    return ParseAmountText(text, out, CurrencySettings::Current());
}

int Amount::ParseAmountText(QStringView text, double& out, const CurrencySettings& settings) {
    const QStringView symbol = settings.symbol;
    const qsizetype symbolSize = symbol.size();
    const char16_t symbolStart = symbol.isEmpty() ? 0 : symbol.front().unicode();
    const char32_t symbolChar = settings.SymbolChar();
    const char32_t thousands = settings.ThousandsChar();
    const char32_t decimal = settings.DecimalChar();

    CleanText clean;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text[i].unicode();
        if (unit >= u'0' && unit <= u'9') {
            clean.Put(static_cast<char>(unit));
            continue;
        }
        // The whole symbol, wherever it stands, is skipped before the separators are looked for:
        // a symbol may hold them ("Fr.").
        if (symbolStart != 0 && unit == symbolStart &&
            (symbolSize == 1 || text.sliced(i).startsWith(symbol))) {
            i += symbolSize - 1;
            continue;
        }
        char32_t c = unit;
        if (QChar::isHighSurrogate(c) && i + 1 < size && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (c == U'\t' || c == U' ' || c == U'%')
            continue;
        if (c == U'(' || c == U'-') {
            if (clean.size() != 0)
                return kNotANumberMessage;
            clean.Put('-');
            continue;
        }
        if ((thousands != 0 && c == thousands) || c == U')')
            continue;
        if (c == decimal) {
            clean.Put('.');
            continue;
        }
        // A style grouping with an apostrophe (the typographic one of the Swiss locales, or the
        // keyboard's) reads either: the shown one is not on the keyboard.
        if (IsApostrophe(thousands) && IsApostrophe(c))
            continue;
        // The symbol's first character alone, as texts written with a one-character symbol hold.
        if (symbolChar != 0 && c == symbolChar)
            continue;
        // The no-break and thin spaces that locales separate thousands with, as plain blanks.
        if (c == U'\u00a0' || c == U'\u2007' || c == U'\u2009' || c == U'\u202f')
            continue;
        return kNotANumberMessage;
    }
    return ConvertCleanText(clean, out) ? 0 : kNotANumberMessage;
}

Amount::State Amount::Format(QString& out, int bufferSize, int percentDigits) const {
    return Format(out, bufferSize, percentDigits, CurrencySettings::Current());
}

Amount::State Amount::Format(QString& out, int bufferSize, int percentDigits,
                             const CurrencySettings& settings) const {
    if (state != State::Ok || bufferSize <= 1) {
        out.clear();
        return state;
    }
    const int maxLength = bufferSize - 1;
    switch (StyleOf(*this)) {
    case Style::Money:
        FormatMoney(*this, settings, maxLength, out);
        break;
    case Style::Percent: {
        const int significant =
            percentDigits <= 0 ? kDefaultPercentDigits : std::min(percentDigits, kMaxPercentDigits);
        FormatRatio(value * 100.0, settings, significant, false, u'%', maxLength, out);
        break;
    }
    case Style::Number:
        FormatRatio(value, settings, kNumberDigits, true, 0, maxLength, out);
        break;
    case Style::None:
        AssignIfFits(out, maxLength, kNoStyleText);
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
