/*
 * Checks the command line's reading and its two texts without opening a window. A table of
 * argument lists is run through the reader and compared field by field, and the version and usage
 * texts are then matched against patterns and substrings.
 */
#include "player/tourcommandline.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace tour {
namespace {

TEST(TourCommandLine, OptionsAnswerOrStartAndAnythingElseIsAnError) {
    const struct {
        const char* name;
        QStringList arguments;
        bool captions;
        QString answer;
        // Only whether there is a message, not its wording.
        bool error;
    } rows[] = {
        {"nothing", {}, false, {}, false},
        {"captions", {QStringLiteral("--captions")}, true, {}, false},
        {"help", {QStringLiteral("--help")}, false, TourUsageText(), false},
        {"short help", {QStringLiteral("-h")}, false, TourUsageText(), false},
        {"help with captions",
         {QStringLiteral("--captions"), QStringLiteral("--help")},
         true,
         TourUsageText(),
         false},
        {"version", {QStringLiteral("--version")}, false, TourVersionLine(), false},
        {"short version", {QStringLiteral("-v")}, false, TourVersionLine(), false},
        {"unknown option", {QStringLiteral("--fast")}, false, {}, true},
        {"a word", {QStringLiteral("growth")}, false, {}, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The name goes in front because the parser skips the first argument; without it
        // "--captions" would be taken for the name and ignored.
        const TourCommandLine read =
            ReadTourCommandLine(QStringList{QStringLiteral("rovex")} + row.arguments);
        EXPECT_EQ(read.captions, row.captions);
        EXPECT_EQ(read.answer, row.answer);
        EXPECT_EQ(!read.error.isEmpty(), row.error) << read.error.toStdString();
    }
    // The table can't tell which option the message names, so this checks it.
    EXPECT_TRUE(
        ReadTourCommandLine({QStringLiteral("rovex"), QStringLiteral("--fast")}).error.contains(u"fast"));
}

// Three numeric parts are required: "rovex 1.0.1\n" matches, "rovex 1.0\n" does not.
TEST(TourCommandLine, VersionIsTheNameAndADottedNumber) {
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^rovex \\d+\\.\\d+\\.\\d+\\n$"))
                    .match(TourVersionLine())
                    .hasMatch());
}

TEST(TourCommandLine, UsageNamesEveryOptionAndKey) {
    const QString usage = TourUsageText();
    // Single letters are tied to the start of their row, since a bare "C" would also be found in
    // "Ctrl+R". Changing the indentation of the key list breaks these matches.
    for (const char* item : {"--captions", "-h, --help", "-v, --version", "Tab", "Shift+Tab", "Enter",
                             "Space", "Escape", "\n  C ", "\n  P ", "\n  M ", "Ctrl+R", "F1, ?"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(item))) << item;
}

} // namespace
} // namespace tour
