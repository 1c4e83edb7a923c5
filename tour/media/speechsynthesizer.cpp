#include "media/speechsynthesizer.h"

#include "media/tonesynthesizer.h"

#ifdef ZF_HAVE_ESPEAK
#include "media/espeaksynthesizer.h"
#endif

namespace tour::media {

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
