// The currency style taken from real locales: a few are compiled with localedef into a temporary
// folder that LOCPATH points at, so that the test needs no locale installed on the machine.
#include "amount/amount.h"
#include "amount/amounttesting.h"
#include "amount/currencysettings.h"

#include <QByteArray>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <clocale>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct LocaleRow {
    const char* locale;
    CurrencySettings expected;
    const char* money; // 12345.5 as money in the locale's style
};

// Sets an environment variable for the length of a scope.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const QByteArray& value)
        : name_(name) {
        if (const char* old = std::getenv(name))
            previous_ = QByteArray(old);
        setenv(name, value.constData(), 1);
    }
    ~ScopedVariable() {
        if (previous_)
            setenv(name_, previous_->constData(), 1);
        else
            unsetenv(name_);
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name_;
    std::optional<QByteArray> previous_;
};

TEST(CurrencyLocaleTest, RealLocalesGiveTheirCurrencyStyle) {
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty() || !QFileInfo::exists(QStringLiteral("/usr/share/i18n/locales/de_DE")))
        GTEST_SKIP() << "localedef and the locale sources (Debian package locales or libc-bin) are missing";
    // Values of the locale sources of Debian 12 (glibc 2.36).
    const LocaleRow rows[] = {
        {"de_DE", PinnedCurrencyStyle::With("\u20ac", ".", ",", 3, 2), "12.345,50 \u20ac"},
        {"fr_CH", PinnedCurrencyStyle::With("CHF", "\u2019", ".", 2, 2), "CHF 12\u2019345.50"},
        {"sv_SE", PinnedCurrencyStyle::With("kr", "\u202f", ",", 3, 2), "12\u202f345,50 kr"},
        {"pl_PL", PinnedCurrencyStyle::With("z\u0142", "\u202f", ",", 3, 2), "12\u202f345,50 z\u0142"},
        // Without fraction digits the money text still ends with its decimal separator.
        {"ja_JP", PinnedCurrencyStyle::With("\uffe5", ",", ".", 0, 0), "\uffe512,345."},
    };
    QTemporaryDir locales;
    for (const LocaleRow& row : rows) {
        const QString name = QString::fromLatin1(row.locale);
        QProcess compile;
        compile.start(localedef, {QStringLiteral("-i"), name, QStringLiteral("-f"), QStringLiteral("UTF-8"),
                                  locales.filePath(name + QStringLiteral(".UTF-8"))});
        ASSERT_TRUE(compile.waitForFinished(60000)) << row.locale;
        ASSERT_EQ(compile.exitCode(), 0)
            << row.locale << ": " << compile.readAllStandardError().toStdString();
    }
    const ScopedVariable path("LOCPATH", QFile::encodeName(locales.path()));
    for (const LocaleRow& row : rows) {
        SCOPED_TRACE(row.locale);
        const ScopedVariable all("LC_ALL", QByteArray(row.locale) + ".UTF-8");
        const CurrencySettings settings = CurrencySettings::Read(QString());
        std::setlocale(LC_MONETARY, "C");
        EXPECT_EQ(settings, row.expected);
        const PinnedCurrencyStyle pinned(settings);
        Amount money(12345.5);
        money.SetKind(Amount::Kind::Currency);
        EXPECT_EQ(money.Text(), QString::fromUtf8(row.money));
        Amount typed;
        typed.SetKind(Amount::Kind::Currency);
        typed.SetText(QString::fromUtf8(row.money));
        EXPECT_EQ(typed.state, Amount::State::Ok);
        EXPECT_EQ(typed.Text(), QString::fromUtf8(row.money)) << "the text reads back as itself";
        // Typed with plain blanks where the locale separates with no-break spaces.
        typed.SetText(QString::fromUtf8(row.money).replace(QChar(0x202f), QLatin1Char(' ')));
        EXPECT_EQ(typed.Text(), QString::fromUtf8(row.money));
    }
}

} // namespace
