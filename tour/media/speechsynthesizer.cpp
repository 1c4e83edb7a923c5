/*
 * Splits narration into sentences and chooses the voice that speaks it. The split runs over text
 * with its whitespace simplified; the voice depends first on `ZF_HAVE_ESPEAK` at build time, then
 * on whether espeak can be created at run time, with the tone as fallback.
 */
#include "media/speechsynthesizer.h"

#include "media/tonesynthesizer.h"

#ifdef ZF_HAVE_ESPEAK
#include "media/espeaksynthesizer.h"
#endif

namespace tour::media {

QStringList SplitSentences(const QString& text) {
    QStringList sentences;
    const QString simplified = text.simplified();
    qsizetype from = 0;
    for (qsizetype i = 0; i < simplified.size(); ++i) {
        if (simplified[i] != u'.' && simplified[i] != u'!' && simplified[i] != u'?')
            continue;
        qsizetype end = i + 1;
        while (end < simplified.size() && QStringView(u"\"')]\u201d\u2019").contains(simplified[end]))
            ++end;
        // In `Wait... now` only the last dot is followed by a space, so only that one cuts.
        if (end < simplified.size() && simplified[end] != u' ')
            continue; // "3.5", "e.g.x"
        sentences << simplified.mid(from, end - from).trimmed();
        from = end;
        // The loop's own increment then moves on to `end`, past the closing quotes already taken.
        i = end - 1;
    }
    if (const QString rest = simplified.mid(from).trimmed(); !rest.isEmpty())
        sentences << rest;
    return sentences;
}

std::unique_ptr<SpeechSynthesizer> MakeSpeechSynthesizer(QString* note) {
#ifdef ZF_HAVE_ESPEAK
    QString error;
    if (auto voice = EspeakSynthesizer::Create(&error)) {
        if (note)
            *note = QStringLiteral("narration spoken by %1").arg(voice->Description());
        return voice;
    }
    if (note)
        *note = QStringLiteral("%1; narration falls back to a quiet tone at each cue").arg(error);
#else
    if (note)
        *note = QStringLiteral("built without espeak-ng; narration is a quiet tone at each cue");
#endif
    return std::make_unique<ToneSynthesizer>();
}

} // namespace tour::media
