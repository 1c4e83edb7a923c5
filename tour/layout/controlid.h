#pragma once
// The names of the tour window's controls: a name and, for the control arrays, an index. The
// player addresses its controls by them, the layout table lists them, and messages spell them.

#include "layout/enumtable.h"

#include <array>
#include <cstddef>

namespace tour {

enum class ControlName {
    BitmapPlayer, // index 0-11
    TextPlayer,   // index 0-11
    QuitBut,      // index 0
    BigQuit,
    TheStage,
    HotSpot, // index = menu group 1-10 (GSBut 1 ... TaxBut 10)
    MainBut,
    TopicArea,
    Button, // index 1-6 (Button1 ... Button6)
    Background,
};

inline constexpr std::size_t kControlNameCount = static_cast<std::size_t>(ControlName::Background) + 1;

// How many of the numbered controls the window has; the engine, its state and the script reader
// count with these.
inline constexpr int kPlayerCount = 12; // BitmapPlayer and TextPlayer 0-11
inline constexpr int kButtonCount = 6;  // sub-topic buttons Button1 ... Button6
inline constexpr int kGroupCount = 10;  // menu groups 1-10, each with its HotSpot and its timer

struct ControlId {
    ControlName name = ControlName::Background;
    int index = 0;
    bool operator==(const ControlId&) const = default;
};

// The name as messages spell it ("BitmapPlayer").
inline constexpr std::array<EnumEntry<ControlName, const char*>, kControlNameCount> kControlNameTexts{{
    {ControlName::BitmapPlayer, "BitmapPlayer"},
    {ControlName::TextPlayer, "TextPlayer"},
    {ControlName::QuitBut, "QuitBut"},
    {ControlName::BigQuit, "BigQuit"},
    {ControlName::TheStage, "TheStage"},
    {ControlName::HotSpot, "HotSpot"},
    {ControlName::MainBut, "MainBut"},
    {ControlName::TopicArea, "TopicArea"},
    {ControlName::Button, "Button"},
    {ControlName::Background, "Background"},
}};
static_assert(InEnumOrder(kControlNameTexts), "kControlNameTexts follows the order of ControlName");

constexpr const char* NameOf(ControlName name) {
    return kControlNameTexts[static_cast<std::size_t>(name)].value;
}

} // namespace tour
