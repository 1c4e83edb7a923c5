// The record beside a saved text: the number it stands for, whatever the currency style of the
// run that reads it, and only while the text is the one it was recorded with.
#include "dialogs/savedamount.h"

#include "dialogs/worksheettesting.h"

#include "amount/currencysettings.h"
#include "appframe/application.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

TEST(SavedAmountRecord, HoldsTheExactNumberForItsTextOnly) {
    const struct {
        double number;
        const char* text;
    } rows[] = {
        {100000, "100.000,00 €"},       {1234.5, "$1234,50"}, {-5, "$-5.00"},       {0.31, "$.31"},
        {99999999.6, "$99,999,999.60"}, {0.5, "0,50%"},       {12345, "12 345 kr"}, {0, "$0"},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf8(row.text);
        const QString record = SavedAmount::Record(row.number, text);
        SCOPED_TRACE(record.toStdString());
        EXPECT_EQ(SavedAmount::RecordedNumber(record, text), row.number);
        EXPECT_EQ(SavedAmount::RecordedNumber(record, QStringLiteral("$7.00")), std::nullopt)
            << "a text changed since is not the recorded one";
    }
    for (const char* broken : {"", "100000", "abc $1", "1e400 $1", "nan $1", "1,5 $1", " $1"})
        EXPECT_EQ(SavedAmount::RecordedNumber(QString::fromLatin1(broken), QStringLiteral("$1")),
                  std::nullopt)
            << broken;
}

TEST(SavedAmountRead, TakesTheRecordedNumberWhileTheTextIsTheRecordedOne) {
    testsupport::WorksheetEnvironment env;
    appframe::Application& app = env.App();
    QString why;
    ASSERT_TRUE(SavedAmount::Write(app, QStringLiteral("Price"), QStringLiteral("$1.234,50"), 1234.5, &why))
        << why.toStdString();
    EXPECT_EQ(env.Saved(QStringLiteral("Price")), QStringLiteral("$1.234,50"));
    SavedAmount price = SavedAmount::Read(app, QStringLiteral("Price"));
    EXPECT_EQ(price.text, QStringLiteral("$1.234,50"));
    EXPECT_EQ(price.number, 1234.5) << "not 1.2345, as the text reads in the style of this run";

    env.Save(QStringLiteral("Price"), QStringLiteral("$1,250.00"));
    price = SavedAmount::Read(app, QStringLiteral("Price"));
    EXPECT_EQ(price.number, 1250.0) << "a text written since without its record reads in this run's style";

    env.Save(QStringLiteral("Plain"), QStringLiteral("$20,000.00")); // written before records were kept
    EXPECT_EQ(SavedAmount::Read(app, QStringLiteral("Plain")).number, 20000.0);
    env.Save(QStringLiteral("Word"), QStringLiteral("UNDERFLOW"));
    const SavedAmount word = SavedAmount::Read(app, QStringLiteral("Word"));
    EXPECT_EQ(word.text, QStringLiteral("UNDERFLOW"));
    EXPECT_EQ(word.number, std::nullopt);
    const SavedAmount missing = SavedAmount::Read(app, QStringLiteral("Missing"));
    EXPECT_TRUE(missing.text.isNull());
    EXPECT_EQ(missing.number, std::nullopt);
}

// The old profile functions read at most 259 characters of a value; what lies beyond is not part
// of it, also where the value would read as another number whole.
TEST(SavedAmountRead, AValueIsCutAfterItsFirst259Characters) {
    testsupport::WorksheetEnvironment env;
    const QString zeros(257, QLatin1Char('0'));
    env.Save(QStringLiteral("Fits"), zeros + QStringLiteral("57")); // 259 characters
    env.Save(QStringLiteral("Longer"), zeros + QStringLiteral("057"));
    const SavedAmount fits = SavedAmount::Read(env.App(), QStringLiteral("Fits"));
    EXPECT_EQ(fits.text.size(), 259);
    EXPECT_EQ(fits.number, 57.0);
    const SavedAmount longer = SavedAmount::Read(env.App(), QStringLiteral("Longer"));
    EXPECT_EQ(longer.text, zeros + QStringLiteral("05"));
    EXPECT_EQ(longer.number, 5.0);
}

} // namespace
} // namespace dialogs
