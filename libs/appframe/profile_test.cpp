#include "appframe/profile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <iostream>
#include <optional>
#include <sys/file.h>
#include <sys/resource.h>
#include <thread>
#include <tuple>
#include <unistd.h>

// Failures show texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QByteArray& bytes, std::ostream* os) {
    *os << '"' << bytes.toPercentEncoding(" =[];,.$\"'_-()").toStdString() << '"';
}
inline void PrintTo(const QString& text, std::ostream* os) {
    PrintTo(text.toUtf8(), os);
}
QT_END_NAMESPACE

namespace appframe {
namespace {

class ProfileTest : public testing::Test {
protected:
    QString PathOf(const QString& name) const { return dir_.filePath(name); }

    // The QFile closes at the end of the scope, which flushes the content before the profile reads
    // it. A failed ASSERT_TRUE returns from this helper only; the calling test is marked as failed
    // but runs on.
    void WriteFile(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray ReadFile(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Every name in the folder, sorted.
    QStringList Names() const {
        return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Lets the file at path age past the file clock's tick and reads it, so that the next write
    // finds it as this process last read it (and changes it through that reading).
    void Age(const QString& path) {
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        PrivateProfile(path).GetString("Defaults", "A");
    }

    QTemporaryDir dir_;
};

// Writes slowed past the file clock's tick, so that each write leaves what it wrote as this
// process's reading of the file.
class SlowWrites {
public:
    SlowWrites() {
        SetProfileReplaceHook([] { std::this_thread::sleep_for(std::chrono::milliseconds(25)); });
    }
    ~SlowWrites() { SetProfileReplaceHook(nullptr); }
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
    // The bytes are checked instead of GetString because reading trims the value: "growth " would
    // come back as "growth" and hide whether the blank reached the file.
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

// The classic private-profile reader's behaviour, file by file, for every kind of line ending:
// one pair of quotes around a value goes, blanks around names and values go, names match in any
// case, the first of two equal keys or sections counts, and lines without '=', comments, keys
// before the first section and empty sections hold no value.
TEST_F(ProfileTest, ReadsAsTheClassicReaderDoes) {
    const QList<QByteArray> lines = {
        "key0=before any section",
        "[section1]",
        "name1=val1",
        "name2=\"val2\"",
        "name3",
        "name4=a",
        "single='val'",
        "inner=\"a\"b\"",
        "unbalanced=\"open",
        "mismatched=\"val'",
        "onequote=\"",
        "emptyquotes=\"\"",
        "spaced=  \"  two  blanks  \"  ",
        "  padded  =   val   ",
        "empty=",
        "raw=$20,000.00 ; not a comment",
        ";comment=1",
        "  ; indented=1",
        "dup=first",
        "DUP=second",
        "=no key",
        "[ section2 ]",
        "[SECTION1]",
        "name1=from the second section",
        "only2=from the second section",
        "[intl]",
        "iCurrDigits=\"0\"",
        "iCurrency=  '3'  ",
        "sCurrency=\"kr\"",
    };
    const struct {
        const char* section;
        const char* key;
        const char* expected; // nullptr: the fallback
    } rows[] = {
        {"section1", "name1", "val1"},
        {"section1", "name2", "val2"},
        {"section1", "name3", nullptr},
        {"section1", "name4", "a"},
        {"section1", "single", "val"},
        {"section1", "inner", "a\"b"},
        {"section1", "unbalanced", "\"open"},
        {"section1", "mismatched", "\"val'"},
        {"section1", "onequote", "\""},
        {"section1", "emptyquotes", ""},
        {"section1", "spaced", "  two  blanks  "},
        {"section1", "padded", "val"},
        {"section1", "empty", ""},
        {"section1", "raw", "$20,000.00 ; not a comment"},
        {"section1", ";comment", nullptr},
        {"section1", "; indented", nullptr},
        {"section1", "dup", "first"},
        {"SeCtIoN1", "NaMe1", "val1"},
        {" section1 ", " name1 ", "val1"},
        {"section1", "only2", nullptr},
        {"section1", "key0", nullptr},
        {"section2", "name1", nullptr},
        {"nosection", "name1", nullptr},
        {"Intl", "sCurrency", "kr"},
    };
    const struct {
        const char* name;
        QByteArray ending;
    } endings[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"lone CR", "\r"}};
    for (const auto& ending : endings) {
        QByteArray content;
        for (const QByteArray& line : lines)
            content += line + ending.ending;
        WriteFile(PathOf("a.ini"), content);
        PrivateProfile profile(PathOf("a.ini"));
        for (const auto& row : rows) {
            const QString expected =
                row.expected ? QString::fromUtf8(row.expected) : QStringLiteral("<fallback>");
            EXPECT_EQ(profile.GetString(row.section, row.key, "<fallback>"), expected)
                << ending.name << ": [" << row.section << "] " << row.key;
        }
        EXPECT_EQ(profile.GetInt("Intl", "iCurrDigits", 7), 0) << ending.name;
        EXPECT_EQ(profile.GetInt("Intl", "iCurrency", 7), 3) << ending.name;
    }
}

// A rewrite keeps every line as it stood, whatever its ending, and changes each key where it is:
// a file of lone CRs is many lines, not one, and never gets a key twice.
TEST_F(ProfileTest, RewritesKeepEveryLineWhateverItsEnding) {
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after; // after NetIncome=$5.00, Rate=7 and [New] Key=v
    } rows[] = {
        {"lone CR", "; by hand\r[Defaults]\rNetIncome=\"$20,000.00\"\r; note\r\r[Tail]\rx=y\r",
         "; by hand\r[Defaults]\rNetIncome=$5.00\r; note\rRate=7\r\r[Tail]\rx=y\r\r[New]\rKey=v\r"},
        {"lone CR without a final break", "[Defaults]\rNetIncome=1",
         "[Defaults]\rNetIncome=$5.00\rRate=7\r\r[New]\rKey=v\r"},
        {"CR, then CR LF", "[Defaults]\r\r\nNetIncome=1\r\n",
         "[Defaults]\r\r\nNetIncome=$5.00\r\nRate=7\r\r[New]\rKey=v\r"},
        {"duplicates: the first counts", "[Defaults]\nNetIncome=1\nnetincome=2\n[defaults]\nRate=1\n",
         "[Defaults]\nNetIncome=$5.00\nnetincome=2\nRate=7\n[defaults]\nRate=1\n\n[New]\nKey=v\n"},
        {"a header without a final break", "[Defaults]",
         "[Defaults]\nNetIncome=$5.00\nRate=7\n\n[New]\nKey=v\n"},
        {"key without '=' and empty section", "[Empty]\n[Defaults]\nRate\n",
         "[Empty]\n[Defaults]\nRate\nNetIncome=$5.00\nRate=7\n\n[New]\nKey=v\n"},
    };
    for (const bool known : {false, true})
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(known ? "a file read before" : "a file just written");
            WriteFile(PathOf("a.ini"), row.before);
            std::optional<SlowWrites> slow;
            if (known) {
                Age(PathOf("a.ini"));
                slow.emplace();
            }
            PrivateProfile profile(PathOf("a.ini"));
            ASSERT_TRUE(profile.WriteString("Defaults", "NetIncome", "$5.00"));
            ASSERT_TRUE(profile.WriteStrings("Defaults", {{"Rate", "7"}, {"NetIncome", "$5.00"}}));
            ASSERT_TRUE(profile.WriteString("New", "Key", "v"));
            EXPECT_EQ(ReadFile(PathOf("a.ini")), row.after);
            EXPECT_EQ(profile.GetString("Defaults", "NetIncome"), "$5.00");
            EXPECT_EQ(profile.GetString("Defaults", "Rate"), "7");
        }
}

// Keys of several sections in one write: each where a write of its own would put it, sections the
// file lacks at its end in the order named.
TEST_F(ProfileTest, OneWriteChangesKeysOfSeveralSections) {
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after;
    } rows[] = {
        {"both sections there", "[Defaults]\r\nA=1\r\n\r\n[Saved amounts]\r\nA=1 $1\r\n",
         "[Defaults]\r\nA=2\r\nB=3\r\n\r\n[Saved amounts]\r\nA=2 "
         "$2\r\n\r\n[New]\r\nK=v\r\n\r\n[Other]\r\nX=y\r\n"},
        {"one section missing, no final break", "[Defaults]\nA=1",
         "[Defaults]\nA=2\nB=3\n\n[Saved amounts]\nA=2 $2\n\n[New]\nK=v\n\n[Other]\nX=y\n"},
        {"a section twice: the first", "[saved AMOUNTS]\nZ=0\n[Defaults]\n[Saved amounts]\nA=9\n",
         "[saved AMOUNTS]\nZ=0\nA=2 $2\n[Defaults]\nA=2\nB=3\n[Saved "
         "amounts]\nA=9\n\n[New]\nK=v\n\n[Other]\nX=y\n"},
    };
    for (const bool known : {false, true})
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            SCOPED_TRACE(known ? "a file read before" : "a file just written");
            WriteFile(PathOf("a.ini"), row.before);
            std::optional<SlowWrites> slow;
            if (known) {
                Age(PathOf("a.ini"));
                PrivateProfile(PathOf("a.ini")).GetString("Saved amounts", "A");
                slow.emplace();
            }
            PrivateProfile profile(PathOf("a.ini"));
            ASSERT_TRUE(profile.WriteEntries({{"Defaults", "A", "2"},
                                              {"Saved amounts", "A", "2 $2"},
                                              {"New", "K", "v"},
                                              {"defaults", "B", "3"},
                                              {"Other", "X", "y"}}));
            EXPECT_EQ(ReadFile(PathOf("a.ini")), row.after);
            for (const auto& [section, key, value] : {std::tuple{"Defaults", "A", "2"},
                                                      {"Defaults", "B", "3"},
                                                      {"Saved amounts", "A", "2 $2"},
                                                      {"New", "K", "v"},
                                                      {"Other", "X", "y"}})
                EXPECT_EQ(profile.GetString(section, key), value) << section << "/" << key;
            // Again: nothing to change.
            ASSERT_TRUE(profile.WriteEntries({{"Saved amounts", "A", "2 $2"}, {"Other", "X", "y"}}));
            EXPECT_EQ(ReadFile(PathOf("a.ini")), row.after);
        }
}

// A value that already reads as the one written keeps its spelling in the file, and a written
// value that would lose its quotes reads back as it was given.
TEST_F(ProfileTest, QuotesSurviveWritingAndReading) {
    const QByteArray quoted = "[Defaults]\nNetIncome=\"$20,000.00\"\n";
    WriteFile(PathOf("a.ini"), quoted);
    PrivateProfile profile(PathOf("a.ini"));
    ASSERT_TRUE(profile.WriteString("Defaults", "NetIncome", "$20,000.00"));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), quoted);
    for (const QString& value :
         {QString("\"quoted\""), QString("'single'"), QString("  \"blanks\"  "), QString("\"")}) {
        ASSERT_TRUE(profile.WriteString("Defaults", "NetIncome", value));
        EXPECT_EQ(profile.GetString("Defaults", "NetIncome"), value.trimmed());
    }
}

