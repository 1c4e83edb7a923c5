#include "appframe/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <thread>

namespace appframe {
namespace {

class ProfileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir_;
};

TEST_F(ProfileTest, ValuesComeBackRawWithCommasQuotesAndInnerBlanks) {
    PrivateProfile profile(PathOf("TABULO.INI"));
    const QString values[] = {"$20,000.00", "\"quoted, text\"", "a;b=c", "two  blanks", "($1,234.50)"};
    for (const QString& value : values) {
        ASSERT_TRUE(profile.WriteString("Defaults", "NetIncome", value));
        EXPECT_EQ(profile.GetString("Defaults", "NetIncome"), value);
        // A second object sees what is on disk, not a cache.
        EXPECT_EQ(PrivateProfile(PathOf("TABULO.INI")).GetString("Defaults", "NetIncome"), value);
    }
}

TEST_F(ProfileTest, WrittenValueKeepsItsOwnBlanksInTheFile) {
    // A command word is recorded exactly as the program received it, trailing blank included.
    PrivateProfile profile(PathOf("TABULO.INI"));
    ASSERT_TRUE(profile.WriteString("Defaults", "LastCommand", "growth "));
    EXPECT_TRUE(ReadFile(PathOf("TABULO.INI")).contains("LastCommand=growth \n"));
}

TEST_F(ProfileTest, LookupIgnoresCaseAndSurroundingBlanks) {
    WriteFile(PathOf("a.ini"), "[Defaults]\n  NetIncome =  $5.00  \n[intl]\nsCurrency=kr\n");
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_EQ(profile.GetString("DEFAULTS", "netincome"), "$5.00");
    EXPECT_EQ(profile.GetString("Intl", "SCURRENCY"), "kr");
    EXPECT_EQ(profile.GetString("Intl", "sThousand", "fallback"), "fallback");
    EXPECT_EQ(profile.GetString("Missing", "sCurrency", "fallback"), "fallback");
}

TEST_F(ProfileTest, WriteKeepsEveryOtherLineAndReplacesInPlace) {
    WriteFile(PathOf("a.ini"), "; written by hand\n"
                               "[Other]\n"
                               "Keep=1,2,3\n"
                               "\n"
                               "[Defaults]\n"
                               "; a comment inside\n"
                               "LastCommand=growth\n"
                               "not a key line\n"
                               "\n"
                               "[Tail]\n"
                               "x=y\n");
    PrivateProfile profile(PathOf("a.ini"));
    ASSERT_TRUE(profile.WriteString("defaults", "LASTCOMMAND", "auto"));
    ASSERT_TRUE(profile.WriteString("Defaults", "NetIncome", "$1,000.00"));
    ASSERT_TRUE(profile.WriteString("New", "Key", "v"));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("; written by hand\n"
                                                    "[Other]\n"
                                                    "Keep=1,2,3\n"
                                                    "\n"
                                                    "[Defaults]\n"
                                                    "; a comment inside\n"
                                                    "LastCommand=auto\n"
                                                    "not a key line\n"
                                                    "NetIncome=$1,000.00\n"
                                                    "\n"
                                                    "[Tail]\n"
                                                    "x=y\n"
                                                    "\n"
                                                    "[New]\n"
                                                    "Key=v\n"));
}

TEST_F(ProfileTest, KeepsWindowsLineBreaks) {
    WriteFile(PathOf("a.ini"), "[Defaults]\r\nA=1\r\n");
    PrivateProfile profile(PathOf("a.ini"));
    ASSERT_TRUE(profile.WriteString("Defaults", "B", "2"));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("[Defaults]\r\nA=1\r\nB=2\r\n"));
    EXPECT_EQ(profile.GetString("Defaults", "A"), "1");
}

TEST_F(ProfileTest, EightBitFilesKeepTheirBytes) {
    WriteFile(PathOf("a.ini"), "[Intl]\nsCurrency=\xa3\n; caf\xe9\n");
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_EQ(profile.GetString("Intl", "sCurrency"), QString::fromUtf8("\u00a3"));
    ASSERT_TRUE(profile.WriteString("Intl", "sThousand", "."));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("[Intl]\nsCurrency=\xa3\n; caf\xe9\nsThousand=.\n"));
    ASSERT_TRUE(profile.WriteString("Intl", "sCurrency", QString::fromUtf8("\u20ac")));
    EXPECT_EQ(profile.GetString("Intl", "sCurrency"), QString::fromUtf8("\u20ac"));
    EXPECT_EQ(profile.GetString("Intl", "sThousand"), ".");
}

TEST_F(ProfileTest, ByteOrderMarkIsNoPartOfTheFirstSection) {
    WriteFile(PathOf("a.ini"), "\xEF\xBB\xBF[Defaults]\nA=1\n");
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_EQ(profile.GetString("Defaults", "A"), "1");
    ASSERT_TRUE(profile.WriteString("Defaults", "B", "2"));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("\xEF\xBB\xBF[Defaults]\nA=1\nB=2\n"));
}

