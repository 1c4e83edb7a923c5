// libFuzzer entry: an amount of any kind and value formatted in a currency style that users have,
// into a buffer of any size; the text it shows must read back (as typed into a field) to a value
// that shows as the same text. Two forms may come back otherwise, both standing for the value
// shown: a text shortened to fit its buffer (a number whose digits were cut gets its thousands
// separators back), and a rounding that carried into a new leading digit, which keeps one digit
// more ("0.010%" for one digit; read back it shows "0.01%"), and that form may then not fit the
// buffer at all. Any other form that comes back must read back to the same value as the text
// shown and show as itself. Texts that stand for no value ("", "OVERFLOW", "UNDERFLOW", "***")
// are not read back.
#include "amount/amount.h"
#include "amount/currencysettings.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

struct Style {
    const char16_t* symbol;
    const char16_t* thousands;
    const char16_t* decimal;
};

// Currency styles of real locales: symbol, thousands and decimal separator.
constexpr Style kStyles[] = {
    {u"$", u",", u"."},      {u"\u20ac", u".", u","}, {u"kr", u"\u00a0", u","}, {u"Fr.", u"'", u"."},
    {u"\u00a5", u",", u"."}, {u"\u00a3", u",", u"."}, {u"CHF", u"'", u","},     {u"z\u0142", u" ", u","},
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5 + sizeof(double))
        return 0;
    const Style& style = kStyles[data[0] % std::size(kStyles)];
    CurrencySettings settings;
    settings.symbol = QString::fromUtf16(style.symbol);
    settings.thousandsSeparator = QString::fromUtf16(style.thousands);
    settings.decimalSeparator = QString::fromUtf16(style.decimal);
    settings.placement = data[1] % 4;
    settings.fractionDigits = data[1] / 4 % 4;
    CurrencySettings::Pin(settings);
    const auto kind = static_cast<Amount::Kind>(data[2] % 4);
    const int bufferSize = data[3] % 70;
    // Up to the 15 significant digits that a double keeps through the scaling by 100 of a
    // percentage; more show the double's own error in their last digits.
    const int percentDigits = data[4] % 16;
    double value = 0.0;
    std::memcpy(&value, data + 5, sizeof value);
    if (!std::isfinite(value))
        return 0;

    Amount shown;
    shown.SetKind(kind);
    shown.value = value;
    shown.SetState(Amount::State::Ok);
    QString text;
    shown.Format(text, bufferSize, percentDigits);
    if (text.isEmpty() || text == QLatin1String("OVERFLOW") || text == QLatin1String("UNDERFLOW") ||
        text == QLatin1String("***"))
        return 0;

    const auto readBack = [&](const QString& shownText, QString& next) {
        Amount read;
        read.SetKind(kind);
        read.SetText(shownText);
        if (read.state != Amount::State::Ok ||
            read.Format(next, bufferSize, percentDigits) != Amount::State::Ok)
            return std::nan("");
        return read.value;
    };
    const auto fail = [&](const QString& again) {
        std::fprintf(stderr, "value %.17g kind %d buffer %d digits %d: \"%s\" reads back as \"%s\"\n", value,
                     int(kind), bufferSize, percentDigits, qUtf8Printable(text), qUtf8Printable(again));
        std::abort();
    };
    QString again;
    const double first = readBack(text, again);
    if (std::isnan(first))
        fail(again);
    if (again == text)
        return 0;
    if (again.isEmpty()) {
        // The carry's extra digit (a percentage of 950 to one digit shows as "950.0%") may not fit
        // a buffer that the text before it just filled; that form must then be too long, not lost.
        Amount read;
        read.SetKind(kind);
        read.SetText(text);
        QString wide;
        read.Format(wide, Amount::kDisplayBufferSize * 4, percentDigits);
        if (wide.size() <= std::max(bufferSize - 1, 0))
            fail(again);
        return 0;
    }
    QString third;
    const double second = readBack(again, third);
    if (second != first || third != again)
        fail(again + QStringLiteral(" / ") + third);
    return 0;
}
