/*
 * Checks the mock-up screens by reading back the text that was painted. A catalogue is parsed from
 * the descriptions in `kScreens`, a screen is painted onto an image while a recorder collects its
 * texts, and those that read as amounts are added up as a viewer of the slide would do it. Totals
 * are thus compared with the rows that were drawn, not with the rows described. The remaining
 * tests call amount parsing, amounts in words and the catalogue's warnings directly.
 */
#include "media/screenmockups.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace tour::media {
namespace {

// An amount needs its two decimals: a plain `20`, a percentage and `Net 30` are refused, while
// thousands commas, a minus and a dollar sign are accepted. Writing drops the dollar sign, so
// `$12,000.05` reads as 1200005 and is written `12,000.05`.
TEST(ScreenMockups, AmountsReadAndWriteAsOnTheDrawings) {
    const struct {
        const char* text;
        bool ok;
        long long cents;
        const char* written;
    } cases[] = {
        {"245.00", true, 24500, "245.00"},
        {"1,800.00", true, 180000, "1,800.00"},
        {"-182.40", true, -18240, "-182.40"},
        {"$12,000.05", true, 1200005, "12,000.05"},
        {"20", false, 0, nullptr},
        {"7.25%", false, 0, nullptr},
        {"Net 30", false, 0, nullptr},
    };
    for (const auto& c : cases) {
        long long cents = 0;
        EXPECT_EQ(ParseCents(QString::fromLatin1(c.text), cents), c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(cents, c.cents) << c.text;
            EXPECT_EQ(FormatCents(cents), QString::fromLatin1(c.written)) << c.text;
        }
    }
    EXPECT_EQ(FormatCents(123456789), u"1,234,567.89");
}

// The last two digits become the fraction, padded to two places: 18240 gives 182 and 40/100, and 7
// gives zero and 07/100.
TEST(ScreenMockups, ACheckWritesItsAmountInWords) {
    EXPECT_EQ(AmountInWords(24500), u"Two hundred forty-five and 00/100");
    EXPECT_EQ(AmountInWords(18240), u"One hundred eighty-two and 40/100");
    EXPECT_EQ(AmountInWords(180000), u"One thousand eight hundred and 00/100");
    EXPECT_EQ(AmountInWords(40520), u"Four hundred five and 20/100");
    EXPECT_EQ(AmountInWords(1200000), u"Twelve thousand and 00/100");
    EXPECT_EQ(AmountInWords(7), u"Zero and 07/100");
}

// Quantities here have no decimals, so `Amounts` skips them and only the money columns and totals
// remain. `row+` marks a ticked row.
const char* const kScreens = R"(
screen invoice form | Create Invoices
field Customer | Harbor Cafe
columns Item | Qty | Amount
row Coffee beans | 20 | 240.00
row Paper filters | 10 | 45.00
row Delivery | 1 | 15.00
row Mugs | 12 | 84.00
total Total

screen register register | Checking Register
columns Date | Payee | Amount | Balance
opening 4,425.55
row 03/01 | Deposit | 1,250.00
row 03/03 | City Power | -182.40
row 03/07 | Harbor Cafe | 640.00
row 03/14 | Lakeside Office | -245.00
total Ending balance

screen reconcile register | Reconcile Checking
columns Date | Payee | Amount
opening 1,000.00
row+ 03/01 | Deposit | 250.00
row 03/03 | City Power | -182.40
row+ 03/07 | Harbor Cafe | 40.00
total Cleared balance
)";

// The texts a screen draws at a size, in drawing order.
std::vector<DrawnText> Drawn(const ScreenMockup& screen, const QSize& size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    std::vector<DrawnText> texts;
    SetTextRecorder(&texts);
    QPainter p(&image);
    PaintScreenMockup(p, QRectF(QPointF(0, 0), size), screen);
    p.end();
    // The recorder points at the local vector, so it must be cleared before returning; later
    // drawing on this thread would otherwise write to a vector that is gone.
    SetTextRecorder(nullptr);
    return texts;
}

std::vector<long long> Amounts(const std::vector<DrawnText>& texts) {
    std::vector<long long> amounts;
    for (const DrawnText& text : texts) {
        long long cents = 0;
        if (ParseCents(text.text, cents))
            amounts.push_back(cents);
    }
    return amounts;
}

class Screens : public testing::Test {
protected:
    ScreenCatalogue catalogue =
        ParseScreenCatalogue(QString::fromLatin1(kScreens), QStringLiteral("screens"));
};

