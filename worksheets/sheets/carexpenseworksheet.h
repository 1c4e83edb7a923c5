#pragma once
// The car expense worksheet, "How to Maximize Your Car Expense Deduction" (template 109): business
// miles, the rate per mile and the year's car costs in, the two deductions and "Use this method."
// beside the larger out. The arithmetic is CarExpenseCalculation's; this dialog moves the values
// in and out and decides which label shows.

#include "sheets/carexpensecalculation.h"

#include "dialogs/worksheetdialog.h"
#include "resources/carexpensetemplate.h"

namespace sheets {

class CarExpenseWorksheet : public dialogs::WorksheetDialog {
    Q_OBJECT
public:
    using enum resources::carexpense::ControlId;
    // An empty rate field stands for this rate per mile.
    static constexpr double kDefaultMileageRate = 0.3;
    // The business share's limits, in percent as typed.
    static constexpr double kMaximumShare = 100.0;
    static constexpr double kMinimumShare = 0.0;

    explicit CarExpenseWorksheet(QWidget* parent = nullptr);
    ~CarExpenseWorksheet() override;

    // The template, fields, fonts and labels the dialog is built from.
    static const dialogs::WorksheetDescription& Description();

    void Recalculate(int controlId) override;

    // The seven fields as the last exchange left them (the business share a fraction: 60% is 0.6).
    CarExpenseCalculation::Inputs Fields() const;
};

} // namespace sheets
