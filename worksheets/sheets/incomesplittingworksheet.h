#pragma once
// The income splitting worksheet, "Income Splitting" (template 110): the owner's and the child's
// tax rates in, the rate difference and the tax saved by paying the child out. The arithmetic is
// IncomeSplittingCalculation's; this dialog moves the values in and out.

#include "dialogs/worksheetdialog.h"
#include "resources/incomesplittingtemplate.h"

namespace sheets {

class IncomeSplittingWorksheet : public dialogs::WorksheetDialog {
    Q_OBJECT
public:
    using enum resources::incomesplitting::ControlId;
    // The limits of both rates, in percent as typed.
    static constexpr double kMaximumRate = 99.0;
    static constexpr double kMinimumRate = 0.0;

    explicit IncomeSplittingWorksheet(QWidget* parent = nullptr);
    ~IncomeSplittingWorksheet() override;

    // The template, fields, fonts and labels the dialog is built from.
    static const dialogs::WorksheetDescription& Description();

    void Recalculate(int controlId) override;

    const Amount& YourTaxRate() const { return FieldAmount(kYourTaxRate); }
    const Amount& ChildsTaxRate() const { return FieldAmount(kChildsTaxRate); }
};

} // namespace sheets
