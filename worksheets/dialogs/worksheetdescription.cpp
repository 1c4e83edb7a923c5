/*
 * Turns a field's description into a fresh amount and looks fields up by control id, leaving the
 * description unchanged.
 */
#include "dialogs/worksheetdescription.h"

#include <algorithm>

namespace dialogs {

Amount FieldDescription::NewAmount() const {
    Amount amount;
    amount.SetKind(kind);
    amount.SetEmptyValue(emptyValue);
    if (maximum)
        amount.SetMaximum(maximum->value, maximum->messageId);
    if (minimum)
        amount.SetMinimum(minimum->value, minimum->messageId);
    return amount;
}

const FieldDescription* WorksheetDescription::Field(int controlId) const {
    const auto found = std::find_if(fields.begin(), fields.end(), [controlId](const FieldDescription& field) {
        return field.controlId == controlId;
    });
    // The pointer goes into the array that the span views, not a copy, so it lasts only as long as
    // that array.
    return found == fields.end() ? nullptr : &*found;
}

} // namespace dialogs
