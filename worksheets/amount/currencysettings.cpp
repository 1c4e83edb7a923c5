#include "amount/currencysettings.h"

#include "amount/amountenvironment.h"

#include <QFileInfo>
#include <algorithm>
#include <clocale>

namespace {

const QString kIntlSection = QStringLiteral("Intl");

// Every setting is declared once: its key in "Intl" and the field it fills.
struct StringKey {
    const char* key;
    QString CurrencySettings::*field;
};
struct IntKey {
    const char* key;
    int CurrencySettings::*field;
};
const StringKey kStringKeys[] = {
    {"sCurrency", &CurrencySettings::symbol},
    {"sThousand", &CurrencySettings::thousandsSeparator},
    {"sDecimal", &CurrencySettings::decimalSeparator},
};
const IntKey kIntKeys[] = {
    {"iCurrency", &CurrencySettings::placement},
    {"iCurrDigits", &CurrencySettings::fractionDigits},
};

// The first `count` characters (code points, so a surrogate pair is never split).
QString LeftCharacters(const QString& text, int count) {
    qsizetype end = 0;
    for (int taken = 0; taken < count && end < text.size(); ++taken)
        end += (text.at(end).isHighSurrogate() && end + 1 < text.size() && text.at(end + 1).isLowSurrogate())
                   ? 2
                   : 1;
    return text.left(end);
}

// A value written in double quotes stands for what lies between them, so that a blank can be a
// setting (sThousand=" "), which the file's trimming of values would otherwise lose. A value with
// no quote at either end, or only one, stands as it is.
QString Unquoted(const QString& value) {
    const QLatin1Char quote('"');
    if (value.size() >= 2 && value.startsWith(quote) && value.endsWith(quote))
        return value.mid(1, value.size() - 2);
    return value;
}

char32_t FirstCharacter(const QString& text) {
    if (text.isEmpty())
        return 0;
    if (text.size() > 1 && text.at(0).isHighSurrogate() && text.at(1).isLowSurrogate())
        return QChar::surrogateToUcs4(text.at(0), text.at(1));
    return text.at(0).unicode();
}

QString FromLocaleText(const char* text) {
    return text ? QString::fromLocal8Bit(text) : QString();
}

struct ProcessSettings {
    CurrencySettings settings;
    bool loaded = false;
};

// The worksheet program runs on one thread; the settings are loaded and read there only.
ProcessSettings& Process() {
    static ProcessSettings process;
    return process;
}

} // namespace

CurrencySettings::Monetary CurrencySettings::Monetary::FromLconv(const lconv& conventions) {
    Monetary monetary;
    monetary.currencySymbol = FromLocaleText(conventions.currency_symbol);
    monetary.thousandsSeparator = FromLocaleText(conventions.mon_thousands_sep);
    monetary.decimalPoint = FromLocaleText(conventions.mon_decimal_point);
    monetary.csPrecedes = static_cast<unsigned char>(conventions.p_cs_precedes);
    monetary.sepBySpace = static_cast<unsigned char>(conventions.p_sep_by_space);
    monetary.fracDigits = static_cast<unsigned char>(conventions.frac_digits);
    return monetary;
}

void CurrencySettings::ApplyMonetary(const Monetary& monetary) {
    if (monetary.currencySymbol.isEmpty())
        return;
    symbol = LeftCharacters(monetary.currencySymbol, kMaxSettingLength);
    thousandsSeparator = LeftCharacters(monetary.thousandsSeparator, kMaxSettingLength);
    if (!monetary.decimalPoint.isEmpty())
        decimalSeparator = LeftCharacters(monetary.decimalPoint, kMaxSettingLength);
    if (monetary.csPrecedes == 0 || monetary.csPrecedes == 1)
        placement = (placement & ~SymbolAfter) | (monetary.csPrecedes == 0 ? SymbolAfter : 0);
    if (monetary.sepBySpace != CHAR_MAX)
        placement = (placement & ~BlankBetween) | (monetary.sepBySpace == 1 ? BlankBetween : 0);
    if (monetary.fracDigits != CHAR_MAX)
        fractionDigits = monetary.fracDigits;
}

void CurrencySettings::ApplyIntl(const SettingsReader& profile) {
    for (const StringKey& entry : kStringKeys) {
        // A missing key reads as a null text and keeps the setting; an empty value is a setting.
        const QString value = profile.GetString(kIntlSection, QLatin1String(entry.key), QString());
        if (!value.isNull())
            this->*entry.field = LeftCharacters(Unquoted(value), kMaxSettingLength);
    }
    for (const IntKey& entry : kIntKeys) {
        int& field = this->*entry.field;
        field = profile.GetInt(kIntlSection, QLatin1String(entry.key), field);
    }
}

char32_t CurrencySettings::SymbolChar() const {
    return FirstCharacter(symbol);
}

char32_t CurrencySettings::DecimalChar() const {
    const char32_t decimal = FirstCharacter(decimalSeparator);
    return decimal ? decimal : U'.';
}

char32_t CurrencySettings::ThousandsChar() const {
    const char32_t thousands = FirstCharacter(thousandsSeparator);
    return thousands == DecimalChar() ? 0 : thousands;
}

int CurrencySettings::FractionDigits() const {
    return std::clamp(fractionDigits, 0, kMaxFractionDigits);
}

CurrencySettings CurrencySettings::Read(const QString& intlPath) {
    CurrencySettings settings;
    // Only the monetary category is taken from the environment; LC_NUMERIC stays as it is, so no
    // number conversion elsewhere in the program changes its decimal point.
    if (std::setlocale(LC_MONETARY, "")) {
        if (const lconv* conventions = std::localeconv())
            settings.ApplyMonetary(Monetary::FromLconv(*conventions));
    }
    const AmountEnvironment* environment = AmountEnvironment::Current();
    if (environment && !intlPath.isEmpty() && QFileInfo(intlPath).isFile())
        settings.ApplyIntl(*environment->OpenSettings(intlPath));
    return settings;
}

const CurrencySettings& CurrencySettings::Current() {
    LoadCurrencySettings();
    return Process().settings;
}

void CurrencySettings::Pin(const CurrencySettings& settings) {
    Process().settings = settings;
    Process().loaded = true;
}

void CurrencySettings::Unpin() {
    Process().settings = CurrencySettings();
    Process().loaded = false;
}

bool CurrencySettings::IsLoaded() {
    return Process().loaded;
}

void LoadCurrencySettings() {
    ProcessSettings& process = Process();
    if (process.loaded)
        return;
    process.loaded = true;
    const AmountEnvironment* environment = AmountEnvironment::Current();
    process.settings = CurrencySettings::Read(environment ? environment->RegionalSettingsPath() : QString());
}
