/*
 * Builds the one set of currency settings the process uses. LoadCurrencySettings calls Read once;
 * Read lays the locale's values and then the settings file's keys over the defaults and passes the
 * result through Usable, which swaps unworkable texts and reports each swap. Pin bypasses that
 * path, so the character accessors guard against unchecked values themselves. The
 * AmountEnvironment has to be set before the first load, because a later one is not consulted
 * until Unpin.
 */
#include "amount/currencysettings.h"

#include "amount/amountenvironment.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <memory>
#include <utility>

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
// ApplyIntl works through these rows, but Read has its own list of the same keys for naming them
// in messages; a new text setting belongs in both.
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
    // Counts UTF-16 units: for a letter followed by a surrogate pair, two characters move end to
    // 1, then 3. A surrogate without its partner counts as one character.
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
    // The size test keeps a value that is one lone quote as it is, since that character would
    // match as both start and end.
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

bool IsSign(char32_t c) {
    return c == U'-' || c == U'+' || c == U'(' || c == U')';
}

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}

// The blanks that typed text may hold anywhere.
bool IsBlank(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u00a0' || c == U'\u2007' || c == U'\u2009' || c == U'\u202f';
}

// Why a decimal separator cannot be used, or nullptr.
const char* DecimalProblem(char32_t decimal) {
    if (decimal == 0)
        return "is empty";
    if (IsDigit(decimal) || IsSign(decimal) || IsBlank(decimal) || decimal == U'%')
        return "is a digit, a sign, a blank or \"%\"";
    return nullptr;
}

const char* ThousandsProblem(char32_t thousands, char32_t decimal) {
    // A blank passes here, though not as a decimal separator, and so does 0, which means no
    // grouping.
    if (IsDigit(thousands) || (IsSign(thousands) && thousands != U')'))
        return "is a digit or a sign";
    if (thousands != 0 && thousands == decimal)
        return "is the decimal separator too";
    return nullptr;
}

const char* SymbolProblem(const QString& symbol, char32_t thousands, char32_t decimal) {
    bool seen = false;
    for (const char32_t c : symbol.toUcs4()) {
        if (IsDigit(c) || IsSign(c))
            return "holds a digit or a sign";
        // One character outside these groups is enough: "Fr." passes beside a decimal "." because
        // of its letters, while "." alone does not.
        if (c != thousands && c != decimal && !IsBlank(c) && c != U'%')
            seen = true;
    }
    if (!symbol.isEmpty() && !seen)
        return "is made of separators and blanks alone";
    return nullptr;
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
    // Plain char may be signed or unsigned; the cast keeps the value non-negative, and an
    // unspecified one still equals CHAR_MAX in ApplyMonetary.
    monetary.csPrecedes = static_cast<unsigned char>(conventions.p_cs_precedes);
    monetary.sepBySpace = static_cast<unsigned char>(conventions.p_sep_by_space);
    monetary.fracDigits = static_cast<unsigned char>(conventions.frac_digits);
    return monetary;
}

void CurrencySettings::ApplyMonetary(const Monetary& monetary) {
    // The "C" locale has no currency symbol, so under it the defaults stay whole instead of mixing
    // with its empty separators.
    if (monetary.currencySymbol.isEmpty())
        return;
    symbol = monetary.currencySymbol;
    // An empty thousands separator is taken over and means no grouping, whereas an empty decimal
    // point keeps the earlier one.
    thousandsSeparator = LeftCharacters(monetary.thousandsSeparator, kMaxSettingLength);
    if (!monetary.decimalPoint.isEmpty())
        decimalSeparator = LeftCharacters(monetary.decimalPoint, kMaxSettingLength);
    // Only 0 and 1 touch this bit. From placement 0, csPrecedes 0 gives 1 and sepBySpace 1 then
    // makes it 3: symbol after the number with a blank between.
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
        if (value.isNull())
            continue;
        const QString text = Unquoted(value);
        this->*entry.field =
            entry.field == &CurrencySettings::symbol ? text : LeftCharacters(text, kMaxSettingLength);
    }
    for (const IntKey& entry : kIntKeys) {
        int& field = this->*entry.field;
        // The current value as fallback keeps the earlier setting when the key is missing or holds
        // no number. The number is stored unchecked; FractionDigits clamps its field on use.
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
    // Compares with DecimalChar, not the raw text: with an empty decimal separator and a thousands
    // separator ".", the "." counts as the decimal one and this returns 0.
    const char32_t thousands = FirstCharacter(thousandsSeparator);
    return thousands == DecimalChar() ? 0 : thousands;
}

int CurrencySettings::FractionDigits() const {
    return std::clamp(fractionDigits, 0, kMaxFractionDigits);
}

