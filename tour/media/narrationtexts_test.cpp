/*
 * Feeds short texts to the two parsers and checks what they store and which lines they complain
 * about. The parsers are called directly with invented file names, so no files are read. The names
 * matter only as the start of the expected warnings.
 */
#include "media/narrationtexts.h"

#include <gtest/gtest.h>

namespace tour::media {
namespace {

TEST(NarrationTexts, ReadsSlidesIntroAndOutro) {
    QStringList warnings;
    const TopicNarration narration =
        ParseTopicNarration(QStringLiteral("# Topic 25: Purchases\n"
                                           "intro | Welcome to purchases.\n"
                                           "T25s1p01.png | Bills | Zenfold keeps bills.\n"
                                           "\n"
                                           "T25s1p02.png|Pay on time|Pay them.| paybills \n"
                                           "outro | That is all.\n"),
                            QStringLiteral("T25.txt"), warnings);
    EXPECT_TRUE(warnings.isEmpty()) << warnings.join(u'\n').toStdString();
    EXPECT_EQ(narration.intro, u"Welcome to purchases.");
    EXPECT_EQ(narration.outro, u"That is all.");
    ASSERT_EQ(narration.slides.size(), 2u);
    // The case differs from the text on purpose: scripts and text files need not agree on it.
    const SlideText* second = narration.Find(QStringLiteral("t25S1P02.PNG"));
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->caption, u"Pay on time");
    EXPECT_EQ(second->sentence, u"Pay them.");
    EXPECT_EQ(second->drawing, u"paybills"); // the screen it shows
    EXPECT_EQ(second->line, 5);
    // This line has three fields; the missing fourth gives an empty drawing name, not an error.
    EXPECT_TRUE(narration.Find(QStringLiteral("T25s1p01.png"))->drawing.isEmpty());
}

TEST(NarrationTexts, MalformedAndDuplicateLinesWarnWithFileAndLine) {
    QStringList warnings;
    const TopicNarration narration = ParseTopicNarration(QStringLiteral("T25s1p01.png | only a caption\n"
                                                                        "T25s1p02.png | A | B\n"
                                                                        "T25s1p02.png | C | D\n"),
                                                         QStringLiteral("T25.txt"), warnings);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings[0].startsWith(u"T25.txt:1:")) << warnings[0].toStdString();
    EXPECT_TRUE(warnings[1].startsWith(u"T25.txt:3:")) << warnings[1].toStdString();
    ASSERT_EQ(narration.slides.size(), 1u);
    // The first description wins, so "C" must not have replaced "A".
    EXPECT_EQ(narration.slides[0].caption, u"A");
}

TEST(NarrationTexts, CaptionsAreFoundWhateverTheSlashesAndCase) {
    QStringList warnings;
    NarrationTexts texts;
    texts.captions = ParseCaptions(QStringLiteral("/Topic25/25_head.png | Purchases\n"
                                                  "\\Topic25\\i_up.png | Vendor invoices\n"
                                                  "\\Topic25\\broken.png\n"),
                                   QStringLiteral("captions.txt"), warnings);
    // The text has forward slashes here and the lookup has backslashes and other capitals; both
    // must lead to one key.
    EXPECT_EQ(texts.Caption(QStringLiteral("\\topic25\\25_HEAD.png")), u"Purchases");
    EXPECT_EQ(texts.Caption(QStringLiteral("/Topic25/I_UP.png")), u"Vendor invoices");
    // A path without a text is not stored, so asking for it gives the same empty answer as an
    // unknown path.
    EXPECT_TRUE(texts.Caption(QStringLiteral("\\Topic25\\broken.png")).isEmpty());
    ASSERT_EQ(warnings.size(), 1);
    EXPECT_TRUE(warnings[0].startsWith(u"captions.txt:3:"));
}

} // namespace
} // namespace tour::media
