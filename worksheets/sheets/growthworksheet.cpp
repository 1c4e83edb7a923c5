#include "growthworksheet.h"

#include "growthcalculation.h"

#include "appframe/controlsupport.h"
#include "resources/resourceids.h"

namespace sheets {

namespace {

using appframe::MessageEntry;
namespace notify = appframe::notify;
namespace strings = resources::strings;

// Labels that take a font other than font 5, and which one.
struct LabelFont {
    int controlId;
    int fontId;
};

constexpr LabelFont LabelFonts[] = {
    {GrowthWorksheet::kEquityNote, strings::FontSmall}, {GrowthWorksheet::kSalesNote, strings::FontSmall},
    {GrowthWorksheet::kIncomeNote, strings::FontSmall}, {GrowthWorksheet::kSentence, strings::FontSmall},
    {GrowthWorksheet::kTitle, strings::FontTitle},      {GrowthWorksheet::kHeading, strings::FontHeading},
};

constexpr int SalesFields[] = {GrowthWorksheet::kSalesNextYear, GrowthWorksheet::kSalesYear2,
                               GrowthWorksheet::kSalesYear3};

} // namespace

GrowthWorksheet::GrowthWorksheet(QWidget* parent)
    : WorksheetDialog(resources::templates::Growth, parent) {
    static const MessageEntry<GrowthWorksheet> messageMap[] = {
        {kAnnualSales, notify::SetFocus, &GrowthWorksheet::OnFieldSetFocus},
        {kAnnualSales, notify::KillFocus, &GrowthWorksheet::OnFieldKillFocus},
        {kNetIncome, notify::SetFocus, &GrowthWorksheet::OnFieldSetFocus},
        {kNetIncome, notify::KillFocus, &GrowthWorksheet::OnFieldKillFocus},
        {kOwnersEquity, notify::SetFocus, &GrowthWorksheet::OnFieldSetFocus},
        {kOwnersEquity, notify::KillFocus, &GrowthWorksheet::OnFieldKillFocus},
        {kOwnersEquityHelp, notify::Clicked, &GrowthWorksheet::OnOwnersEquityHelp},
        {kNetIncomeHelp, notify::Clicked, &GrowthWorksheet::OnNetIncomeHelp},
        {kAnnualSalesHelp, notify::Clicked, &GrowthWorksheet::OnAnnualSalesHelp},
    };
    AddMessageMap<GrowthWorksheet>(messageMap);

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
    for (const auto& field : fields)
        BindField(this->*field.amount, Amount::Kind::Currency, field.controlId,
                  QLatin1String(field.profileKey), 0.0);
    for (const auto& field : fields) {
        (this->*field.amount).SetMaximum(kMaximum, strings::ValueTooBig);
        (this->*field.amount).SetMinimum(0.0, field.tooSmallMessage);
    }
    iconId = resources::icons::Growth;
    AddRedLabel(kRateLabel);
}

GrowthWorksheet::~GrowthWorksheet() = default;

bool GrowthWorksheet::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    sentenceTemplate = ControlText(kSentence);
    for (const LabelFont& label : LabelFonts)
        if (QWidget* control = RequireControl(label.controlId))
            SendFont(control, *Font(label.fontId));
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

void GrowthWorksheet::OnOwnersEquityHelp() {
    ShowHelp(strings::HelpOwnersEquity);
}

void GrowthWorksheet::OnAnnualSalesHelp() {
    ShowHelp(strings::HelpAnnualSales);
}

void GrowthWorksheet::OnNetIncomeHelp() {
    ShowHelp(strings::HelpNetIncome);
}

} // namespace sheets