// Another program's change to the file is seen at the next read, even one that keeps the size and
// comes within the same tick of the file clock.
TEST_F(ProfileTest, ReadsSeeEveryChangeOfTheFile) {
    PrivateProfile profile(PathOf("a.ini"));
    for (const bool pause : {false, true}) {
        WriteFile(PathOf("a.ini"), "[Defaults]\nA=1\n");
        EXPECT_EQ(profile.GetString("Defaults", "A"), "1");
        if (pause)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        WriteFile(PathOf("a.ini"), "[Defaults]\nA=2\n");
        EXPECT_EQ(profile.GetString("Defaults", "A"), "2") << pause;
        ASSERT_TRUE(profile.WriteString("Defaults", "A", "3"));
        if (pause)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        WriteFile(PathOf("a.ini"), "[Defaults]\nA=4\n");
        EXPECT_EQ(profile.GetString("Defaults", "A"), "4") << pause;
    }
}

// What a write leaves is what the next read finds, also when that read takes it from the write
// rather than from the file (a file whose time is older than the write's end: slowed here).
TEST_F(ProfileTest, ReadsAfterAWriteFindWhatWasWritten) {
    WriteFile(PathOf("a.ini"), "[Defaults]\nA=1\n\n[Other]\nB=2\n");
    Age(PathOf("a.ini"));
    std::optional<SlowWrites> slow(std::in_place);
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_TRUE(profile.WriteString("New", "C", "3"));
    EXPECT_EQ(profile.GetString("New", "C"), "3");
    EXPECT_TRUE(profile.WriteStrings("Defaults", {{"A", "changed"}, {"D", "added"}}));
    EXPECT_TRUE(profile.WriteString("Other", "E", "\"quoted\""));
    slow.reset();
    for (const auto& [section, key, value] : {std::tuple{"Defaults", "A", "changed"},
                                              {"Defaults", "D", "added"},
                                              {"Other", "B", "2"},
                                              {"Other", "E", "\"quoted\""},
                                              {"New", "C", "3"}})
        EXPECT_EQ(profile.GetString(section, key), value) << section << "/" << key;
    EXPECT_EQ(ReadFile(PathOf("a.ini")),
              QByteArray("[Defaults]\nA=changed\nD=added\n\n[Other]\nB=2\nE=\"\"quoted\"\"\n\n[New]\nC=3\n"));
}

