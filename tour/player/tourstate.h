#pragma once
// The state that every procedure of the tour window and every topic script share: which group
// plays, which step comes next, the narration clock, the abort mark, the layout and the
// transition profile. Plain data; the engine is what changes it.

#include "content/catalogue.h"
#include "layout/controlid.h"

#include <QString>
#include <array>

namespace tour {

struct TourState {
    static constexpr int kGroupCount = tour::kGroupCount;

    int TopicNo = 0;             // menu group 1-10 that is playing; 0 on the opening and the main menu
    int SeeTime = 0;             // step the group's timer plays next: 0, 5000 or 10000 * k
    double NarrationStart = 0.0; // clock reading when the current narration started
    bool AbortFlag = false;      // from an abort until the next narration or sound start
    int HighestPicture = 0;      // highest picture player placed since the last Clearstage; -1 after it
    QString DataDir;             // no trailing separator; every media path is appended to it
    std::array<bool, kGroupCount + 1> Visited{}; // index 1-10
    int PressedButton = 0;                       // sub-topic button 1-6 whose sub-topic plays; 0 none

    bool Layout640 = true;
    int LayoutOffsetX = 0;
    int LayoutOffsetY = 0;
    double LayoutScaleX = 1.0;
    double LayoutScaleY = 1.0;

    TransitionProfile profile = kFastProfile; // transition styles chosen at start-up
};

} // namespace tour
