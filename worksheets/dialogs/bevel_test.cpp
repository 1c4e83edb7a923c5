// Frames drawn by DrawFrame and by "Bevel", checked pixel by pixel in an off-screen image.
#include "dialogs/bevel.h"
#include "dialogs/drawframe.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <gtest/gtest.h>

namespace dialogs {
namespace {

const QRgb DarkGrey = qRgb(128, 128, 128);
const QRgb White = qRgb(255, 255, 255);
const QRgb Black = qRgb(0, 0, 0);
const QRgb LightGrey = qRgb(192, 192, 192);
const QRgb Blue = qRgb(0, 0, 255); // background that no frame uses

TEST(DrawFrame, EdgesAndCornersBelongToTheirBrushes) {
    QImage image(12, 10, QImage::Format_RGB32);
    image.fill(Blue);
    {
        QPainter painter(&image);
        DrawFrame(painter, QRect(2, 1, 8, 6), QBrush(Black), QBrush(White)); // x 2..9, y 1..6
    }
    EXPECT_EQ(image.pixel(2, 1), Black) << "top-left corner";
    EXPECT_EQ(image.pixel(8, 1), Black) << "top edge stops one short of the right";
    EXPECT_EQ(image.pixel(9, 1), White) << "top-right corner";
    EXPECT_EQ(image.pixel(2, 5), Black) << "left edge stops one short of the bottom";
    EXPECT_EQ(image.pixel(2, 6), White) << "bottom-left corner";
    EXPECT_EQ(image.pixel(9, 6), White) << "bottom-right corner";
    EXPECT_EQ(image.pixel(9, 3), White) << "right edge";
    EXPECT_EQ(image.pixel(5, 6), White) << "bottom edge";
    EXPECT_EQ(image.pixel(5, 3), Blue) << "inside untouched";
    EXPECT_EQ(image.pixel(10, 1), Blue) << "nothing right of the rectangle";
    EXPECT_EQ(image.pixel(2, 7), Blue) << "nothing below the rectangle";
    EXPECT_EQ(image.pixel(1, 1), Blue) << "nothing left of the rectangle";
}

TEST(DrawFrame, OnePixelRectangleTakesTheBottomRightBrush) {
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Blue);
    {
        QPainter painter(&image);
        DrawFrame(painter, QRect(1, 1, 1, 1), QBrush(Black), QBrush(White));
    }
    EXPECT_EQ(image.pixel(1, 1), White);
    EXPECT_EQ(image.pixel(0, 0), Blue);
}

// A dialog-like parent with one field and its Bevel, laid out as the templates lay them: the field
// first, the Bevel around it.
class BevelFixture : public testing::Test {
protected:
    void SetUp() override {
        parent.resize(80, 40);
        parent.setAutoFillBackground(true);
        QPalette palette = parent.palette();
        palette.setColor(QPalette::Window, QColor(Blue));
        parent.setPalette(palette);
        field = new QLineEdit(&parent);
        field->setFrame(false);
        field->setGeometry(10, 10, 40, 10); // x 10..49, y 10..19
        bevel = new Bevel(&parent);
        bevel->setGeometry(5, 5, 50, 20); // x 5..54, y 5..24
        parent.show();
    }

    QImage Render() {
        QImage image(parent.size(), QImage::Format_RGB32);
        image.fill(Blue);
        parent.render(&image);
        return image;
    }

