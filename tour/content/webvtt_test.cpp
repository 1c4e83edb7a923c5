/*
 * Checks the caption reader and writer against fixed texts and against each other. Hand-written
 * files go through ReadWebVtt and the resulting cues, and for the table of whole files also the
 * skipped line numbers, are compared with listed values. Cue lists go through WriteWebVtt and
 * back, first chosen ones and then random ones. The last test asks CueAt and NextCaptionChange
 * about moments on, inside and between the spans of one list. The tests share no state. In the
 * table loops a failed ASSERT ends the whole test, so the cases after it are not run.
 */
#include "content/webvtt.h"

#include <QStringList>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace tour {
namespace {

// Every line end here is CRLF and a byte order mark stands before the signature; neither may show
// in a cue's text. The second cue has no identifier and no hours, and it is closed by the end of
// the text instead of an empty line.
TEST(WebVtt, ReadsCuesWithIdentifiersSettingsNotesAndMarkup) {
    const CaptionReadResult read = ReadWebVtt(
        QStringLiteral("\ufeffWEBVTT - narration\r\nKind: captions\r\n\r\n"
                       "NOTE written by hand\r\nover two lines\r\n\r\n"
                       "1\r\n00:00:00.250 --> 00:00:02.000 align:center\r\n<v Narrator>Welcome.</v>\r\n\r\n"
                       "01:05.500 --> 01:07.125\r\nBills &amp; <b>checks</b>\r\n&lt;on paper&gt;\r\n"));
    // The streamed message is evaluated only when the check fails, which is just when read.error
    // holds a value, so the empty optional is not dereferenced on success.
    ASSERT_TRUE(read.IsOk()) << read.error->message.toStdString();
    ASSERT_EQ(read.cues.size(), 2u);
    EXPECT_EQ(read.cues[0], (CaptionCue{0.25, 2.0, QStringLiteral("Welcome.")}));
    // 01:05.500 is one minute and 5.5 seconds, so 60 + 5.5 = 65.5.
    EXPECT_DOUBLE_EQ(read.cues[1].start, 65.5);
    EXPECT_DOUBLE_EQ(read.cues[1].end, 67.125);
    EXPECT_EQ(read.cues[1].text, QStringLiteral("Bills & checks\n<on paper>"));
}

TEST(WebVtt, WhatItWritesItReadsBack) {
    // The end 3723.004 is 3600 + 2 * 60 + 3.004 seconds, which makes the writer spell the hour,
    // minute and second fields as 01:02:03.004.
    const std::vector<CaptionCue> cues{{0.0, 1.5, QStringLiteral("Track <sales> & costs.")},
                                       {1.75, 3723.004, QStringLiteral("Two\nlines.")}};
    const QString text = WriteWebVtt(cues);
    EXPECT_TRUE(text.startsWith(QStringLiteral("WEBVTT\n\n1\n00:00:00.000 --> 00:00:01.500\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("01:02:03.004")));
    const CaptionReadResult read = ReadWebVtt(text);
    ASSERT_TRUE(read.IsOk());
    // CaptionCue's comparison takes the doubles as they are, with no tolerance, so a time of whole
    // milliseconds has to come back as the very same double.
    EXPECT_EQ(read.cues, cues);
}

TEST(WebVtt, CaptionsLieBesideTheirSound) {
    EXPECT_EQ(CaptionsFileFor(QStringLiteral("Topic1/T1.wav")), QStringLiteral("Topic1/T1.vtt"));
    // The dot in the folder name must not be taken for the start of the extension, backslashes
    // count as separators, and an extension in capitals is replaced too. In the next line the only
    // dot is in the folder name, so .vtt is appended.
    EXPECT_EQ(CaptionsFileFor(QStringLiteral("\\Top.ic\\T1.WAV")), QStringLiteral("\\Top.ic\\T1.vtt"));
    EXPECT_EQ(CaptionsFileFor(QStringLiteral("/data.d/T1")), QStringLiteral("/data.d/T1.vtt"));
}

TEST(WebVtt, AFileWithoutTheSignatureIsNoCaptionsFile) {
    // The signature has to be a whole word at the very start: another letter right after it, a
    // letter too few, an empty text, or a blank between the byte order mark and the signature each
    // make the text no captions file.
    for (const char* text : {"1\n00:00.000 --> 00:01.000\nHi\n", "WEBVTTX\n\n00:00.000 --> 00:01.000\nHi\n",
                             "WEBVT\n", "", "\xef\xbb\xbf WEBVTT\n"}) {
        SCOPED_TRACE(text);
        const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(text));
        // Must stop the test here, because the next line dereferences the error.
        ASSERT_FALSE(read.IsOk());
        EXPECT_EQ(read.error->line, 1);
        EXPECT_TRUE(read.cues.empty());
    }
}

// Files shaped after the format's public parsing conformance cases, in our own words: how many
// cues the format's parser keeps, their texts, and the first lines of the blocks it reads past.
TEST(WebVtt, ReadsFilesAsTheFormatsParserDoes) {
    struct Case {
        const char* name;
        const char* text;
        std::vector<const char*> texts; // the cues' texts, in start order
        std::vector<int> skipped;       // first lines of the blocks read past
    };
    const Case cases[] = {
        {"a bad block is skipped, the rest kept",
         "WEBVTT\n\n00:00.000 --> 00:01.000\nA\n\n00:61.000 --> 00:62.000\nno\n\nid\njust text\n\n"
         "00:02.000 --> 00:03.000\nB\n",
         {"A", "B"},
         {6, 9}},
        {"hours of one digit or of three", "WEBVTT\n\n0:00:00.000 --> 000:00:01.000\nA\n", {"A"}, {}},
        {"hours left out on either side",
         "WEBVTT\n\n00:00.000 --> 00:00:01.000\nA\n\n00:00:00.000 --> 00:01.000\nB\n\n00:00.000 --> "
         "00:01.000\nC\n",
         {"A", "B", "C"},
         {}},
        {"fields of the wrong width",
         "WEBVTT\n\n00:0:00.000 --> 00:01.000\nx\n\n00:00:00.00 --> 00:01.000\nx\n\n0:00.000 --> "
         "00:01.000\nx\n\n"
         "00:00.0000 --> 00:01.000\nx\n\n00::00.000 --> 00:01.000\nx\n\n00:00 --> 00:01.000\nx\n\n"
         " --> 00:01.000\nx\n\n00:00.000 --> 0:01.000\nx\n",
         {},
         {3, 6, 9, 12, 15, 18, 21, 24}},
        {"minutes or seconds of 60",
         "WEBVTT\n\n00:60.000 --> 01:01.000\nx\n\n00:60:00.000 --> 01:01:00.000\nx\n",
         {},
         {3, 6}},
        {"blanks around the arrow, or none",
         "WEBVTT\n\nspaces\n   00:00:00.000    -->  00:00:01.000 \n   "
         "A\n\ntabs\n\t00:00:00.000\t-->\t00:00:01.000\t\nB\n\n"
         "ff\n00:00:00.000\f-->\f00:00:01.000\nC\n\nnone\n00:00:00.000-->00:00:01.000\nD\n\nvt\n00:00:00."
         "000\v-->\v00:00:01.000\nx\n",
         {"   A", "B", "C", "D"},
         {20}},
        {"arrows in and around cues",
         "WEBVTT\n\n-->\n00:00:00.000 --> 00:00:01.000\nA\nfoo-->\n00:00:00.000 --> 00:00:01.000\nB\n-->foo\n"
         "00:00:00.000 --> 00:00:01.000\nC\n00:00:00.000 --> 00:00:01.000\nD\n\n00:00:00.000 -a -->\n",
         {"A", "B", "C", "D"},
         {3, 6, 9, 15}},
        {"a cue right after the signature line", "WEBVTT\n00:00.000 --> 00:01.000\nA\n", {"A"}, {}},
        {"a timing line in the header ends it",
         "WEBVTT\nKind: captions\n00:00.000 --> 00:01.000\nA\n",
         {"A"},
         {}},
        {"timings on the signature line are header text", "WEBVTT 00:00.000 --> 00:01.000\nx\n", {}, {}},
        {"line ends of every kind",
         "WEBVTT\r\rcr\r00:00.000 --> 00:01.000\rA\n\ncrlf\r\n00:00.000 --> 00:01.000\r\nB\r\n\r\n"
         "lf\n00:00.000 --> 00:01.000\nC\n",
         {"A", "B", "C"},
         {}},
        {"a line of blanks is text, not the end of the cue",
         "WEBVTT\n\n00:00.000 --> 00:01.000\nA\n  \nB\n",
         {"A\n  \nB"},
         {}},
        {"ends not after their starts are kept",
         "WEBVTT\n\n00:00:00.000 --> 00:00:00.000\nA\n\n00:00:01.000 --> 00:00:00.999\nB\n",
         {"A", "B"},
         {}},
        {"out of order, sorted by start and otherwise kept in file order",
         "WEBVTT\n\n00:02.000 --> 00:03.000\nB\n\n00:01.000 --> 00:04.000\nA\n\n00:02.000 --> 00:02.500\nC\n",
         {"A", "B", "C"},
         {}},
        {"notes, styles and regions are read past",
         "WEBVTT\n\nSTYLE\n::cue { color: red }\n\nREGION\nid:r1\n\nNOTE a --> in a note's first line\n\n"
         "NOTE\nover lines\n\n00:00.000 --> 00:01.000\nA\n",
         {"A"},
         {9}},
        {"a file that ends in a timing line", "WEBVTT\n\n00:00.000 --> 00:01.000", {""}, {}},
        {"a time past the latest that can be written again",
         "WEBVTT\n\n"
         "100000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "0"
         "0000000000000000000000000000:00:00.000 --> 00:01.000\nx\n\n00:00.000 --> 00:01.000\nA\n",
         {"A"},
         {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(c.text));
        ASSERT_TRUE(read.IsOk()) << read.error->message.toStdString();
        std::vector<QString> texts;
        for (const CaptionCue& cue : read.cues)
            texts.push_back(cue.text);
        // Both sides are built as whole lists, so a missing, extra or misplaced cue fails the one
        // comparison and the output shows both lists.
        std::vector<QString> expected;
        for (const char* text : c.texts)
            expected.push_back(QString::fromUtf8(text));
        EXPECT_EQ(texts, expected);
        std::vector<int> skipped;
        for (const CaptionError& block : read.skipped) {
            skipped.push_back(block.line);
            EXPECT_FALSE(block.message.isEmpty());
        }
        EXPECT_EQ(skipped, c.skipped);
    }
}

TEST(WebVtt, ReadsTimesAndSettingsAsTheFormatDoes) {
    // The text holds a NUL right after the second cue's end time, so its length is passed
    // explicitly; without it the conversion would stop at that NUL. The 1 taken off is the
    // literal's own terminator. The cue must still be read, with the rest of its timing line
    // passed over.
    static const char kText[] =
        "WEBVTT\n\n1:02:03.004 --> 10:00:00.000 align:end\nA\n\n00:01.500 --> 00:02.000\0align:start\nB\n";
    const CaptionReadResult read = ReadWebVtt(QString::fromUtf8(kText, sizeof kText - 1));
    ASSERT_TRUE(read.IsOk());
    ASSERT_EQ(read.cues.size(), 2u);
    // The cue B stands second in the text but starts at 1.5 seconds, before A at 3723.004, so
    // sorting by start puts it first.
    EXPECT_DOUBLE_EQ(read.cues[0].start, 1.5);
    EXPECT_DOUBLE_EQ(read.cues[1].start, 3723.004);
    EXPECT_DOUBLE_EQ(read.cues[1].end, 36000.0);
    EXPECT_EQ(read.cues[0].text, QStringLiteral("B"));
}

TEST(WebVtt, CueTextFollowsTheFormatsTextRules) {
    // The payload is UTF-8, as in a file, and the expected text is UTF-16, as QString holds it.
    struct Case {
        const char* payload;
        const char16_t* text;
    };
    // References are read once: &amp;lt; gives the text &lt; and not a bracket. Some names are
    // read without their semicolon (&lt, &eacute, &copy) and others are not (&hellip). Of the
    // numbers, 0, the surrogate D800 and 1114112, one past the last code point 0x10FFFF, become
    // U+FFFD, while 128 becomes the euro sign. A line end inside a tag goes with the tag, and a
    // tag that is never closed takes the rest of the text with it.
    const Case cases[] = {
        {"\xc2\xa0x", u"\u00a0x"},
        {"&nbsp;", u"\u00a0"},
        {"&amp;lt; &lt&gt; &quot;&apos;", u"&lt; <> \"'"},
        {"&#38; &#x26; &#X41;&#0; &#128; &#xD800; &#1114112;", u"& & A\ufffd \u20ac \ufffd \ufffd"},
        {"&eacute;t&eacute &copy &hellip &hellip; &unknown; & &; &#;",
         u"\u00e9t\u00e9 \u00a9 &hellip \u2026 &unknown; & &; &#;"},
        {"  leading blanks", u"  leading blanks"},
        {"<v Fred\nBloggs>Hi</v> <b.loud>there</b><00:01.000>!", u"Hi there!"},
        {"<c.a\n.b>one\ntwo</c>", u"one\ntwo"},
        {"unclosed <b never closed", u"unclosed "},
        {"a > b", u"a > b"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        // The payload follows its timing line directly and ends the text, so a payload must hold
        // no empty line and no arrow, or the count of one cue below would not hold.
        const CaptionReadResult read =
            ReadWebVtt(QStringLiteral("WEBVTT\n\n00:00.000 --> 00:01.000\n") + QString::fromUtf8(c.payload));
        ASSERT_EQ(read.cues.size(), 1u);
        EXPECT_EQ(read.cues[0].text, QString::fromUtf16(c.text));
    }
    // The NULs are joined in as characters, one in the identifier and one in the text. The first
    // must not cost the cue its timing line, and the second must show up as U+FFFD.
    const QString withNul = QStringLiteral("WEBVTT\n\nid") + QChar(0) +
                            QStringLiteral("\n00:00.000 --> 00:01.000\n") + QChar(0) + QStringLiteral("text");
    const CaptionReadResult nul = ReadWebVtt(withNul);
    ASSERT_EQ(nul.cues.size(), 1u);
    EXPECT_EQ(nul.cues[0].text, QStringLiteral("\ufffdtext"));
}

TEST(WebVtt, WritesOnlyWhatItReadsBackAsTheSameCues) {
    const QString nul = QStringLiteral("a") + QChar(0) + QStringLiteral("b");
    // Four of the six cues survive. 1.0001 and 1.0004 both round to 1.000, so the end is moved to
    // 1.001; 1.5 to 1.5 becomes 1.5 to 1.501. The cue with a NaN start and the one ending at 1e300
    // are dropped. The arrow in the last text would read as a timing line if its bracket were
    // written as it is.
    const std::vector<CaptionCue> cues{
        {2.0, 3.0, QStringLiteral("later, written second")},
        {1.0001, 1.0004, QStringLiteral("a\r\rb")},
        {1.5, 1.5, nul},
        {std::nan(""), 4.0, QStringLiteral("not a time")},
        {5.0, 1e300, QStringLiteral("too late")},
        {0.5, 0.75, QStringLiteral("x --> y")},
    };
    const QString text = WriteWebVtt(cues);
    EXPECT_TRUE(text.contains(QStringLiteral("00:00:01.000 --> 00:00:01.001\na\nb\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("00:00:01.500 --> 00:00:01.501\na\ufffdb\n")));
    EXPECT_FALSE(text.contains(QChar(0)));
    // Three line ends in a row would mean two empty lines together, as an empty line kept from
    // "a\r\rb" or an empty block would leave.
    EXPECT_FALSE(text.contains(QStringLiteral("\n\n\n")));
    const CaptionReadResult read = ReadWebVtt(text);
    ASSERT_TRUE(read.IsOk());
    EXPECT_TRUE(read.skipped.empty());
    std::vector<QString> texts;
    for (const CaptionCue& cue : read.cues) {
        texts.push_back(cue.text);
        EXPECT_GT(cue.end, cue.start);
    }
    EXPECT_EQ(texts,
              (std::vector<QString>{QStringLiteral("x --> y"), QStringLiteral("a\nb"),
                                    QStringLiteral("a\ufffdb"), QStringLiteral("later, written second")}));
}

// Random cue lists with what a caption may hold: references, tags' brackets, arrows, letters of
// other scripts, long lines, every kind of line end, and times up to ten hours.
TEST(WebVtt, RandomCueListsSurviveTheRoundTrip) {
    // The fixed seed repeats the same sequence of engine values on every run, so a failure can be
    // reproduced. The distributions below may turn those values into different times with another
    // standard library.
    std::mt19937 random(20270101);
    const QString pieces[] = {QStringLiteral("&"),   QStringLiteral("<"),     QStringLiteral(">"),
                              QStringLiteral("-->"), QStringLiteral("&amp;"), QStringLiteral("<b>"),
                              QStringLiteral("é"),   QStringLiteral("日本"),  QStringLiteral("\U0001F600"),
                              QStringLiteral(" "),   QStringLiteral("\t"),    QStringLiteral("\n"),
                              QStringLiteral("\r"),  QStringLiteral("\r\n"),  QStringLiteral("word"),
                              QString(300, u'x'),    QStringLiteral("NOTE"),  QStringLiteral("00:01.000"),
                              QString(1, QChar(0)),  QStringLiteral("&#38;"), QStringLiteral("\f")};
    for (int round = 0; round < 1000; ++round) {
        // A list holds 0 to 7 cues and a text 0 to 5 pieces, so the empty list and cues without
        // any text are tried as well; such a cue must still be counted when read back.
        std::vector<CaptionCue> cues(random() % 8);
        for (CaptionCue& cue : cues) {
            cue.start = std::uniform_real_distribution<double>(0.0, 36000.0)(random);
            cue.end = cue.start + std::uniform_real_distribution<double>(0.0, 5.0)(random);
            for (int i = int(random() % 6); i > 0; --i)
                cue.text += pieces[random() % std::size(pieces)];
        }
        const CaptionReadResult read = ReadWebVtt(WriteWebVtt(cues));
        ASSERT_TRUE(read.IsOk());
        // A skipped block here means that some text broke out of its cue, for instance through an
        // arrow or an empty line that was written unchanged.
        ASSERT_TRUE(read.skipped.empty()) << read.skipped.front().message.toStdString();
        ASSERT_EQ(read.cues.size(), cues.size());
        std::vector<CaptionCue> expected = cues;
        // Sorts by the rounded millisecond, as the file holds no finer time. Starts of 1.0004 and
        // 1.0001 are both written as 1.000 and must keep their order in the list; a sort by the
        // exact values would swap them.
        std::stable_sort(expected.begin(), expected.end(), [](const CaptionCue& a, const CaptionCue& b) {
            return std::llround(a.start * 1000) < std::llround(b.start * 1000);
        });
        for (size_t i = 0; i < expected.size(); ++i) {
            SCOPED_TRACE(round);
            QString text = expected[i].text;
            text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
            text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
            QStringList lines = text.split(u'\n');
            // Leaves out empty lines but keeps lines of blanks: "a\n\n \nb" becomes "a\n \nb". A
            // text made only of line ends becomes the empty text.
            lines.removeAll(QString());
            EXPECT_EQ(read.cues[i].text, lines.join(u'\n'));
            EXPECT_NEAR(read.cues[i].start, expected[i].start, 0.0005);
            // The expected end is the cue's own, or one millisecond after the start as read if
            // that is later. For 1.0001 to 1.0004 the start reads as 1.000, so the end must be
            // near 1.001.
            EXPECT_NEAR(read.cues[i].end, std::max(expected[i].end, read.cues[i].start + 0.001), 0.0005);
            EXPECT_GT(read.cues[i].end, read.cues[i].start);
        }
    }
}

TEST(WebVtt, CueAtAndNextChangeFollowTheSpans) {
    // A and B touch at 2.0, and nothing is shown between 3.0 and 5.0.
    const std::vector<CaptionCue> cues{
        {1.0, 2.0, QStringLiteral("A")}, {2.0, 3.0, QStringLiteral("B")}, {5.0, 6.0, QStringLiteral("C")}};
    struct Row {
        double t;
        const char* shown; // nullptr: none
        std::optional<double> next;
    };
    // At a border the cue that starts there wins, since an end is not part of its span: 2.0 shows
    // B. The next change lies strictly after the moment asked about, so 1.0 gives 2.0 and not
    // itself, and 3.0 gives 5.0, the start of C after the gap.
    const Row rows[] = {{0.0, nullptr, 1.0}, {1.0, "A", 2.0}, {1.999, "A", 2.0},           {2.0, "B", 3.0},
                        {3.0, nullptr, 5.0}, {5.5, "C", 6.0}, {6.0, nullptr, std::nullopt}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.t);
        const CaptionCue* cue = CueAt(cues, row.t);
        if (row.shown) {
            ASSERT_NE(cue, nullptr);
            EXPECT_EQ(cue->text, QString::fromLatin1(row.shown));
        } else {
            EXPECT_EQ(cue, nullptr);
        }
        EXPECT_EQ(NextCaptionChange(cues, row.t), row.next);
    }
}

} // namespace
} // namespace tour