TEST_F(ProfileTest, GetIntReadsTheLeadingInteger) {
    WriteFile(PathOf("a.ini"),
              "[Intl]\niCurrency=3 (suffix)\niCurrDigits=-2\nword=abc\nempty=\nhuge=99999999999\n");
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_EQ(profile.GetInt("Intl", "iCurrency", 7), 3);
    EXPECT_EQ(profile.GetInt("Intl", "iCurrDigits", 7), -2);
    EXPECT_EQ(profile.GetInt("Intl", "word", 7), 7);
    EXPECT_EQ(profile.GetInt("Intl", "empty", 7), 7);
    EXPECT_EQ(profile.GetInt("Intl", "missing", 7), 7);
    EXPECT_EQ(profile.GetInt("Intl", "huge", 7), 2147483647);
}

TEST_F(ProfileTest, MissingDirectoryIsCreated) {
    const QString path = PathOf("deeper/still/TABULO.INI");
    PrivateProfile profile(path);
    EXPECT_EQ(profile.GetString("Defaults", "LastCommand", "none"), "none");
    ASSERT_TRUE(profile.WriteString("Defaults", "LastCommand", "all"));
    EXPECT_EQ(profile.GetString("Defaults", "LastCommand"), "all");
}

TEST_F(ProfileTest, RefusesTextThatWouldAddLinesOrSections) {
    PrivateProfile profile(PathOf("a.ini"));
    ASSERT_TRUE(profile.WriteString("Defaults", "A", "1"));
    EXPECT_FALSE(profile.WriteString("Defaults", "A", "2\n[Intl]\nsCurrency=X"));
    EXPECT_FALSE(profile.WriteString("Defaults", "B=C", "1"));
    EXPECT_FALSE(profile.WriteString("Defaults]", "B", "1"));
    EXPECT_FALSE(profile.WriteString("Defaults", "", "1"));
    EXPECT_EQ(profile.GetString("Defaults", "A"), "1");
    EXPECT_EQ(profile.GetString("Intl", "sCurrency", "none"), "none");
}

TEST_F(ProfileTest, UnwritablePathReportsFailure) {
    // A directory where the file should be: neither readable as a profile nor replaceable.
    ASSERT_TRUE(QDir(dir_.path()).mkdir("TABULO.INI"));
    PrivateProfile profile(PathOf("TABULO.INI"));
    EXPECT_FALSE(profile.WriteString("Defaults", "A", "1"));
    EXPECT_EQ(profile.GetString("Defaults", "A", "none"), "none");
}

TEST_F(ProfileTest, TwoObjectsNeverLoseEachOthersKeys) {
    PrivateProfile first(PathOf("a.ini"));
    PrivateProfile second(PathOf("a.ini"));
    ASSERT_TRUE(first.WriteString("Defaults", "One", "1"));
    ASSERT_TRUE(second.WriteString("Defaults", "Two", "2"));
    ASSERT_TRUE(first.WriteString("Defaults", "Three", "3"));
    for (const auto& [key, value] : {std::pair{"One", "1"}, {"Two", "2"}, {"Three", "3"}})
        EXPECT_EQ(second.GetString("Defaults", key), value) << key;
}

TEST_F(ProfileTest, ConcurrentThreadsNeverLoseKeys) {
    constexpr int kKeys = 40;
    auto writer = [this](const QString& prefix) {
        PrivateProfile profile(PathOf("a.ini"));
        for (int i = 0; i < kKeys; ++i)
            ASSERT_TRUE(profile.WriteString("Defaults", prefix + QString::number(i), QString::number(i)));
    };
    std::thread a(writer, QStringLiteral("A"));
    std::thread b(writer, QStringLiteral("B"));
    a.join();
    b.join();
    PrivateProfile profile(PathOf("a.ini"));
    for (int i = 0; i < kKeys; ++i) {
        EXPECT_EQ(profile.GetString("Defaults", "A" + QString::number(i)), QString::number(i));
        EXPECT_EQ(profile.GetString("Defaults", "B" + QString::number(i)), QString::number(i));
    }
}

} // namespace
} // namespace appframe

// A child process writing the same file: the test executable runs itself with this flag.
namespace {
struct ChildWriter {
    ChildWriter() {
        const QByteArray path = qgetenv("APPFRAME_PROFILE_CHILD");
        if (path.isEmpty())
            return;
        appframe::PrivateProfile profile(QString::fromLocal8Bit(path));
        for (int i = 0; i < 40; ++i)
            if (!profile.WriteString("Defaults", "Child" + QString::number(i), QString::number(i)))
                std::exit(2);
        std::exit(0);
    }
} childWriter;
} // namespace

namespace appframe {
namespace {

TEST_F(ProfileTest, ChildProcessAndThisProcessNeverLoseEachOthersKeys) {
    const QString path = PathOf("shared.ini");
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("APPFRAME_PROFILE_CHILD", path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForStarted());
    PrivateProfile profile(path);
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(profile.WriteString("Defaults", "Parent" + QString::number(i), QString::number(i)));
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(profile.GetString("Defaults", "Parent" + QString::number(i)), QString::number(i));
        EXPECT_EQ(profile.GetString("Defaults", "Child" + QString::number(i)), QString::number(i));
    }
}

} // namespace
} // namespace appframe
