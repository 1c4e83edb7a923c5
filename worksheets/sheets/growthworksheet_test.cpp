// The growth worksheet end to end: its dialog as template 102 lays it out, typed entries, its
// messages, its saved fields, and a flood of random entries.
#include "sheets/growthworksheet.h"

#include "amount/currencysettings.h"
#include "appframe/controlsupport.h"
#include "dialogs/worksheettesting.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <vector>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using G = GrowthWorksheet;

class GrowthWorksheetTest : public testing::Test,
                            protected dialogs::testsupport::WorksheetFixture<GrowthWorksheet> {
protected:
    // Destroying the dialog here, before the fixture object itself goes, means env still exists
    // while the dialog is torn down.
    void TearDown() override { dialog.reset(); }

    // Replaces the text of the focused field by typing, then leaves it with Tab.
    static void Enter(const QString& text) {
        // One Backspace clears the whole field only while all its text is selected, so call this
        // on a field that has just received the focus.
        Env::Press(Qt::Key_Backspace);
        Env::Type(text);
        Env::Press(Qt::Key_Tab);
    }
    // Fills the three fields in tab order: owner's equity, annual sales, net income.
    void Fill(const char* equity, const char* sales, const char* income) {
        // A failed ASSERT leaves only this helper, and the test body that called it goes on to its
        // own checks.
        ASSERT_EQ(Env::FocusedId(), G::kOwnersEquity);
        Enter(QString::fromUtf8(equity));
        // A refused entry would hold the focus, so this check also shows that the equity was
        // accepted. The last field has no such check here, and callers look at env.messages
        // instead.
        ASSERT_EQ(Env::FocusedId(), G::kAnnualSales);
        Enter(QString::fromUtf8(sales));
        ASSERT_EQ(Env::FocusedId(), G::kNetIncome);
        Enter(QString::fromUtf8(income));
    }
    // The comparison is exact, down to the two spaces after "business.". The percent sign inside a
    // rate such as "12%" is not taken for a marker, because arg() replaces %1 in a single pass.
    QString Sentence(const QString& rate) const {
        return QStringLiteral("This tells you that your business can grow by about %1 per year using funds "
                              "generated in the business.  To grow at a faster pace, you'll probably need to "
                              "find an external source for financing.")
            .arg(rate);
    }
};

// The layout, fonts, saving and help that every worksheet shares are checked on all five in
// worksheetdescriptions_test.cpp.
TEST_F(GrowthWorksheetTest, TheSalesNoteShowsOneAmpersand) {
    ASSERT_TRUE(Open());
    // QLabel::text() gives back the string as stored, so a doubled ampersand, the usual escape for
    // a literal one in a caption, would fail here.
    EXPECT_EQ(qobject_cast<QLabel*>(dialog->Control(G::kSalesNote))->text(),
              QStringLiteral("(from profit & loss report)"));
}

TEST_F(GrowthWorksheetTest, EmptyFieldsLeaveTheRateSentenceAndSalesEmpty) {
    ASSERT_TRUE(Open());
    // With no equity there is nothing to divide the income by, so the rate and whatever depends on
    // it show no text rather than a zero.
    for (int id : {G::kRate, G::kSentence, G::kSalesNextYear, G::kSalesYear2, G::kSalesYear3})
        EXPECT_EQ(Text(id), QString()) << id;
    // An empty entry field, unlike an empty result, counts as zero and is shown that way.
    EXPECT_EQ(Text(G::kOwnersEquity), QStringLiteral("$0"));
    EXPECT_TRUE(env.messages.empty());
}

// One row is three typed entries and the texts expected from them. Plain character pointers keep
// the table simple data, converted with fromUtf8 where used. An empty expected text means that the
// control shows nothing.
struct GrowthCase {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits and underscores.
    const char* name;
    const char* equity;
    const char* sales;
    const char* income;
    // Also decides the expected sentence, which is empty exactly when this is.
    const char* rate;
    const char* year1;
    const char* year2;
    const char* year3;
};

