/*
 * Installs the application's environment over a temporary profile directory and checks the texts
 * and the currency format that come through it. The environment and the currency settings are
 * reached through static calls, so the fixture saves both before a test and restores them
 * afterwards.
 */
#include "dialogs/applicationamounts.h"

#include "amount/amount.h"
#include "amount/amountenvironment.h"
#include "amount/currencysettings.h"
#include "appframe/application.h"
#include "appframe/stringtable.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// The program's amounts read what the running application has: its string table and its
// REGIONAL.INI, found when the first amount is made.
class ApplicationAmountsTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = AmountEnvironment::Current();
        // Kept apart from the settings themselves, so that TearDown can tell settings to pin again
        // from a state that was not loaded.
        wasLoaded_ = CurrencySettings::IsLoaded();
        if (wasLoaded_)
            settings_ = CurrencySettings::Current();
        application_.SetProfileDirectory(directory_.path());
        dialogs::UseApplicationForAmounts();
    }
    void TearDown() override {
        AmountEnvironment::Set(previous_);
        if (wasLoaded_)
            CurrencySettings::Pin(settings_);
        else
            CurrencySettings::Unpin();
    }

    QTemporaryDir directory_;
    appframe::Application application_;

private:
    const AmountEnvironment* previous_ = nullptr;
    bool wasLoaded_ = false;
    CurrencySettings settings_;
};

TEST_F(ApplicationAmountsTest, TextsComeFromTheStringTable) {
    appframe::InstallStrings({{Amount::kOverflowText, QStringLiteral("ZU GROSS")}});
    ASSERT_NE(AmountEnvironment::Current(), nullptr);
    EXPECT_EQ(AmountEnvironment::Current()->LoadString(Amount::kOverflowText), "ZU GROSS");
    EXPECT_EQ(AmountEnvironment::Current()->LoadString(-12345), "") << "an id the table lacks";
    // TearDown does not touch the string table, so the replaced text is overwritten here.
    appframe::InstallStrings({{Amount::kOverflowText, QStringLiteral("OVERFLOW")}});
}

TEST_F(ApplicationAmountsTest, TheFirstAmountReadsTheApplicationsRegionalSettings) {
    EXPECT_EQ(AmountEnvironment::Current()->RegionalSettingsPath(), application_.RegionalSettingsPath());
    QFile file(application_.RegionalSettingsPath());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Intl]\nsCurrency=kr\niCurrency=3\n");
    file.close();
    // Drops settings loaded earlier, so that the amount below reads the file just closed;
    // iCurrency=3 puts the symbol after the number with a space.
    CurrencySettings::Unpin();
    const Amount amount(1.0);
    EXPECT_EQ(amount.Text(), "1.00 kr");
}

} // namespace
