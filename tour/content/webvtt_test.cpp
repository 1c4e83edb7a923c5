#include "content/webvtt.h"

#include <gtest/gtest.h>

namespace tour {
namespace {

TEST(WebVtt, ReadsCuesWithIdentifiersSettingsNotesAndMarkup) {
    const CaptionReadResult read = ReadWebVtt(
        QStringLiteral("\ufeffWEBVTT - narration\r\nKind: captions\r\n\r\n"
                       "NOTE written by hand\r\nover two lines\r\n\r\n"
                       "1\r\n00:00:00.250 --> 00:00:02.000 align:center\r\n<v Narrator>Welcome.</v>\r\n\r\n"
                       "01:05.500 --> 01:07.125\r\nBills &amp; <b>checks</b>\r\n&lt;on paper&gt;\r\n"));
    ASSERT_TRUE(read.IsOk()) << read.error->message.toStdString();
    ASSERT_EQ(read.cues.size(), 2u);
    EXPECT_EQ(read.cues[0], (CaptionCue{0.25, 2.0, QStringLiteral("Welcome.")}));
    EXPECT_DOUBLE_EQ(read.cues[1].start, 65.5);
    EXPECT_DOUBLE_EQ(read.cues[1].end, 67.125);
    EXPECT_EQ(read.cues[1].text, QStringLiteral("Bills & checks\n<on paper>"));
}

TEST(WebVtt, WhatItWritesItReadsBack) {
    const std::vector<CaptionCue> cues{{0.0, 1.5, QStringLiteral("Track <sales> & costs.")},
                                       {1.75, 3723.004, QStringLiteral("Two\nlines.")}};
    const QString text = WriteWebVtt(cues);
    EXPECT_TRUE(text.startsWith(QStringLiteral("WEBVTT\n\n1\n00:00:00.000 --> 00:00:01.500\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("01:02:03.004")));
    const CaptionReadResult read = ReadWebVtt(text);
    ASSERT_TRUE(read.IsOk());
    EXPECT_EQ(read.cues, cues);
}

TEST(WebVtt, CaptionsLieBesideTheirSound) {
    EXPECT_EQ(CaptionsFileFor(QStringLiteral("Topic1/T1.wav")), QStringLiteral("Topic1/T1.vtt"));
    EXPECT_EQ(CaptionsFileFor(QStringLiteral("\\Top.ic\\T1.WAV")), QStringLiteral("\\Top.ic\\T1.vtt"));
    EXPECT_EQ(CaptionsFileFor(QStringLiteral("/data.d/T1")), QStringLiteral("/data.d/T1.vtt"));
}

TEST(WebVtt, MalformedFilesGiveTheirLineAndNoCues) {
    struct Case {
        const char* name;
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"no header", "1\n00:00.000 --> 00:01.000\nHi\n", 1},
        {"header glued to text", "WEBVTTX\n\n00:00.000 --> 00:01.000\nHi\n", 1},
        {"no timing line", "WEBVTT\n\n00:00.000 --> 00:01.000\nFine\n\nid\njust text\n", 6},
        {"bad time", "WEBVTT\n\n00:00.000 --> 00:01.000\nFine\n\n00:61.000 --> 00:62.000\nNo\n", 6},
        {"missing arrow", "WEBVTT\n\nid\n00:00.000 00:01.000\nNo\n", 3},
        {"ends before it starts", "WEBVTT\n\n00:02.000 --> 00:01.000\nNo\n", 3},
        {"out of order", "WEBVTT\n\n00:02.000 --> 00:03.000\nA\n\n00:01.000 --> 00:04.000\nB\n", 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CaptionReadResult read = ReadWebVtt(QString::fromLatin1(c.text));
        ASSERT_FALSE(read.IsOk());
        EXPECT_EQ(read.error->line, c.line) << read.error->message.toStdString();
        EXPECT_FALSE(read.error->message.isEmpty());
        EXPECT_TRUE(read.cues.empty());
    }
}

TEST(WebVtt, CueAtAndNextChangeFollowTheSpans) {
    const std::vector<CaptionCue> cues{
        {1.0, 2.0, QStringLiteral("A")}, {2.0, 3.0, QStringLiteral("B")}, {5.0, 6.0, QStringLiteral("C")}};
    struct Row {
        double t;
        const char* shown; // nullptr: none
        std::optional<double> next;
    };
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
