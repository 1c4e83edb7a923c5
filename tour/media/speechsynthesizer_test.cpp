#include "media/speechsynthesizer.h"

#include "media/wavfile.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace tour::media {
namespace {

TEST(SpeechSynthesizer, VoiceCanBeMadeAgainInOneProcessAndStillSpeaks) {
    // The generator makes a voice per run; a second run in the same process must not hang or fall
    // silent.
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        QString note;
        std::unique_ptr<SpeechSynthesizer> voice = MakeSpeechSynthesizer(&note);
        ASSERT_NE(voice, nullptr);
        EXPECT_FALSE(note.isEmpty());
        const std::vector<std::int16_t> speech =
            voice->Speak(QStringLiteral("Pay your bills on time."), 160).samples;
        EXPECT_GT(speech.size(), size_t(kNarrationSampleRate / 10));
        EXPECT_LT(speech.size(), size_t(kNarrationSampleRate * 5));
    }
}

TEST(SpeechSynthesizer, SentencesSplitWhereAReaderSeesThem) {
    struct Row {
        const char* text;
        QStringList sentences;
    };
    const Row rows[] = {
        {"Welcome. This overview   shows Zenfold.", {"Welcome.", "This overview shows Zenfold."}},
        {"Is it paid? Yes! \"Paid.\" Then (done.) rest",
         {"Is it paid?", "Yes!", "\"Paid.\"", "Then (done.)", "rest"}},
        {"Version 3.5 is here.", {"Version 3.5 is here."}},
        {"No stop at the end", {"No stop at the end"}},
        {"   ", {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(SplitSentences(QString::fromUtf8(row.text)), row.sentences);
    }
}

// The voice's own timing places each sentence of a line on the samples that speak it.
TEST(SpeechSynthesizer, EachSentenceIsPlacedOnItsOwnSpeech) {
    std::unique_ptr<SpeechSynthesizer> voice = MakeSpeechSynthesizer();
    const QString line = QStringLiteral("Welcome. Behind the forms, Zenfold keeps your books for you.");
    const Speech speech = voice->Speak(line, 160);
    const bool tone = voice->Description().contains(u"tone");
    const QStringList expected = tone ? QStringList{line} : SplitSentences(line);
    ASSERT_EQ(speech.sentences.size(), size_t(expected.size()));
    size_t previousEnd = 0;
    for (size_t i = 0; i < speech.sentences.size(); ++i) {
        const SpokenSentence& sentence = speech.sentences[i];
        SCOPED_TRACE(sentence.text.toStdString());
        EXPECT_EQ(sentence.text, expected[qsizetype(i)]);
        EXPECT_GE(sentence.begin, previousEnd);
        EXPECT_LE(sentence.end, speech.samples.size());
        // Loud in its first tenth: the span starts with its speech, not at a guess from the text's
        // length. (It ends with the pause that the voice makes after it.)
        const size_t tenth = (sentence.end - sentence.begin) / 10;
        const auto loud = [&](size_t from, size_t to) {
            return std::any_of(speech.samples.begin() + qsizetype(from),
                               speech.samples.begin() + qsizetype(to),
                               [](std::int16_t s) { return std::abs(int(s)) > 600; });
        };
        EXPECT_TRUE(loud(sentence.begin, sentence.begin + tenth));
        previousEnd = sentence.end;
    }
    // The second sentence runs to the end of the speech, not to the comma's clause.
    if (!tone) {
        EXPECT_GT(speech.sentences.back().end, speech.samples.size() * 9 / 10);
        EXPECT_LT(speech.sentences.front().end, speech.samples.size() / 3);
    }
}

TEST(SpeechSynthesizer, FasterRateGivesShorterSpeech) {
    std::unique_ptr<SpeechSynthesizer> voice = MakeSpeechSynthesizer();
    if (voice->Description().contains(u"tone"))
        GTEST_SKIP() << "built without espeak-ng: the tone has one length";
    const QString sentence = QStringLiteral("Zenfold keeps every bill you receive in one list.");
    EXPECT_LT(voice->Speak(sentence, 230).samples.size() * 1.2,
              voice->Speak(sentence, 160).samples.size() * 1.0);
}

} // namespace
} // namespace tour::media
