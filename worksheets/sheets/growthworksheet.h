#pragma once
// The growth worksheet, "How Fast Can Your Business Grow?" (template 102): owner's equity, annual
// sales and net income in, the sustainable growth rate, its sentence and three years of projected
// sales out. The arithmetic is GrowthCalculation's; this dialog moves the values in and out.

#include "dialogs/worksheetdialog.h"
#include "resources/growthtemplate.h"

namespace sheets {

class GrowthWorksheet : public dialogs::WorksheetDialog {
    Q_OBJECT
public:
    using enum resources::growth::ControlId;

    explicit GrowthWorksheet(QWidget* parent = nullptr);
    ~GrowthWorksheet() override;

    // The template, fields, fonts and labels the dialog is built from.
    static const dialogs::WorksheetDescription& Description();

    void Recalculate(int controlId) override;

    const Amount& OwnersEquity() const { return FieldAmount(kOwnersEquity); }
    const Amount& NetIncome() const { return FieldAmount(kNetIncome); }
    const Amount& AnnualSales() const { return FieldAmount(kAnnualSales); }

private:
    // The sentence as the template writes it, with the rate's place in it.
    QString sentenceTemplate_;
};

} // namespace sheets