    QWidget parent;
    QLineEdit* field = nullptr;
    Bevel* bevel = nullptr;
};

TEST_F(BevelFixture, FindsTheFieldUnderItsCentre) {
    EXPECT_EQ(bevel->FindField(), field);
}

TEST_F(BevelFixture, EntryFieldGetsTwoPixelSunkenBorderTouchingIt) {
    const QImage image = Render();
    // Outer frame: field grown by 2, x 8..51, y 8..21, dark grey / white.
    EXPECT_EQ(image.pixel(8, 8), DarkGrey);
    EXPECT_EQ(image.pixel(30, 8), DarkGrey);
    EXPECT_EQ(image.pixel(51, 8), White);
    EXPECT_EQ(image.pixel(8, 21), White);
    EXPECT_EQ(image.pixel(51, 21), White);
    // Inner frame: grown by 1, x 9..50, y 9..20, black / light grey.
    EXPECT_EQ(image.pixel(9, 9), Black);
    EXPECT_EQ(image.pixel(9, 15), Black);
    EXPECT_EQ(image.pixel(50, 9), LightGrey);
    EXPECT_EQ(image.pixel(9, 20), LightGrey);
    EXPECT_EQ(image.pixel(50, 20), LightGrey);
    // Nothing else of the Bevel's area is painted.
    EXPECT_EQ(image.pixel(6, 6), Blue);
    EXPECT_EQ(image.pixel(53, 23), Blue);
}

TEST_F(BevelFixture, ResultFieldGetsSunkenLineThreePixelsAwayWithRaisedLineInside) {
    field->setEnabled(false);
    const QImage image = Render();
    // Outer: grown by 4, x 6..53, y 6..23, dark grey / white.
    EXPECT_EQ(image.pixel(6, 6), DarkGrey);
    EXPECT_EQ(image.pixel(53, 6), White);
    EXPECT_EQ(image.pixel(6, 23), White);
    EXPECT_EQ(image.pixel(53, 23), White);
    // Inner: grown by 3, x 7..52, y 7..22, white / dark grey.
    EXPECT_EQ(image.pixel(7, 7), White);
    EXPECT_EQ(image.pixel(52, 7), DarkGrey);
    EXPECT_EQ(image.pixel(7, 22), DarkGrey);
    // The two pixels between the frame and the field are left alone.
    EXPECT_EQ(image.pixel(8, 8), Blue);
    EXPECT_EQ(image.pixel(9, 9), Blue);
}

TEST_F(BevelFixture, FrameFollowsTheFieldStateAtTheNextPaint) {
    EXPECT_EQ(Render().pixel(9, 9), Black);
    field->setEnabled(false);
    EXPECT_EQ(Render().pixel(7, 7), White);
    field->setEnabled(true);
    EXPECT_EQ(Render().pixel(9, 9), Black);
}

TEST_F(BevelFixture, DisabledParentDoesNotTurnAnEntryFrameIntoAResultFrame) {
    parent.setEnabled(false); // as while a help pop-up runs modally
    EXPECT_EQ(Render().pixel(9, 9), Black);
}

// A see-through widget laid over the field, as a result's keyboard stop is, is not the field.
TEST_F(BevelFixture, ASeeThroughWidgetOverTheFieldIsNotTakenForIt) {
    field->setEnabled(false);
    auto* overlay = new QWidget(&parent);
    overlay->setAttribute(Qt::WA_TransparentForMouseEvents);
    overlay->setGeometry(field->geometry());
    overlay->show();
    EXPECT_EQ(bevel->FindField(), field);
    EXPECT_EQ(Render().pixel(7, 7), White) << "the frame of a result field";
}

TEST_F(BevelFixture, HiddenFieldIsStillFoundAndFramed) {
    field->hide();
    EXPECT_EQ(bevel->FindField(), field);
    const QImage image = Render();
    EXPECT_EQ(image.pixel(8, 8), DarkGrey);
    EXPECT_EQ(image.pixel(9, 9), Black);
}

TEST_F(BevelFixture, BevelOverNothingFindsItselfAndShowsNoFrame) {
    field->move(60, 25); // away from the Bevel's centre (30, 15)
    EXPECT_EQ(bevel->FindField(), bevel);
    const QImage image = Render();
    for (int y = 5; y < 25; ++y) {
        for (int x = 5; x < 55; ++x) {
            if (!QRect(60, 25, 40, 10).contains(x, y)) {
                ASSERT_EQ(image.pixel(x, y), Blue) << x << "," << y;
            }
        }
    }
}

} // namespace
} // namespace dialogs
