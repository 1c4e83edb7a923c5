/*
 * Checks the option answers as plain strings, without opening a window. The usage text is compared
 * with the live word table, so a word added to CommandWords() without a help line fails here.
 */
#include "shell/programoptions.h"

#include "shell/commandword.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace shell {
namespace {

// The near misses pin down an exact comparison: other letter case, a trailing blank or a longer
// word must all stay unanswered.
TEST(ProgramOptions, OnlyAnOptionAloneIsAnswered) {
    const struct {
        QStringList arguments;
        bool answered;
    } rows[] = {
        {{QStringLiteral("--help")}, true},
        {{QStringLiteral("-h")}, true},
        {{QStringLiteral("--version")}, true},
        {{QStringLiteral("-v")}, true},
        // Worksheet words, as before: unknown ones show "Unknown Worksheet".
        {{}, false},
        {{QStringLiteral("growth")}, false},
        {{QStringLiteral("--HELP")}, false},
        {{QStringLiteral("--help ")}, false},
        {{QStringLiteral("--helpme")}, false},
        {{QStringLiteral("--help"), QStringLiteral("growth")}, false},
        {{QStringLiteral("growth"), QStringLiteral("-v")}, false},
    };
    for (const auto& row : rows) {
        // The bar keeps arguments apart in a failure message, so "--help|growth" reads as two.
        SCOPED_TRACE(row.arguments.join(u'|').toStdString());
        EXPECT_EQ(AnswerProgramOption(row.arguments).has_value(), row.answered);
    }
    // An empty optional never equals a string, so these also fail when no answer comes back.
    EXPECT_EQ(AnswerProgramOption({QStringLiteral("-h")}), UsageText());
    EXPECT_EQ(AnswerProgramOption({QStringLiteral("--version")}), VersionLine());
}

TEST(ProgramOptions, VersionIsTheNameAndADottedNumber) {
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^tabulo \\d+\\.\\d+\\.\\d+\\n$")).match(VersionLine()).hasMatch())
        << VersionLine().toStdString();
}

TEST(ProgramOptions, UsageNamesEveryWordEveryOptionAndTheKeys) {
    const QString usage = UsageText();
    // CommandWords() leaves out "all", so it is added by hand.
    QStringList words{AllWord.toString()};
    for (const CommandWord& word : CommandWords())
        words << word.word.toString();
    // The line break and two blanks before the word, and the blank after it, tie the match to the
    // word's own line; "auto" inside a description would not count.
    for (const QString& word : words)
        EXPECT_TRUE(usage.contains(QStringLiteral("\n  ") + word + u' ')) << word.toStdString();
    for (const char* item :
         {"--help", "-h", "--version", "-v", "Tab", "Enter", "F1", "Alt+P", "Alt+D", "Escape"})
        EXPECT_TRUE(usage.contains(QString::fromLatin1(item))) << item;
}

} // namespace
} // namespace shell
