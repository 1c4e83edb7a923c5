#pragma once
// The five regional currency settings that money is read and written with, one set per process,
// filled once per run. It only holds and loads them; Amount does the parsing and formatting.
//
// Where they come from, each source overriding the one before it:
//  1. the built-in defaults "$", ",", ".", placement 0, 2 fraction digits;
//  2. the user's locale (LC_MONETARY), but only when it names a currency symbol: currency_symbol,
//     mon_thousands_sep, mon_decimal_point (an empty one keeps the default), p_cs_precedes 0 sets
//     placement bit 0 (symbol after the number), p_sep_by_space 1 sets bit 1 (a blank between symbol
//     and number), frac_digits; a value the locale leaves unspecified (CHAR_MAX) keeps what was there;
//  3. section "Intl" of the regional settings file, key by key: sCurrency, sThousand, sDecimal (the
//     whole symbol; at most 3 characters of each separator, of which the first counts; of a value
//     in double quotes those between the quotes), iCurrency, iCurrDigits.
// A symbol or separator that would make amounts ambiguous is then replaced by its default (see
// Usable), and the program says so on standard error.

#include <QString>
#include <QStringList>
#include <climits>

struct lconv;
class SettingsReader;

class CurrencySettings {
public:
    // The LC_MONETARY values the settings are taken from, copied out of a struct lconv so that the
    // mapping can be exercised with any locale's values.
    struct Monetary {
        QString currencySymbol;
        QString thousandsSeparator;
        QString decimalPoint;
        int csPrecedes = CHAR_MAX; // p_cs_precedes
        int sepBySpace = CHAR_MAX; // p_sep_by_space
        int fracDigits = CHAR_MAX; // frac_digits

        static Monetary FromLconv(const lconv& conventions);
    };

    enum Placement { SymbolAfter = 1, BlankBetween = 2 };
    // The separators were read into 4-byte buffers; this many characters of each are kept.
    static constexpr int kMaxSettingLength = 3;
    static constexpr int kMaxFractionDigits = 9;

    QString symbol = QStringLiteral("$");
    QString thousandsSeparator = QStringLiteral(",");
    QString decimalSeparator = QStringLiteral(".");
    int placement = 0;
    int fractionDigits = 2;

    // Takes over the locale's values when it names a currency symbol; otherwise changes nothing.
    void ApplyMonetary(const Monetary& monetary);
    // Overrides each setting for which section "Intl" of the profile has a key.
    void ApplyIntl(const SettingsReader& profile);

    // What each text setting is called in the messages about it: its key, or the locale's field.
    struct Names {
        QString symbol = QStringLiteral("sCurrency");
        QString thousandsSeparator = QStringLiteral("sThousand");
        QString decimalSeparator = QStringLiteral("sDecimal");
    };
    // These settings with every symbol or separator that would make a money text read back as
    // another number (or not at all) replaced by its default, and one line in problems for each
    // (naming the setting, its value and what is used instead). In turn:
    //  - the decimal separator (its first character) must be there and be none of the digits,
    //    "-", "+", "(", ")", "%" or a blank; else "." is used;
    //  - the thousands separator (its first character; none is fine) must be none of the digits,
    //    "-", "+", "(" and not the decimal separator; else "," is used, or "." beside a decimal ",";
    //  - the symbol (none is fine) must hold no digit, "-", "+", "(" or ")", and not be made of
    //    separators, blanks and "%" alone; else "$" is used.
    CurrencySettings Usable(const Names& names, QStringList* problems) const;

    // The separator characters that texts use: the first character (code point) of each string;
    // 0 stands for an empty setting, which is then written as nothing. An empty decimal separator
    // counts as "." and a thousands separator equal to the decimal separator counts as none, so
    // that a money text still reads back as the value it shows even in settings never made usable
    // (pinned ones). Texts write the whole symbol; its first character is what older texts held.
    char32_t SymbolChar() const;
    char32_t ThousandsChar() const;
    char32_t DecimalChar() const;
    // fractionDigits clamped to 0..9, the digits that money texts generate.
    int FractionDigits() const;
    bool SymbolAfterNumber() const { return (placement & SymbolAfter) != 0; }
    bool BlankBetweenSymbolAndNumber() const { return (placement & BlankBetween) != 0; }

    // The settings of this run: the locale's, then those of section "Intl" of the file at intlPath
    // (none when the path is empty, the file is missing or no AmountEnvironment is set to read it),
    // made usable; a line in problems (when given) for each setting that was not.
    static CurrencySettings Read(const QString& intlPath, QStringList* problems = nullptr);

    // The process's settings; loads them first if that has not happened yet.
    static const CurrencySettings& Current();
    // Replaces the process's settings and marks them loaded (tests pin the currency style so).
    static void Pin(const CurrencySettings& settings);
    // Forgets the process's settings, so that the next LoadCurrencySettings reads them again.
    static void Unpin();
    static bool IsLoaded();

    friend bool operator==(const CurrencySettings&, const CurrencySettings&) = default;
};

// Reads the process's settings the first time it is called (every Amount constructor calls it);
// later calls do nothing. The "Intl" file is the one the AmountEnvironment names. Each setting that
// cannot be used is reported once, on standard error.
void LoadCurrencySettings();
