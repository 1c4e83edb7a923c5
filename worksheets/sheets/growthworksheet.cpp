#include "sheets/growthworksheet.h"

#include "sheets/growthcalculation.h"

#include "resources/resourceids.h"

namespace sheets {

namespace {

namespace strings = resources::strings;
using G = GrowthWorksheet;

// Labels that take a font other than font 5, and which one.
constexpr G::LabelFont LabelFonts[] = {
    {G::kEquityNote, strings::FontSmall}, {G::kSalesNote, strings::FontSmall},
    {G::kIncomeNote, strings::FontSmall}, {G::kSentence, strings::FontSmall},
    {G::kTitle, strings::FontTitle},      {G::kHeading, strings::FontHeading},
};

// The "?" buttons and the help text each shows.
constexpr G::HelpButton HelpButtons[] = {
    {G::kOwnersEquityHelp, strings::HelpOwnersEquity},
    {G::kNetIncomeHelp, strings::HelpNetIncome},
    {G::kAnnualSalesHelp, strings::HelpAnnualSales},
};

constexpr int SalesFields[] = {G::kSalesNextYear, G::kSalesYear2, G::kSalesYear3};

} // namespace

GrowthWorksheet::GrowthWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::Growth, parent) {
    // The entry fields in the order they are bound (and so read in the reverse order), their
    // profile keys and the message each shows for a negative entry.
    static constexpr struct {
        Amount GrowthWorksheet::*amount;
        int controlId;
        const char* profileKey;
        int tooSmallMessage;
    } fields[] = {
        {&GrowthWorksheet::netIncome, kNetIncome, "NetIncome", strings::GrowthIncomeNegative},
        {&GrowthWorksheet::ownersEquity, kOwnersEquity, "OwnersEquity", strings::GrowthEquityNegative},
        {&GrowthWorksheet::annualSales, kAnnualSales, "AnnualSales", strings::GrowthSalesNegative},
    };
    QStringList keys;
    for (const auto& field : fields)
        keys.append(QLatin1String(field.profileKey));
    dialogs::SavedAmount::ReadAhead(keys);
    for (const auto& field : fields) {
        AddEntryField(field.controlId);
        BindField(this->*field.amount, Amount::Kind::Currency, field.controlId,
                  QLatin1String(field.profileKey), 0.0);
    }
    for (const auto& field : fields) {
        (this->*field.amount).SetMaximum(kMaximum, strings::ValueTooBig);
        (this->*field.amount).SetMinimum(0.0, field.tooSmallMessage);
    }
    AddHelpButtons(HelpButtons);
    AddLabelFonts(LabelFonts);
    iconId = resources::icons::Growth;
    AddRedLabel(kRateLabel);
}

GrowthWorksheet::~GrowthWorksheet() = default;

bool GrowthWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    sentenceTemplate = ControlText(kSentence);
    Recalculate(0);
    return true;
}

void GrowthWorksheet::Recalculate(int controlId) {
    WorksheetDialog::Recalculate(controlId);
    const GrowthCalculation::Result result =
        GrowthCalculation::Compute(netIncome, ownersEquity, annualSales, sentenceTemplate);
    SetControlText(kRate, result.rateText);
    SetControlText(kSentence, result.sentence);
    for (std::size_t year = 0; year < result.sales.size(); ++year)
        SetControlText(SalesFields[year], result.sales[year]);
}

} // namespace sheets
