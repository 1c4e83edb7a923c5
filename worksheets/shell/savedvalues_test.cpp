// Random sessions on the five worksheets and "all", with the currency style changed between them
// (through REGIONAL.INI or as the locale would), entries within and beyond each field's limits,
// refusals, and every way of closing. Whatever happens, a saved value that the user did not edit
// in a session is the same number, and the same text, after it; every saved text reads back as an
// amount; and a number saved in one style is the same number in every later one. The seed is
// printed; ZF_MONKEY_SEED=N plays the same run again.
#include "shell/worksheetapp.h"

#include "amount/amounttesting.h"
#include "amount/currencysettings.h"
#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/profile.h"
#include "dialogs/savedamount.h"
#include "dialogs/worksheetdialog.h"
#include "dialogs/worksheettesting.h"
#include "sheets/discountingworksheet.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <sstream>

namespace shell {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using dialogs::SavedAmount;

constexpr int kSessions = 60;

unsigned Seed() {
    bool ok = false;
    const unsigned seed = qEnvironmentVariableIntValue("ZF_MONKEY_SEED", &ok);
    return ok ? seed : std::random_device{}();
}

// A currency style as REGIONAL.INI gives it, and the same settings as the locale would give them.
struct Style {
    const char* intl; // the lines of section Intl
    CurrencySettings settings;
};

CurrencySettings Settings(const char* symbol, const char* thousands, const char* decimal, int placement,
                          int digits) {
    // As a run makes them usable, whether they come from the locale or from the file.
    return PinnedCurrencyStyle::With(QString::fromUtf8(symbol), QString::fromUtf8(thousands),
                                     QString::fromUtf8(decimal), placement, digits)
        .Usable({}, nullptr);
}

const Style Styles[] = {
    {"", Settings("$", ",", ".", 0, 2)},
    {"sThousand=.\nsDecimal=,\n", Settings("$", ".", ",", 0, 2)},
    {"sCurrency=€\nsThousand=.\nsDecimal=,\niCurrency=3\n", Settings("€", ".", ",", 3, 2)},
    {"sCurrency=£\nsThousand=\" \"\niCurrDigits=3\n", Settings("£", " ", ".", 0, 3)},
    {"iCurrDigits=0\n", Settings("$", ",", ".", 0, 0)},
    {"sCurrency=F\nsThousand='\niCurrency=2\n", Settings("F", "'", ".", 2, 2)},
    {"sCurrency=kr\nsThousand=\" \"\nsDecimal=,\niCurrency=3\n", Settings("kr", " ", ",", 3, 2)},
    {"sCurrency=CHF\nsThousand='\niCurrency=2\n", Settings("CHF", "'", ".", 2, 2)},
    // A symbol that would make amounts ambiguous, which the run replaces by "$".
    {"sCurrency=5\n", Settings("5", ",", ".", 0, 2)},
};

const char* const Words[] = {"growth", "discounting", "auto", "splitting", "breakeven", "all"};

// What a key held before a session, read in the style of that session.
struct Held {
    QString text;
    std::optional<double> number;
    friend bool operator==(const Held&, const Held&) = default;
};

std::string Describe(const Held& held) {
    std::ostringstream out;
    out << '"' << held.text.toStdString() << "\" (";
    if (held.number)
        out << *held.number;
    else
        out << "no number";
    out << ')';
    return out.str();
}

class SavedValuesProperty : public testing::Test {
protected:
    Held Read(const QString& key) {
        const SavedAmount saved = SavedAmount::Read(env.App(), key);
        return {saved.text, saved.number};
    }

    // The style of the next sessions, from REGIONAL.INI or as the locale would give it.
    void UseStyle(const Style& style, bool throughFile, std::ostream& log) {
        const QString path = env.App().RegionalSettingsPath();
        QFile::remove(path);
        if (throughFile) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(QByteArray("[Intl]\n") + style.intl);
            file.close();
            CurrencySettings::Unpin(); // read again, from the file, by the next amount
        } else {
            CurrencySettings::Pin(style.settings);
        }
        log << " style " << (&style - Styles) << (throughFile ? " from REGIONAL.INI" : " as a locale");
    }

