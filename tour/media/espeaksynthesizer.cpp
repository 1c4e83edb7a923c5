#include "media/espeaksynthesizer.h"

#include "media/wavfile.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <algorithm>
#include <cstdlib>

namespace tour::media {

namespace {

// Samples quieter than this at either end are the voice's own lead-in and tail.
constexpr int kSilenceThreshold = 200;

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    if (samples && count > 0 && events)
        static_cast<std::vector<std::int16_t>*>(events->user_data)
            ->insert(static_cast<std::vector<std::int16_t>*>(events->user_data)->end(), samples,
                     samples + count);
    return 0; // go on synthesising
}

void TrimSilence(std::vector<std::int16_t>& samples) {
    auto loud = [](std::int16_t s) { return std::abs(int(s)) > kSilenceThreshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end()) {
        samples.clear();
        return;
    }
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    samples = std::vector<std::int16_t>(first, last);
}

// The library is set up once per process and left to the process's end: terminating it and
// setting it up again leaves its synchronisation waiting for ever.
int InitialisedSampleRate() {
    static const int rate = [] {
        const int r = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr, 0);
        if (r > 0)
            espeak_SetSynthCallback(CollectSamples);
        return r;
    }();
    return rate;
}

} // namespace

std::unique_ptr<EspeakSynthesizer> EspeakSynthesizer::Create(QString* error) {
    const int rate = InitialisedSampleRate();
    if (rate <= 0) {
        if (error)
            *error = QStringLiteral("espeak-ng could not load its voice data");
        return nullptr;
    }
    if (rate != kNarrationSampleRate) {
        if (error)
            *error =
                QStringLiteral("espeak-ng speaks at %1 Hz, not %2 Hz").arg(rate).arg(kNarrationSampleRate);
        return nullptr;
    }
    if (espeak_SetVoiceByName("en-us") != EE_OK && espeak_SetVoiceByName("en") != EE_OK) {
        if (error)
            *error = QStringLiteral("espeak-ng has no English voice");
        return nullptr;
    }
    espeak_SetParameter(espeakPUNCTUATION, espeakPUNCT_NONE, 0);
    std::unique_ptr<EspeakSynthesizer> synthesizer(new EspeakSynthesizer);
    const char* path = nullptr;
    synthesizer->version_ = QString::fromLatin1(espeak_Info(&path));
    return synthesizer;
}

EspeakSynthesizer::~EspeakSynthesizer() = default;

std::vector<std::int16_t> EspeakSynthesizer::Speak(const QString& sentence, int wordsPerMinute) {
    std::vector<std::int16_t> samples;
    const QByteArray text = sentence.toUtf8();
    espeak_SetParameter(espeakRATE, std::clamp(wordsPerMinute, 80, 450), 0);
    espeak_Synth(text.constData(), size_t(text.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &samples); // in synchronous mode this returns when the sentence is done
    TrimSilence(samples);
    return samples;
}

QString EspeakSynthesizer::Description() const {
    return QStringLiteral("espeak-ng %1, en-us").arg(version_);
}

} // namespace tour::media