// A file larger than the pieces it is read in: lines and headers that straddle a piece, a line
// longer than a piece, many keys in one section, names with other than ASCII letters.
TEST_F(ProfileTest, LargeFilesReadAndRewriteAsSmallOnes) {
    constexpr int piece = 1 << 20;
    QByteArray content = "; " + QByteArray(piece + 100, 'c') + "\r\n[Other]\r\n";
    for (int i = 0; content.size() < piece * 2 - 3; ++i)
        content += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    content += QByteArray(piece * 2 - 3 - content.size() + 1, ' ').replace(0, 1, "\r") + "\n";
    // The header starts at the second piece's end, less three bytes; a CR LF straddles the third.
    content.chop(1);
    content += "\n  [Defaults]\r\n";
    for (int i = 0; i < 30000; ++i)
        content += "Field" + QByteArray::number(i) + " = \"" + QByteArray::number(i * 7) + "\"\r\n";
    content += "Field5=second\r\n";
    content += QString::fromUtf8("M\u00fcller=umlaut\r\n\u212Aelvin=sign\r\n").toUtf8();
    content += QByteArray(piece * 3 - 1 - content.size(), 'x').prepend(';') + "\r\nLast=end\r\n";
    for (const bool known : {false, true}) {
        SCOPED_TRACE(known ? "a file read before" : "a file just written");
        WriteFile(PathOf("big.ini"), content);
        std::optional<SlowWrites> slow;
        if (known) {
            Age(PathOf("big.ini"));
            slow.emplace();
        }
        PrivateProfile profile(PathOf("big.ini"));
        EXPECT_EQ(profile.GetString("Other", "Key0"), "0");
        EXPECT_EQ(profile.GetString("defaults", "field5"), "35");
        EXPECT_EQ(profile.GetString("Defaults", "Field29999"), QString::number(29999 * 7));
        EXPECT_EQ(profile.GetString("Defaults", QString::fromUtf8("M\u00dcLLER")), "umlaut");
        EXPECT_EQ(profile.GetString("Defaults", "kelvin"), "sign");
        EXPECT_EQ(profile.GetString("Defaults", "Last"), "end");
        EXPECT_EQ(profile.GetString("Defaults", "Field30000", "none"), "none");
        ASSERT_TRUE(profile.WriteString("Defaults", "Field123", "changed"));
        ASSERT_TRUE(profile.WriteString("Defaults", "Added", "new"));
        QByteArray expected = content;
        expected.replace("Field123 = \"861\"\r\n", "Field123=changed\r\n");
        expected.replace("Last=end\r\n", "Last=end\r\nAdded=new\r\n");
        EXPECT_EQ(ReadFile(PathOf("big.ini")), expected);
        EXPECT_EQ(profile.GetString("Defaults", "Field124"), QString::number(124 * 7));
        EXPECT_EQ(profile.GetString("Other", "Key1"), "1");
        EXPECT_EQ(profile.GetString("Defaults", "Added"), "new");
        EXPECT_EQ(profile.GetString("Defaults", "Last"), "end");
    }
}

// A section large enough to be read by several threads, each a run of its lines: every key is
// found, and of two equal keys in different runs the first counts.
TEST_F(ProfileTest, ASectionReadInRunsFindsEveryKey) {
    QByteArray content = "[Defaults]\n dup = first\n";
    constexpr int keys = 1100000;
    for (int i = 0; i < keys; ++i)
        content += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + (i % 3 ? "\n" : "\r\n");
    content += "DUP=second\n[Next]\nKey5=next\n";
    ASSERT_GT(content.size(), 17 << 20);
    WriteFile(PathOf("big.ini"), content);
    PrivateProfile profile(PathOf("big.ini"));
    EXPECT_EQ(profile.GetString("Defaults", "Dup"), "first");
    for (int i = 0; i < keys; i += 997)
        ASSERT_EQ(profile.GetString("Defaults", "key" + QString::number(i)), QString::number(i)) << i;
    for (int i = keys / 2 - 50; i < keys / 2 + 50; ++i)
        ASSERT_EQ(profile.GetString("Defaults", "KEY" + QString::number(i)), QString::number(i)) << i;
    EXPECT_EQ(profile.GetString("Defaults", "Key" + QString::number(keys - 1)), QString::number(keys - 1));
    EXPECT_EQ(profile.GetString("Next", "Key5"), "next");

    // Read ahead, by a search of each run: the first of two equal keys in different runs counts.
    ForgetProfileSnapshots();
    const QString last = "Key" + QString::number(keys - 1);
    const QString middle = "key" + QString::number(keys / 2);
    profile.ReadAhead("Defaults", {"DUP", last, middle, "Missing"});
    EXPECT_EQ(profile.GetString("Defaults", "dup"), "first");
    EXPECT_EQ(profile.GetString("Defaults", last), QString::number(keys - 1));
    EXPECT_EQ(profile.GetString("Defaults", middle), QString::number(keys / 2));
    EXPECT_EQ(profile.GetString("Defaults", "Missing", "none"), "none");
}

