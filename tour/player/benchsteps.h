#pragma once
// The step the tour's benchmarks play: a narration started, then cues `spacing` seconds apart,
// each placing a picture on one of the eleven picture players and revealing it, the stage
// cleared after the eleventh. Shared so that every benchmark times the same kind of step.

#include "content/tourcontent.h"

#include <QString>

namespace tour::testsupport {

inline StatementList CueStep(int cues, float spacing, const QString& narration, const QString& picture) {
    StatementList list;
    Statement start;
    start.kind = StatementKind::StartTopics;
    start.wavFile = narration;
    list.push_back(start);
    for (int i = 0; i < cues; ++i) {
        Statement wait;
        wait.kind = StatementKind::Wait_till;
        wait.destTime = spacing * float(i + 1);
        list.push_back(wait);
        Statement show;
        show.kind = StatementKind::ShowBitmap;
        show.ctrlNo = i % 11;
        show.x = 150 + i * 10;
        show.y = 60 + i * 5;
        show.pic = picture;
        list.push_back(show);
        Statement reveal;
        reveal.kind = StatementKind::RevealPlayer;
        reveal.ctrlNo = show.ctrlNo;
        list.push_back(reveal);
        if (show.ctrlNo == 10) {
            Statement clear;
            clear.kind = StatementKind::Clearstage;
            list.push_back(clear);
        }
    }
    return list;
}

} // namespace tour::testsupport
