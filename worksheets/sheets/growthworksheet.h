#pragma once
// The growth worksheet, "How Fast Can Your Business Grow?" (template 102): owner's equity, annual
// sales and net income in, the sustainable growth rate, its sentence and three years of projected
// sales out. The arithmetic is GrowthCalculation's; this dialog moves the values in and out.

#include "dialogs/worksheetdialog.h"

namespace sheets {

class GrowthWorksheet : public dialogs::WorksheetDialog {
    Q_OBJECT
public:
    enum ControlIds {
        kOwnersEquity = 1000,
        kNetIncome = 1001,
        kAnnualSales = 1002,
        kRate = 1003,
        kSalesNextYear = 1004,
        kSalesYear2 = 1005,
        kSalesYear3 = 1006,
        kTitle = 1007,
        kHeading = 1009,
        kSentence = 1011,
        kOwnersEquityHelp = 1021,
        kAnnualSalesHelp = 1022,
        kNetIncomeHelp = 1023,
        kEquityNote = 1028,
        kSalesNote = 1029,
        kIncomeNote = 1030,
        kRateLabel = 1031,
    };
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
    void OnOwnersEquityHelp();
    void OnAnnualSalesHelp();
    void OnNetIncomeHelp();

    Amount ownersEquity;
    Amount netIncome;
    Amount annualSales;
    QString sentenceTemplate;
};

} // namespace sheets
