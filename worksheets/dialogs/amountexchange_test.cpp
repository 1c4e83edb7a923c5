/*
 * Checks the exchange between an Amount and its entry field in a real, active dialog, in both
 * directions. The fixture holds two fields, answers message boxes through a hook that records
 * them, and runs each exchange with a fresh DataExchange. Tables of rows cover formatting and the
 * checks on typed text; later tests send a value to the control and read it back, since a text the
 * field shows must be accepted again. The last test does the same with random entries.
 */
#include "dialogs/amountexchange.h"

#include "amount/amount.h"
#include "amount/amounttesting.h"
#include "appframe/controlsupport.h"
#include "appframe/dataexchange.h"
#include "appframe/dialogtemplate.h"
#include "appframe/editcontrol.h"
#include "appframe/messagebox.h"
#include "appframe/stringtable.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cmath>
#include <random>
#include <vector>

namespace {

using Kind = Amount::Kind;
using State = Amount::State;
using Direction = appframe::DataExchange::Direction;
using dialogs::ExchangeAmount;
using dialogs::SetTextIfChanged;

// The first two are control ids, the last two string ids that SetUp gives a text. The rate
// messages differ from the default ones, so a test can tell that an amount's own message is used.
constexpr int kField = 101;
constexpr int kOtherField = 102;
constexpr int kRateTooBig = 300;
constexpr int kRateTooSmall = 301;

// A dialog with two entry fields, shown and active so that focus changes are real, and every
// message box answered by the test.
class ExchangeTest : public ::testing::Test {
protected:
    void SetUp() override {
        appframe::InstallStrings({{kRateTooBig, QStringLiteral("The rate is at most 100%.")},
                                  {kRateTooSmall, QStringLiteral("The rate cannot be negative.")}});
        appframe::SetMessageBoxHook([this](const appframe::MessageRequest& request) {
            messages_.push_back(request);
            // The box would have taken the focus while it was open.
            if (QWidget* focus = QApplication::focusWidget())
                focus->clearFocus();
        });
        auto* layout = new QVBoxLayout(&dialog_);
        field_ = AddField(layout, kField);
        other_ = AddField(layout, kOtherField);
        dialog_.show();
        dialog_.activateWindow();
        // Keyboard focus is only real in an active window; without it the checks on hasFocus()
        // would mean nothing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog_));
        // The tested field starts without the focus, so finding it there later is the work of the
        // exchange.
        other_->setFocus();
    }

    // The hook captures the fixture, so it must be gone before the fixture is destroyed.
    void TearDown() override { appframe::SetMessageBoxHook({}); }

    // The dialog owns the field; the id set here is the one that Exchange passes on to find it.
    QLineEdit* AddField(QVBoxLayout* layout, int id) {
        namespace style = appframe::style;
        auto* edit = new appframe::EditControl(
            style::Visible | style::TabStop | style::EditRight | style::EditMultiLine, &dialog_);
        appframe::SetControlId(*edit, id);
        appframe::SetClassName(*edit, QStringLiteral("edit"));
        layout->addWidget(edit);
        return edit;
    }

    // Runs one exchange of the field in the given direction; returns whether it failed.
    bool Exchange(Direction direction, Amount& amount, int id = kField) {
        // Each call has its own DataExchange, so one failed exchange does not mark the next as
        // failed.
        appframe::DataExchange dx(dialog_, direction);
        ExchangeAmount(dx, id, amount);
        return dx.failed();
    }

