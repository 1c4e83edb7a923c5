// The 800-pixel layout at the resolutions that choose it (the test is run once for each, with
// QT_FONT_DPI set): every control the tour places lies at a whole pixel of the window, exactly
// where the layout puts it. Its own entry point, since the display's scaling is decided before
// the application object is made.
#include "content/tourcontent.h"
#include "layout/windowlayout.h"
#include "player/main.h"
#include "player/startuprules.h"

#include <QApplication>
#include <QVariantList>
#include <cmath>
#include <gtest/gtest.h>
#include <ostream>

QT_BEGIN_NAMESPACE
void PrintTo(const QPointF& point, std::ostream* out) {
    *out << '(' << point.x() << ", " << point.y() << ')';
}
QT_END_NAMESPACE

namespace tour {
namespace {

// Where a control is drawn, in pixels of the window on the display.
QPointF WindowPixels(const Main& window, ControlId id) {
    const QWidget* widget = window.Control(id);
    return QPointF(widget->mapTo(&window, QPoint(0, 0))) * window.devicePixelRatioF();
}

TEST(DisplayPixels, TheLayoutChosenForTheDisplayPlacesEveryControlAtItsExactPixel) {
    const double dpi = DisplayDpi();
    ASSERT_NEAR(dpi, qEnvironmentVariableIntValue("QT_FONT_DPI"), 0.5);
    const bool layout640 = ChooseLayout640(dpi);
    EXPECT_EQ(layout640, dpi < 117);
    const TourContent content;
    Main window(content, layout640);
    EXPECT_EQ(window.size() * window.devicePixelRatioF(), layout640 ? QSize(630, 449) : QSize(788, 561));
    TourEngine& engine = window.engine();
    // The layout values that the start-up sets.
    TourState& state = engine.state();
    state.Layout640 = layout640;
    if (!layout640) {
        state.LayoutScaleX = state.LayoutScaleY = kMapScale800;
        state.LayoutOffsetX = state.LayoutOffsetY = kMapOffset800;
    }
    const int offset = layout640 ? 0 : kButtonOffset800;

    // The sub-topic buttons, for every count of them (182 and 212 among the tops).
    for (int count = 2; count <= TourEngine::kButtonCount; ++count) {
        QVariantList pictures{count};
        for (int i = 1; i <= count; ++i)
            pictures << QStringLiteral("\\Topic5\\%1up.png").arg(i);
        engine.AddTopicButton(pictures);
        for (int i = 1; i <= count; ++i) {
            const QPointF at = WindowPixels(window, {ControlName::Button, i});
            EXPECT_EQ(at, QPointF(layout640 ? 9 : 11, TourEngine::FirstButtonTop(count) +
                                                          (i - 1) * TourEngine::kButtonSpacing + offset))
                << count << " buttons, button " << i;
        }
    }

    // Pictures placed by the scripts, mapped in the 800-pixel layout, and by ShowBitmapNew as given.
    for (int y = 17; y <= 400; y += 29)
        for (int x = 13; x <= 560; x += 37) {
            engine.ShowBitmap(3, y, x, QString());
            const double left = layout640 ? x : std::lround(MappedTo800(x));
            const double top = layout640 ? y : std::lround(MappedTo800(y));
            EXPECT_EQ(WindowPixels(window, {ControlName::BitmapPlayer, 3}), QPointF(left, top))
                << x << ", " << y;
            engine.ShowBitmapNew(4, y, x, QString(), QString(), 0);
            EXPECT_EQ(WindowPixels(window, {ControlName::BitmapPlayer, 4}), QPointF(x, y)) << x << ", " << y;
        }

    // Controls at their design rectangles, and the two that the 800-pixel layout moves.
    EXPECT_EQ(WindowPixels(window, {ControlName::HotSpot, 1}),
              layout640 ? QPointF(17, 169) : QPointF(21, 211));
    EXPECT_EQ(WindowPixels(window, {ControlName::TopicArea}),
              layout640 ? QPointF(221, 13) : QPointF(276, 16));
    window.Move({ControlName::TheStage}, 220, 90);
    EXPECT_EQ(WindowPixels(window, {ControlName::TheStage}), QPointF(220, 90));
    window.Move({ControlName::MainBut}, 500, std::nullopt);
    EXPECT_EQ(WindowPixels(window, {ControlName::MainBut}).x(), 500);
}

} // namespace
} // namespace tour

int main(int argc, char** argv) {
    tour::UseDisplayPixels();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
