#pragma once
// The break-even worksheet, "What is Your Break-even Point?" (template 111): the unit price, the
// unit cost, other variable costs per unit and the fixed costs in, the break-even units and the
// profit-and-loss statement at that number out, with a message when the unit costs exceed the
// price. The arithmetic is BreakEvenCalculation's; this dialog moves the values in and out.

#include "dialogs/worksheetdialog.h"
#include "resources/breakeventemplate.h"

namespace sheets {

class BreakEvenWorksheet : public dialogs::WorksheetDialog {
    Q_OBJECT
public:
    using enum resources::breakeven::ControlId;

    explicit BreakEvenWorksheet(QWidget* parent = nullptr);
    ~BreakEvenWorksheet() override;

    // The template, fields, fonts and labels the dialog is built from.
    static const dialogs::WorksheetDescription& Description();

    void Recalculate(int controlId) override;

    const Amount& Price() const { return FieldAmount(kPrice); }
    const Amount& UnitCost() const { return FieldAmount(kUnitCost); }
    const Amount& OtherVariableCosts() const { return FieldAmount(kOtherVariableCosts); }
    const Amount& FixedCosts() const { return FieldAmount(kFixedCosts); }
};

} // namespace sheets
