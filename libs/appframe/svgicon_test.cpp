/*
 * Checks that an SVG icon is rendered for the size and scale asked for, that disabled mode changes
 * the drawing, and that an unreadable file gives a null icon. The tests put their files in a
 * temporary directory and probe single pixels.
 */
#include "appframe/svgicon.h"

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace appframe {
namespace {

// A red square on the left half of a transparent one.
const QByteArray HalfRed =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">
  <rect x="0" y="0" width="16" height="32" fill="#ff0000"/>
</svg>)";

class SvgIconTest : public testing::Test {
protected:
    // The file is closed when the QFile goes out of scope, so its content is complete before an
    // icon reads it. A second call within a test overwrites the first file.
    QString Write(const QByteArray& content) {
        const QString path = directory_.filePath(QStringLiteral("icon.svg"));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir directory_;
};

TEST_F(SvgIconTest, DrawsTheFileSharpAtEverySizeAndScale) {
    const QIcon icon = SvgIcon(Write(HalfRed));
    ASSERT_FALSE(icon.isNull());
    for (int size : {16, 32, 128}) {
        const QImage image = icon.pixmap(size, size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // The probes sit in the middle of each half: for size 16, x = 4 is red and x = 12 is
        // transparent.
        EXPECT_EQ(image.pixelColor(size / 4, size / 2), QColor(255, 0, 0)) << size;
        EXPECT_EQ(image.pixelColor(size * 3 / 4, size / 2).alpha(), 0) << size;
    }
    // On a screen of twice the density, a 32-point icon has 64 pixels of its own.
    const QPixmap dense = icon.pixmap(QSize(32, 32), 2.0);
    EXPECT_EQ(dense.size(), QSize(64, 64));
    EXPECT_EQ(dense.devicePixelRatio(), 2.0);
    // The red ends at unit 16 of 32, which is pixel 32 of 64, so column 31 is the last red one.
    EXPECT_EQ(dense.toImage().pixelColor(31, 32), QColor(255, 0, 0)) << "the edge falls on a pixel";
    EXPECT_EQ(dense.toImage().pixelColor(32, 32).alpha(), 0);
}

TEST_F(SvgIconTest, ADisabledIconIsDrawnDifferently) {
    const QIcon icon = SvgIcon(Write(HalfRed));
    const QImage normal = icon.pixmap(32, 32).toImage();
    const QImage disabled = icon.pixmap(QSize(32, 32), QIcon::Disabled).toImage();
    ASSERT_EQ(disabled.size(), QSize(32, 32));
    // Only a difference is asked for, because the greyed shade depends on the style.
    EXPECT_NE(disabled.pixelColor(8, 16), normal.pixelColor(8, 16));
}

TEST_F(SvgIconTest, AMissingOrBrokenFileIsANullIcon) {
    EXPECT_TRUE(SvgIcon(directory_.filePath(QStringLiteral("missing.svg"))).isNull());
    EXPECT_TRUE(SvgIcon(Write("not an svg")).isNull());
    EXPECT_TRUE(SvgIcon(Write("not an svg")).pixmap(32, 32).isNull());
}

} // namespace
} // namespace appframe
