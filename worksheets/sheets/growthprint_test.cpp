// The growth worksheet printed without a printer: Print with a PDF file chosen in the print
// dialog gives one page with the worksheet's labels and figures and none of its buttons, the
// focus back in the field that had it. Set ZF_PRINTED_PAGE to a file name to keep the PDF.
#include "sheets/growthworksheet.h"

#include "appframe/controlsupport.h"
#include "dialogs/printtesting.h"
#include "dialogs/worksheettesting.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace sheets {
namespace {

using Env = dialogs::testsupport::WorksheetEnvironment;
using G = GrowthWorksheet;

TEST(GrowthPrintTest, PrintGivesOnePageOfTheWorksheetWithoutItsButtons) {
    Env env;
    env.Save(QStringLiteral("OwnersEquity"), QStringLiteral("$100,000.00"));
    env.Save(QStringLiteral("AnnualSales"), QStringLiteral("$100,000.00"));
    env.Save(QStringLiteral("NetIncome"), QStringLiteral("$12,345.00"));
    auto dialog = std::make_unique<GrowthWorksheet>();
    ASSERT_TRUE(Env::ShowActive(*dialog));
    dialog->GotoDlgCtrl(dialog->Control(G::kNetIncome));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("growth.pdf"));
    {
        dialogs::testsupport::PrintToPdf answer(path);
        QTest::mouseClick(dialog->Control(G::kPrintButton), Qt::LeftButton);
        EXPECT_EQ(answer.documentName, QStringLiteral("How Fast Can Your Business Grow?"))
            << "the file is proposed after the whole caption";
    }
    ASSERT_TRUE(QFile::exists(path));
    EXPECT_EQ(dialogs::testsupport::PdfPages(path), 1);
    // pdftotext keeps the layout: lines of the page, blanks between the columns.
    const QString text = dialogs::testsupport::PdfText(path).simplified();
    for (const char* expected : {
             "How Fast Can Your Business Grow?",
             "Owner's Equity $100,000.00",
             "(from profit & loss report)",
             "Net Income $12,345.00",
             "Your sustainable growth rate: 12%",
             "can grow by about 12% per year",
             "Sales - Next Year $112,000.00",
             "Sales - Year 2 $125,440.00",
             "Sales - Year 3 $140,492.80",
         })
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << " not in:\n"
                                                                << text.toStdString();
    for (const char* absent : {"Print", "Done", "?  ", "&&"})
        EXPECT_FALSE(text.contains(QString::fromUtf8(absent))) << absent;
    EXPECT_TRUE(env.messages.empty());
    ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
    EXPECT_EQ(Env::FocusedId(), G::kNetIncome) << "the focus is back in the field";

    if (const QString keep = qEnvironmentVariable("ZF_PRINTED_PAGE"); !keep.isEmpty()) {
        QFile::remove(keep);
        QFile::copy(path, keep);
    }
}

} // namespace
} // namespace sheets