// The projections grow by the rate as shown, not the exact one: 12,345 / 100,000 is 12.345%, shown
// as 12%, so 100,000 becomes 112,000 and not 112,345, then 125,440 and 140,492.80. Zero equity
// empties all results, while zero sales still leave a rate. When the rate itself overflows, the
// projections are empty; when only the sales do (90,000,000 at 50% is 135,000,000), the rate stays
// and the projections say OVERFLOW.
const GrowthCase GrowthCases[] = {
    {"RateUsedAsShown", "100,000", "100,000", "12,345", "12%", "$112,000.00", "$125,440.00", "$140,492.80"},
    {"SmallRateShowsADecimal", "100000", "50000", "8000", "8.0%", "$54,000.00", "$58,320.00", "$62,985.60"},
    {"NoIncome", "100000", "50000", "0", "0%", "$50,000.00", "$50,000.00", "$50,000.00"},
    {"NoSales", "100000", "0", "12345", "12%", "$0", "$0", "$0"},
    {"NoEquity", "0", "50000", "12345", "", "", "", ""},
    {"RateOverflows", "1", "50000", "99999999", "OVERFLOW", "", "", ""},
    {"SalesOverflow", "100000", "90,000,000", "50000", "50%", "OVERFLOW", "OVERFLOW", "OVERFLOW"},
};

// Google Test finds this by argument-dependent lookup, so it has to stay in the namespace of
// GrowthCase. Without it a failure would print the bytes of the struct.
void PrintTo(const GrowthCase& c, std::ostream* os) {
    *os << c.name;
}

// WithParamInterface adds only the parameter. TestWithParam would bring in a second testing::Test
// base beside the one from GrowthWorksheetTest.
class GrowthExamples : public GrowthWorksheetTest, public testing::WithParamInterface<GrowthCase> {};

TEST_P(GrowthExamples, TypedFieldsGiveRateSentenceAndProjections) {
    const GrowthCase& c = GetParam();
    ASSERT_TRUE(Open());
    Fill(c.equity, c.sales, c.income);
    // No row is refused: an overflowing result is reported in its own control, not by a message.
    EXPECT_TRUE(env.messages.empty());
    const QString rate = QString::fromUtf8(c.rate);
    EXPECT_EQ(Text(G::kRate), rate);
    // An OVERFLOW rate is not empty, so it is expected inside the sentence like a percentage.
    EXPECT_EQ(Text(G::kSentence), rate.isEmpty() ? QString() : Sentence(rate));
    EXPECT_EQ(Text(G::kSalesNextYear), QString::fromUtf8(c.year1));
    EXPECT_EQ(Text(G::kSalesYear2), QString::fromUtf8(c.year2));
    EXPECT_EQ(Text(G::kSalesYear3), QString::fromUtf8(c.year3));
}

INSTANTIATE_TEST_SUITE_P(Examples, GrowthExamples, testing::ValuesIn(GrowthCases),
                         [](const testing::TestParamInfo<GrowthCase>& test) { return test.param.name; });

TEST_F(GrowthWorksheetTest, TabRewritesTheEntryAndUpdatesEverythingAtOnce) {
    // The amounts must be saved before Open, which loads them. Only the income is then left to
    // type, so a single Tab has to produce all the results.
    env.Save(QStringLiteral("OwnersEquity"), QStringLiteral("$100,000.00"));
    env.Save(QStringLiteral("AnnualSales"), QStringLiteral("$100,000.00"));
    ASSERT_TRUE(Open());
    dialog->GotoDlgCtrl(dialog->Control(G::kNetIncome));
    Env::Type(QStringLiteral("20000"));
    Env::Press(Qt::Key_Tab);
    EXPECT_EQ(Text(G::kNetIncome), QStringLiteral("$20,000.00"));
    EXPECT_EQ(Text(G::kRate), QStringLiteral("20%"));
    EXPECT_EQ(Text(G::kSentence), Sentence(QStringLiteral("20%")));
    // 20,000 / 100,000 is 20%, and each year multiplies the sales by 1.2: 120,000, 144,000,
    // 172,800.
    EXPECT_EQ(Text(G::kSalesNextYear), QStringLiteral("$120,000.00"));
    EXPECT_EQ(Text(G::kSalesYear2), QStringLiteral("$144,000.00"));
    EXPECT_EQ(Text(G::kSalesYear3), QStringLiteral("$172,800.00"));
}