// A file large enough to be read by several threads, each a run of its lines: every section is
// found, of two equal sections the first counts, and a byte that is no UTF-8 in the last run makes
// the whole file read as eight-bit text.
TEST_F(ProfileTest, AFileReadInRunsFindsEverySection) {
    QByteArray content;
    for (int section = 0; section < 20; ++section) {
        content += "[S" + QByteArray::number(section) + "]\r\nName=" + QByteArray::number(section) + "\r\n";
        for (int i = 0; i < 60000; ++i)
            content += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i * 1000) + "\n";
    }
    ASSERT_GT(content.size(), 17 << 20);
    content += "[s3]\r\nName=second\r\nOnly=second\r\n[Last]\r\nCaf\xE9=latin\r\n";
    WriteFile(PathOf("big.ini"), content);
    PrivateProfile profile(PathOf("big.ini"));
    for (int section = 0; section < 20; ++section)
        EXPECT_EQ(profile.GetString("S" + QString::number(section), "Name"), QString::number(section))
            << section;
    EXPECT_EQ(profile.GetString("S3", "Only", "none"), "none");
    EXPECT_EQ(profile.GetString("Last", QString::fromUtf8("Caf\u00e9")), "latin");
}

// Keys read ahead in a section too large to index for them read as a look-up reads them: every
// rule of the reader, and lines across the pieces the section is read in (a CR LF split between
// two of them, a key line that starts in one and ends in the next).
TEST_F(ProfileTest, KeysReadAheadReadAsLookUpsDo) {
    const QList<QByteArray> lines = {
        "name1=val1",
        "name2=\"val2\"",
        "name3",
        "  padded  =   val   ",
        ";comment=1",
        "  ; indented=1",
        "dup=first",
        "DUP=second",
        "=no key",
        "\xE2\x84\xAA"
        "elvin=sign",           // K is U+212A, which folds to k
        "nbsp\xC2\xA0=trimmed", // U+00A0 after the key, which trimming drops
        "M\xC3\xBCller=umlaut",
    };
    const struct {
        const char* key;
        const char* expected; // nullptr: the fallback
    } rows[] = {
        {"name1", "val1"},
        {"NAME2", "val2"},
        {"name3", nullptr},
        {" padded ", "val"},
        {";comment", nullptr},
        {"; indented", nullptr},
        {"Dup", "first"},
        {"kelvin", "sign"},
        {"NBSP", "trimmed"},
        {"Split", "after CR LF"},
        {"Across", "pieces"},
        {"Last", "end"},
        {"Missing", nullptr},
        // Last: a key beyond ASCII is looked up in the index, which this builds.
        {"M\u00dcLLER", "umlaut"},
    };
    constexpr int piece = 1 << 20;
    const struct {
        const char* name;
        QByteArray ending;
    } endings[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"lone CR", "\r"}};
    for (const auto& ending : endings) {
        SCOPED_TRACE(ending.name);
        const QByteArray head =
            "[Other]" + ending.ending + "x=1" + ending.ending + "[Defaults]" + ending.ending;
        QByteArray body;
        for (const QByteArray& line : lines)
            body += line + ending.ending;
        // A filler line ends in the piece's last byte, then "Split" follows (for CR LF, the CR ends
        // the piece and its LF begins the next); "Across" starts in the second piece and ends in the
        // third.
        qsizetype firstFiller = 0;
        const auto fill = [&](qsizetype upTo) {
            const qsizetype size = upTo - body.size() - 7 - ending.ending.size();
            firstFiller = firstFiller ? firstFiller : size;
            body += "Filler=" + QByteArray(size, 'f') + ending.ending;
        };
        fill(piece + (ending.ending.size() - 1));
        ASSERT_EQ(body.size(), piece + (ending.ending.size() - 1));
        body += "Split=after CR LF" + ending.ending;
        while (body.size() < 2 * piece - 100)
            body += "Key" + QByteArray::number(body.size()) + "=1" + ending.ending;
        fill(2 * piece - 3);
        body += "Across=" + QByteArray(200, ' ') + "pieces" + ending.ending + "Last=end" + ending.ending;
        WriteFile(PathOf("big.ini"),
                  head + body + "[After]" + ending.ending + "Missing=other" + ending.ending);
        // Aged past the file clock's tick, so that the look-ups find the file as read ahead.
        std::this_thread::sleep_for(std::chrono::milliseconds(25));
        ForgetProfileSnapshots();
        PrivateProfile profile(PathOf("big.ini"));
        QStringList keys;
        for (const auto& row : rows)
            keys.append(QString::fromUtf8(row.key));
        profile.ReadAhead("Defaults", keys);
        for (const auto& row : rows) {
            const QString expected =
                row.expected ? QString::fromUtf8(row.expected) : QStringLiteral("<fallback>");
            EXPECT_EQ(profile.GetString(" defaults ", QString::fromUtf8(row.key), "<fallback>"), expected)
                << row.key;
        }
        // A key not read ahead is looked up as ever.
        EXPECT_EQ(profile.GetString("Defaults", "Filler"), QString(firstFiller, 'f'));
    }
}

