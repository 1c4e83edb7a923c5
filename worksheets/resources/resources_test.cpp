// Consistency of the worksheet program's resources: what the templates refer to exists, every
// help text chain ends, and the icons draw.
#include "resources/resources.h"

#include "resources/resourceids.h"
#include "resources/templates.h"

#include "appframe/dialogtemplate.h"
#include "appframe/iconregistry.h"
#include "appframe/ondemand.h"
#include "appframe/stringtable.h"
#include "appframe/svgicon.h"
#include "appframe/svgsupport.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

#include <set>

namespace resources {
namespace {

class ResourcesTest : public testing::Test {
protected:
    // Runs before each test, so the resources are installed again and again in one process; the
    // tests rely on a repeated install leaving the same contents.
    void SetUp() override { InstallResources(); }
};

// Kept by hand, apart from the table InstallResources walks. A new template has to be added here
// as well, or the loops over this list pass without looking at it.
const int TemplateIds[] = {templates::About,
                           templates::Growth,
                           templates::Help,
                           templates::UnknownWorksheet,
                           templates::Discounting,
                           templates::CarExpense,
                           templates::IncomeSplitting,
                           templates::BreakEven};

TEST_F(ResourcesTest, EveryTemplateIsRegisteredWithUniqueControlIds) {
    for (int id : TemplateIds) {
        const appframe::DialogTemplate* dialog = appframe::FindTemplate(id);
        ASSERT_NE(dialog, nullptr) << id;
        std::set<int> seen;
        for (const auto& control : dialog->controls) {
            // Controls with -1 are not addressed by id, so they may share it.
            if (control.id != -1) {
                EXPECT_TRUE(seen.insert(control.id).second)
                    << "template " << id << " repeats id " << control.id;
            }
        }
    }
}

TEST_F(ResourcesTest, IconsNamedByTemplatesAreRegisteredAndDraw) {
    for (int id : TemplateIds) {
        for (const auto& control : appframe::FindTemplate(id)->controls) {
            if (appframe::style::TypeOf(control.style) != appframe::style::StaticIcon ||
                control.className != "static")
                continue;
            const int iconId = control.text.mid(1).toInt();
            ASSERT_TRUE(appframe::HasIcon(iconId)) << "icon " << iconId << " of template " << id;
            // Drawn at a high-DPI size, the vector icon still fills its square with colour.
            QImage image(64, 64, QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            QPainter painter(&image);
            appframe::LoadIcon(iconId).paint(&painter, image.rect());
            painter.end();
            int opaque = 0;
            for (int y = 0; y < 64; ++y)
                for (int x = 0; x < 64; ++x)
                    opaque += qAlpha(image.pixel(x, y)) > 0;
            EXPECT_GT(opaque, 64 * 64 / 5) << "icon " << iconId << " draws almost nothing";
        }
    }
}

TEST_F(ResourcesTest, IconPixmapsReadAtStartUpHaveThePixelsTheSvgDraws) {
    appframe::SvgSupport* svg = appframe::OnDemandSvgSupport();
    ASSERT_NE(svg, nullptr) << "libappframesvg.so in lib/zenfold";
    for (const char* name :
         {"program", "growth", "discounting", "breakeven", "carexpense", "incomesplitting"}) {
        const QString path = QStringLiteral(":/worksheets/icons/%1.svg").arg(QLatin1String(name));
        const QIcon icon = appframe::SvgIcon(path);
        // The window icon's sizes, the dialogs' 32 and each at twice the scale.
        for (int size : {16, 32, 64, 128, 256}) {
            ASSERT_TRUE(QFile::exists(
                QStringLiteral(":/worksheets/icons/%1-%2.argb").arg(QLatin1String(name)).arg(size)))
                << name << " has no pixmap of " << size;
            const QImage read =
                icon.pixmap(QSize(size, size)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(read, svg->Draw(path, QSize(size, size))) << name << " at " << size;
        }
    }
}

TEST_F(ResourcesTest, GrowthBevelsEachFrameTheFieldUnderTheirCentre) {
    const appframe::DialogTemplate* growth = appframe::FindTemplate(templates::Growth);
    ASSERT_NE(growth, nullptr);
    std::set<int> framed;
    for (const auto& bevel : growth->controls) {
        if (bevel.className != "Bevel")
            continue;
        const QRect r = bevel.rect;
        // Adds the left and right edges and halves them, likewise top and bottom. The frame {102,
        // 44, 52, 14} gives (128, 51), inside the Owner's Equity edit {105, 47, 47, 8}.
        const QPoint centre((r.x() + r.x() + r.width()) / 2, (r.y() + r.y() + r.height()) / 2);
        // Zero stands for no match, as no edit in this template has that id.
        int field = 0;
        for (const auto& control : growth->controls)
            if (control.className == "edit" && control.rect.contains(centre)) {
                field = control.id;
                break;
            }
        EXPECT_NE(field, 0) << "Bevel " << bevel.id << " lies over no field";
        framed.insert(field);
    }
    // The literal ids are those of the seven edits. A field without a frame is missing from the
    // set, and a stray Bevel adds 0, so either one fails.
    EXPECT_EQ(framed, (std::set<int>{1000, 1001, 1002, 1003, 1004, 1005, 1006}));
}

TEST_F(ResourcesTest, GrowthTabStopsAreTheEntryFieldsThenPrintAndDone) {
    std::vector<int> tabStops;
    for (const auto& control : appframe::FindTemplate(templates::Growth)->controls)
        if (control.style & appframe::style::TabStop)
            tabStops.push_back(control.id);
    // A vector keeps the order of the list, so this checks sequence as well as membership: 1002 is
    // expected before 1001.
    EXPECT_EQ(tabStops, (std::vector<int>{1000, 1002, 1001, 1024, 1012}));
}

// The other four templates: every entry and result field has a Bevel around it, and the tab order
// runs through the entry fields, then Print and Done.
TEST_F(ResourcesTest, WorksheetFieldsAreFramedAndInTabOrder) {
    const struct {
        int templateId;
        std::vector<int> tabStops;
    } cases[] = {
        {templates::Discounting, {1034, 1035, 1036, 1003, 1024, 1012}},
        {templates::CarExpense, {1046, 1047, 1048, 1049, 1004, 1006, 1005, 1024, 1012}},
        {templates::IncomeSplitting, {1065, 1066, 1024, 1012}},
        {templates::BreakEven, {1074, 1075, 1076, 1077, 1079, 1024, 1012}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.templateId);
        const appframe::DialogTemplate* dialog = appframe::FindTemplate(c.templateId);
        ASSERT_NE(dialog, nullptr);
        std::set<int> edits, framed;
        std::vector<int> tabStops;
        for (const auto& control : dialog->controls) {
            if (control.className == "edit")
                edits.insert(control.id);
            if (control.style & appframe::style::TabStop)
                tabStops.push_back(control.id);
            if (control.className != "Bevel")
                continue;
            // QRect::center takes the right edge as x + width - 1, so the result can be one unit
            // less than in the growth test.
            const QPoint centre = control.rect.center();
            for (const auto& field : dialog->controls)
                if (field.className == "edit" && field.rect.contains(centre))
                    framed.insert(field.id);
        }
        // Comparing with the edits found in the template, instead of a fixed list, makes a newly
        // added edit fail until it gets a Bevel.
        EXPECT_EQ(framed, edits);
        EXPECT_EQ(tabStops, c.tabStops);
    }
}

TEST_F(ResourcesTest, HelpTextChainsEndWithinTheTable) {
    for (int first : {strings::HelpOwnersEquity, strings::HelpAnnualSales, strings::HelpNetIncome,
                      strings::HelpCurrentPrice, strings::HelpCurrentCost, strings::HelpDiscountedPrice,
                      strings::HelpDiscountedCost, strings::HelpUnitPrice, strings::HelpUnitCost,
                      strings::HelpVariableCosts, strings::HelpFixedCosts}) {
        int id = first;
        // An empty string has no closing backslash, so a gap in the chain ends the loop too and is
        // caught by the check after it. From 48 the walk passes 49 and 50 and stops at 51.
        while (appframe::LoadString(id).endsWith(u'\\'))
            ++id;
        EXPECT_FALSE(appframe::LoadString(id).isEmpty())
            << "chain from " << first << " runs into a gap at " << id;
    }
    EXPECT_TRUE(
        appframe::LoadString(strings::HelpOwnersEquity + 3).endsWith(QStringLiteral("as of 12/31/95.)")));
}

} // namespace
} // namespace resources