TEST_F(Screens, AFormsTotalIsTheSumOfTheLinesItHasRoomFor) {
    ASSERT_TRUE(catalogue.warnings.isEmpty()) << catalogue.warnings.join(u'\n').toStdString();
    // The catalogue spells it `invoice`; finding it with a capital relies on a lookup that ignores
    // case.
    const ScreenMockup* invoice = catalogue.Find(QStringLiteral("Invoice"));
    ASSERT_NE(invoice, nullptr);
    int seen = 0;
    for (const int height : {60, 90, 110, 140, 200}) {
        const std::vector<long long> amounts = Amounts(Drawn(*invoice, QSize(230, height)));
        ASSERT_GE(amounts.size(), 1u) << height;
        if (amounts.size() < 2)
            continue; // one line and no room for its total
        long long lines = 0;
        // Stops before the last amount, which is the total. With all four lines drawn the sum is
        // 240.00 + 45.00 + 15.00 + 84.00 = 384.00.
        for (size_t i = 0; i + 1 < amounts.size(); ++i)
            lines += amounts[i];
        EXPECT_EQ(amounts.back(), lines) << height;
        // Without this count the test could pass with every height skipped by the `continue`
        // above.
        seen = std::max(seen, int(amounts.size()) - 1);
    }
    EXPECT_EQ(seen, 4); // the tallest shows every line
}

TEST_F(Screens, ARegistersBalanceRunsFromItsOpeningBalance) {
    const std::vector<long long> amounts =
        Amounts(Drawn(*catalogue.Find(QStringLiteral("register")), QSize(260, 120)));
    ASSERT_GE(amounts.size(), 5u); // at least two rows and the ending balance
    // The register's opening 4,425.55 in cents; it must be kept in step with `kScreens`.
    long long balance = 442555;
    size_t i = 0;
    // Each row yields its amount and then its balance, so the step is two and the odd one left
    // over is the ending balance. The first rows run 442555 + 125000 = 567555, then 567555 - 18240
    // = 549315.
    for (; i + 1 < amounts.size(); i += 2) {
        balance += amounts[i];
        EXPECT_EQ(amounts[i + 1], balance) << "row " << i / 2;
    }
    EXPECT_EQ(amounts.back(), balance); // the ending balance is the last row's
}

TEST_F(Screens, AReconciliationCountsOnlyTheTickedRows) {
    const std::vector<long long> amounts =
        Amounts(Drawn(*catalogue.Find(QStringLiteral("reconcile")), QSize(260, 140)));
    // Three rows and the cleared balance: the unticked -182.40 is drawn although it does not
    // count.
    ASSERT_EQ(amounts.size(), 4u);
    EXPECT_EQ(amounts.back(), 100000 + 25000 + 4000);
}

TEST_F(Screens, TextIsNeverSmallerThanTenPixelsAndStaysInItsBox) {
    for (const char* name : {"invoice", "register", "reconcile"})
        for (const QSize size : {QSize(96, 50), QSize(140, 60), QSize(230, 130), QSize(280, 170)})
            for (const DrawnText& text : Drawn(*catalogue.Find(QString::fromLatin1(name)), size)) {
                EXPECT_GE(text.pixelSize, kScreenTextPixels) << text.text.toStdString();
                // Ink may pass the box by up to half a pixel on each side.
                EXPECT_TRUE(text.box.adjusted(-0.5, -0.5, 0.5, 0.5).contains(text.ink))
                    << name << " " << size.width() << "x" << size.height() << ": " << text.text.toStdString();
            }
}

TEST(ScreenCatalogueText, LinesItCannotUseAreReportedWithTheirPlace) {
    const ScreenCatalogue catalogue = ParseScreenCatalogue(
        QStringLiteral("row stray | 1.00\nscreen x chart | X\nscreen ok list | Fine\nbogus line\n"),
        QStringLiteral("s.txt"));
    ASSERT_EQ(catalogue.warnings.size(), 3);
    EXPECT_TRUE(catalogue.warnings[0].startsWith(u"s.txt:1:"));
    EXPECT_TRUE(catalogue.warnings[1].startsWith(u"s.txt:2:"));
    EXPECT_TRUE(catalogue.warnings[2].startsWith(u"s.txt:4:"));
    EXPECT_NE(catalogue.Find(QStringLiteral("OK")), nullptr);
    EXPECT_EQ(catalogue.Find(QStringLiteral("x")), nullptr);
}

} // namespace
} // namespace tour::media