// A write through keys read ahead changes them where they are, adds a key the section lacks after
// its last line, and a change of the file by another program is seen.
TEST_F(ProfileTest, AWriteAfterReadingAheadChangesTheLinesFound) {
    QByteArray content = "[Defaults]\r\n";
    for (int i = 0; content.size() < (3 << 20); ++i)
        content += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\r\n";
    content += "NetIncome=$1.00\r\nnetincome=second\r\n\r\n[Saved amounts]\r\nNetIncome=1 $1.00\r\n";
    WriteFile(PathOf("big.ini"), content);
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    PrivateProfile profile(PathOf("big.ini"));
    profile.ReadAhead("Defaults", {"NetIncome", "OwnersEquity"});
    profile.ReadAhead("Saved amounts", {"NetIncome", "OwnersEquity"});
    EXPECT_EQ(profile.GetString("Defaults", "NETINCOME"), "$1.00");
    EXPECT_EQ(profile.GetString("Defaults", "OwnersEquity", "none"), "none");
    {
        SlowWrites slow;
        ASSERT_TRUE(profile.WriteEntries({{"Defaults", "NetIncome", "$2.00"},
                                          {"Defaults", "OwnersEquity", "$3.00"},
                                          {"Saved amounts", "NetIncome", "2 $2.00"}}));
    }
    QByteArray expected = content;
    expected.replace("NetIncome=$1.00\r\nnetincome=second\r\n",
                     "NetIncome=$2.00\r\nnetincome=second\r\nOwnersEquity=$3.00\r\n");
    expected.replace("NetIncome=1 $1.00", "NetIncome=2 $2.00");
    EXPECT_EQ(ReadFile(PathOf("big.ini")), expected);
    EXPECT_EQ(profile.GetString("Defaults", "NetIncome"), "$2.00");
    EXPECT_EQ(profile.GetString("Defaults", "OwnersEquity"), "$3.00");
    EXPECT_EQ(profile.GetString("Defaults", "Key7"), "7");

    // Keys read ahead of a file that another program then changes are read again.
    std::this_thread::sleep_for(std::chrono::milliseconds(25));
    ForgetProfileSnapshots();
    profile.ReadAhead("Defaults", {"NetIncome"});
    QByteArray byHand = expected;
    byHand.replace("NetIncome=$2.00", "NetIncome=$9.00");
    WriteFile(PathOf("big.ini"), byHand);
    EXPECT_EQ(profile.GetString("Defaults", "NetIncome"), "$9.00");
}

// Several keys read at once read as each read alone, in small and large sections, missing ones
// (and a missing file) as missing.
TEST_F(ProfileTest, SeveralKeysReadAtOnceReadAsEachAlone) {
    QByteArray large = "[Big]\n";
    for (int i = 0; large.size() < (2 << 20); ++i)
        large += "Key" + QByteArray::number(i) + "=" + QByteArray::number(i) + "\n";
    large += "Last=\"quoted\"\n";
    WriteFile(PathOf("keys.ini"), "; comment\n[Defaults]\nNetIncome = $1.00 \nEmpty=\nnetincome=second\n"
                                  "[Saved amounts]\nNetIncome=1 $1.00\n" +
                                      large);
    const QList<std::pair<QString, QString>> wanted = {
        {"Defaults", "NetIncome"}, {"Saved amounts", "NETINCOME"}, {"Defaults", "Empty"},
        {"Defaults", "Missing"},   {"Nowhere", "NetIncome"},       {"Big", "Key12"},
        {" big ", "last"},         {"Big", "Key999999999"},        {"Defaults", "NetIncome"}};
    for (const QString& file : {PathOf("keys.ini"), PathOf("none.ini")}) {
        ForgetProfileSnapshots();
        const PrivateProfile profile(file);
        const std::vector<std::optional<QString>> values = profile.GetStrings(wanted);
        ASSERT_EQ(values.size(), static_cast<std::size_t>(wanted.size()));
        for (qsizetype i = 0; i < wanted.size(); ++i) {
            const QString alone = profile.GetString(wanted[i].first, wanted[i].second, "<missing>");
            EXPECT_EQ(values[static_cast<std::size_t>(i)].value_or("<missing>"), alone)
                << file.toStdString() << " " << wanted[i].second.toStdString();
        }
    }
    ForgetProfileSnapshots();
    const std::vector<std::optional<QString>> values = PrivateProfile(PathOf("keys.ini")).GetStrings(wanted);
    EXPECT_EQ(values[0], QString("$1.00"));
    EXPECT_EQ(values[2], QString(""));
    EXPECT_EQ(values[3], std::nullopt);
    EXPECT_EQ(values[6], QString("quoted"));
}

TEST_F(ProfileTest, ReadingTrimsSectionAndKeyAsWritingDoes) {
    PrivateProfile profile(PathOf("a.ini"));
    ASSERT_TRUE(profile.WriteString(" Defaults ", "  NetIncome ", "$5.00"));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("[Defaults]\nNetIncome=$5.00\n"));
    EXPECT_EQ(profile.GetString(" Defaults ", " NetIncome  "), "$5.00");
    EXPECT_EQ(profile.GetString("Defaults", "NetIncome"), "$5.00");
    // The digits end at the blank after 12, so GetInt ignores the rest of the value.
    ASSERT_TRUE(profile.WriteString("Defaults", "Rate", "12 (percent)"));
    EXPECT_EQ(profile.GetInt("\tDefaults", " Rate ", 0), 12);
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
    // SetValue rebuilds the line with the key as the file spells it, so LASTCOMMAND finds and
    // changes LastCommand without renaming it.
    ASSERT_TRUE(profile.WriteString("defaults", "LASTCOMMAND", "auto"));
    // A new key goes after the section's last line that is not blank, here "not a key line", which
    // leaves the blank line before [Tail] in place.
    ASSERT_TRUE(profile.WriteString("Defaults", "NetIncome", "$1,000.00"));
    // The file ends in "x=y", which is not blank, so a separating blank line is added before the
    // new [New] header.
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

