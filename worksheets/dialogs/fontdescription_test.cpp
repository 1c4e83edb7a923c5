// Fonts described by string-table texts: parsing and the character height rule.
#include "dialogs/fontdescription.h"

#include <gtest/gtest.h>

namespace dialogs {
namespace {

struct FontCase {
    const char* name;
    const char* text;
    int pixelsPerInch;
    const char* face;
    int pointSize;
    bool bold;
    bool italic;
    int height;
};

// Heights are density x size / -72 with the fraction dropped: 96 x 16 = 1536 gives -21.33, so -21,
// and 120 x 11 = 1320 gives -18.33, so -18. Digits add up across other characters, so "1B-1 I" is
// size 11 with both styles, and in "A.B.9" the B after the first full stop counts as the bold
// letter.
const FontCase FontCases[] = {
    {"Body", "Arial.11", 96, "Arial", 11, false, false, -14},
    {"BoldBody", "Arial.11b", 96, "Arial", 11, true, false, -14},
    {"Small", "Arial.9", 96, "Arial", 9, false, false, -12},
    {"Title", "Times New Roman.16b", 96, "Times New Roman", 16, true, false, -21},
    {"Heading", "Times New Roman.14b", 96, "Times New Roman", 14, true, false, -18},
    {"DenserScreenTruncatesTowardZero", "Arial.11", 120, "Arial", 11, false, false, -18},
    {"UpperCaseStyleLettersAndOtherCharactersIgnored", "Arial.1B-1 I", 96, "Arial", 11, true, true, -14},
    {"NoFullStopLeavesSizeZero", "Arial", 96, "Arial", 0, false, false, 0},
    {"FaceEndsAtFirstFullStop", "A.B.9", 96, "A", 9, true, false, -12},
    // 96 x 4000 = 384000 wraps to -9216 in 16 bits, and -9216 / -72 = 128.
    {"SixteenBitProductWraps", "Arial.4000", 96, "Arial", 4000, false, false, 128},
};

class FontDescriptionTest : public testing::TestWithParam<FontCase> {};

TEST_P(FontDescriptionTest, ParsesAndComputesHeight) {
    const FontCase& c = GetParam();
    const FontDescription font = FontDescription::Parse(QString::fromUtf8(c.text));
    EXPECT_EQ(font.Face(), QString::fromUtf8(c.face));
    EXPECT_EQ(font.PointSize(), c.pointSize);
    EXPECT_EQ(font.IsBold(), c.bold);
    EXPECT_EQ(font.IsItalic(), c.italic);
    EXPECT_EQ(font.CharacterHeight(c.pixelsPerInch), c.height);
}

// The case's name becomes part of the test's name, so it must be unique in the table and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, FontDescriptionTest, testing::ValuesIn(FontCases),
                         [](const testing::TestParamInfo<FontCase>& test) { return test.param.name; });

TEST(FontDescription, OnlyTheFirst63CharactersCount) {
    // The 62 letters and the full stop fill the 63 characters, so the face is complete while both
    // digits are cut off.
    const QString text = QString(62, u'F') + QStringLiteral(".11");
    EXPECT_EQ(FontDescription::Parse(text).Face(), QString(62, u'F'));
    EXPECT_EQ(FontDescription::Parse(text).PointSize(), 0) << "the size lies beyond character 63";
}

TEST(FontDescription, QtFontHasTheHeightAsPixelSize) {
    // The character height here is -21; the font takes its magnitude, since a QFont pixel size
    // must be positive.
    const QFont font = FontDescription::Parse(QStringLiteral("Times New Roman.16b")).ToFont(96);
    EXPECT_EQ(font.pixelSize(), 21);
    EXPECT_EQ(font.weight(), QFont::Bold);
    EXPECT_EQ(font.family(), QStringLiteral("Times New Roman"));
    EXPECT_FALSE(font.italic());
}

} // namespace
} // namespace dialogs
