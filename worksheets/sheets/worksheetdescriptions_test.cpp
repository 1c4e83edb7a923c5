// What the five worksheets do alike, from one table over their descriptions: each opens as its
// template and description lay it out, Done saves every field under its key and the next run
// shows it, Alt+D while typing saves the typed entry, and each "?" button asks for its own help.
#include "sheets/breakevenworksheet.h"
#include "sheets/carexpenseworksheet.h"
#include "sheets/discountingworksheet.h"
#include "sheets/growthworksheet.h"
#include "sheets/incomesplittingworksheet.h"

#include "appframe/controlsupport.h"
#include "appframe/stringtable.h"
#include "dialogs/worksheettesting.h"
#include "resources/resourceids.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace sheets {
namespace {

using dialogs::WorksheetDialog;
using Env = dialogs::testsupport::WorksheetEnvironment;
namespace strings = resources::strings;
using B = BreakEvenWorksheet;
using C = CarExpenseWorksheet;
using D = DiscountingWorksheet;
using G = GrowthWorksheet;
using S = IncomeSplittingWorksheet;

// A worksheet of one class whose "?" buttons record the help they ask for.
struct Opened {
    // Owns the worksheet. The list that help points to is a member of this same object, so the
    // pointer is good only as long as the dialog lives.
    std::unique_ptr<WorksheetDialog> dialog;
    const std::vector<int>* help = nullptr;
};
// The address of the list is taken before the move, since the local pointer is null afterwards.
// The dialog itself stays where it is on the heap, so the address remains valid, and once the type
// is reduced to WorksheetDialog it is the only way left to reach the recording.
template <class Worksheet> Opened Make() {
    auto dialog = std::make_unique<dialogs::testsupport::HelpRecording<Worksheet>>();
    const std::vector<int>* help = &dialog->help;
    return {std::move(dialog), help};
}

// A control id with the text typed into it or expected in it; the tests read the text as UTF-8.
struct IdText {
    int id;
    const char* text;
};
// A profile key with the text stored under it, which is the formatted amount and not what was
// typed: "85" is stored as "$85.00".
struct KeyText {
    const char* key;
    const char* text;
};

// The expectations of one worksheet, written out by hand next to the description they are compared
// with, so that a change in the description alone makes a test fail. The rows use designated
// initializers, which must follow the order of declaration here; a member that a row leaves out
// takes its default, as visibleNextRun does in all rows but CarExpense.
struct WorksheetCase {
    const char* name;
    Opened (*make)();
    const dialogs::WorksheetDescription& description;
    // Opening.
    const char* caption;
    // Counts everything the dialog creates from its template, so adding a label or a button there
    // changes this number as well.
    std::size_t controls;
    // Also the first entry of typed, because the Done test starts typing where the focus is on
    // opening.
    IdText firstTabStop; // its id, and the text it shows with nothing saved
    int iconId;
    int placedField;
    // Position and size of one sample control. MapDialogRect converts them to pixels, so the row
    // doesn't depend on the size of the dialog's font.
    QRect placedFieldRect;                             // in dialog units
    std::vector<int> results;                          // bold, disabled fields
    int title = 0;                                     // bold 21-pixel Times New Roman
    // Leaves out the title, which the opening test adds itself before comparing with the
    // description's list.
    std::vector<std::pair<int, int>> labelPixels = {}; // the other labels in fonts of their own: pixel sizes
    std::vector<int> redLabels = {};
    // Done: the texts typed in tab order, what is saved under each key, what the next run shows.
    std::vector<IdText> typed;
    // Needs one entry for each field of the description. The order is free, since each is looked
    // up by its key: Growth lists NetIncome first although it is typed last.
    std::vector<KeyText> saved;
    // Mixes entries read back from the profile with results computed from them, so the next run is
    // shown to calculate as well as to load.
    std::vector<IdText> shownNextRun;
    std::vector<int> visibleNextRun = {};
    // Alt+D: what was saved before, then the field typed into with what it saves.
    std::vector<KeyText> savedBefore;
    // The text is typed with no Enter after it, and savedByAltD tells what must be stored all the
    // same.
    IdText typedBeforeAltD;
    KeyText savedByAltD;
    // Each "?" button with the first string of its help, in the order they are pressed.
    std::vector<std::pair<int, int>> help;
};

// Found by GoogleTest through the argument's type; without it a failing case would be printed as
// the raw bytes of the struct.
void PrintTo(const WorksheetCase& c, std::ostream* os) {
    *os << c.name;
}

// The results follow from the typed entries. Growth: 12,345 of 100,000 is 12.345%, shown as 12%,
// and the third year compounds the rounded rate, 100,000 × 1.12³ = 140,492.80. Discounting: the
// margin falls from 40 to 35, and 40 / 35 = 1.143 gives 14%. Break-even: each unit leaves 50 - 30
// - 5 = 15, so 10,000 / 15 = 666.7 takes 667 units, which leave 10,005 - 10,000 = $5.00. Amounts
// of five digits or more have a comma, those of four do not.
const WorksheetCase kWorksheets[] = {
    {.name = "Growth",
     .make = &Make<G>,
     .description = G::Description(),
     .caption = "How Fast Can Your Business Grow?",
     .controls = 36,
     .firstTabStop = {G::kOwnersEquity, "$0"},
     .iconId = 115,
     .placedField = G::kOwnersEquity,
     .placedFieldRect = {105, 47, 47, 8},
     .results = {G::kRate},
     .title = G::kTitle,
     .labelPixels = {{G::kHeading, 18},
                     {G::kEquityNote, 12},
                     {G::kSalesNote, 12},
                     {G::kIncomeNote, 12},
                     {G::kSentence, 12}},
     .redLabels = {G::kRateLabel},
     .typed = {{G::kOwnersEquity, "100,000"}, {G::kAnnualSales, "100,000"}, {G::kNetIncome, "12,345"}},
     .saved = {{"NetIncome", "$12,345.00"}, {"OwnersEquity", "$100,000.00"}, {"AnnualSales", "$100,000.00"}},
     .shownNextRun = {{G::kNetIncome, "$12,345.00"}, {G::kRate, "12%"}, {G::kSalesYear3, "$140,492.80"}},
     .savedBefore = {{"AnnualSales", "$5.00"}},
     .typedBeforeAltD = {G::kAnnualSales, "75000"},
     .savedByAltD = {"AnnualSales", "$75,000.00"},
     .help = {{G::kOwnersEquityHelp, 48}, {G::kAnnualSalesHelp, 52}, {G::kNetIncomeHelp, 27}}},
    {.name = "Discounting",
     .make = &Make<D>,
     .description = D::Description(),
     .caption = "Discounting Prices",
     .controls = 28,
     .firstTabStop = {D::kCurrentPrice, "$0"},
     .iconId = 113,
     .placedField = D::kDiscountedCost,
     .placedFieldRect = {135, 110, 47, 8},
     .results = {D::kIncrease},
     .title = D::kTitle,
     .labelPixels = {{D::kHeading, 18}},
     .redLabels = {D::kIncreaseLabel},
     .typed = {{D::kCurrentPrice, "100"},
               {D::kCurrentCost, "60"},
               {D::kDiscountedPrice, "90"},
               {D::kDiscountedCost, "55"}},
     .saved = {{"CurrentSalesPricePerUnit", "$100.00"},
               {"CurrentCostPerUnit", "$60.00"},
               {"DiscountedSalesPricePerUnit", "$90.00"},
               {"DiscountedCostPerUnit", "$55.00"}},
     .shownNextRun = {{D::kDiscountedCost, "$55.00"}, {D::kIncrease, "14%"}},
     .savedBefore = {},
     .typedBeforeAltD = {D::kDiscountedPrice, "85"},
     .savedByAltD = {"DiscountedSalesPricePerUnit", "$85.00"},
     .help = {{D::kCurrentPriceHelp, 64},
              {D::kCurrentCostHelp, 68},
              {D::kDiscountedPriceHelp, 72},
              {D::kDiscountedCostHelp, 76}}},
    {.name = "CarExpense",
     .make = &Make<C>,
     .description = C::Description(),
     .caption = "How to Maximize Your Car Expense Deduction",
     .controls = 45,
     .firstTabStop = {C::kBusinessMiles, "0"},
     .iconId = 112,
     .placedField = C::kBusinessShare,
     .placedFieldRect = {135, 142, 47, 8},
     .results = {C::kStandardDeduction, C::kActualDeduction},
     .title = C::kTitle,
     .labelPixels = {{C::kStandardHeading, 18}, {C::kActualHeading, 18}, {C::kResultsHeading, 18}},
     .redLabels = {C::kUseStandardMethod, C::kUseActualMethod},
     .typed = {{C::kBusinessMiles, "10000"},
               {C::kRatePerMile, ".30"},
               {C::kFuelAndInsurance, "2000"},
               {C::kMaintenanceAndRepairs, "500"},
               {C::kDepreciation, "3000"},
               {C::kOtherExpenses, "500"},
               {C::kBusinessShare, "60"}},
     .saved = {{"AutoMileage", "10,000"},
               {"MileageRate", "$.30"},
               {"FuelExpense", "$2000.00"},
               {"AutoRepairs", "$500.00"},
               {"AutoDepreciation", "$3000.00"},
               {"MiscAutoExpense", "$500.00"},
               {"BusinessAutoPercent", "60%"}},
     .shownNextRun = {{C::kBusinessMiles, "10,000"}, {C::kActualDeduction, "$3600.00"}},
     .visibleNextRun = {C::kUseActualMethod},
     .savedBefore = {},
     .typedBeforeAltD = {C::kBusinessShare, "45"},
     .savedByAltD = {"BusinessAutoPercent", "45%"},
     .help = {{C::kBusinessMilesHelp, strings::HelpBusinessMiles},
              {C::kRatePerMileHelp, strings::HelpMileageRate},
              {C::kFuelAndInsuranceHelp, strings::HelpFuelExpense},
              {C::kMaintenanceAndRepairsHelp, strings::HelpAutoRepairs},
              {C::kDepreciationHelp, strings::HelpAutoDepreciation},
              {C::kOtherExpensesHelp, strings::HelpMiscAutoExpense},
              {C::kBusinessShareHelp, strings::HelpBusinessAutoPercent}}},
    {.name = "IncomeSplitting",
     .make = &Make<S>,
     .description = S::Description(),
     .caption = "Income Splitting",
     .controls = 28,
     .firstTabStop = {S::kYourTaxRate, "0%"},
     .iconId = 114,
     .placedField = S::kChildsTaxRate,
     .placedFieldRect = {135, 79, 47, 8},
     .results = {S::kTotal},
     .title = S::kTitle,
     .labelPixels = {{S::kBonusHeading, 18}, {S::kPayrollTaxNote, 12}},
     .redLabels = {S::kSavingsLabel, S::kTotalLabel},
     .typed = {{S::kYourTaxRate, "28"}, {S::kChildsTaxRate, "15"}},
     .saved = {{"YourTaxRate", "28%"}, {"ChildsTaxRate", "15%"}},
     .shownNextRun = {{S::kYourTaxRate, "28%"}, {S::kTotal, "$2730.00"}},
     .savedBefore = {},
     .typedBeforeAltD = {S::kChildsTaxRate, "15"},
     .savedByAltD = {"ChildsTaxRate", "15%"},
     .help = {{S::kYourTaxRateHelp, strings::HelpYourTaxRate},
              {S::kChildsTaxRateHelp, strings::HelpChildsTaxRate}}},
    {.name = "BreakEven",
     .make = &Make<B>,
     .description = B::Description(),
     .caption = "What is Your Break-even Point?",
     .controls = 47,
     .firstTabStop = {B::kPrice, "$0"},
     .iconId = 108,
     .placedField = B::kNetProfit,
     .placedFieldRect = {223, 177, 47, 8},
     .results = {B::kUnits, B::kSales, B::kCostOfGoodsSold, B::kGrossMargin, B::kOtherVariableCost,
                 B::kFixedCostsResult, B::kNetProfit},
     .title = B::kTitle,
     .labelPixels = {{B::kStatementHeading, 18}},
     .redLabels = {B::kUnitsLabel},
     .typed =
         {{B::kPrice, "50"}, {B::kUnitCost, "30"}, {B::kOtherVariableCosts, "5"}, {B::kFixedCosts, "10,000"}},
     .saved = {{"CurrentSalesPricePerUnit", "$50.00"},
               {"CurrentCostPerUnit", "$30.00"},
               {"VariableCosts", "$5.00"},
               {"FixedCosts", "$10,000.00"}},
     .shownNextRun = {{B::kUnits, "667"}, {B::kNetProfit, "$5.00"}},
     .savedBefore = {},
     .typedBeforeAltD = {B::kFixedCosts, "2500"},
     .savedByAltD = {"FixedCosts", "$2500.00"},
     .help = {{B::kPriceHelp, 80},
              {B::kUnitCostHelp, 81},
              {B::kOtherVariableCostsHelp, 82},
              {B::kFixedCostsHelp, 88}}},
};

// Each case gets a fresh fixture. env_ is declared before opened_ so that it is destroyed after
// it, and the dialog never outlives the environment it was opened in.
class Worksheets : public testing::TestWithParam<WorksheetCase> {
protected:
    // May be called again in the same test. The new worksheet is built before the assignment
    // destroys the previous one, so the earlier run must have saved its values by then. References
    // and the help pointer taken from the earlier dialog are invalid afterwards.
    bool Open() {
        opened_ = GetParam().make();
        return Env::ShowActive(*opened_.dialog);
    }
    WorksheetDialog& Dialog() const { return *opened_.dialog; }
    // Looks the control up in the current dialog, so after a second Open() it reads the new one.
    QString Text(int id) const { return appframe::GetWindowText(Dialog().Control(id)); }

