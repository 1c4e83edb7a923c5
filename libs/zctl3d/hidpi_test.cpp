// On a display scaled by 2, the 3-D button's icon and a dialog's icon control are drawn from their
// SVG at the device's resolution, not as a small bitmap blown up.
#include "zctl3d/button3d.h"

#include "appframe/dialogtemplate.h"
#include "appframe/iconregistry.h"
#include "appframe/ondemand.h"
#include "appframe/staticcontrol.h"
#include "appframe/svgicon.h"
#include "appframe/svgsupport.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace zctl3d {
namespace {

constexpr int kTestIcon = 4901;

// Black and white stripes half a unit wide, on a view box `units` wide: drawn at `units` logical
// pixels and a scale of 2, every stripe is one device pixel; drawn at 1 and scaled up, the
// stripes melt into grey.
QString WriteStripes(const QTemporaryDir& dir, int units) {
    QString svg = QStringLiteral(R"(<svg xmlns="http://www.w3.org/2000/svg" width="%1" height="%1" )"
                                 R"(viewBox="0 0 %1 %1"><rect width="%1" height="%1" fill="#ffffff"/>)")
                      .arg(units);
    for (int i = 0; i < 2 * units; i += 2)
        svg += QStringLiteral(R"(<rect x="%1" width="0.5" height="%2" fill="#000000"/>)")
                   .arg(i / 2.0)
                   .arg(units);
    svg += QStringLiteral("</svg>");
    const QString path = dir.filePath(QStringLiteral("stripes%1.svg").arg(units));
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(svg.toUtf8());
    return path;
}

// The longest run, along any row, of device pixels that alternate between near black and near white.
int LongestAlternation(const QImage& image) {
    int longest = 0;
    for (int y = 0; y < image.height(); ++y) {
        int run = 0;
        for (int x = 1; x < image.width(); ++x) {
            const int a = qGray(image.pixel(x - 1, y));
            const int b = qGray(image.pixel(x, y));
            const bool alternates = (a < 40 && b > 215) || (a > 215 && b < 40);
            run = alternates ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

QImage RenderAtScale(QWidget& widget, qreal scale) {
    QImage image((QSizeF(widget.size()) * scale).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::gray);
    widget.render(&image);
    return image;
}

class HighDpiTest : public testing::Test {
protected:
    void TearDown() override { appframe::UnregisterIcon(kTestIcon); }
    QTemporaryDir dir;
};

TEST_F(HighDpiTest, TheButtonIconIsDrawnAtDeviceResolution) {
    // A 32-pixel button shows a 24-pixel icon.
    appframe::RegisterIcon(kTestIcon, appframe::SvgIcon(WriteStripes(dir, 24)));
    Button3d button(QStringLiteral("&Done;%1;2;0").arg(kTestIcon));
    button.resize(100, 32);
    EXPECT_GE(LongestAlternation(RenderAtScale(button, 2.0)), 40) << "48 device pixels of stripes";
    EXPECT_LT(LongestAlternation(RenderAtScale(button, 1.0)), 4) << "half-pixel stripes are grey at scale 1";
}

TEST_F(HighDpiTest, TheDialogIconIsDrawnAtDeviceResolution) {
    appframe::RegisterIcon(kTestIcon, appframe::SvgIcon(WriteStripes(dir, 32)));
    appframe::StaticControl icon(QStringLiteral("#%1").arg(kTestIcon), appframe::style::StaticIcon);
    icon.resize(32, 32);
    EXPECT_GE(LongestAlternation(RenderAtScale(icon, 2.0)), 56) << "64 device pixels of stripes";
}

TEST_F(HighDpiTest, ButtonIconPixmapsReadAtStartUpHaveThePixelsTheSvgDraws) {
    appframe::SvgSupport* svg = appframe::OnDemandSvgSupport();
    ASSERT_NE(svg, nullptr) << "libappframesvg.so in lib/zenfold";
    for (const char* name : {"exitdoor", "printer"}) {
        const QString path = QStringLiteral(":/zctl3d/icons/%1.svg").arg(QLatin1String(name));
        // A button's icon at scale 1 and 2.
        for (int size : {24, 48}) {
            ASSERT_TRUE(QFile::exists(
                QStringLiteral(":/zctl3d/icons/%1-%2.argb").arg(QLatin1String(name)).arg(size)));
            const QImage read = appframe::SvgIcon(path)
                                    .pixmap(QSize(size, size))
                                    .toImage()
                                    .convertToFormat(QImage::Format_ARGB32_Premultiplied);
            EXPECT_EQ(read, svg->Draw(path, QSize(size, size))) << name << " at " << size;
        }
    }
}

TEST_F(HighDpiTest, AnSvgIconGivesPixmapsOfTheDevicePixelsAskedFor) {
    const QIcon icon = appframe::SvgIcon(WriteStripes(dir, 24));
    ASSERT_FALSE(icon.isNull());
    const QPixmap sharp = icon.pixmap(QSize(24, 24), 2.0);
    EXPECT_EQ(sharp.size(), QSize(48, 48));
    EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
    EXPECT_GE(LongestAlternation(sharp.toImage()), 40);
    // The disabled form is the same drawing greyed: no longer black on white.
    EXPECT_LT(LongestAlternation(icon.pixmap(QSize(24, 24), 2.0, QIcon::Disabled).toImage()), 4);
    EXPECT_TRUE(appframe::SvgIcon(dir.filePath(QStringLiteral("missing.svg"))).isNull());
}

} // namespace
} // namespace zctl3d
