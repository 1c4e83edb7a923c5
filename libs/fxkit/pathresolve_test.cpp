/*
 * Runs ResolvePathIgnoringCase against real files in a temporary folder that each test gets anew.
 * SetUp builds a small tree through Touch, and the tests ask for its files with other letter case
 * and separators. Listings stay cached between calls, so the order of asking, adding and removing
 * matters where a folder changes.
 */
#include "fxkit/pathresolve.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace fxkit {
namespace {

class PathResolveTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path();
        Touch(QStringLiteral("Topic1/T01S1P01.png"));
        Touch(QStringLiteral("generic/Main640.BMP"));
        Touch(QStringLiteral("generic/clickt.wav"));
    }

    void Touch(const QString& relative) const {
        const QString path = root_ + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QString At(const QString& relative) const { return root_ + QLatin1Char('/') + relative; }

    QTemporaryDir dir_;
    QString root_;
};

TEST_F(PathResolveTest, MatchesFoldersAndFileIgnoringCaseWithEitherSlash) {
    // Doubled separators count as one because empty parts are skipped. \Topic1 finds nothing since
    // a last part is looked up among files only, and the row ending in \x fails because
    // T01S1P01.png is looked up among folders.
    const struct {
        const char* asked;
        const char* found; // empty: no such file
    } rows[] = {
        {"\\Topic1\\T01S1P01.png", "Topic1/T01S1P01.png"},
        {"\\topic1\\t01s1p01.PNG", "Topic1/T01S1P01.png"},
        {"/TOPIC1/t01s1p01.png", "Topic1/T01S1P01.png"},
        {"\\generic/main640.bmp", "generic/Main640.BMP"},
        {"\\\\GENERIC\\\\CLICKT.WAV", "generic/clickt.wav"},
        {"\\Topic1\\T01S1P02.png", ""},
        {"\\Topic2\\T01S1P01.png", ""},
        {"\\Topic1", ""},
        {"\\Topic1\\", ""},
        {"\\Topic1\\T01S1P01.png\\x", ""},
    };
    for (const auto& row : rows) {
        const QString expected = *row.found ? At(QLatin1String(row.found)) : QString();
        EXPECT_EQ(ResolvePathIgnoringCase(root_ + QLatin1String(row.asked)), expected) << row.asked;
    }
    EXPECT_EQ(ResolvePathIgnoringCase(QString()), QString());
}

TEST_F(PathResolveTest, PrefersTheExactNameElseTheFirstInByteOrder) {
    Touch(QStringLiteral("Same/Pic.png"));
    Touch(QStringLiteral("Same/PIC.png"));
    Touch(QStringLiteral("same/pic.png"));
    // Each part is settled before the next: same\Pic.png takes the exact folder same, which holds
    // only pic.png, and does not go back to Same. SAME\pic.PNG has no exact match, so Same wins
    // over same and PIC.png over Pic.png.
    const struct {
        const char* asked;
        const char* found;
    } rows[] = {
        {"Same\\PIC.png", "Same/PIC.png"},
        {"Same\\Pic.png", "Same/Pic.png"},
        {"same\\Pic.png", "same/pic.png"},
        {"SAME\\pic.PNG", "Same/PIC.png"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(ResolvePathIgnoringCase(At(QLatin1String(row.asked))), At(QLatin1String(row.found)))
            << row.asked;
}

TEST_F(PathResolveTest, SeesFilesAddedAndRemovedAfterAFolderWasListed) {
    // This miss leaves a listing of Topic1 without New.png. The next call lists the folder again,
    // either because its modification time moved or because a miss in a listing taken within 2000
    // ms of that time is rechecked.
    ASSERT_EQ(ResolvePathIgnoringCase(At(QStringLiteral("TOPIC1\\new.png"))), QString());
    Touch(QStringLiteral("Topic1/New.png"));
    EXPECT_EQ(ResolvePathIgnoringCase(At(QStringLiteral("TOPIC1\\new.png"))),
              At(QStringLiteral("Topic1/New.png")));
    ASSERT_TRUE(QFile::remove(At(QStringLiteral("Topic1/New.png"))));
    // Even if the remembered listing still names New.png, the closing isFile() check on the
    // resolved path rejects it.
    EXPECT_EQ(ResolvePathIgnoringCase(At(QStringLiteral("TOPIC1\\new.png"))), QString());
    ClearPathCache();
    EXPECT_EQ(ResolvePathIgnoringCase(At(QStringLiteral("topic1\\T01S1P01.PNG"))),
              At(QStringLiteral("Topic1/T01S1P01.png")));
}

TEST_F(PathResolveTest, ResolvesRelativePaths) {
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root_));
    EXPECT_EQ(ResolvePathIgnoringCase(QStringLiteral("topic1\\t01s1p01.png")),
              QStringLiteral("Topic1/T01S1P01.png"));
    // The parts . and .. are copied as they stand, so the result keeps generic/.. and is not
    // shortened.
    EXPECT_EQ(ResolvePathIgnoringCase(QStringLiteral(".\\GENERIC\\..\\topic1\\t01s1p01.png")),
              QStringLiteral("./generic/../Topic1/T01S1P01.png"));
    // The working directory belongs to the whole process, so later tests would inherit root_
    // without this.
    QDir::setCurrent(previous);
}

} // namespace
} // namespace fxkit
