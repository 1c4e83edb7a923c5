/*
 * Money settings are checked here along the path they travel: values from the C library's locale,
 * then overrides from the [Intl] section of a file, then the replacement of settings that would
 * make amounts ambiguous. Most tests are tables of one input and one expected result per row. The
 * settings that amounts use by default are process-wide, so tests that pin or unpin them hold a
 * PinnedCurrencyStyle first. The tests of lazy loading depend on order: file and path must be in
 * place before Unpin, and Unpin before the first Amount.
 */
#include "amount/currencysettings.h"

#include "amount/amount.h"
#include "amount/amounttesting.h"
#include "appframe/application.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <clocale>
#include <optional>

namespace {

// The two separators come in the order thousands, decimal. All three texts are QStrings, so
// swapped arguments would still compile and quietly change what a row expects.
CurrencySettings Settings(QString symbol, QString thousands, QString decimal, int placement,
                          int fractionDigits) {
    return PinnedCurrencyStyle::With(std::move(symbol), std::move(thousands), std::move(decimal), placement,
                                     fractionDigits);
}

// One set of locale values and the settings that must result when they are applied to built-in
// ones.
struct MonetaryRow {
    const char* name;
    CurrencySettings::Monetary monetary;
    CurrencySettings expected;
};

TEST(CurrencySettingsTest, LocaleMonetaryValuesMapOntoTheSettings) {
    // CHAR_MAX is how the C library marks a numeric lconv member that the locale does not specify.
    // It must be treated as absent and not as 127 digits.
    const int unspecified = CHAR_MAX;
    // Placement combines two locale values: symbol first gives 0, or 2 with a blank, and symbol
    // after with a blank gives 3. A blank value of 2 after a leading symbol counts as no blank, so
    // it gives 0. An empty thousands separator is taken over as no grouping, while an empty
    // decimal point leaves "." alone. An empty symbol rejects the whole set: the last row offers
    // ".", "," and 0 digits, and none of them arrives.
    const MonetaryRow rows[] = {
        {"symbol first, no blank", {"$", ",", ".", 1, 0, 2}, Settings("$", ",", ".", 0, 2)},
        {"symbol after with a blank", {"\u20ac", ".", ",", 0, 1, 2}, Settings("\u20ac", ".", ",", 3, 2)},
        {"symbol first with a blank", {"kr", "\u202f", ",", 1, 1, 0}, Settings("kr", "\u202f", ",", 2, 0)},
        {"blank only between sign and symbol", {"$", ",", ".", 1, 2, 2}, Settings("$", ",", ".", 0, 2)},
        {"no grouping in the locale", {"Fr", "", ".", 1, 0, 2}, Settings("Fr", "", ".", 0, 2)},
        {"no decimal point keeps the default", {"$", ",", "", 1, 0, 2}, Settings("$", ",", ".", 0, 2)},
        {"unspecified values keep the defaults",
         {"\u00a3", ",", ".", unspecified, unspecified, unspecified},
         Settings("\u00a3", ",", ".", 0, 2)},
        {"the whole symbol is kept", {"ABCD", ",", ".", 1, 0, 3}, Settings("ABCD", ",", ".", 0, 3)},
        {"no currency symbol: nothing taken", {"", ".", ",", 0, 1, 0}, CurrencySettings()},
    };
    for (const MonetaryRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Fresh settings for each row, so that values a row leaves alone show the built-in ones
        // and not those of the row before.
        CurrencySettings settings;
        settings.ApplyMonetary(row.monetary);
        EXPECT_EQ(settings, row.expected);
    }
}

TEST(CurrencySettingsTest, MonetaryValuesAreCopiedFromAnLconv) {
    // Value-initialization zeroes the structure, so members not set below are null pointers or 0.
    std::lconv conventions{};
    // The texts sit in writable arrays because the lconv members are plain char pointers, which
    // cannot be set from string literals.
    char symbol[] = "\xe2\x82\xac"; // the euro sign in UTF-8
    char thousands[] = ".";
    char decimal[] = ",";
    conventions.currency_symbol = symbol;
    conventions.mon_thousands_sep = thousands;
    conventions.mon_decimal_point = decimal;
    conventions.p_cs_precedes = 0;
    conventions.p_sep_by_space = 1;
    conventions.frac_digits = CHAR_MAX;
    const CurrencySettings::Monetary monetary = CurrencySettings::Monetary::FromLconv(conventions);
    EXPECT_EQ(monetary.currencySymbol, QString::fromUtf8("\u20ac"));
    EXPECT_EQ(monetary.thousandsSeparator, ".");
    EXPECT_EQ(monetary.decimalPoint, ",");
    EXPECT_EQ(monetary.csPrecedes, 0);
    EXPECT_EQ(monetary.sepBySpace, 1);
    // The copy keeps the "unspecified" mark as it is; turning it into a default is left to
    // ApplyMonetary.
    EXPECT_EQ(monetary.fracDigits, CHAR_MAX);

    std::lconv empty{};
    const CurrencySettings::Monetary none = CurrencySettings::Monetary::FromLconv(empty);
    EXPECT_TRUE(none.currencySymbol.isEmpty()) << "null pointers read as empty texts";
}

TEST(CurrencySettingsTest, LocaleWithoutCurrencySymbolGivesTheDefaults) {
    // The tests run in the C locale, which names no currency symbol.
    ASSERT_NE(std::setlocale(LC_MONETARY, ""), nullptr);
    // A precondition, hence the assertion that stops the test: setlocale with "" follows the
    // environment, and a locale with a currency symbol would make the comparison below depend on
    // the machine.
    ASSERT_STREQ(std::localeconv()->currency_symbol, "");
    EXPECT_EQ(CurrencySettings::Read(QString()), CurrencySettings());
}

// Each test gets a new fixture and so its own temporary directory, which is removed with its files
// when the fixture is destroyed.
class IntlFileTest : public ::testing::Test {
protected:
    // Writing under the same name replaces the earlier content, which the table loop and the
    // reload test rely on. The QFile closes as it goes out of scope, so the content is written out
    // before the caller opens the returned path.
    QString WriteIntl(const QByteArray& content, const QString& fileName = QStringLiteral("regional.ini")) {
        const QString path = directory_.filePath(fileName);
        QFile file(path);
        // EXPECT and not ASSERT, because a fatal assertion returns without a value and cannot be
        // used in a function that returns one.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        return path;
    }