// An existing line keeps its own ending and an added one copies the first line's. In the first row
// A=1 ends in a bare LF and stays so as A=9, while C=3 gets CR LF from the header. In the last row
// B=2 has no break at all; reading gives it the CR of the first line, and writing adds the LF.
TEST_F(ProfileTest, MixedLineEndingsAreKeptLineByLineAndNewLinesTakeTheFirstLinesEnding) {
    const struct {
        const char* name;
        QByteArray before;
        QByteArray after; // after A=9 and then C=3
    } rows[] = {
        {"first CR LF", "[Defaults]\r\nA=1\nB=2\r\n; note\n", "[Defaults]\r\nA=9\nB=2\r\n; note\nC=3\r\n"},
        {"first LF", "[Defaults]\nA=1\r\nB=2\n", "[Defaults]\nA=9\r\nB=2\nC=3\n"},
        {"no final break", "[Defaults]\r\nA=1\nB=2", "[Defaults]\r\nA=9\nB=2\r\nC=3\r\n"},
    };
    for (const auto& row : rows) {
        WriteFile(PathOf("a.ini"), row.before);
        PrivateProfile profile(PathOf("a.ini"));
        ASSERT_TRUE(profile.WriteString("Defaults", "A", "9"));
        ASSERT_TRUE(profile.WriteString("Defaults", "C", "3"));
        EXPECT_EQ(ReadFile(PathOf("a.ini")), row.after) << row.name;
        EXPECT_EQ(profile.GetString("Defaults", "B"), "2") << row.name;
    }
}

TEST_F(ProfileTest, EightBitFilesKeepTheirBytes) {
    // Neither \xa3 nor \xe9 is valid UTF-8 where it stands, so the whole file is decoded as
    // Latin-1, one character for each byte.
    WriteFile(PathOf("a.ini"), "[Intl]\nsCurrency=\xa3\n; caf\xe9\n");
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_EQ(profile.GetString("Intl", "sCurrency"), QString::fromUtf8("\u00a3"));
    ASSERT_TRUE(profile.WriteString("Intl", "sThousand", "."));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("[Intl]\nsCurrency=\xa3\n; caf\xe9\nsThousand=.\n"));
    // The euro sign is U+20AC, above the 255 that one Latin-1 byte can hold, so this write turns
    // the whole file into UTF-8. The comparison therefore moves from bytes to values.
    ASSERT_TRUE(profile.WriteString("Intl", "sCurrency", QString::fromUtf8("\u20ac")));
    EXPECT_EQ(profile.GetString("Intl", "sCurrency"), QString::fromUtf8("\u20ac"));
    EXPECT_EQ(profile.GetString("Intl", "sThousand"), ".");
}

// Once the write replaces the only bytes that were not UTF-8, the eight-bit text left would read
// as UTF-8 and mean other characters ("\xc3\xa9" is two characters here, one in UTF-8): the
// file is then written as UTF-8, and every value keeps its characters.
TEST_F(ProfileTest, EightBitTextNeverComesBackAsOtherCharacters) {
    WriteFile(PathOf("a.ini"), "[Intl]\nA=\xff\nB=\xc3\xa9\n");
    PrivateProfile profile(PathOf("a.ini"));
    const QString before = profile.GetString("Intl", "B");
    EXPECT_EQ(before, QString::fromLatin1("\xc3\xa9"));
    // With \xff gone, the bytes \xc3\xa9 alone would pass as UTF-8 on the next read. Encode
    // notices this by decoding its own output and writes the two characters as \xc3\x83\xc2\xa9
    // instead, which read back as the same two characters.
    ASSERT_TRUE(profile.WriteString("Intl", "A", "1"));
    EXPECT_EQ(profile.GetString("Intl", "B"), before);
    EXPECT_EQ(profile.GetString("Intl", "A"), "1");
}

// ReadIni takes the three mark bytes off before it splits the text into lines, and WriteString
// puts them back in front, so the header is found and the mark survives the rewrite.
TEST_F(ProfileTest, ByteOrderMarkIsNoPartOfTheFirstSection) {
    WriteFile(PathOf("a.ini"), "\xEF\xBB\xBF[Defaults]\nA=1\n");
    PrivateProfile profile(PathOf("a.ini"));
    EXPECT_EQ(profile.GetString("Defaults", "A"), "1");
    ASSERT_TRUE(profile.WriteString("Defaults", "B", "2"));
    EXPECT_EQ(ReadFile(PathOf("a.ini")), QByteArray("\xEF\xBB\xBF[Defaults]\nA=1\nB=2\n"));
}

// Only the file's first bytes can be a byte-order mark that is no text: one inside a name is a
// character of it (found by the fuzz target: the section written could not be read back).
TEST_F(ProfileTest, AByteOrderMarkInsideANameIsPartOfIt) {
    const QString section = QString(QChar(0xFEFF)) + "[";
    for (const QByteArray& before : {QByteArray("\xbf["), QByteArray("[Defaults]\nA=1\n")}) {
        WriteFile(PathOf("a.ini"), before);
        PrivateProfile profile(PathOf("a.ini"));
        ASSERT_TRUE(profile.WriteString(section, "Int", "1"));
        ASSERT_TRUE(profile.WriteString("Defaults", QString(QChar(0xFEFF)) + "B", "2"));
        EXPECT_EQ(profile.GetString(section, "Int", "<none>"), "1");
        EXPECT_EQ(profile.GetString("[", "Int", "<none>"), "<none>");
        EXPECT_EQ(profile.GetString("Defaults", QString(QChar(0xFEFF)) + "B", "<none>"), "2");
        EXPECT_EQ(profile.GetString("Defaults", "B", "<none>"), "<none>");
    }
}

// Parsing takes an optional sign and then digits up to the first other character: "3 (suffix)"
// gives 3. Without a single digit, as in "abc" or an empty value, the fallback 7 is returned. The
// running number is capped while it grows, so 99999999999 ends at the largest int instead of
// overflowing.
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
    // Reading from a folder that does not exist gives the fallback and creates nothing; only the
    // write makes "deeper" and then "still".
    EXPECT_EQ(profile.GetString("Defaults", "LastCommand", "none"), "none");
    ASSERT_TRUE(profile.WriteString("Defaults", "LastCommand", "all"));
    EXPECT_EQ(profile.GetString("Defaults", "LastCommand"), "all");
}

// Each refused call would read back differently from what was asked: a line break starts a new
// line, "B=C" would be split at its first equals sign into key B, and "Defaults]" would lose its
// bracket. The check comes before any file access, so A keeps its value.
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

