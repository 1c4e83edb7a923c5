#include "amount/amounttesting.h"

#include "appframe/stringtable.h"

PinnedCurrencyStyle::PinnedCurrencyStyle(const CurrencySettings& settings)
    : wasLoaded_(CurrencySettings::IsLoaded()) {
    if (wasLoaded_)
        previous_ = CurrencySettings::Current();
    CurrencySettings::Pin(settings);
    appframe::InstallStrings({
        {4, QStringLiteral("OVERFLOW")},
        {11, QStringLiteral("UNDERFLOW")},
        {12, QStringLiteral("Value is too big.")},
        {13, QStringLiteral("Value is too small.")},
        {61713, QStringLiteral("Please enter a number.")},
    });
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
