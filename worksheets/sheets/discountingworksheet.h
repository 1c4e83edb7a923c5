#pragma once
// The discounting worksheet, "Discounting Prices" (template 108): the current and the discounted
// price and cost per unit in, the sales increase that keeps the total margin out, with a message
// when a cost exceeds its price. The arithmetic is DiscountingCalculation's; this dialog moves the
// values in and out, and carries the current cost over into a discounted cost of 0.

#include "dialogs/worksheetdialog.h"
#include "resources/discountingtemplate.h"

namespace sheets {

class DiscountingWorksheet : public dialogs::WorksheetDialog {
    Q_OBJECT
public:
    using enum resources::discounting::ControlId;

    explicit DiscountingWorksheet(QWidget* parent = nullptr);
    ~DiscountingWorksheet() override;

    // The template, fields, fonts and labels the dialog is built from.
    static const dialogs::WorksheetDescription& Description();

    void Recalculate(int controlId) override;

    const Amount& CurrentPrice() const { return FieldAmount(kCurrentPrice); }
    const Amount& CurrentCost() const { return FieldAmount(kCurrentCost); }
    const Amount& DiscountedPrice() const { return FieldAmount(kDiscountedPrice); }
    const Amount& DiscountedCost() const { return FieldAmount(kDiscountedCost); }
};

} // namespace sheets
