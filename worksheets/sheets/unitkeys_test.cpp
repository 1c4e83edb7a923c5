// The price and cost per unit that break-even and discounting share under different limits:
// break-even accepts negative amounts and keeps the default maximum, discounting neither. A value
// one of them saved is shown by the other as the number it is, refused there with its own message
// once that worksheet is on screen, and stays saved as it was unless it is changed there.
#include "sheets/breakevenworksheet.h"
#include "sheets/discountingworksheet.h"
#include "sheets/unitkeys.h"

#include "appframe/controlsupport.h"
#include "dialogs/worksheettesting.h"

#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using B = BreakEvenWorksheet;
using D = DiscountingWorksheet;

struct SharedCase {
    const char* name;
    bool fromBreakEven; // break-even saves, discounting opens; else the other way round
    const char* price;  // typed into the first worksheet
    const char* cost;
    const char* savedPrice; // what it saves, and what the second one shows
    const char* savedCost;
    const char* message; // the second one's refusal of the cost (read before the price)
};

void PrintTo(const SharedCase& c, std::ostream* os) {
    *os << c.name;
}

const SharedCase SharedCases[] = {
    {"NegativeFromBreakEven", true, "-5", "-10", "$-5.00", "$-10.00", "Value is too small."},
    {"AboveTheDefaultMaximumFromDiscounting", false, "99999999.6", "99999999.5", "$99,999,999.60",
     "$99,999,999.50", "Value is too big."},
};

class SharedUnitKeys : public testing::TestWithParam<SharedCase> {
protected:
    std::unique_ptr<dialogs::WorksheetDialog> Make(bool breakEven) {
        if (breakEven)
            return std::make_unique<B>();
        return std::make_unique<D>();
    }
    static int PriceId(bool breakEven) { return breakEven ? int(B::kPrice) : int(D::kCurrentPrice); }
    static int CostId(bool breakEven) { return breakEven ? int(B::kUnitCost) : int(D::kCurrentCost); }
    QString Saved(const char* key) const { return env.Saved(QLatin1String(key)); }

    Env env;
};

TEST_P(SharedUnitKeys, AValueOneSavesIsShownByTheOtherRefusedOnScreenAndKeptUnlessChanged) {
    const SharedCase& c = GetParam();
    const bool first = c.fromBreakEven;
    {
        const auto saving = Make(first);
        ASSERT_TRUE(Env::ShowActive(*saving));
        ASSERT_EQ(Env::FocusedId(), PriceId(first));
        Env::Enter(QString::fromUtf8(c.price));
        Env::Enter(QString::fromUtf8(c.cost));
        ASSERT_TRUE(env.messages.empty());
        Env::Press(Qt::Key_Escape);
    }
    ASSERT_EQ(Saved(keys::kCurrentSalesPricePerUnit), QString::fromUtf8(c.savedPrice));
    ASSERT_EQ(Saved(keys::kCurrentCostPerUnit), QString::fromUtf8(c.savedCost));

    bool shownDuringMessage = false;
    const auto opening = Make(!first);
    env.onMessage = [&] { shownDuringMessage = opening->isVisible(); };
    ASSERT_TRUE(Env::ShowActive(*opening));
    const auto text = [&](int id) { return appframe::GetWindowText(opening->Control(id)); };
    EXPECT_EQ(text(PriceId(!first)), QString::fromUtf8(c.savedPrice));
    EXPECT_EQ(text(CostId(!first)), QString::fromUtf8(c.savedCost));
    ASSERT_EQ(env.messages.size(), 1u);
    EXPECT_EQ(env.messages[0].text, QString::fromUtf8(c.message));
    EXPECT_TRUE(shownDuringMessage) << "no box before the worksheet is on screen";
    EXPECT_EQ(Env::FocusedId(), CostId(!first));
    Env::Press(Qt::Key_Escape);
    EXPECT_FALSE(opening->isVisible());
    EXPECT_EQ(Saved(keys::kCurrentSalesPricePerUnit), QString::fromUtf8(c.savedPrice));
    EXPECT_EQ(Saved(keys::kCurrentCostPerUnit), QString::fromUtf8(c.savedCost));

    // The worksheet that saved them shows them again as they were.
    env.messages.clear();
    const auto again = Make(first);
    ASSERT_TRUE(Env::ShowActive(*again));
    EXPECT_EQ(appframe::GetWindowText(again->Control(PriceId(first))), QString::fromUtf8(c.savedPrice));
    EXPECT_TRUE(env.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, SharedUnitKeys, testing::ValuesIn(SharedCases),
                         [](const testing::TestParamInfo<SharedCase>& test) { return test.param.name; });

} // namespace
} // namespace sheets
