#include "media/espeaksynthesizer.h"

#include "media/wavfile.h"

#include <espeak-ng/speak_lib.h>

#include <QByteArray>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace tour::media {

namespace {

// Samples quieter than this at either end are the voice's own lead-in and tail.
constexpr int kSilenceThreshold = 200;

// What one synthesis hands to the callback: the samples, and the moments (in samples from the
// start of the synthesis) at which the library says a sentence starts or a clause ends.
struct Collected {
    std::vector<std::int16_t> samples;
    std::vector<std::size_t> sentenceStarts;
    std::vector<std::size_t> clauseEnds;
    int sampleRate = 0;
};

int CollectSamples(short* samples, int count, espeak_EVENT* events) {
    if (!events)
        return 0;
    auto* collected = static_cast<Collected*>(events->user_data);
    if (!collected)
        return 0;
    if (samples && count > 0)
        collected->samples.insert(collected->samples.end(), samples, samples + count);
    for (const espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
        const auto at =
            std::size_t(std::max(0, event->audio_position)) * std::size_t(collected->sampleRate) / 1000;
        if (event->type == espeakEVENT_SENTENCE)
            collected->sentenceStarts.push_back(at);
        else if (event->type == espeakEVENT_END || event->type == espeakEVENT_MSG_TERMINATED)
            collected->clauseEnds.push_back(at);
    }
    return 0; // go on synthesising
}

// The loud part of the samples: [first, last).
std::pair<std::size_t, std::size_t> LoudSpan(const std::vector<std::int16_t>& samples) {
    auto loud = [](std::int16_t s) { return std::abs(int(s)) > kSilenceThreshold; };
    const auto first = std::find_if(samples.begin(), samples.end(), loud);
    if (first == samples.end())
        return {0, 0};
    const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
    return {std::size_t(first - samples.begin()), std::size_t(last - samples.begin())};
}

// The sentences of `text` placed by the library's events, in the samples that remain after
// [lead, lead + length) is kept. The library's sentences are the reader's sentences when their
// counts agree; otherwise the whole line is one caption from its first sentence to its last clause.
std::vector<SpokenSentence> PlaceSentences(const QString& text, const Collected& collected, std::size_t lead,
                                           std::size_t length) {
    const auto inKept = [&](std::size_t at) { return std::clamp(at, lead, lead + length) - lead; };
    // The end of the sentence that starts at `from`: the last clause end before `until`.
    const auto endOf = [&](std::size_t from, std::size_t until) {
        std::size_t end = until;
        bool found = false;
        for (std::size_t clause : collected.clauseEnds)
            if (clause > from && clause <= until) {
                end = clause;
                found = true;
            }
        return found ? end : until;
    };
    const QStringList sentences = SplitSentences(text);
    // The last sentence ends with the last clause, which the library may place in the tail of
    // silence that is cut off; it then ends where the kept samples do.
    constexpr std::size_t kToTheEnd = std::numeric_limits<std::size_t>::max();
    std::vector<SpokenSentence> placed;
    if (!sentences.isEmpty() && std::size_t(sentences.size()) == collected.sentenceStarts.size()) {
        for (qsizetype i = 0; i < sentences.size(); ++i) {
            const std::size_t from = collected.sentenceStarts[std::size_t(i)];
            const std::size_t until =
                i + 1 < sentences.size() ? collected.sentenceStarts[std::size_t(i) + 1] : kToTheEnd;
            placed.push_back({sentences[i], inKept(from), inKept(endOf(from, until))});
        }
    } else {
        const std::size_t from = collected.sentenceStarts.empty() ? lead : collected.sentenceStarts.front();
        placed.push_back({text.simplified(), inKept(from), inKept(endOf(from, kToTheEnd))});
    }
    // A sentence runs on to where the next begins at most, and every one keeps a moment of its own.
    for (std::size_t i = 0; i + 1 < placed.size(); ++i)
        placed[i].end = std::min(placed[i].end, placed[i + 1].begin);
    std::erase_if(placed, [](const SpokenSentence& s) { return s.end <= s.begin; });
    return placed;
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

Speech EspeakSynthesizer::Speak(const QString& text, int wordsPerMinute) {
    Collected collected;
    collected.sampleRate = kNarrationSampleRate;
    const QByteArray utf8 = text.toUtf8();
    espeak_SetParameter(espeakRATE, std::clamp(wordsPerMinute, 80, 450), 0);
    espeak_Synth(utf8.constData(), size_t(utf8.size()) + 1, 0, POS_CHARACTER, 0, espeakCHARS_UTF8, nullptr,
                 &collected); // in synchronous mode this returns when the text is done
    const auto [first, last] = LoudSpan(collected.samples);
    Speech speech;
    speech.samples.assign(collected.samples.begin() + qsizetype(first),
                          collected.samples.begin() + qsizetype(last));
    if (!speech.samples.empty())
        speech.sentences = PlaceSentences(text, collected, first, speech.samples.size());
    return speech;
}

QString EspeakSynthesizer::Description() const {
    return QStringLiteral("espeak-ng %1, en-us").arg(version_);
}

} // namespace tour::media