// A refusal of one field does not undo what was typed into another: the pass reads every field.
TEST_F(GrowthWorksheetTest, AnEntryLeftWhileAnotherFieldIsRefusedIsReadShownAndSaved) {
    env.Save(QStringLiteral("OwnersEquity"), QStringLiteral("$100,000.00"));
    env.Save(QStringLiteral("NetIncome"), QStringLiteral("$10,000.00"));
    ASSERT_TRUE(Open());
    ASSERT_TRUE(Focus(G::kNetIncome));
    // Set without visiting the field, so the bad text is first noticed by the pass that leaving
    // the income starts.
    Edit(G::kAnnualSales)->setText(QStringLiteral("abc"));
    Enter(QStringLiteral("50000"));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].text, QStringLiteral("Please enter a number."));
    // The focus goes to the field that was refused, not to the one after the income.
    EXPECT_EQ(Env::FocusedId(), G::kAnnualSales);
    EXPECT_EQ(Text(G::kNetIncome), QStringLiteral("$50,000.00"));
    // 50,000 / 100,000 is 50%; the saved 10,000 would have given 10%.
    EXPECT_EQ(Text(G::kRate), QStringLiteral("50%")) << "from the income typed, not the one saved";
    // Leaving with Escape saves the fields too, even with a refused entry still in one of them.
    Env::Press(Qt::Key_Escape);
    EXPECT_EQ(env.Saved(QStringLiteral("NetIncome")), QStringLiteral("$50,000.00"));
}

// Amounts saved while REGIONAL.INI gave "." for thousands and "," for decimals are the same
// numbers once it is gone, and stay saved as they were.
TEST_F(GrowthWorksheetTest, AmountsSavedUnderOtherRegionalSettingsReadAsTheSameNumbers) {
    const QString regional = env.App().RegionalSettingsPath();
    {
        // The enclosing block closes the file, so its contents are written out before the settings
        // are read.
        QFile file(regional);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Intl]\nsThousand=.\nsDecimal=,\n");
    }
    // This has to follow the writing of the file, so that the dialog opened next uses its
    // separators and not settings pinned earlier.
    CurrencySettings::Unpin();
    ASSERT_TRUE(Open());
    // The comma is the decimal sign here, so "1234,5" is 1234.5. It is saved as "$1234,50", since
    // a four-digit whole part gets no thousands separator.
    Fill("100000", "1234,5", "12345");
    Env::Press(Qt::Key_Escape);
    EXPECT_EQ(env.Saved(QStringLiteral("OwnersEquity")), QStringLiteral("$100.000,00"));
    EXPECT_EQ(env.Saved(QStringLiteral("AnnualSales")), QStringLiteral("$1234,50"));
    EXPECT_EQ(env.Saved(QStringLiteral("NetIncome")), QStringLiteral("$12.345,00"));

    // With the file gone and the settings let go again, the second dialog works with the built-in
    // separators on texts saved with the others.
    ASSERT_TRUE(QFile::remove(regional));
    CurrencySettings::Unpin();
    ASSERT_TRUE(Open());
    // Under the built-in separators "$100.000,00" would not mean 100,000, so this shows that the
    // saved form is still understood.
    EXPECT_EQ(Text(G::kOwnersEquity), QStringLiteral("$100,000.00"));
    EXPECT_EQ(Text(G::kAnnualSales), QStringLiteral("$1234.50"));
    EXPECT_EQ(Text(G::kNetIncome), QStringLiteral("$12,345.00"));
    EXPECT_EQ(Text(G::kRate), QStringLiteral("12%"));
    Env::Press(Qt::Key_Escape);
    // The fields were not edited, so closing leaves the saved texts in their old style although
    // the dialog showed the new one.
    EXPECT_EQ(env.Saved(QStringLiteral("OwnersEquity")), QStringLiteral("$100.000,00"));
    EXPECT_EQ(env.Saved(QStringLiteral("NetIncome")), QStringLiteral("$12.345,00"));
    EXPECT_TRUE(env.messages.empty());
}

// One entry to refuse, the field it goes into and the message due. The message is written out in
// full, so its wording is checked as well.
struct RefusalCase {
    const char* name;
    int field;
    const char* typed;
    const char* message;
};