CurrencySettings CurrencySettings::Usable(const Names& names, QStringList* problems) const {
    CurrencySettings usable = *this;
    const auto replace = [problems](QString& field, const QString& name, const char* problem,
                                    const QString& replacement) {
        if (problems) {
            // This form of arg fills all places in one pass, so a "%1" within the setting's own
            // text is not replaced. The message quotes the old value and so comes before the
            // overwrite.
            problems->append(QStringLiteral("Currency setting %1 \"%2\" %3; \"%4\" is used instead.")
                                 .arg(name, field, QLatin1String(problem), replacement));
        }
        field = replacement;
    };
    // The order matters, as later checks use the separators already repaired. With decimal "5" and
    // thousands ".", the decimal becomes ".", which now clashes with the thousands separator, so
    // that becomes ",".
    if (const char* problem = DecimalProblem(FirstCharacter(usable.decimalSeparator)))
        replace(usable.decimalSeparator, names.decimalSeparator, problem, QStringLiteral("."));
    const char32_t decimal = FirstCharacter(usable.decimalSeparator);
    if (const char* problem = ThousandsProblem(FirstCharacter(usable.thousandsSeparator), decimal))
        replace(usable.thousandsSeparator, names.thousandsSeparator, problem,
                decimal == U',' ? QStringLiteral(".") : QStringLiteral(","));
    const char32_t thousands = FirstCharacter(usable.thousandsSeparator);
    if (const char* problem = SymbolProblem(usable.symbol, thousands, decimal)) {
        // "$" itself would not do beside a separator "$"; no symbol always does.
        const bool dollarTaken = thousands == U'$' || decimal == U'$';
        replace(usable.symbol, names.symbol, problem, dollarTaken ? QString() : QStringLiteral("$"));
    }
    return usable;
}

CurrencySettings CurrencySettings::Read(const QString& intlPath, QStringList* problems) {
    CurrencySettings settings;
    // Starts as the file's key names. The locale's names replace them where its values were taken,
    // and the keys return where the file overrides those.
    Names names;
    // Only the monetary category is taken from the environment; LC_NUMERIC stays as it is, so no
    // number conversion elsewhere in the program changes its decimal point.
    if (std::setlocale(LC_MONETARY, "")) {
        // Later locale calls may overwrite what localeconv points to, so the texts are copied out
        // at once. LC_MONETARY stays changed after Read returns.
        if (const lconv* conventions = std::localeconv()) {
            const Monetary monetary = Monetary::FromLconv(*conventions);
            settings.ApplyMonetary(monetary);
            // These conditions mirror ApplyMonetary; if they drifted apart, a message would name
            // the wrong source.
            if (!monetary.currencySymbol.isEmpty()) {
                names.symbol = QStringLiteral("currency_symbol of LC_MONETARY");
                names.thousandsSeparator = QStringLiteral("mon_thousands_sep of LC_MONETARY");
                if (!monetary.decimalPoint.isEmpty())
                    names.decimalSeparator = QStringLiteral("mon_decimal_point of LC_MONETARY");
            }
        }
    }
    const AmountEnvironment* environment = AmountEnvironment::Current();
    if (environment && !intlPath.isEmpty() && QFileInfo(intlPath).isFile()) {
        const std::unique_ptr<SettingsReader> profile = environment->OpenSettings(intlPath);
        settings.ApplyIntl(*profile);
        const Names keys;
        for (const auto& [key, name] :
             {std::pair{"sCurrency", &Names::symbol}, std::pair{"sThousand", &Names::thousandsSeparator},
              std::pair{"sDecimal", &Names::decimalSeparator}}) {
            if (!profile->GetString(kIntlSection, QLatin1String(key), QString()).isNull())
                names.*name = keys.*name;
        }
    }
    return settings.Usable(names, problems);
}

const CurrencySettings& CurrencySettings::Current() {
    // The reference returned is to the process's own object, so a later Pin or Unpin changes what
    // its holder sees.
    LoadCurrencySettings();
    return Process().settings;
}

// Stores the settings without Usable; the loaded mark keeps the next Amount constructor from
// reading over them.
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
    // Set before reading, so a call that comes back here during the load returns at once instead
    // of recursing.
    process.loaded = true;
    const AmountEnvironment* environment = AmountEnvironment::Current();
    QStringList problems;
    process.settings =
        CurrencySettings::Read(environment ? environment->RegionalSettingsPath() : QString(), &problems);
    const QString program = QCoreApplication::applicationName();
    for (const QString& problem : problems) {
        // The texts go in as arguments, not as the format, because a quoted setting may hold "%".
        std::fprintf(stderr, "%s%s\n",
                     program.isEmpty() ? "" : qUtf8Printable(program + QStringLiteral(": ")),
                     qUtf8Printable(problem));
    }
}
