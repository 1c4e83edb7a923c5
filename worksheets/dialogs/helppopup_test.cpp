// How the help pop-up joins its paragraph from the string table, and the box it makes of it
// when it has no worksheet to stand under.
#include "dialogs/helppopup.h"

#include "dialogs/worksheettesting.h"

#include "appframe/controlsupport.h"
#include "appframe/stringtable.h"

#include <QLabel>
#include <gtest/gtest.h>

namespace dialogs {
namespace {

// Each test gets a fresh fixture: env is constructed before SetUp installs the strings, and
// destroyed after the test.
class HelpTextTest : public testing::Test {
protected:
    // The gaps in the numbering matter: 9411 and 9430 are left out to stand for missing entries,
    // while the "Never shown." entries follow a point where joining must stop and would expose a
    // read that went too far.
    void SetUp() override {
        appframe::InstallStrings({
            {9400, QStringLiteral("One entry alone.")},
            {9401, QStringLiteral("Never shown.")},
            {9410, QStringLiteral("Continued into nothing. \\")},
            {9420, QStringLiteral("Continued into an empty entry. \\")},
            {9421, QString()},
            {9422, QStringLiteral("Never shown.")},
            {9440, QString(300, QLatin1Char('x')) + QStringLiteral("\\")},
            {9441, QStringLiteral("Never shown.")},
            {9450, QStringLiteral("A && B, \\")},
            {9451, QStringLiteral("then C.")},
        });
    }
    testsupport::WorksheetEnvironment env;
};

TEST_F(HelpTextTest, EntriesJoinWhileTheyEndInABackslash) {
    struct Case {
        const char* name;
        int first;
        QString text;
    };
    // Entry 9440 has 300 letters and then a backslash; cut to 255 characters it no longer ends in
    // one, so 9441 is not joined on.
    const Case cases[] = {
        {"an entry without continuation shows alone", 9400, QStringLiteral("One entry alone.")},
        {"a missing successor ends the text", 9410, QStringLiteral("Continued into nothing. ")},
        {"an empty successor ends the text", 9420, QStringLiteral("Continued into an empty entry. ")},
        {"a missing first entry gives no text", 9430, QString()},
        {"an entry is read up to 255 characters, cutting its backslash", 9440,
         QString(255, QLatin1Char('x'))},
        {"the marks stay for the label to show", 9450, QStringLiteral("A && B, then C.")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HelpPopup::AssembleText(c.first), c.text) << c.name;
}

// With no parent there is nothing to stand under, so the anchor stays (0, 0) and the template
// decides the place and size.
TEST_F(HelpTextTest, BoxWithoutAWorksheetKeepsItsTemplateSize) {
    struct Case {
        int first;
        QString shown;
    };
    // Entry 9430 is missing, so its empty text must still displace the template's. In 9450 the
    // label shows the doubled "&&" as a single "&".
    for (const Case& c : {Case{9430, QString()}, Case{9450, QStringLiteral("A & B, then C.")}}) {
        HelpPopup popup(nullptr, c.first);
        EXPECT_EQ(popup.Anchor(), QPoint(0, 0));
        // Taken before show(), so that a resize while the box opens would be noticed.
        const QSize templateSize = popup.size();
        popup.show();
        auto* text = qobject_cast<QLabel*>(popup.Control(HelpPopup::kTextControl));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text(), c.shown) << "the template's text is replaced";
        EXPECT_EQ(popup.size(), templateSize) << "neither moved nor resized";
        // White here replaces the grey (192, 192, 192) that WorksheetDialog starts with.
        EXPECT_EQ(popup.OnCtlColor(&popup, appframe::ColorKind::Dialog).background, QColor(255, 255, 255));
        popup.EndDialog(appframe::TemplateDialog::IdCancel);
    }
}

} // namespace
} // namespace dialogs