    // A random entry: numbers of every size, in the style's separators or not, at and beyond
    // the limits, and texts that are no number at all.
    QString RandomEntry() {
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        static const char* const Fixed[] = {"",           "abc",         "1.2.3",     "--5",    "99999999.49",
                                            "99999999.5", "99999999.99", "123456789", "-0.004", "100",
                                            "99.5",       "100.5",       "(12)",      "0",      "0.315"};
        if (pick(3) == 0)
            return QString::fromLatin1(Fixed[pick(static_cast<int>(std::size(Fixed)))]);
        const double magnitude = std::pow(10.0, pick(10) - 1);
        double number = (static_cast<double>(random()) / random.max()) * magnitude;
        if (pick(4) == 0)
            number = -number;
        QString text = QString::number(number, 'f', pick(4));
        if (pick(2) == 0)
            text.replace(QLatin1Char('.'), CurrencySettings::Current().decimalSeparator.left(1));
        return text;
    }

    // One session on an open worksheet: entries into random fields, each left with Tab or Enter
    // or left being typed, then closed in one of the ways a user closes it.
    void Session(appframe::TemplateDialog& dialog, std::set<QString>& edited, std::ostream& log) {
        const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        auto& worksheet = dynamic_cast<dialogs::WorksheetDialog&>(dialog);
        ASSERT_TRUE(Env::ShowActive(dialog));
        std::map<int, QString> keyOf;
        for (const auto& binding : worksheet.FieldList()) {
            keyOf[binding.controlId] = binding.profileKey;
            const double empty = binding.amount->emptyValue;
            emptyValue[binding.profileKey] =
                binding.amount->kind == Amount::Kind::Percent ? empty * 100 : empty;
        }
        // Leaving the current cost, typed into or not, carries it over into a discounted cost of
        // 0: the worksheet's own change, which the user asks for by passing through that field.
        const bool discounting = dialog.TemplateId() == resources::templates::Discounting;
        bool carriesOver = Env::FocusedId() == sheets::DiscountingWorksheet::kCurrentCost;
        const int entries = pick(7);
        for (int i = 0; i < entries && dialog.isVisible(); ++i) {
            const auto& bindings = worksheet.FieldList();
            const int target =
                bindings[static_cast<std::size_t>(pick(static_cast<int>(bindings.size())))].controlId;
            dialog.GotoDlgCtrl(dialog.Control(target)); // as a click would; a refusal may keep it elsewhere
            const int typedInto = Env::FocusedId();
            carriesOver = carriesOver || typedInto == sheets::DiscountingWorksheet::kCurrentCost;
            if (!keyOf.count(typedInto))
                continue;
            edited.insert(keyOf[typedInto]);
            const QString entry = RandomEntry();
            log << "\n    " << keyOf[typedInto].toStdString() << " <- \"" << entry.toStdString() << '"';
            QTest::keyClick(Env::Focused(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(Env::Focused(), Qt::Key_Backspace);
            Env::Type(entry);
            const int leave = pick(5);
            if (leave < 3)
                Env::Press(Qt::Key_Tab);
            else if (leave == 3)
                Env::Press(Qt::Key_Return);
            carriesOver = carriesOver || Env::FocusedId() == sheets::DiscountingWorksheet::kCurrentCost;
        }
        // Escape, Done, Alt+D or the window's Close; Alt+D less often, since its button animates
        // the press for a quarter of a second.
        static const char* const Ways[] = {"Escape", "Done", "Alt+D", "Close"};
        static const int Drawn[] = {0, 0, 0, 1, 1, 1, 2, 3, 3};
        const int close = Drawn[pick(static_cast<int>(std::size(Drawn)))];
        if (discounting && carriesOver)
            edited.insert(QStringLiteral("DiscountedCostPerUnit"));
        log << "\n    closed by " << Ways[close];
        if (close == 0)
            Env::Press(Qt::Key_Escape);
        else if (close == 1)
            QTest::mouseClick(dialog.Control(dialogs::WorksheetDialog::kDoneButton), Qt::LeftButton);
        else if (close == 2)
            Env::PressAlt(dialog, Qt::Key_D);
        else
            dialog.close();
        // Done and Alt+D stay open on a refused entry; Escape then closes.
        if (close == 2)
            (void)QTest::qWaitFor([&dialog] { return !dialog.isVisible(); }, 500);
        if (dialog.isVisible()) {
            log << ", then Escape";
            Env::Press(Qt::Key_Escape);
        }
        ASSERT_FALSE(dialog.isVisible());
    }

    Env env;
    std::mt19937 random;
    std::map<QString, double> emptyValue;
};

TEST_F(SavedValuesProperty, WhatTheUserDidNotEditStaysTheSameNumberInEveryStyle) {
    const unsigned seed = Seed();
    std::cout << "saved-values seed " << seed << " (ZF_MONKEY_SEED=" << seed << " plays it again)"
              << std::endl;
    RecordProperty("seed", std::to_string(seed));
    random.seed(seed);
    const auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    // Each key as the worksheet that last closed left it.
    std::map<QString, Held> model;
    int dialogs = 0;
    for (int session = 0; session < kSessions && !HasFailure(); ++session) {
        std::ostringstream log;
        log << "session " << session << ':';
        if (session == 0 || pick(2) == 0)
            UseStyle(Styles[pick(static_cast<int>(std::size(Styles)))], pick(2) == 0, log);
        ASSERT_FALSE(HasFatalFailure());
        const QString word = QString::fromLatin1(Words[pick(static_cast<int>(std::size(Words)))]);
        log << ' ' << word.toStdString();
        // A number saved in an earlier style is the same number in this one.
        for (const auto& [key, held] : model)
            EXPECT_EQ(Read(key).number, held.number) << key.toStdString() << " was " << Describe(held)
                                                     << " before the style changed; seed " << seed << "\n"
                                                     << log.str();
        RunWorksheet(word, [&](appframe::TemplateDialog& dialog) {
            ++dialogs;
            const auto& worksheet = dynamic_cast<const dialogs::WorksheetDialog&>(dialog);
            // Each worksheet of "all" starts from what the one before it saved.
            std::map<QString, Held> before;
            for (const auto& binding : worksheet.FieldList())
                before[binding.profileKey] = Read(binding.profileKey);
            std::set<QString> edited;
            Session(dialog, edited, log);
            if (HasFatalFailure())
                return;
            for (const auto& [key, was] : before) {
                const Held after = Read(key);
                if (!after.text.isNull()) {
                    EXPECT_TRUE(after.number.has_value())
                        << key.toStdString() << " = \"" << after.text.toStdString()
                        << "\" does not read back as an amount; seed " << seed << "\n"
                        << log.str();
                }
                if (!edited.count(key) && !was.text.isNull()) {
                    EXPECT_EQ(after, was) << key.toStdString() << " was " << Describe(was) << ", now "
                                          << Describe(after) << ", not edited; seed " << seed << "\n"
                                          << log.str();
                } else if (!edited.count(key) && !after.text.isNull()) {
                    EXPECT_EQ(after.number, emptyValue[key])
                        << key.toStdString() << " was missing, so it may take its empty value only; seed "
                        << seed << "\n"
                        << log.str();
                }
                if (!after.text.isNull())
                    model[key] = after;
            }
        });
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed << "\n" << log.str();
    }
    std::cout << "saved values: " << kSessions << " sessions, " << dialogs << " worksheets, "
              << env.messages.size() << " refusals, " << model.size() << " keys" << std::endl;
}

} // namespace
} // namespace shell
