// libFuzzer entry: arbitrary bytes as typed text (UTF-8) and as currency settings, through
// parsing, SetText and every text style. Any crash, sanitizer report or text longer than its
// buffer is a failure.
#include "amount/amount.h"
#include "amount/currencysettings.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 12)
        return 0;
    // The first bytes choose the settings, the kind, a double and the buffer size.
    CurrencySettings settings;
    const auto settingText = [&](int at) {
        return QString::fromUtf8(reinterpret_cast<const char*>(data + at), data[at + 3] % 4);
    };
    settings.symbol = settingText(0).left(3);
    settings.thousandsSeparator = QString(QChar(char16_t(data[4] | data[5] << 8))).left(data[6] % 2);
    settings.placement = data[7];
    settings.fractionDigits = static_cast<std::int8_t>(data[8]);
    CurrencySettings::Pin(settings);
    const int bufferSize = data[9] % 70;
    const auto kind = static_cast<Amount::Kind>(data[10] % 5);
    const int percentDigits = static_cast<std::int8_t>(data[11]);
    data += 12;
    size -= 12;

    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    double parsed = 0.0;
    const int result = Amount::ParseAmountText(text, parsed);
    if (result != 0 && result != Amount::kNotANumberMessage)
        std::abort();
    Amount amount;
    amount.SetKind(kind);
    amount.SetText(text);
    if (size >= sizeof(double)) {
        double raw = 0.0;
        std::memcpy(&raw, data, sizeof raw);
        amount.value = raw;
    }
    amount.SetState(Amount::State::Ok);
    QString out;
    amount.Format(out, bufferSize, percentDigits);
    if (out.size() > std::max(bufferSize - 1, 0))
        std::abort();
    return 0;
}
