#include "amount/amounttesting.h"

#include "amount/amount.h"
#include "appframe/stringtable.h"

#ifdef AMOUNT_TEST_STRING_TABLE
#include "resources/strings.h"
#endif

PinnedCurrencyStyle::PinnedCurrencyStyle(const CurrencySettings& settings)
    : wasLoaded_(CurrencySettings::IsLoaded()) {
    if (wasLoaded_)
        previous_ = CurrencySettings::Current();
    CurrencySettings::Pin(settings);
#ifdef AMOUNT_TEST_STRING_TABLE
    appframe::InstallStrings(resources::StringTable());
#else
    appframe::InstallStrings({
        {Amount::kOverflowText, QStringLiteral("OVERFLOW")},
        {Amount::kUnderflowText, QStringLiteral("UNDERFLOW")},
        {Amount::kTooBigMessage, QStringLiteral("Value is too big.")},
        {Amount::kTooSmallMessage, QStringLiteral("Value is too small.")},
        {Amount::kNotANumberMessage, QStringLiteral("Please enter a number.")},
    });
#endif
}

PinnedCurrencyStyle::~PinnedCurrencyStyle() {
    if (wasLoaded_)
        CurrencySettings::Pin(previous_);
    else
        CurrencySettings::Unpin();
}

CurrencySettings PinnedCurrencyStyle::With(QString symbol, QString thousands, QString decimal, int placement,
                                           int fractionDigits) {
    CurrencySettings settings;
    settings.symbol = std::move(symbol);
    settings.thousandsSeparator = std::move(thousands);
    settings.decimalSeparator = std::move(decimal);
    settings.placement = placement;
    settings.fractionDigits = fractionDigits;
    return settings;
}
