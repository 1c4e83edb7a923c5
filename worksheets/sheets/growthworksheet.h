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
    static constexpr double kMaximum = 99999999.99;

    explicit GrowthWorksheet(QWidget* parent = nullptr);
    ~GrowthWorksheet() override;

    void Recalculate(int controlId) override;

    const Amount& OwnersEquity() const { return ownersEquity; }
    const Amount& NetIncome() const { return netIncome; }
    const Amount& AnnualSales() const { return annualSales; }

protected:
    bool OnInitDialog() override;

private:
    Amount ownersEquity;
    Amount netIncome;
    Amount annualSales;
    QString sentenceTemplate;
};

} // namespace sheets