// Each field has its own message for a negative amount, and parentheses count as a minus sign:
// "(5)" is -5. The size limit applies to the shown form too: at nine significant digits
// 99999999.99 and 99999999.95 both round to 100,000,000 and are refused, although as typed they
// are below it.
const RefusalCase RefusalCases[] = {
    {"NegativeIncome", G::kNetIncome, "-1", "Cannot calculate growth rate when income is negative."},
    {"NegativeEquity", G::kOwnersEquity, "(5)",
     "Cannot calculate growth rate when owner's equity is negative."},
    {"NegativeSales", G::kAnnualSales, "-0.01", "Annual sales cannot be negative."},
    {"IncomeTooBig", G::kNetIncome, "100,000,000", "Value is too big."},
    {"EquityJustTooBig", G::kOwnersEquity, "99999999.991", "Value is too big."},
    {"SalesShownAboveTheLimit", G::kAnnualSales, "99999999.99", "Value is too big."},
    {"IncomeShownAboveTheLimit", G::kNetIncome, "99999999.95", "Value is too big."},
    {"NotANumber", G::kAnnualSales, "lots", "Please enter a number."},
};

void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class GrowthRefusals : public GrowthWorksheetTest, public testing::WithParamInterface<RefusalCase> {};

TEST_P(GrowthRefusals, BadEntryShowsItsMessageAndKeepsTheFocus) {
    const RefusalCase& c = GetParam();
    // Valid amounts in all three fields make the dialog open with results, $140,492.80 for the
    // third year. Finding that control empty at the end is therefore the work of the refusal.
    env.Save(QStringLiteral("OwnersEquity"), QStringLiteral("$100,000.00"));
    env.Save(QStringLiteral("AnnualSales"), QStringLiteral("$100,000.00"));
    env.Save(QStringLiteral("NetIncome"), QStringLiteral("$12,345.00"));
    ASSERT_TRUE(Open());
    ExpectRefused(c.field, c.typed, QString::fromUtf8(c.message));
    EXPECT_EQ(Text(G::kSalesYear3), QString()) << "results built on the refused entry are empty";
}

INSTANTIATE_TEST_SUITE_P(Cases, GrowthRefusals, testing::ValuesIn(RefusalCases),
                         [](const testing::TestParamInfo<RefusalCase>& test) { return test.param.name; });

