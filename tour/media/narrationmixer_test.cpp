#include "media/narrationmixer.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace tour::media {
namespace {

constexpr int kRate = 1000; // samples per second, to keep the numbers readable

// A voice whose sentences last one second per word at 160 words a minute, shorter when faster.
class CountingVoice final : public SpeechSynthesizer {
public:
    Speech Speak(const QString& sentence, int wordsPerMinute) override {
        rates.push_back(wordsPerMinute);
        const double words = sentence.split(u' ', Qt::SkipEmptyParts).size();
        const size_t count = size_t(words * kRate * 160.0 / wordsPerMinute);
        // The sentence is said in the middle half of its samples.
        return {std::vector<std::int16_t>(count, 1000), {{sentence, count / 4, count * 3 / 4}}};
    }
    QString Description() const override { return QStringLiteral("counting"); }
    std::vector<int> rates;
};

QString Words(int n) {
    QStringList words;
    for (int i = 0; i < n; ++i)
        words << QStringLiteral("word");
    return words.join(u' ');
}

TEST(NarrationMixer, SentencesStartAtTheirCuesAndSilenceLastsPastTheLastCue) {
    CountingVoice voice;
    NarrationMixer mixer(voice, kRate);
    const MixedNarration mixed = mixer.Mix({{{0.0f, Words(2)}, {5.0f, Words(3)}}, 12.0f});
    ASSERT_EQ(mixed.placed.size(), 2u);
    EXPECT_DOUBLE_EQ(mixed.placed[0].start, 0.0);
    EXPECT_DOUBLE_EQ(mixed.placed[1].start, 5.0);
    EXPECT_EQ(mixed.placed[1].wordsPerMinute, NarrationMixer::kNormalRate);
    EXPECT_GE(mixed.Seconds(kRate), 12.0 + 1.0);
    EXPECT_EQ(mixed.samples[size_t(5.0 * kRate)], 1000); // speech where the cue is
    EXPECT_EQ(mixed.samples[size_t(3.0 * kRate)], 0);    // silence between the sentences
    EXPECT_EQ(mixed.samples.back(), 0);
    // The captions lie where the voice said each sentence was, inside the placed line.
    ASSERT_EQ(mixed.captions.size(), 2u);
    EXPECT_EQ(mixed.captions[1], (CaptionCue{5.75, 7.25, Words(3)}));
}

TEST(NarrationMixer, TooLongSentenceIsSpokenFasterToFitItsGap) {
    CountingVoice voice;
    NarrationMixer mixer(voice, kRate);
    // Six words (6 s) before a cue at 5 s.
    const MixedNarration mixed = mixer.Mix({{{0.0f, Words(6)}, {5.0f, Words(1)}}, 8.0f});
    EXPECT_GT(mixed.placed[0].wordsPerMinute, NarrationMixer::kNormalRate);
    EXPECT_LE(mixed.placed[0].end, 5.0);
    EXPECT_DOUBLE_EQ(mixed.placed[1].start, 5.0);
}

TEST(NarrationMixer, SentenceTooLongEvenWhenFastPushesTheNextBackButNeverBeforeItsCue) {
    CountingVoice voice;
    NarrationMixer mixer(voice, kRate);
    const MixedNarration mixed = mixer.Mix({{{0.0f, Words(20)}, {4.0f, Words(2)}, {30.0f, Words(1)}}, 31.0f});
    EXPECT_EQ(mixed.placed[0].wordsPerMinute, NarrationMixer::kFastestRate);
    EXPECT_GT(mixed.placed[1].start, 4.0);
    EXPECT_NEAR(mixed.placed[1].start, mixed.placed[0].end + 0.15, 0.01); // shifted as little as needed
    EXPECT_DOUBLE_EQ(mixed.placed[2].start, 30.0);
    for (const PlacedLine& line : mixed.placed)
        EXPECT_GE(line.start, line.cue);
    EXPECT_GE(mixed.Seconds(kRate), 31.0 + 1.0);
}

TEST(NarrationMixer, SentencesSharingACueShareItsGap) {
    CountingVoice voice;
    NarrationMixer mixer(voice, kRate);
    // An introduction and the first picture's sentence both at 0, four words each, next cue at 6 s.
    const MixedNarration mixed = mixer.Mix({{{0.0f, Words(4)}, {0.0f, Words(4)}, {6.0f, Words(1)}}, 9.0f});
    ASSERT_EQ(mixed.placed.size(), 3u);
    EXPECT_EQ(mixed.placed[0].wordsPerMinute, mixed.placed[1].wordsPerMinute);
    EXPECT_GT(mixed.placed[1].start, mixed.placed[0].end);
    EXPECT_LE(mixed.placed[1].end, 6.0);
    EXPECT_DOUBLE_EQ(mixed.placed[2].start, 6.0);
}

TEST(NarrationMixer, NarrationLongerThanItsLastCueEndsAfterItsSpeech) {
    CountingVoice voice;
    NarrationMixer mixer(voice, kRate);
    const MixedNarration mixed = mixer.Mix({{{9.0f, Words(4)}}, 10.0f});
    EXPECT_GE(mixed.Seconds(kRate), mixed.placed[0].end);
    EXPECT_GE(mixed.Seconds(kRate), 11.0);
}

} // namespace
} // namespace tour::media