    QTemporaryDir directory_;
    // Gives amounts an environment that reads the files.
    PinnedCurrencyStyle style_;
};

struct IntlRow {
    const char* name;
    QByteArray content;
    // The outcome of ApplyIntl alone, which takes separators as written even if they clash. With
    // sThousand=. it leaves "." for both separators, and Read then turns the thousands separator
    // back into ",".
    CurrencySettings expected;
    // What Read makes of it, where a separator cannot be used as it stands.
    std::optional<CurrencySettings> read = std::nullopt;
};

TEST_F(IntlFileTest, IntlOverridesKeyByKey) {
    // A missing key keeps the current value, but a key with an empty value sets an empty text.
    // Blanks around a value are trimmed before quotes are removed, so a quoted blank survives.
    // Quotes go only as a pair: a lone one, or one at a single end, belongs to the value.
    // Separators are cut to three characters ("abcd" becomes "abc"), while the symbol stays whole.
    const IntlRow rows[] = {
        {"no section", "[Other]\nsCurrency=kr\n", CurrencySettings()},
        {"symbol only", "[Intl]\nsCurrency=kr\n", Settings("kr", ",", ".", 0, 2)},
        {"thousands only", "[Intl]\nsThousand=.\n", Settings("$", ".", ".", 0, 2),
         Settings("$", ",", ".", 0, 2)},
        {"decimal only", "[Intl]\nsDecimal=,\n", Settings("$", ",", ",", 0, 2),
         Settings("$", ".", ",", 0, 2)},
        {"placement only", "[Intl]\niCurrency=3\n", Settings("$", ",", ".", 3, 2)},
        {"digits only", "[Intl]\niCurrDigits=0\n", Settings("$", ",", ".", 0, 0)},
        {"everything",
         "[Intl]\nsCurrency=\xe2\x82\xac\nsThousand=.\nsDecimal=,\niCurrency=3\niCurrDigits=3\n",
         Settings("\u20ac", ".", ",", 3, 3)},
        {"whole symbol, separators of three characters", "[Intl]\nsCurrency=EURO\nsThousand=abcd\n",
         Settings("EURO", "abc", ".", 0, 2)},
        {"empty value is a setting", "[Intl]\nsThousand=\n", Settings("$", "", ".", 0, 2)},
        {"section and keys ignore case", "[INTL]\nSCURRENCY=kr\nicurrdigits=1\n",
         Settings("kr", ",", ".", 0, 1)},
        {"integer that is no number keeps the value", "[Intl]\niCurrDigits=many\n", CurrencySettings()},
        {"quoted blank", "[Intl]\nsThousand=\" \"\n", Settings("$", " ", ".", 0, 2)},
        {"quoted values lose their quotes", "[Intl]\nsCurrency=\"kr\"\nsDecimal=\",\"\n",
         Settings("kr", ",", ",", 0, 2), Settings("kr", ".", ",", 0, 2)},
        {"quoted long value is kept whole", "[Intl]\nsCurrency=\"EURO\"\n", Settings("EURO", ",", ".", 0, 2)},
        {"empty quotes are an empty setting", "[Intl]\nsThousand=\"\"\n", Settings("$", "", ".", 0, 2)},
        {"blanks outside the quotes are trimmed", "[Intl]\nsThousand =  \" \"  \n",
         Settings("$", " ", ".", 0, 2)},
        {"a lone quote is the setting", "[Intl]\nsThousand=\"\n", Settings("$", "\"", ".", 0, 2)},
        {"a quote at one end only stays", "[Intl]\nsCurrency=\"kr\n", Settings("\"kr", ",", ".", 0, 2)},
    };
    for (const IntlRow& row : rows) {
        SCOPED_TRACE(row.name);
        CurrencySettings settings;
        settings.ApplyIntl(ProfileSettings(WriteIntl(row.content)));
        EXPECT_EQ(settings, row.expected);
        // Read starts from the locale and not from built-in settings. Both give the same result
        // here because the C locale contributes nothing.
        EXPECT_EQ(CurrencySettings::Read(WriteIntl(row.content)), row.read.value_or(row.expected))
            << "Read applies the file";
    }
    EXPECT_EQ(CurrencySettings::Read(directory_.filePath(QStringLiteral("missing.ini"))), CurrencySettings());
}

TEST_F(IntlFileTest, AQuotedBlankSeparatesThousandsInMoneyTexts) {
    PinnedCurrencyStyle restore;
    // Text and ParseAmountText below are given no settings, so they follow the pinned ones.
    CurrencySettings::Pin(CurrencySettings::Read(WriteIntl("[Intl]\nsThousand=\" \"\n")));
    EXPECT_EQ(Amount(20000.0).Text(), "$20 000.00");
    double read = 0.0;
    // A result of 0 means the text was accepted; the number comes back through the second
    // argument, which starts at 0.0 so that an untouched value fails the next check.
    EXPECT_EQ(Amount::ParseAmountText(QStringLiteral("$20 000.00"), read), 0);
    EXPECT_EQ(read, 20000.0);
}

TEST_F(IntlFileTest, IntlOverridesTheLocale) {
    CurrencySettings settings;
    // The symbol after the number with a blank becomes placement 3. The file below has no
    // iCurrency, so that 3 and both separators must survive, while symbol and digits are replaced.
    settings.ApplyMonetary({"\u20ac", ".", ",", 0, 1, 2});
    settings.ApplyIntl(ProfileSettings(WriteIntl("[Intl]\nsCurrency=kr\niCurrDigits=0\n")));
    EXPECT_EQ(settings, Settings("kr", ".", ",", 3, 0));
}

TEST_F(IntlFileTest, LoadedOnceOnTheFirstAmountFromTheApplicationsFile) {
    PinnedCurrencyStyle restore;
    appframe::Application application;
    application.SetProfileDirectory(directory_.path());
    restore.environment.regionalSettingsPath = application.RegionalSettingsPath();
    // The file name comes from the application's own path, and WriteIntl puts it in the directory
    // set as the profile directory above, so the file lands where the settings are looked for.
    WriteIntl("[Intl]\nsCurrency=kr\niCurrency=3\n",
              QFileInfo(application.RegionalSettingsPath()).fileName());
    CurrencySettings::Unpin();
    // Were settings still loaded at this point, the checks after the first amount would prove
    // nothing about loading.
    ASSERT_FALSE(CurrencySettings::IsLoaded());
    const Amount first;
    EXPECT_TRUE(CurrencySettings::IsLoaded());
    EXPECT_EQ(CurrencySettings::Current(), Settings("kr", ",", ".", 3, 2));

    // Later amounts do not read the settings again.
    WriteIntl("[Intl]\nsCurrency=X\n", QFileInfo(application.RegionalSettingsPath()).fileName());
    const Amount second(1.0);
    LoadCurrencySettings();
    // Had the second file been read, the symbol would be X in the default placement, giving
    // "X1.00".
    EXPECT_EQ(second.Text(), "1.00 kr");
}

// Settings as configured, and what Usable must make of them. Rows without a problem expect the
// settings back unchanged.
struct UsableRow {
    const char* name;
    CurrencySettings settings;
    CurrencySettings usable;
    const char* problem; // the one line about it, or nullptr for none
};

TEST(CurrencySettingsUsableTest, SettingsThatWouldMakeAmountsAmbiguousAreReplaced) {
    // A symbol may contain a separator, as "Fr." does, but may not hold a digit or sign or consist
    // of separators and blanks alone. Its replacement is "$", or no symbol where "$" is the
    // decimal separator. Thousands may be empty but must differ from the decimal separator: the
    // replacement is ",", or "." beside a decimal comma.
    const UsableRow rows[] = {
        {"built-in", CurrencySettings(), CurrencySettings(), nullptr},
        {"long symbol holding the decimal separator", Settings("Fr.", "'", ".", 2, 2),
         Settings("Fr.", "'", ".", 2, 2), nullptr},
        {"no symbol, no grouping", Settings("", "", ",", 0, 2), Settings("", "", ",", 0, 2), nullptr},
        {"narrow no-break space for thousands", Settings("kr", "\u202f", ",", 3, 2),
         Settings("kr", "\u202f", ",", 3, 2), nullptr},
        {"a digit as the symbol", Settings("5", ",", ".", 0, 2), CurrencySettings(),
         "Currency setting sCurrency \"5\" holds a digit or a sign; \"$\" is used instead."},
        {"a digit in the symbol", Settings("R2", ",", ".", 0, 2), CurrencySettings(),
         "Currency setting sCurrency \"R2\" holds a digit or a sign; \"$\" is used instead."},
        {"a sign as the symbol", Settings("-", ",", ".", 0, 2), CurrencySettings(),
         "Currency setting sCurrency \"-\" holds a digit or a sign; \"$\" is used instead."},
        {"symbol made of the decimal separator", Settings(",", ".", ",", 0, 2), Settings("$", ".", ",", 0, 2),
         "Currency setting sCurrency \",\" is made of separators and blanks alone; \"$\" is used instead."},
        {"symbol of blanks", Settings(" ", ",", ".", 0, 2), CurrencySettings(),
         "Currency setting sCurrency \" \" is made of separators and blanks alone; \"$\" is used instead."},
        {"no dollar beside a separator dollar", Settings(",", ",", "$", 0, 2), Settings("", ",", "$", 0, 2),
         "Currency setting sCurrency \",\" is made of separators and blanks alone; \"\" is used instead."},
        {"a digit for thousands", Settings("$", "1", ".", 0, 2), CurrencySettings(),
         "Currency setting sThousand \"1\" is a digit or a sign; \",\" is used instead."},
        {"a parenthesis for thousands", Settings("$", "(", ".", 0, 2), CurrencySettings(),
         "Currency setting sThousand \"(\" is a digit or a sign; \",\" is used instead."},
        {"thousands as the decimal separator", Settings("$", ".", ".", 0, 2), CurrencySettings(),
         "Currency setting sThousand \".\" is the decimal separator too; \",\" is used instead."},
        {"default thousands beside a decimal comma", Settings("$", ",", ",", 0, 2),
         Settings("$", ".", ",", 0, 2),
         "Currency setting sThousand \",\" is the decimal separator too; \".\" is used instead."},
        {"empty decimal separator", Settings("$", ",", "", 0, 2), CurrencySettings(),
         "Currency setting sDecimal \"\" is empty; \".\" is used instead."},
        {"a blank as the decimal separator", Settings("$", ",", " ", 0, 2), CurrencySettings(),
         "Currency setting sDecimal \" \" is a digit, a sign, a blank or \"%\"; \".\" is used instead."},
    };
    for (const UsableRow& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList problems;
        const CurrencySettings usable = row.settings.Usable(CurrencySettings::Names(), &problems);
        EXPECT_EQ(usable, row.usable);
        // The whole list is compared, so a second message about the same setting fails as well.
        EXPECT_EQ(problems, row.problem ? QStringList{QString::fromUtf8(row.problem)} : QStringList());
        // In the settings used, every money text reads back as the number it shows.
        for (const double value : {50.0, -1234.5, 12345678.25, 0.5}) {
            Amount amount(value);
            amount.SetKind(Amount::Kind::Currency);
            for (const int bufferSize : {Amount::kDisplayBufferSize, Amount::kProfileBufferSize}) {
                QString shown;
                amount.Format(shown, bufferSize, 0, usable);
                Amount read;
                read.SetKind(Amount::Kind::Currency);
                // The text must be read with the settings it was written in, since the default
                // ones may have other separators.
                read.SetText(shown, usable);
                QString again;
                read.Format(again, bufferSize, 0, usable);
                EXPECT_EQ(read.state, Amount::State::Ok) << shown.toStdString();
                // Texts are compared instead of doubles, because formatting may already have
                // rounded the value.
                EXPECT_EQ(again, shown);
            }
        }
    }
}

TEST(CurrencySettingsUsableTest, BothUnusableSeparatorsAreNamed) {
    QStringList problems;
    const CurrencySettings usable =
        Settings("$", "1", "-", 0, 2).Usable(CurrencySettings::Names(), &problems);
    EXPECT_EQ(usable, CurrencySettings());
    // The order matters in this comparison: the decimal separator is reported before the thousands
    // separator.
    EXPECT_EQ(problems,
              (QStringList{
                  QStringLiteral("Currency setting sDecimal \"-\" is a digit, a sign, a blank or \"%\"; "
                                 "\".\" is used instead."),
                  QStringLiteral("Currency setting sThousand \"1\" is a digit or a sign; \",\" is used "
                                 "instead."),
              }));
}

TEST_F(IntlFileTest, AnUnusableSettingIsReportedOnceWithItsSource) {
    PinnedCurrencyStyle restore;
    restore.environment.regionalSettingsPath = WriteIntl("[Intl]\nsCurrency=5\n");
    CurrencySettings::Unpin();
    // Capturing has to begin before the first amount, whose construction loads the settings and
    // writes the message.
    testing::internal::CaptureStderr();
    const Amount first(50.0);
    const Amount second(50.0);
    LoadCurrencySettings();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(CurrencySettings::Current(), CurrencySettings());
    // A search, not a comparison of the whole output, so other text may stand on the line before
    // the message. The newline in the pattern ties the message to the end of its line.
    EXPECT_NE(said.find("Currency setting sCurrency \"5\" holds a digit or a sign; \"$\" is used instead.\n"),
              std::string::npos)
        << said;
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
    // The saved text reads back as the same amount, run after run.
    QString saved;
    first.Format(saved, Amount::kProfileBufferSize);
    // With "5" kept as the symbol, 50 would be written as "550.00", which reads as a different
    // amount.
    EXPECT_EQ(saved, "$50.00");
}

} // namespace
