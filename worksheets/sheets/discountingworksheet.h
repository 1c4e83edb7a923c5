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
    static constexpr double kMaximum = 99999999.99;

    explicit DiscountingWorksheet(QWidget* parent = nullptr);
    ~DiscountingWorksheet() override;

    void Recalculate(int controlId) override;

    const Amount& CurrentPrice() const { return currentPrice; }
    const Amount& CurrentCost() const { return currentCost; }
    const Amount& DiscountedPrice() const { return discountedPrice; }
    const Amount& DiscountedCost() const { return discountedCost; }

protected:
    bool OnInitDialog() override;

private:
    Amount currentPrice;
    Amount currentCost;
    Amount discountedPrice;
    Amount discountedCost;
};

} // namespace sheets