// The largest entry is the largest whose shown form (nine significant digits) stays within the
// limit: it is accepted, reads back accepted at every later move and is saved as shown.
TEST_F(GrowthWorksheetTest, LargestEntryIsAcceptedShownAndSaved) {
    ASSERT_TRUE(Open());
    // At nine digits 99999999.94 becomes 99,999,999.9, just under the limit, and is shown with two
    // decimals as $99,999,999.90. Divided by 50,000,000 that is 199.9999998%, which shows as 200%.
    Fill("50,000,000", "99999999.94", "99999999.94");
    EXPECT_TRUE(env.messages.empty());
    EXPECT_EQ(Text(G::kAnnualSales), QStringLiteral("$99,999,999.90"));
    EXPECT_EQ(Text(G::kRate), QStringLiteral("200%"));
    for (int i = 0; i < 4; ++i) // round the fields again: every one reads back accepted
        Env::Press(Qt::Key_Tab);
    // Done makes one more pass over the fields before closing, so a shown amount that no longer
    // passed would keep the dialog open.
    QTest::mouseClick(dialog->Control(G::kDoneButton), Qt::LeftButton);
    EXPECT_TRUE(env.messages.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(env.Saved(QStringLiteral("AnnualSales")), QStringLiteral("$99,999,999.90"));
    EXPECT_EQ(env.Saved(QStringLiteral("NetIncome")), QStringLiteral("$99,999,999.90"));
}

// Texts a user, a paste or a damaged profile might put into a field.
class EntryGenerator {
public:
    // A fixed seed repeats the same entries on one standard library. Another library may give
    // different ones, because the standard fixes the output of mt19937 but not how
    // uniform_int_distribution maps it.
    explicit EntryGenerator(unsigned seed)
        : random_(seed) {}

    // Picks one of six kinds with equal chance; the default branch is the sixth.
    QString Next() {
        switch (Pick(6)) {
        // The length is 0 to 19, so empty texts occur, and the codes run from 1 to 255, so a null
        // character does not.
        case 0: { // random characters, control characters and Latin-1 among them
            QString text;
            for (int i = Pick(20); i > 0; --i)
                text += QChar(static_cast<char16_t>(1 + Pick(255)));
            return text;
        }
        // One character is picked and repeated up to 2000 times; the text is not a mixture.
        case 1: // very long texts
            return QString(1 + Pick(2000), QChar(u"0123456789,.$"[Pick(13)]));
        case 2: { // separators and signs only
            QString text;
            for (int i = 1 + Pick(8); i > 0; --i)
                text += QChar(u"$,.() -%\t"[Pick(9)]);
            return text;
        }
        // 10 to 309 nines: the shortest is already over the money limit, and the longest is beyond
        // the range of a double.
        case 3: // huge numbers
            return QString(10 + Pick(300), u'9');
        // Up to 39 zeros follow the point, so the smallest value is 1e-40.
        case 4: // tiny numbers
            return QStringLiteral(".") + QString(Pick(40), u'0') + QString::number(1 + Pick(9));
        // The decimals are not padded, so a picked 5 gives ".5". The text has at least three
        // characters, which keeps the range for the insertion point above zero.
        default: { // plausible money, sometimes negative or malformed
            QString text =
                QString::number(Pick(100000000)) + QStringLiteral(".") + QString::number(Pick(100));
            if (Pick(4) == 0)
                text.prepend(u'-');
            if (Pick(4) == 0)
                text.insert(Pick(static_cast<int>(text.size())), QChar(u"$,(x"[Pick(4)]));
            return text;
        }
        }
    }

    // Gives 0 to n - 1; n must be at least 1, or the distribution's bounds would be reversed.
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

private:
    // Each Pick advances this state, including those the test makes itself, so one added or
    // removed call changes all later entries.
    std::mt19937 random_;
};

TEST_F(GrowthWorksheetTest, RandomEntriesNeverCrashLoopOrLoseTheField) {
    constexpr int kEntriesPerField = 10000;
    ASSERT_TRUE(Open());
    EntryGenerator generator(20261222);
    int refused = 0, accepted = 0;
    for (int field : {G::kOwnersEquity, G::kAnnualSales, G::kNetIncome}) {
        for (int i = 0; i < kEntriesPerField; ++i) {
            dialog->GotoDlgCtrl(dialog->Control(field));
            ASSERT_EQ(Env::FocusedId(), field);
            // Counted after the move to the field, so a message raised by that move is not charged
            // to this entry.
            const std::size_t before = env.messages.size();
            const QString text = generator.Next();
            // Only printable ASCII can be typed: a tab or another control character would act as a
            // key instead of adding text.
            const bool typeable = text.size() < 40 && std::all_of(text.begin(), text.end(), [](QChar c) {
                                      return c.unicode() >= 0x20 && c.unicode() < 0x7F;
                                  });
            if (typeable && generator.Pick(10) == 0)
                Env::Type(text); // some are typed key by key; the rest arrive as a paste would
            else
                Edit(field)->setText(text);
            // Read back from the field, because what it holds may differ from the generated text.
            const QString entered = Edit(field)->text();
            Env::Press(Qt::Key_Tab);
            const std::size_t shown = env.messages.size() - before;
            // A message box that caused another on closing would show up here as a second message.
            ASSERT_LE(shown, 1u) << "entry " << i << ": " << entered.toStdString();
            if (shown == 1) {
                ++refused;
                ASSERT_EQ(Env::FocusedId(), field) << "entry " << i << ": " << entered.toStdString();
                // The whole refused text stays selected, so that typing replaces it.
                ASSERT_EQ(Edit(field)->selectedText(), entered);
                Edit(field)->clear(); // so that the next move away does not report it again
            } else {
                ++accepted;
                ASSERT_NE(Env::FocusedId(), field) << "entry " << i << ": " << entered.toStdString();
                // An accepted entry is rewritten as money, an empty one included.
                const QString rewritten = Text(field);
                ASSERT_TRUE(rewritten.startsWith(u'$') || rewritten == QStringLiteral("OVERFLOW"))
                    << "entry " << i << ": " << entered.toStdString() << " -> " << rewritten.toStdString();
            }
            const QString rate = Text(G::kRate);
            ASSERT_TRUE(rate.isEmpty() || rate.endsWith(u'%') || rate == QStringLiteral("OVERFLOW"))
                << rate.toStdString();
        }
    }
    EXPECT_TRUE(dialog->isVisible());
    // More than 5,000 of the 30,000 entries must take each branch, or its checks would prove
    // little.
    EXPECT_GT(refused, kEntriesPerField / 2) << "the entries exercise the refusals";
    EXPECT_GT(accepted, kEntriesPerField / 2) << "and the accepted entries";
}

} // namespace
} // namespace sheets