    Env env_;
    Opened opened_;
};

// Checks the opened dialog against both the row and the description, with nothing saved, so the
// first field shows its starting text.
TEST_P(Worksheets, OpensAsItsTemplateAndDescriptionLayItOut) {
    const WorksheetCase& c = GetParam();
    ASSERT_TRUE(Open());
    WorksheetDialog& dialog = Dialog();
    EXPECT_EQ(dialog.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_TRUE(dialog.TemplateError().isEmpty()) << dialog.TemplateError().toStdString();
    EXPECT_EQ(dialog.TemplateId(), c.description.templateId);
    EXPECT_EQ(dialog.Controls().size(), c.controls);
    // All five worksheets share this size of 280 by 192 dialog units; only the sizes are compared,
    // as the window's position is not fixed.
    EXPECT_EQ(dialog.size(), dialog.MapDialogRect(QRect(0, 0, 280, 192)).size());
    EXPECT_EQ(dialog.Control(c.placedField)->geometry(), dialog.MapDialogRect(c.placedFieldRect));
    EXPECT_EQ(Env::FocusedId(), c.firstTabStop.id) << "the first tab stop";
    EXPECT_EQ(Text(c.firstTabStop.id), QString::fromUtf8(c.firstTabStop.text));
    EXPECT_EQ(dialog.IconId(), c.iconId);
    EXPECT_EQ(dialog.FieldList().size(), c.description.fields.size());
    // The labels in fonts of their own are the description's, each in the font it names.
    std::vector<int> described;
    // Does two jobs: it checks that each label really has the font its description names, and
    // collects the ids for the comparison with the row.
    for (const dialogs::LabelFont& label : c.description.labelFonts) {
        described.push_back(label.controlId);
        EXPECT_EQ(dialog.Control(label.controlId)->font(), *dialog.Font(label.fontId)) << label.controlId;
    }
    std::vector<int> expected{c.title};
    for (const auto& [id, pixels] : c.labelPixels)
        expected.push_back(id);
    // Sorted because the order of the labels carries no meaning. Comparing whole lists then
    // catches a missing label, an extra one and one described twice.
    std::sort(described.begin(), described.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(described, expected);
    const QFont title = dialog.Control(c.title)->font();
    EXPECT_EQ(title.family(), QStringLiteral("Times New Roman"));
    EXPECT_EQ(title.pixelSize(), 21);
    EXPECT_EQ(title.weight(), QFont::Bold);
    for (const auto& [id, pixels] : c.labelPixels)
        EXPECT_EQ(dialog.Control(id)->font().pixelSize(), pixels) << id;
    // A result is disabled so that nothing can be typed into it.
    for (int id : c.results) {
        EXPECT_FALSE(dialog.Control(id)->isEnabled()) << id;
        EXPECT_EQ(dialog.Control(id)->font().weight(), QFont::Bold) << id;
    }
    // With both ends of both ranges given, lists of different lengths compare as unequal, so a red
    // label that only one side knows of fails here.
    EXPECT_TRUE(std::is_permutation(c.redLabels.begin(), c.redLabels.end(), c.description.redLabels.begin(),
                                    c.description.redLabels.end()));
    // The colour is no property of the label but the dialog's answer when asked for it, so the
    // test asks in the same way.
    for (int label : c.redLabels)
        EXPECT_EQ(dialog.OnCtlColor(dialog.Control(label), appframe::ColorKind::Static).text,
                  QColor(255, 0, 0))
            << label;
    EXPECT_TRUE(env_.messages.empty());
}

// Runs the worksheet twice over one profile: the first run types and saves, the second is a new
// dialog that can know the entries only from what was stored.
TEST_P(Worksheets, DoneSavesEveryFieldAndTheNextRunShowsThem) {
    const WorksheetCase& c = GetParam();
    // Comes first so that a field added to a description without a row here stops the test and
    // doesn't go unchecked.
    ASSERT_EQ(c.saved.size(), c.description.fields.size()) << "every field is saved";
    ASSERT_TRUE(Open());
    for (const auto& [id, text] : c.typed) {
        // Shows that Enter on the previous field moved the focus here. Without this check one
        // stray step would put each later text into the wrong field and blur the cause.
        ASSERT_EQ(Env::FocusedId(), id);
        Env::Enter(QString::fromUtf8(text));
    }
    QTest::mouseClick(Dialog().Control(resources::controls::Done), Qt::LeftButton);
    EXPECT_FALSE(Dialog().isVisible());
    for (const auto& [key, text] : c.saved)
        EXPECT_EQ(env_.Saved(QLatin1String(key)), QString::fromUtf8(text)) << key;
    // Replaces the closed dialog. Text() and Dialog() refer to the new one from here on.
    ASSERT_TRUE(Open());
    // For CarExpense the costs add up to 2000 + 500 + 3000 + 500 = 6000, of which 60% is $3600.00.
    for (const auto& [id, text] : c.shownNextRun)
        EXPECT_EQ(Text(id), QString::fromUtf8(text)) << id;
    // For CarExpense the actual costs give 3600 against 10,000 × .30 = 3000 by the mileage rate,
    // so the label for the actual method is the one to appear.
    for (int id : c.visibleNextRun)
        EXPECT_TRUE(Dialog().Control(id)->isVisible()) << id;
    EXPECT_TRUE(env_.messages.empty());
}

TEST_P(Worksheets, AltDWhileTypingSavesTheTypedEntry) {
    const WorksheetCase& c = GetParam();
    // Has to happen before Open(), which is when the worksheet takes over saved values. Growth
    // starts with $5.00 under the key, so an old value left in place would be noticed.
    for (const auto& [key, text] : c.savedBefore)
        env_.Save(QLatin1String(key), QString::fromUtf8(text));
    ASSERT_TRUE(Open());
    // Goes straight to the field, which need not be the first tab stop, and leaves the others
    // untouched.
    Dialog().GotoDlgCtrl(Dialog().Control(c.typedBeforeAltD.id));
    ASSERT_EQ(Env::FocusedId(), c.typedBeforeAltD.id);
    Env::Type(QString::fromUtf8(c.typedBeforeAltD.text));
    // Pressed while the field still has the focus and its text has not been entered, so the
    // shortcut itself has to bring about the reading and saving of the entry.
    Env::PressAlt(Dialog(), Qt::Key_D);
    // The worksheet may close only after further events are handled; qWaitFor keeps handling them
    // until the window is hidden or its time runs out. The profile is read after that.
    EXPECT_TRUE(QTest::qWaitFor([this] { return !Dialog().isVisible(); }));
    EXPECT_EQ(env_.Saved(QLatin1String(c.savedByAltD.key)), QString::fromUtf8(c.savedByAltD.text));
    EXPECT_TRUE(env_.messages.empty());
}

// First compares the row's pairs of button and text with the description, then presses the real
// buttons, so a wrong pair and a button that isn't connected both show up.
TEST_P(Worksheets, EachQuestionButtonAsksForItsFieldsHelp) {
    const WorksheetCase& c = GetParam();
    // The buttons and texts expected are the ones the description gives the fields.
    std::vector<std::pair<int, int>> described;
    for (const dialogs::FieldDescription& field : c.description.fields)
        described.emplace_back(field.helpButtonId, field.helpStringId);
    // A copy, because sorting is only for the comparison; the buttons are pressed in the row's own
    // order below.
    std::vector<std::pair<int, int>> expected = c.help;
    std::sort(described.begin(), described.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(described, expected);

    ASSERT_TRUE(Open());
    std::vector<int> asked;
    for (const auto& [button, stringId] : c.help) {
        QTest::mouseClick(Dialog().Control(button), Qt::LeftButton);
        asked.push_back(stringId);
        // Recording an id doesn't prove that it names a text, so the string table is asked for it
        // too.
        EXPECT_FALSE(appframe::LoadString(stringId).isEmpty()) << stringId;
    }
    // Compared as a whole and in order: a click that asks for nothing, asks twice or asks for
    // another field's text makes the lists differ.
    EXPECT_EQ(*opened_.help, asked);
}

// The row's name becomes part of the test's name, so it must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Each, Worksheets, testing::ValuesIn(kWorksheets),
                         [](const testing::TestParamInfo<WorksheetCase>& test) { return test.param.name; });

} // namespace
} // namespace sheets
