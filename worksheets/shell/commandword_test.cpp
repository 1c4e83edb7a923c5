// The command-word comparison and table.
#include "shell/commandword.h"

#include <gtest/gtest.h>

namespace shell {
namespace {

struct MatchCase {
    // Becomes the end of the generated test's name, so it must be unique and hold only letters,
    // digits or underscores.
    const char* name;
    const char16_t* typed;
    const char16_t* word;
    bool matches;
};

// The blank, two-word, punctuation, prefix and empty rows fail on length alone. The last three
// rows have equal lengths, so only the character comparison can reject them: "ab0ut" and "about"
// both have five, and differ at '0' against 'o'.
const MatchCase MatchCases[] = {
    {"Same", u"growth", u"growth", true},
    {"UpperCase", u"GROWTH", u"growth", true},
    {"MixedCase", u"GrOwTh", u"growth", true},
    {"TrailingBlank", u"growth ", u"growth", false},
    {"LeadingBlank", u" growth", u"growth", false},
    {"TwoWords", u"growth auto", u"growth", false},
    {"Punctuation", u"growth.", u"growth", false},
    {"Prefix", u"grow", u"growth", false},
    {"Empty", u"", u"about", false},
    {"DigitIsNotALetter", u"ab0ut", u"about", false},
    {"OnlyAsciiLettersFold", u"\uFF21BOUT", u"about", false}, // a full-width A
    {"DottedCapitalINotFolded", u"spl\u0130tting", u"splitting", false},
};

class WordMatchTest : public testing::TestWithParam<MatchCase> {};

TEST_P(WordMatchTest, ComparesOverTheWholeLengthFoldingOnlyAToZ) {
    const MatchCase& c = GetParam();
    EXPECT_EQ(WordMatches(QStringView(c.typed), QStringView(c.word)), c.matches);
}

INSTANTIATE_TEST_SUITE_P(Cases, WordMatchTest, testing::ValuesIn(MatchCases),
                         [](const testing::TestParamInfo<MatchCase>& test) { return test.param.name; });

TEST(CommandWords, AllIsNoDialogOfItsOwnAndItsOrderIsFixed) {
    EXPECT_EQ(FindCommandWord(u"all"), nullptr);
    // Stops the test here on nullptr, since the next line dereferences the result.
    ASSERT_NE(FindCommandWord(u"Growth"), nullptr);
    EXPECT_EQ(FindCommandWord(u"Growth")->word, u"growth");
    // std::span has no operator==, so the words are copied into a vector; both calls view the same
    // array, which makes begin and end one range.
    const std::vector<QStringView> order(AllOrder().begin(), AllOrder().end());
    EXPECT_EQ(order,
              (std::vector<QStringView>{u"breakeven", u"splitting", u"auto", u"discounting", u"growth"}));
}

} // namespace
} // namespace shell