// Reasons a write fails that hold for every user, root included; each leaves the old file whole
// and names what is at fault.
TEST_F(ProfileTest, AFailedWriteSaysWhyAndChangesNothing) {
    const QByteArray old = "[Defaults]\nA=1\n";
    const struct {
        const char* name;
        QString profile;
        std::function<void()> arrange;
        QString reasonContains;
    } rows[] = {
        {"the folder is a file", PathOf("zenfold/TABULO.INI"), [&] { WriteFile(PathOf("zenfold"), old); },
         PathOf("zenfold") + " is a file, not a folder"},
        {"a folder above it is a file", PathOf("config/zenfold/TABULO.INI"),
         [&] { WriteFile(PathOf("config"), old); }, PathOf("config") + " is a file, not a folder"},
        {"the profile is a folder", PathOf("TABULO.INI"), [&] { QDir(dir_.path()).mkdir("TABULO.INI"); },
         PathOf("TABULO.INI") + " is a folder, not a file"},
    };
    // The first two rows fail in MakeFolder, which climbs towards the root until it meets the file
    // and names that one, "config" and not "config/zenfold". The third gets as far as the lock and
    // fails when the profile is read under it.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.arrange();
        QString why;
        EXPECT_FALSE(PrivateProfile(row.profile).WriteString("Defaults", "A", "2", &why));
        EXPECT_TRUE(why.contains(row.reasonContains)) << why.toStdString();
        // Only the first row puts a file at this path. In the others ReadFile cannot open it and
        // returns an empty array, which is then the expected value.
        EXPECT_EQ(ReadFile(PathOf("zenfold")), QFileInfo(PathOf("zenfold")).isFile() ? old : QByteArray());
        // The rows need conflicting things in the same folder, so it is wiped and made again after
        // each one.
        EXPECT_TRUE(QDir(dir_.path()).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(dir_.path()));
    }
}

// A disk that fills up during the write: the file size limit makes the write fail the same way
// (with "File too large" rather than "No space left on device"), for root as for anyone.
TEST_F(ProfileTest, AWriteCutShortLeavesTheOldFileWholeAndNoTemporaryFile) {
    QByteArray old = "[Defaults]\nA=1\n; " + QByteArray(4000, 'x') + "\n";
    WriteFile(PathOf("TABULO.INI"), old);
    const QStringList namesBefore = Names();
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets
    // the write call return an error that WriteString can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The old file is over 4000 bytes, so its rewritten copy cannot fit in 1024. Only the soft
    // limit is lowered, which allows an ordinary user to raise it again afterwards.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    QString why;
    const bool written = PrivateProfile(PathOf("TABULO.INI")).WriteString("Defaults", "A", "2", &why);
    // The limit and the signal handler are restored before the expectations, so that a failed
    // check does not leave later tests or the test report under the limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    EXPECT_FALSE(why.isEmpty());
    EXPECT_EQ(ReadFile(PathOf("TABULO.INI")), old);
    // The lock file is the one new name: it stays after a write, whereas the abandoned temporary
    // file has to be gone.
    EXPECT_EQ(Names(), namesBefore + QStringList{"TABULO.INI.lock"});
}

