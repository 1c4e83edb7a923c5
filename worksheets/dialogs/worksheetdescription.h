#pragma once
// A worksheet as data: its template and icon, each entry field with its profile key, kind, empty
// value, limits and "?" button, the labels in fonts of their own or in red, and the controls that
// the results show or hide. WorksheetDialog builds a worksheet from its description; the
// worksheet itself adds only its calculation and the rules that no other worksheet has.

#include "amount/amount.h"

#include <optional>
#include <span>

namespace dialogs {

// The largest entry the money fields of growth and discounting take: a whole cent below 100
// million, where an amount's own limit stops at the last value that shows below it.
inline constexpr double kMaximumEntry = 99999999.99;

// A limit of an entry field and the string-table message that a value beyond it shows.
struct FieldLimit {
    double value = 0.0;
    int messageId = 0;
};

// One entry field: its control, the key of "Defaults" that remembers it (empty: not remembered),
// the kind of amount it holds and what an empty field stands for, its limits (none: those every
// amount starts with) and its "?" button with the first string of the help text it shows.
struct FieldDescription {
    int controlId = 0;
    const char* profileKey = "";
    Amount::Kind kind = Amount::Kind::Currency;
    double emptyValue = 0.0;
    std::optional<FieldLimit> maximum = std::nullopt;
    std::optional<FieldLimit> minimum = std::nullopt;
    int helpButtonId = 0;
    int helpStringId = 0;

    // An amount as the field holds it before anything is read into it: its kind, empty value and
    // limits.
    Amount NewAmount() const;
};

// A label drawn in font fontId (5 to 9) instead of font 5.
struct LabelFont {
    int controlId = 0;
    int fontId = 0;
};

// A control that the results show while their state (a worksheet's own enumeration, such as
// which deduction is the larger) is `state`, and hide otherwise.
struct ShownWhile {
    int controlId = 0;
    int state = 0;
};
template <class State> constexpr ShownWhile Shown(int controlId, State state) {
    return {controlId, static_cast<int>(state)};
}

struct WorksheetDescription {
    int templateId = 0;
    int iconId = 0;
    // In the order they are bound, and so the reverse of the order they are read in.
    std::span<const FieldDescription> fields = {};
    std::span<const LabelFont> labelFonts = {};
    std::span<const int> redLabels = {};
    std::span<const ShownWhile> shownWhile = {};

    // The field of that control, nullptr for another control.
    const FieldDescription* Field(int controlId) const;
};

} // namespace dialogs
