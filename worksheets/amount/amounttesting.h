#pragma once
// Test support: pins a currency style for the lifetime of a test and installs the string-table
// texts that amounts show and the exchange reports, restoring the previous style afterwards.

#include "amount/currencysettings.h"

#include <ostream>

// Lets test failures show texts as text.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

class PinnedCurrencyStyle {
public:
    explicit PinnedCurrencyStyle(const CurrencySettings& settings = CurrencySettings());
    ~PinnedCurrencyStyle();
    PinnedCurrencyStyle(const PinnedCurrencyStyle&) = delete;
    PinnedCurrencyStyle& operator=(const PinnedCurrencyStyle&) = delete;

    // Built-in settings with some fields changed.
    static CurrencySettings With(QString symbol, QString thousands, QString decimal, int placement,
                                 int fractionDigits);

private:
    CurrencySettings previous_;
    bool wasLoaded_ = false;
};