// Permission bits bind every user but root, who may write anywhere: these cases only fail, and so
// are only tested, for an ordinary user.
TEST_F(ProfileTest, ReadOnlyProfileOrFolderSaysWhyAndChangesNothing) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes whatever the permission bits say";
    const QByteArray old = "[Defaults]\nA=1\n";
    const QString readOnly = PathOf("readonly");
    ASSERT_TRUE(QDir().mkpath(readOnly));
    WriteFile(readOnly + "/TABULO.INI", old);
    WriteFile(PathOf("TABULO.INI"), old);
    QFile::setPermissions(PathOf("TABULO.INI"), QFile::ReadOwner);
    // The execute bit stays set because without it the files inside could not be reached at all,
    // and the read-only folder case would fail for another reason.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::ExeOwner);
    const struct {
        const char* name;
        QString profile;
        QString reasonContains;
    } rows[] = {
        {"read-only profile", PathOf("TABULO.INI"), "not writable"},
        {"read-only folder", readOnly + "/TABULO.INI", "cannot be written to"},
        {"missing folder under a read-only one", readOnly + "/zenfold/TABULO.INI",
         "the folder " + readOnly + "/zenfold cannot be created"},
    };
    // The rows fail at three different steps: QSaveFile refuses to open over a read-only profile,
    // the lock file cannot be created in a read-only folder, and mkdir fails below one.
    for (const auto& row : rows) {
        QString why;
        EXPECT_FALSE(PrivateProfile(row.profile).WriteString("Defaults", "A", "2", &why)) << row.name;
        EXPECT_TRUE(why.contains(row.reasonContains)) << row.name << ": " << why.toStdString();
    }
    // What the file holds already needs no write, and so does not fail.
    EXPECT_TRUE(PrivateProfile(readOnly + "/TABULO.INI").WriteString("Defaults", "A", "1"));
    EXPECT_EQ(ReadFile(PathOf("TABULO.INI")), old);
    EXPECT_EQ(ReadFile(readOnly + "/TABULO.INI"), old);
    // The folder must be writable again for the fixture's temporary directory to delete its
    // contents.
    QFile::setPermissions(readOnly, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The lock is the system's, held by an open file: whatever a killed copy left in the lock file
// (nothing, or an old lock's process number) never keeps a writer out.
TEST_F(ProfileTest, ALeftoverLockFileNeverBlocks) {
    for (const QByteArray& content : {QByteArray(), QByteArray("99999\nrovex\nhost\n")}) {
        WriteFile(PathOf("TABULO.INI.lock"), content);
        PrivateProfile profile(PathOf("TABULO.INI"));
        // The value differs between the two rounds on purpose. Writing the value already in the
        // file returns true early, without touching the lock, and the second round would then
        // prove nothing.
        ASSERT_TRUE(profile.WriteString("Defaults", "A", content.isEmpty() ? "empty" : "old"));
        EXPECT_EQ(profile.GetString("Defaults", "A"), content.isEmpty() ? "empty" : "old");
    }
}

TEST_F(ProfileTest, ALiveWriterHoldingTheLockMakesAWriteFailWithAReasonNotHang) {
    PrivateProfile profile(PathOf("TABULO.INI"));
    ASSERT_TRUE(profile.WriteString("Defaults", "A", "1"));
    const int holder = ::open(QFile::encodeName(PathOf("TABULO.INI.lock")).constData(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    ASSERT_EQ(::flock(holder, LOCK_EX), 0);
    // The holder's temporary files are its own while it lives.
    WriteFile(PathOf("TABULO.INI.saving"), "[Defaults]\nA=being written\n");
    WriteFile(PathOf("TABULO.INI.saving.AbCdEf"), "[Defaults]\nA=being written\n");
    QString why;
    EXPECT_FALSE(profile.WriteString("Defaults", "A", "2", &why));
    EXPECT_TRUE(why.contains("another program")) << why.toStdString();
    EXPECT_EQ(Names(), (QStringList{"TABULO.INI", "TABULO.INI.lock", "TABULO.INI.saving",
                                    "TABULO.INI.saving.AbCdEf"}));
    ::close(holder);
    EXPECT_TRUE(profile.WriteString("Defaults", "A", "3"));
    EXPECT_EQ(profile.GetString("Defaults", "A"), "3");
}

// Neither object caches the file. Each write reads it again under the lock and changes one line,
// so the first object's third write keeps the key that the second one added in between.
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
    // Each thread has a PrivateProfile of its own, so what orders their writes is the process-wide
    // mutex together with the lock file, not anything stored in the object. A read made outside
    // the lock would let one thread write back text that lacks the other's latest key.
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
        // Killed with the new text in its temporary file, before the rename; or with the new text
        // complete beside the profile, before it takes the profile's name.
        if (qEnvironmentVariableIsSet("APPFRAME_PROFILE_CHILD_KILLED")) {
            if (qgetenv("APPFRAME_PROFILE_CHILD_KILLED") == "beside")
                appframe::SetProfileRenameHook([] { std::raise(SIGKILL); });
            else
                appframe::SetProfileReplaceHook([] { std::raise(SIGKILL); });
            profile.WriteString("Defaults", "A", "from the killed child");
            std::exit(3);
        }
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
    // The child starts from a copy of this process's environment, so settings it may need to load
    // its libraries are kept and only the variable is added.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("APPFRAME_PROFILE_CHILD", path);
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    ASSERT_TRUE(child.waitForStarted());
    PrivateProfile profile(path);
    // The child is writing at the same time. The mutex does not reach across processes, so here
    // the lock file alone keeps the two apart, and each write may wait up to two seconds for it.
    for (int i = 0; i < 40; ++i)
        ASSERT_TRUE(profile.WriteString("Defaults", "Parent" + QString::number(i), QString::number(i)));
    ASSERT_TRUE(child.waitForFinished(30000));
    EXPECT_EQ(child.exitCode(), 0);
    for (int i = 0; i < 40; ++i) {
        EXPECT_EQ(profile.GetString("Defaults", "Parent" + QString::number(i)), QString::number(i));
        EXPECT_EQ(profile.GetString("Defaults", "Child" + QString::number(i)), QString::number(i));
    }
}

// A writer killed at either step of its replace leaves the old file whole; whatever temporary file
// it left goes at the next write, and no file that this program did not make is touched.
TEST_F(ProfileTest, AWriterKilledBeforeItsRenameLeavesTheOldFileAndTheNextWriteTidiesUp) {
    const QString path = PathOf("TABULO.INI");
    const QByteArray old = "[Defaults]\r\nA=1\r\n; " + QByteArray(20000, 'x') + "\r\n";
    const QByteArray killedText =
        "[Defaults]\r\nA=from the killed child\r\n; " + QByteArray(20000, 'x') + "\r\n";
    // Names that a user's copies may have, of one case, of both, and of the temporary files of
    // earlier versions: none of them is this program's.
    const QStringList handMade = {"TABULO.INI.backup", "TABULO.INI.JNVDZV",     "TABULO.INI.jcgkfh",
                                  "TABULO.INI.AbqxYz", "TABULO.INI.old.saving", "TABULO.INI.savings"};
    for (const char* step : {"temporary", "beside"}) {
        SCOPED_TRACE(step);
        WriteFile(path, old);
        for (const QString& name : handMade)
            WriteFile(PathOf(name), "kept");
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("APPFRAME_PROFILE_CHILD", path);
        environment.insert("APPFRAME_PROFILE_CHILD_KILLED", step);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {});
        ASSERT_TRUE(child.waitForFinished(30000));
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit);
        EXPECT_EQ(ReadFile(path), old);
        // What the killed writer left beside the lock file: at the second step the whole new text
        // under the staging name; at the first, where the system names temporary files, the
        // whole new text under the staging name and six random letters.
        QStringList left = Names();
        for (const QString& name : handMade + QStringList{"TABULO.INI", "TABULO.INI.lock"})
            left.removeAll(name);
        if (QByteArray(step) == "beside") {
            EXPECT_EQ(left, QStringList{"TABULO.INI.saving"});
        }
        for (const QString& name : left) {
            EXPECT_TRUE(name.startsWith("TABULO.INI.saving")) << name.toStdString();
            EXPECT_EQ(ReadFile(PathOf(name)), killedText) << name.toStdString();
        }
        // Leftovers of other killed writers, their random part of one case or both.
        for (const char* name :
             {"TABULO.INI.saving.JNVDZV", "TABULO.INI.saving.jcgkfh", "TABULO.INI.saving.Qx42Hb"})
            WriteFile(PathOf(name), "[Defaults]\r\nA=stale\r\n");
        PrivateProfile profile(path);
        ASSERT_TRUE(profile.WriteString("Defaults", "B", "2"));
        EXPECT_EQ(profile.GetString("Defaults", "A"), "1");
        QStringList expected = handMade + QStringList{"TABULO.INI", "TABULO.INI.lock"};
        expected.sort(Qt::CaseInsensitive);
        EXPECT_EQ(Names(), expected);
    }
}

} // namespace
} // namespace appframe
