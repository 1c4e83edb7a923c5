#include "media/speechsynthesizer.h"

#include "media/wavfile.h"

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
        const std::vector<std::int16_t> speech = voice->Speak(QStringLiteral("Pay your bills on time."), 160);
        EXPECT_GT(speech.size(), size_t(kNarrationSampleRate / 10));
        EXPECT_LT(speech.size(), size_t(kNarrationSampleRate * 5));
    }
}

TEST(SpeechSynthesizer, FasterRateGivesShorterSpeech) {
    std::unique_ptr<SpeechSynthesizer> voice = MakeSpeechSynthesizer();
    if (voice->Description().contains(u"tone"))
        GTEST_SKIP() << "built without espeak-ng: the tone has one length";
    const QString sentence = QStringLiteral("Zenfold keeps every bill you receive in one list.");
    EXPECT_LT(voice->Speak(sentence, 230).size() * 1.2, voice->Speak(sentence, 160).size() * 1.0);
}

} // namespace
} // namespace tour::media
