// The layout chosen for each display (the test is run once for each resolution, with QT_FONT_DPI
// set, and once for each scale factor, with QT_SCALE_FACTOR set; ZF_EXPECT_LAYOUT and
// ZF_EXPECT_SCALE say what that display should get): every control the tour places lies at a
// whole pixel of the window, exactly where the layout puts it times the display's whole scale, and
// a scaled display shows the pictures' doubled files. Its own entry point, since the display's
// scaling is decided before the application object is made.
#include "content/tourcontent.h"
#include "layout/windowlayout.h"
#include "player/main.h"
#include "player/startuprules.h"

#include "fxkit/imagecontrol.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>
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
    const int scale = qEnvironmentVariableIntValue("ZF_EXPECT_SCALE");
    ASSERT_GE(scale, 1) << "ZF_EXPECT_SCALE names the display's expected whole scale";
    const bool layout640 = ChooseLayout640(DisplayDpi());
    EXPECT_EQ(layout640, qEnvironmentVariableIntValue("ZF_EXPECT_LAYOUT") == 640);
    const TourContent content;
    Main window(content, layout640);
    EXPECT_EQ(window.LayoutScale(), scale);
    EXPECT_DOUBLE_EQ(window.devicePixelRatioF(), scale);
    EXPECT_EQ(window.size() * window.devicePixelRatioF(),
              (layout640 ? QSize(630, 449) : QSize(788, 561)) * scale);
    TourEngine& engine = window.Engine();
    // The layout values that the start-up sets.
    TourState& state = engine.State();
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
                                                          (i - 1) * TourEngine::kButtonSpacing + offset) *
                              scale)
                << count << " buttons, button " << i;
        }
    }

    // Pictures placed by the scripts, mapped in the 800-pixel layout, and by ShowBitmapNew as given.
    for (int y = 17; y <= 400; y += 29)
        for (int x = 13; x <= 560; x += 37) {
            engine.ShowBitmap(3, y, x, QString());
            const double left = layout640 ? x : std::lround(MappedTo800(x));
            const double top = layout640 ? y : std::lround(MappedTo800(y));
            EXPECT_EQ(WindowPixels(window, {ControlName::BitmapPlayer, 3}), QPointF(left, top) * scale)
                << x << ", " << y;
            engine.ShowBitmapNew(4, y, x, QString(), QString(), 0);
            EXPECT_EQ(WindowPixels(window, {ControlName::BitmapPlayer, 4}), QPointF(x, y) * scale)
                << x << ", " << y;
        }

    // Controls at their design rectangles, and the two that the 800-pixel layout moves.
    EXPECT_EQ(WindowPixels(window, {ControlName::HotSpot, 1}),
              (layout640 ? QPointF(17, 169) : QPointF(21, 211)) * scale);
    EXPECT_EQ(WindowPixels(window, {ControlName::TopicArea}),
              (layout640 ? QPointF(221, 13) : QPointF(276, 16)) * scale);
    window.Move({ControlName::TheStage}, 220, 90);
    EXPECT_EQ(WindowPixels(window, {ControlName::TheStage}), QPointF(220, 90) * scale);
    window.Move({ControlName::MainBut}, 500, std::nullopt);
    EXPECT_EQ(WindowPixels(window, {ControlName::MainBut}).x(), 500 * scale);
}

// A picture file and its doubled form, told apart by colour.
void WritePicture(const QString& file, QSize size, Qt::GlobalColor colour) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    ASSERT_TRUE(image.save(file));
}

TEST(DisplayPixels, AScaledDisplayShowsTheDoubledPicturesSharpAtTheLayoutsSize) {
    const int scale = qEnvironmentVariableIntValue("ZF_EXPECT_SCALE");
    QTemporaryDir data;
    ASSERT_TRUE(QDir(data.path()).mkpath(QStringLiteral("Topic5")));
    const QString single = data.filePath(QStringLiteral("Topic5/1up.png"));
    WritePicture(single, {131, 48}, Qt::red);
    WritePicture(data.filePath(QStringLiteral("Topic5/1UP@2x.png")), {262, 96}, Qt::blue);
    WritePicture(data.filePath(QStringLiteral("Topic5/2up.png")), {131, 48}, Qt::red); // no doubled form
    WritePicture(data.filePath(QStringLiteral("back.bmp")), {630, 449}, Qt::red);
    WritePicture(data.filePath(QStringLiteral("back@2x.bmp")), {1260, 898}, Qt::blue);

    const TourContent content;
    Main window(content, ChooseLayout640(DisplayDpi()));
    window.Engine().AddTopicButton(QVariantList{2, single, data.filePath(QStringLiteral("Topic5/2up.png"))});
    const auto* doubled = qobject_cast<const fxkit::ImageControl*>(window.Control({ControlName::Button, 1}));
    const auto* plain = qobject_cast<const fxkit::ImageControl*>(window.Control({ControlName::Button, 2}));
    ASSERT_TRUE(doubled && plain);
    // Both keep the layout's size; the doubled file is shown where the display is scaled.
    EXPECT_EQ(doubled->size() * window.devicePixelRatioF(), QSize(131, 48) * scale);
    EXPECT_EQ(plain->size() * window.devicePixelRatioF(), QSize(131, 48) * scale);
    EXPECT_EQ(doubled->PictureFile().endsWith(QStringLiteral("@2x.png")), scale >= 2);
    EXPECT_EQ(doubled->Picture().pixel(0, 0), scale >= 2 ? qRgb(0, 0, 255) : qRgb(255, 0, 0));
    EXPECT_EQ(plain->Picture().pixel(0, 0), qRgb(255, 0, 0));

    window.SetWindowPicture(data.filePath(QStringLiteral("back.bmp")));
    EXPECT_EQ(window.WindowPicture().size(), QSize(630, 449) * (scale >= 2 ? 2 : 1));
    EXPECT_EQ(window.WindowPicture().deviceIndependentSize() * window.devicePixelRatioF(),
              QSizeF(630, 449) * scale);
}

TEST(DisplayPixels, ScaleFactorsAreRoundedToWholeFactorsHalvesDown) {
    EXPECT_EQ(WholeScaleFactor(1.0), 1);
    EXPECT_EQ(WholeScaleFactor(1.25), 1);
    EXPECT_EQ(WholeScaleFactor(1.5), 1);
    EXPECT_EQ(WholeScaleFactor(1.75), 2);
    EXPECT_EQ(WholeScaleFactor(2.5), 2);
    EXPECT_EQ(WholeScaleFactor(3.0), 3);
    EXPECT_EQ(WholeScaleFactor(0.5), 1);
    EXPECT_EQ(WholeScreenScaleFactors("2;1.5;2.6"), QByteArray("2;1;3"));
    EXPECT_EQ(WholeScreenScaleFactors("HDMI-1=1.75;DP-1=1"), QByteArray("HDMI-1=2;DP-1=1"));
}

} // namespace
} // namespace tour

int main(int argc, char** argv) {
    tour::UseDisplayPixels();
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
