#include "player/startuprules.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace tour {
namespace {

TEST(DataDirRule, RemovesOneTrailingSeparatorOnly) {
    struct Row {
        const char* name;
        const char* programDir;
        const char* dataDir;
    };
    // The file-system root becomes an empty string, so a media path put after it still begins with
    // its own separator.
    const Row rows[] = {
        {"plain folder", "/opt/rovex", "/opt/rovex"},
        {"trailing slash", "/opt/rovex/", "/opt/rovex"},
        {"drive root with backslash", "C:\\", "C:"},
        {"folder with backslash", "C:\\ZENFOLD\\", "C:\\ZENFOLD"},
        {"only one of two", "/opt/rovex//", "/opt/rovex/"},
        {"file-system root", "/", ""},
    };
    for (const Row& row : rows) {
        const QString dataDir = DataDirFromProgramDir(QString::fromLatin1(row.programDir));
        EXPECT_EQ(dataDir, QString::fromLatin1(row.dataDir)) << row.name;
        // A relative media path then follows with exactly one separator.
        EXPECT_FALSE((dataDir + QStringLiteral("\\generic\\main640.bmp")).contains(QStringLiteral(":\\\\")))
            << row.name;
    }
}

// The data lie beside the program in the build tree and under share/zenfold once installed; a
// program with neither keeps its own folder, where the missing files are then reported.
TEST(DataDirRule, FindsTheDataBesideTheProgramOrInTheInstalledFolder) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QDir dir(root.path());
    for (const char* folder : {"build/bin/generic", "usr/bin", "usr/share/zenfold/generic", "lonely/bin"})
        ASSERT_TRUE(dir.mkpath(QString::fromLatin1(folder)));
    const QString installed = QStringLiteral("../share/zenfold");
    EXPECT_EQ(FindDataDir(dir.filePath(QStringLiteral("build/bin")), installed),
              dir.filePath(QStringLiteral("build/bin")));
    EXPECT_EQ(FindDataDir(dir.filePath(QStringLiteral("usr/bin")), installed),
              dir.filePath(QStringLiteral("usr/share/zenfold")));
    EXPECT_EQ(FindDataDir(dir.filePath(QStringLiteral("lonely/bin")), installed),
              dir.filePath(QStringLiteral("lonely/bin")));
    EXPECT_EQ(FindDataDir(dir.filePath(QStringLiteral("usr/bin")), QString()),
              dir.filePath(QStringLiteral("usr/bin")));
}

TEST(LayoutRule, NinetySixDotsGiveThe640LayoutAndHundredTwentyThe800Layout) {
    EXPECT_GT(WindowFontPoints(96), 8.0);
    EXPECT_TRUE(ChooseLayout640(96));
    // 120 gives 13 * 72 / 120 = 7.8 points and 144 gives 6.5, both below the limit of 8.
    EXPECT_FALSE(ChooseLayout640(120));
    EXPECT_FALSE(ChooseLayout640(144));
    // Exactly 8 points (117 dots per inch) already counts as the large display.
    EXPECT_DOUBLE_EQ(WindowFontPoints(117), 8.0);
    EXPECT_FALSE(ChooseLayout640(117));
}

TEST(SplashProfile, MoreThanOneAndAHalfSecondsIsASlowMachine) {
    // 1.5 seconds still counts as fast, because the rule asks for more than the limit and not for
    // the limit itself.
    EXPECT_EQ(ProfileForReveal(0.2).DefaultStyle, 36);
    EXPECT_EQ(ProfileForReveal(1.5).DefaultStyle, 36);
    const TransitionProfile slow = ProfileForReveal(1.6);
    EXPECT_EQ(slow.DefaultStyle, 3);
    EXPECT_EQ(slow.ProfileStyle6, 1);
    EXPECT_EQ(slow.ProfileStyle8, 0);
    EXPECT_EQ(ProfileForReveal(1.5).ProfileStyle6, 101);
}

} // namespace
} // namespace tour