    PinnedCurrencyStyle style_;
    QDialog dialog_;
    QLineEdit* field_ = nullptr;
    QLineEdit* other_ = nullptr;
    // One entry for each message box asked for; tests that loop clear it before each exchange.
    std::vector<appframe::MessageRequest> messages_;
};

// The amount is built from state, moneyPower and value, then given its kind; text is what the
// field must show afterwards.
struct ToControlRow {
    const char* name;
    Kind kind;
    State state;
    int moneyPower;
    double value;
    const char* text;
};

// A refused or unset amount shows as an empty field whatever number it still holds: two rows carry
// the value 5 and expect no text. The ratio rows have a moneyPower of 0, so 0.28 shows as 28%.
TEST_F(ExchangeTest, TowardsTheControlWritesTheFormattedText) {
    const ToControlRow rows[] = {
        {"money", Kind::Currency, State::Ok, 1, 20000, "$20,000.00"},
        {"percent with two digits", Kind::Percent, State::Ok, 0, 0.28, "28%"},
        {"number", Kind::Number, State::Ok, 1, 12500, "12,500"},
        {"auto ratio", Kind::Auto, State::Ok, 0, 0.333333, "33%"},
        {"not a number is empty", Kind::Currency, State::NotANumber, 1, 5, ""},
        {"out of range is empty", Kind::Percent, State::OutOfRange, 0, 5, ""},
        {"unset is empty", Kind::Auto, State::Unset, 1, 0, ""},
    };
    for (const ToControlRow& row : rows) {
        SCOPED_TRACE(row.name);
        // The leftover text makes the rows that expect an empty field prove that it was really
        // cleared.
        field_->setText(QStringLiteral("old text"));
        Amount amount(row.state, row.moneyPower, row.value);
        amount.SetKind(row.kind);
        EXPECT_FALSE(Exchange(Direction::ToControls, amount));
        EXPECT_EQ(field_->text(), QString::fromUtf8(row.text));
        EXPECT_EQ(amount.state, row.state) << "writing the control leaves the amount alone";
    }
    EXPECT_TRUE(messages_.empty());
}

// QLineEdit::setText drops the selection and the undo history even when the text is the same, so
// both reveal a needless rewrite. The count of textChanged alone would not, as the signal stays
// silent for an equal text.
TEST_F(ExchangeTest, ControlThatShowsTheTextAlreadyIsNotRewritten) {
    field_->setFocus();
    QTest::keyClicks(field_, QStringLiteral("$5.00"));
    // Two characters from position 1 of "$5.00" are "5.", which must still be selected after the
    // exchange.
    field_->setSelection(1, 2);
    ASSERT_TRUE(field_->isUndoAvailable());
    int changes = 0;
    QObject::connect(field_, &QLineEdit::textChanged, &dialog_, [&changes] { ++changes; });

    Amount five(5.0);
    Exchange(Direction::ToControls, five);
    EXPECT_EQ(field_->selectedText(), "5.");
    EXPECT_TRUE(field_->isUndoAvailable()) << "the text was set again";
    EXPECT_EQ(changes, 0);

    Amount six(6.0);
    Exchange(Direction::ToControls, six);
    EXPECT_EQ(field_->text(), "$6.00");
    EXPECT_EQ(changes, 1);
}

// The selection serves as the witness here: it survives only if setText was not called.
TEST(SetTextIfChangedTest, ComparesAtMostTheReadableText) {
    QLineEdit edit;
    const QString long64(64, QLatin1Char('7'));
    edit.setText(long64);
    edit.setSelection(0, 3);
    // 64 characters can never match the 63 that are read back, so the text is set again.
    SetTextIfChanged(&edit, long64);
    EXPECT_FALSE(edit.hasSelectedText());

    edit.setText(QStringLiteral("$1.00"));
    edit.setSelection(0, 3);
    SetTextIfChanged(&edit, QStringLiteral("$1.00"));
    EXPECT_TRUE(edit.hasSelectedText());
    // One character shorter than what the field shows, so the lengths already differ and the text
    // is set.
    SetTextIfChanged(&edit, QStringLiteral("$1.0"));
    EXPECT_EQ(edit.text(), "$1.0");
    SetTextIfChanged(nullptr, QStringLiteral("x")); // no control, nothing to do
}

// Limits and typed text are in the units of entry, percent for a rate, while emptyValue and value
// are in those of the amount, where 28% is 0.28.
struct ToAmountRow {
    const char* name;
    Kind kind;
    double minimum;
    double maximum;
    double emptyValue;
    QString typed;
    State state;
    double value;
    int message; // string id of the message shown, 0 for none
};

// A refused row expects the value 7 that the amount started with. Two rows guard against a cut at
// 63 characters: "5", 62 blanks and "x" would pass as 5, and 60 blanks before "12345" would read
// as 123. Empty entries skip the limits, so an empty value of 500 stands above a maximum of 100.
// An entry of 99999999.99 is within its maximum but is refused because it would show as
// $100,000,000.00, while 99999999.94 passes.
TEST_F(ExchangeTest, TowardsTheAmountChecksTheEntry) {
    const double nan = std::nan("");
    const ToAmountRow rows[] = {
        {"money", Kind::Currency, -99999999.49, 99999999.49, 0, "20000", State::Ok, 20000, 0},
        {"money text", Kind::Currency, -99999999.49, 99999999.49, 0, "$1,234.56", State::Ok, 1234.56, 0},
        {"percent at its maximum", Kind::Percent, 0, 100, 0, "100", State::Ok, 1.0, 0},
        {"percent above its maximum", Kind::Percent, 0, 100, 0, "100.5", State::OutOfRange, 7, kRateTooBig},
        {"percent below its minimum", Kind::Percent, 0, 100, 0, "(1)", State::OutOfRange, 7, kRateTooSmall},
        {"percent with sign", Kind::Percent, 0, 100, 0, "28%", State::Ok, 0.28, 0},
        {"not a number", Kind::Currency, -99999999.49, 99999999.49, 0, "12abc", State::NotANumber, 7,
         Amount::kNotANumberMessage},
        {"too big by default", Kind::Currency, -99999999.49, 99999999.49, 0, "100000000", State::OutOfRange,
         7, Amount::kTooBigMessage},
        {"too small by default", Kind::Number, -99999999.49, 99999999.49, 0, "-100000000", State::OutOfRange,
         7, Amount::kTooSmallMessage},
        {"empty gives the empty value", Kind::Currency, 0, 100, 0, "", State::Ok, 0, 0},
        {"empty value outside the limits", Kind::Currency, 0, 100, 500, "", State::Ok, 500, 0},
        {"maximum that compares with nothing", Kind::Currency, 0, nan, 0, "5", State::OutOfRange, 7,
         Amount::kTooBigMessage},
        {"the whole entry is read", Kind::Currency, -99999999.49, 99999999.49, 0,
         QStringLiteral("5") + QString(62, QLatin1Char(' ')) + QStringLiteral("x"), State::NotANumber, 7,
         Amount::kNotANumberMessage},
        {"pasted blanks before a number", Kind::Currency, -99999999.49, 99999999.49, 0,
         QString(60, QLatin1Char(' ')) + QStringLiteral("12345"), State::Ok, 12345, 0},
        {"blanks only are empty", Kind::Currency, 1, 100, 50, "   ", State::Ok, 50, 0},
        {"blanks only in a rate are empty", Kind::Percent, 0, 100, 0.08, " \t ", State::Ok, 0.08, 0},
        {"precision of the text is kept", Kind::Currency, -99999999.49, 99999999.49, 0, "0.315", State::Ok,
         0.315, 0},
        {"shown form above the maximum", Kind::Currency, 0, 99999999.99, 0, "99999999.99", State::OutOfRange,
         7, Amount::kTooBigMessage},
        {"largest entry shown within the maximum", Kind::Currency, 0, 99999999.99, 0, "99999999.94",
         State::Ok, 99999999.94, 0},
        {"shown form below the minimum", Kind::Currency, -99999999.49, 99999999.49, 0, "-99999999.49",
         State::OutOfRange, 7, Amount::kTooSmallMessage},
        {"percent shown at its maximum", Kind::Percent, 0, 100, 0, "99.7", State::Ok, 0.997, 0},
    };
    for (const ToAmountRow& row : rows) {
        SCOPED_TRACE(row.name);
        messages_.clear();
        // A starting value that no accepted row expects, so a value left alone cannot be mistaken
        // for one that was read.
        Amount amount(7.0);
        amount.SetKind(row.kind);
        if (row.kind == Kind::Percent) {
            amount.moneyPower = 0;
            amount.SetMaximum(row.maximum, kRateTooBig);
            amount.SetMinimum(row.minimum, kRateTooSmall);
        } else {
            amount.SetMaximum(row.maximum, Amount::kTooBigMessage);
            amount.SetMinimum(row.minimum, Amount::kTooSmallMessage);
        }
        amount.SetEmptyValue(row.emptyValue);
        field_->setText(row.typed);
        // The focus is moved away before each exchange, or the row before could have left it in
        // the field.
        other_->setFocus();

        const bool failed = Exchange(Direction::ToMembers, amount);
        EXPECT_EQ(amount.state, row.state);
        EXPECT_DOUBLE_EQ(amount.value, row.value);
        EXPECT_EQ(amount.kind, row.kind);
        // A row with a message is one that must fail; the two always go together.
        EXPECT_EQ(failed, row.message != 0);
        if (row.message == 0) {
            EXPECT_TRUE(messages_.empty());
            continue;
        }
        ASSERT_EQ(messages_.size(), 1u);
        EXPECT_EQ(messages_[0].text, appframe::LoadString(row.message));
        EXPECT_FALSE(messages_[0].text.isEmpty());
        EXPECT_EQ(messages_[0].icon, appframe::MessageIcon::Exclamation);
        EXPECT_EQ(messages_[0].parent, &dialog_);
        // The hook took the focus away while the message was shown, so it can only be back because
        // the exchange failed after the message, not before it.
        EXPECT_TRUE(field_->hasFocus()) << "the refused field gets the focus back";
        EXPECT_EQ(field_->selectedText(), field_->text()) << "with all its text selected";
    }
}

TEST_F(ExchangeTest, PercentEntryCarriesNoMoneyFactor) {
    // A saved rate that no longer parses leaves the amount with the power of its construction.
    Amount rate;
    rate.SetKind(Kind::Percent);
    rate.SetText(QStringLiteral("garbage"));
    ASSERT_EQ(rate.state, State::NotANumber);
    ASSERT_EQ(rate.moneyPower, 1);

    field_->setText(QStringLiteral("28"));
    ASSERT_FALSE(Exchange(Direction::ToMembers, rate));
    EXPECT_EQ(rate.moneyPower, 0);
    EXPECT_DOUBLE_EQ(rate.value, 0.28);
    EXPECT_EQ(Exchange(Direction::ToControls, rate), false);
    EXPECT_EQ(field_->text(), "28%");
    // A result built on the rate is a ratio, so it shows as a percentage, not as money.
    EXPECT_EQ((Amount(0.5) * rate / Amount(1.0)).Text(), "14%");

    // The same for a cleared field, and a money field always carries one factor.
    rate.moneyPower = 1;
    field_->clear();
    Exchange(Direction::ToMembers, rate);
    EXPECT_EQ(rate.moneyPower, 0);
    // Starts with a moneyPower of 0, which is wrong for money, so the accepted entry has to put it
    // right.
    Amount money(State::Ok, 0, 1.0);
    money.SetKind(Kind::Currency);
    field_->setText(QStringLiteral("5"));
    Exchange(Direction::ToMembers, money);
    EXPECT_EQ(money.moneyPower, 1);
}

// The amount holds 0.315 until the field is rewritten as "$.31"; the next read takes that text and
// the amount becomes 0.31. Each exchange reads the field afresh, so the finer value is lost even
// though nobody typed anything.
TEST_F(ExchangeTest, EntryKeepsOnlyThePrecisionItShows) {
    Amount money;
    money.SetKind(Kind::Currency);
    field_->setText(QStringLiteral("0.315"));
    Exchange(Direction::ToMembers, money);
    EXPECT_DOUBLE_EQ(money.value, 0.315);
    Exchange(Direction::ToControls, money);
    EXPECT_EQ(field_->text(), "$.31");
    Exchange(Direction::ToMembers, money);
    EXPECT_DOUBLE_EQ(money.value, 0.31);
}

// What a field accepts reads back accepted from the text it then shows and from the text it is
// saved as, right up to its limits, in every kind.
TEST_F(ExchangeTest, AcceptedEntryStaysAcceptedWhenShownAndWhenSaved) {
    // In the units of entry, as the limits of an amount are.
    struct Limits {
        Kind kind;
        double minimum;
        double maximum;
    };
    const Limits limits[] = {
        {Kind::Currency, 0.0, 99999999.99},
        {Kind::Currency, Amount::kDefaultMinimum, Amount::kDefaultMaximum},
        {Kind::Number, Amount::kDefaultMinimum, Amount::kDefaultMaximum},
        {Kind::Percent, 0.0, 100.0},
        {Kind::Percent, -99.95, 99.95},
    };
    // The texts crowd around the points where rounding for display could carry a number past a
    // limit. Each is tried with both signs under each of the five limits, 120 entries in all.
    const char* const typed[] = {"99999999.99", "99999999.95", "99999999.949", "99999999.94",
                                 "99999999.49", "99999999.45", "99999999.44",  "100",
                                 "99.99",       "99.96",       "99.95",        "99.94"};
    int accepted = 0, refused = 0;
    for (const Limits& limit : limits) {
        for (const char* text : typed) {
            for (const QString& entry :
                 {QString::fromLatin1(text), QLatin1Char('-') + QString::fromLatin1(text)}) {
                SCOPED_TRACE(entry.toStdString() + " kind " + std::to_string(static_cast<int>(limit.kind)) +
                             " maximum " + std::to_string(limit.maximum));
                Amount amount;
                amount.SetKind(limit.kind);
                amount.SetMaximum(limit.maximum, Amount::kTooBigMessage);
                amount.SetMinimum(limit.minimum, Amount::kTooSmallMessage);
                field_->setText(entry);
                other_->setFocus();
                messages_.clear();
                // Only accepted entries promise anything about being read again, so a refused one
                // is just counted.
                if (Exchange(Direction::ToMembers, amount)) {
                    ++refused;
                    continue;
                }
                ++accepted;
                // Shown in the field and read again, as the next exchange does.
                Exchange(Direction::ToControls, amount);
                const QString shown = field_->text();
                // The field now holds the formatted text, not the typed one, and must pass the
                // same limits.
                EXPECT_FALSE(Exchange(Direction::ToMembers, amount)) << "shown as " << shown.toStdString();
                // Saved, loaded at the next start, shown and read.
                QString saved;
                amount.Format(saved, Amount::kProfileBufferSize);
                // A new amount with the same limits stands for the next start: it knows the entry
                // only through the saved text.
                Amount loaded;
                loaded.SetKind(limit.kind);
                loaded.SetMaximum(limit.maximum, Amount::kTooBigMessage);
                loaded.SetMinimum(limit.minimum, Amount::kTooSmallMessage);
                loaded.SetText(saved);
                Exchange(Direction::ToControls, loaded);
                EXPECT_FALSE(Exchange(Direction::ToMembers, loaded)) << "saved as " << saved.toStdString();
                EXPECT_TRUE(messages_.empty());
            }
        }
    }
    // Guards against a loop that proves nothing because nearly every entry went the same way.
    EXPECT_GT(accepted, 10);
    EXPECT_GT(refused, 10);
}

// No field has the id 999. Both directions return before touching the amount, and neither fails
// the exchange nor shows a message.
TEST_F(ExchangeTest, MissingControlLeavesTheAmountAlone) {
    Amount amount(3.0);
    EXPECT_FALSE(Exchange(Direction::ToMembers, amount, 999));
    EXPECT_EQ(amount.value, 3.0);
    EXPECT_EQ(amount.state, State::Ok);
    EXPECT_FALSE(Exchange(Direction::ToControls, amount, 999));
    EXPECT_TRUE(messages_.empty());
}

// Whatever is typed, the exchange either accepts it silently or refuses it with one message. The
// fixed seed gives the same entries on every run, so a failure can be repeated.
TEST_F(ExchangeTest, RandomEntriesNeverBreakTheExchange) {
    std::mt19937 random(7);
    static const QString pieces[] = {"$", ",", ".", "(", ")",      "-",        "%",        " ",
                                     "1", "0", "9", "x", "\u20ac", "99999999", "0.0000001"};
    for (int i = 0; i < 10000; ++i) {
        QString typed;
        // A third of the entries are arbitrary UTF-16 units from 1 to 0xFFFF, unpaired surrogates
        // included. The others string together pieces of numbers, which come much closer to being
        // accepted.
        if (i % 3 == 0) {
            const int length = static_cast<int>(random() % 90);
            for (int c = 0; c < length; ++c)
                typed += QChar(static_cast<char16_t>(1 + random() % 0xFFFF));
        } else {
            const int length = static_cast<int>(random() % 30);
            for (int c = 0; c < length; ++c)
                typed += pieces[random() % std::size(pieces)];
        }
        Amount amount;
        amount.SetKind(static_cast<Kind>(random() % 4));
        // Every seventh amount gets a low maximum, so that refusals for size also meet ordinary
        // numbers; the minimum stays at its default.
        amount.SetMaximum(i % 7 == 0 ? 100.0 : Amount::kDefaultMaximum, Amount::kTooBigMessage);
        field_->setText(typed);
        other_->setFocus();
        messages_.clear();

        const bool failed = Exchange(Direction::ToMembers, amount);
        // Three signs of a refusal must agree: the failed exchange, the single message and a state
        // other than Ok.
        ASSERT_LE(messages_.size(), 1u) << typed.toStdString();
        ASSERT_EQ(failed, messages_.size() == 1u);
        ASSERT_EQ(failed, amount.state != State::Ok);
        if (failed) {
            ASSERT_TRUE(field_->hasFocus()) << typed.toStdString();
        }

        Exchange(Direction::ToControls, amount);
        // The buffer size counts a terminator, so the text may be at most one character shorter.
        // This is checked for refused amounts too.
        ASSERT_LE(field_->text().size(), Amount::kDisplayBufferSize - 1);
        QString saved;
        amount.Format(saved, Amount::kProfileBufferSize, 0);
        ASSERT_LE(saved.size(), Amount::kProfileBufferSize - 1);
        // What was accepted reads back accepted from the text it now shows.
        if (!failed) {
            const QString shown = field_->text();
            ASSERT_FALSE(Exchange(Direction::ToMembers, amount))
                << typed.toStdString() << " shown as " << shown.toStdString();
        }
    }
}

} // namespace
