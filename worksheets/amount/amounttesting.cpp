/*
 * Replaces the process-wide currency settings and amount environment on construction and puts both
 * back on destruction, so nested instances have to end in reverse order, as scopes do.
 */
#include "amount/amounttesting.h"

#include "amount/amount.h"
#include "appframe/stringtable.h"

#ifdef AMOUNT_TEST_STRING_TABLE
#include "resources/strings.h"
#endif

// An id without an entry gives a null text instead of failing.
QString TestAmountEnvironment::LoadString(int id) const {
    const auto entry = strings.find(id);
    return entry == strings.end() ? QString() : entry->second;
}

PinnedCurrencyStyle::PinnedCurrencyStyle(const CurrencySettings& settings)
    : wasLoaded_(CurrencySettings::IsLoaded())
    , previousEnvironment_(AmountEnvironment::Current()) {
    // Current() would load the settings if none were loaded, so an unloaded state is kept as the
    // flag alone and the destructor returns to it with Unpin.
    if (wasLoaded_)
        previous_ = CurrencySettings::Current();
    CurrencySettings::Pin(settings);
#ifdef AMOUNT_TEST_STRING_TABLE
    environment.strings = resources::StringTable();
#else
    environment.strings = {
        {Amount::kOverflowText, QStringLiteral("OVERFLOW")},
        {Amount::kUnderflowText, QStringLiteral("UNDERFLOW")},
        {Amount::kTooBigMessage, QStringLiteral("Value is too big.")},
        {Amount::kTooSmallMessage, QStringLiteral("Value is too small.")},
        {Amount::kNotANumberMessage, QStringLiteral("Please enter a number.")},
    };
#endif
    appframe::InstallStrings(environment.strings);
    AmountEnvironment::Set(&environment);
}

PinnedCurrencyStyle::~PinnedCurrencyStyle() {
    // The current environment points at this object's own member, so it has to be switched back
    // before that member is destroyed.
    AmountEnvironment::Set(previousEnvironment_);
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
