/*
 * Checks a LabelControl by its pixels and its signals. The fixture lays the label on a window of
 * one flat colour, and Covered() grabs that window and counts the label's pixels that differ from
 * it. The click test instead sends mouse events straight to the label and counts its signals with
 * a spy.
 */
#include "fxkit/labelcontrol.h"

#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace fxkit {
namespace {

constexpr QRgb kBehind = qRgb(120, 60, 10);

class LabelControlTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 80);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, QColor(kBehind));
        window_->setPalette(palette);
        window_->setAutoFillBackground(true);
        label_ = new LabelControl(window_.get());
        label_->setGeometry(10, 10, 150, 40);
        // Thick strokes have pixels that the caption colour covers fully; the blended pixels at
        // the letters' edges count as changed but not as white.
        QFont font = label_->font();
        font.setPixelSize(20);
        font.setBold(true);
        label_->setFont(font);
    }

    // How many pixels of the label's rectangle are not the window's colour, and how many are white.
    std::pair<int, int> Covered() const {
        const QImage shot = window_->grab().toImage();
        int changed = 0;
        int white = 0;
        for (int y = 10; y < 50; ++y)
            for (int x = 10; x < 160; ++x) {
                changed += shot.pixel(x, y) != kBehind;
                white += shot.pixel(x, y) == qRgb(255, 255, 255);
            }
        return {changed, white};
    }

    std::unique_ptr<QWidget> window_;
    LabelControl* label_ = nullptr;
};

TEST_F(LabelControlTest, BlankCaptionLetsTheWindowShowThrough) {
    // SetCaption returns early for the null string, which equals the initial caption; the space is
    // stored, and paintEvent skips it because its trimmed text is empty.
    for (const QString& caption : {QString(), QStringLiteral(" ")}) {
        label_->SetCaption(caption);
        EXPECT_EQ(Covered().first, 0);
    }
}

TEST_F(LabelControlTest, CaptionIsDrawnInItsColourOverTheWindow) {
    label_->SetCaption(QStringLiteral("Leave"));
    const auto [changed, white] = Covered();
    EXPECT_GT(white, 20);
    EXPECT_LT(changed, 150 * 40 / 2) << "only the letters cover the window";
    label_->SetCaptionColor(Qt::black);
    EXPECT_EQ(Covered().second, 0);
}

TEST_F(LabelControlTest, HotSpotTakesClicksOverItsWholeRectangle) {
    label_->SetCaption(QStringLiteral(" "));
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    QSignalSpy clicked(label_, &LabelControl::clicked);
    for (const QPoint& at : {QPoint(0, 0), QPoint(149, 0), QPoint(0, 39), QPoint(149, 39), QPoint(75, 20)})
        QTest::mouseClick(label_, Qt::LeftButton, {}, at);
    EXPECT_EQ(clicked.count(), 5);
    QTest::mousePress(label_, Qt::LeftButton, {}, QPoint(5, 5));
    // y = 60 lies below the label's 40 rows, so this release ends the press without a click and
    // the count stays at 5.
    QTest::mouseRelease(label_, Qt::LeftButton, {}, QPoint(5, 60));
    EXPECT_EQ(clicked.count(), 5);
}

} // namespace
} // namespace fxkit
