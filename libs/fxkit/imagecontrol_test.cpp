/*
 * Exercises the image control on a window and reads the result back from window grabs: loading and
 * sizing, transparent green, twips, clicks, and above all when a reveal starts, how its end is
 * reported and what cuts it short. Reveal tests first show the window with the control hidden.
 * They then call either setVisible, which blocks in a nested event loop, or SetStartReveal, which
 * returns at once. Whatever has to happen during a blocking call is put on a timer beforehand, and
 * a QSignalSpy counts the reported ends.
 */
#include "fxkit/imagecontrol.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <numeric>
#include <vector>

namespace fxkit {
namespace {

constexpr QRgb kBehind = qRgb(20, 40, 200);
constexpr QRgb kGreen = qRgb(0, 255, 0);
constexpr QRgb kRed = qRgb(255, 0, 0);
// One step of red away from pure green, so a comparison with any tolerance would wrongly make it
// transparent.
constexpr QRgb kAlmostGreen = qRgb(1, 255, 0);
constexpr QPoint kAt(10, 12);

// A 4 x 3 picture: red, pure green and a green that is not quite pure in its top row.
QImage SmallPicture() {
    QImage picture(4, 3, QImage::Format_RGB32);
    picture.fill(qRgb(250, 250, 250));
    picture.setPixel(0, 0, kRed);
    picture.setPixel(1, 0, kGreen);
    picture.setPixel(2, 0, kAlmostGreen);
    return picture;
}

// An image control over a plainly coloured parent, so that what the control lets through shows.
class ImageControlTest : public testing::Test {
protected:
    void SetUp() override {
        window_ = std::make_unique<QWidget>();
        window_->resize(120, 90);
        QPalette palette = window_->palette();
        palette.setColor(QPalette::Window, QColor(kBehind));
        window_->setPalette(palette);
        // Without this the parent would not paint its palette colour, and the checks for kBehind
        // would have nothing to find.
        window_->setAutoFillBackground(true);
        // The window owns the control as its child. The QPointer member only watches it and turns
        // null when a test or the window deletes it.
        control_ = new ImageControl(window_.get());
        control_->move(kAt);
    }

    // Takes coordinates relative to the control and shifts them by kAt. The grab renders the
    // window together with its children, so it also works in tests that never show the window.
    QRgb PixelOnWindow(int x, int y) const { return window_->grab().toImage().pixel(kAt + QPoint(x, y)); }

    void ShowWindow() {
        // An explicit hide keeps the control hidden when the window appears, so that a later
        // setVisible(true) finds a hidden control on a shown window, the one case in which it
        // reveals. The base-class call goes past the control's own override.
        control_->QWidget::setVisible(false);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    QString WriteFile(const QString& name, const QImage& picture, const char* format) {
        const QString path = dir_.filePath(name);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and so
        // works only in void functions.
        EXPECT_TRUE(picture.save(path, format));
        return path;
    }

    QTemporaryDir dir_;
    std::unique_ptr<QWidget> window_;
    QPointer<ImageControl> control_;
};

TEST_F(ImageControlTest, PureGreenShowsWhatLiesBehindOnlyWhenAsked) {
    control_->SetStoredPicture(SmallPicture());
    EXPECT_EQ(PixelOnWindow(1, 0), kGreen);
    control_->SetTransparentGreen(true);
    EXPECT_EQ(PixelOnWindow(1, 0), kBehind);
    EXPECT_EQ(PixelOnWindow(0, 0), kRed);
    EXPECT_EQ(PixelOnWindow(2, 0), kAlmostGreen);
    EXPECT_EQ(control_->Picture().pixel(1, 0), kGreen) << "the loaded picture itself stays as it was";
    // The display copy is made afresh from the untouched picture, which is why switching
    // transparency off brings the green back.
    control_->SetTransparentGreen(false);
    EXPECT_EQ(PixelOnWindow(1, 0), kGreen);
}

TEST_F(ImageControlTest, LoadsPngAndBmpFilesAndTakesTheirSize) {
    for (const char* format : {"PNG", "BMP"}) {
        SCOPED_TRACE(format);
        const QString path =
            WriteFile(QStringLiteral("Pic.") + QLatin1String(format), SmallPicture(), format);
        // Set before the picture is loaded, so this also checks that a newly loaded picture is
        // converted under the setting already in force.
        control_->SetTransparentGreen(true);
        control_->SetPicture(path);
        ASSERT_TRUE(control_->HasPicture());
        EXPECT_EQ(control_->size(), QSize(4, 3));
        EXPECT_EQ(PixelOnWindow(0, 0), kRed);
        EXPECT_EQ(PixelOnWindow(1, 0), kBehind);
    }
}

TEST_F(ImageControlTest, FindsPicturesWhateverTheCaseAndSlashes) {
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("Topic1")));
    WriteFile(QStringLiteral("Topic1/T01S1P01.png"), SmallPicture(), "PNG");
    control_->SetPicture(dir_.path() + QStringLiteral("\\topic1\\t01s1p01.PNG"));
    EXPECT_TRUE(control_->HasPicture());
    // PicturePath returns the path as it was given; the resolved file name is kept apart from it.
    EXPECT_EQ(control_->PicturePath(), dir_.path() + QStringLiteral("\\topic1\\t01s1p01.PNG"));
}

TEST_F(ImageControlTest, MissingCorruptOrNoFileLeavesTheControlEmpty) {
    QFile corrupt(dir_.filePath(QStringLiteral("broken.png")));
    ASSERT_TRUE(corrupt.open(QIODevice::WriteOnly));
    // The bytes begin with the PNG signature, so the file looks like a picture and the failure
    // comes from reading its contents.
    corrupt.write("\x89PNG\r\n\x1a\nthis is not a picture");
    corrupt.close();
    const QString good = WriteFile(QStringLiteral("good.bmp"), SmallPicture(), "BMP");
    for (const QString& path :
         {dir_.filePath(QStringLiteral("missing.png")), corrupt.fileName(), QString()}) {
        SCOPED_TRACE(path.toStdString());
        // A good picture is loaded before each bad path, so the test proves that a failed load
        // clears the old picture and not merely that nothing was loaded.
        control_->SetPicture(good);
        ASSERT_TRUE(control_->HasPicture());
        control_->SetPicture(path);
        EXPECT_FALSE(control_->HasPicture());
        EXPECT_EQ(PixelOnWindow(0, 0), kBehind);
    }
}

TEST_F(ImageControlTest, HighDensityPictureTakesItsLogicalSize) {
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(kRed);
    picture.setDevicePixelRatio(2.0);
    control_->SetStoredPicture(picture);
    // 40 x 30 pixels at a ratio of 2 make 20 x 15 logical pixels, so (19, 14) is the last point
    // inside and (20, 15) the first beyond the corner.
    EXPECT_EQ(control_->size(), QSize(20, 15));
    EXPECT_EQ(PixelOnWindow(19, 14), kRed);
    EXPECT_EQ(PixelOnWindow(20, 15), kBehind);
}

TEST_F(ImageControlTest, TwipsFollowTheLogicalDpi) {
    control_->resize(630, 449);
    const struct {
        int dpi;
        int width;
        int height;
    } rows[] = {{96, 9450, 6735}, {120, 7560, 5388}};
    for (const auto& row : rows) {
        control_->SetLogicalDpi(row.dpi);
        EXPECT_EQ(control_->WidthTwips(), row.width) << row.dpi << " dpi";
        EXPECT_EQ(control_->HeightTwips(), row.height) << row.dpi << " dpi";
    }
    control_->SetLogicalDpi(0);
    EXPECT_EQ(control_->WidthTwips(), qRound(630 * 1440.0 / control_->logicalDpiX()));
}

TEST_F(ImageControlTest, StyleZeroShowsThePictureAtOnce) {
    ShowWindow();
    control_->SetStoredPicture(SmallPicture());
    control_->SetTransitionStyle(0);
    QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
    control_->setVisible(true);
    EXPECT_FALSE(control_->IsRevealRunning());
    EXPECT_EQ(PixelOnWindow(0, 0), kRed);
    // Lets the event loop run briefly, so that an end reported through the queue would be counted
    // too. Unlike SetStartReveal, setVisible reports nothing when there was no reveal.
    QTest::qWait(1);
    EXPECT_EQ(finished.count(), 0);
}

TEST_F(ImageControlTest, ShowingWaitsForTheRevealWhileEventsAreHandled) {
    ShowWindow();
    control_->SetStoredPicture(SmallPicture());
    control_->SetTransitionStyle(1);
    control_->SetTransitionB(2);
    QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
    int frameSeenMeanwhile = -1;
    // Started before the blocking call, because it can only fire inside the loop that setVisible
    // runs. RevealFrame gives -1 once no reveal runs, so a value above 0 proves that the timer
    // came while frames were advancing.
    QTimer::singleShot(3 * 16, control_, [&] { frameSeenMeanwhile = control_->RevealFrame(); });
    control_->setVisible(true);
    EXPECT_GT(frameSeenMeanwhile, 0) << "events were handled during the reveal";
    EXPECT_FALSE(control_->IsRevealRunning());
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(PixelOnWindow(0, 0), kRed);
    // The opposite corner is checked as well, since an unfinished effect could already show the
    // first pixel.
    EXPECT_EQ(PixelOnWindow(3, 2), qRgb(250, 250, 250));
    // Showing a visible control again reveals nothing.
    control_->setVisible(true);
    EXPECT_EQ(finished.count(), 1);
}

// Records the reveal frame of every paint.
class PaintRecorder : public ImageControl {
public:
    using ImageControl::ImageControl;
    std::vector<int> frames;

protected:
    void paintEvent(QPaintEvent* event) override {
        // Noted before painting, so the entry is the frame about to be drawn, or -1 for a paint
        // outside a reveal.
        frames.push_back(RevealFrame());
        ImageControl::paintEvent(event);
    }
};

// A reveal lasts a number of frames, each of which is drawn, so that a machine too slow to draw
// its frames in time takes longer over it.
TEST_F(ImageControlTest, EveryFrameOfTheRevealIsDrawnInTurn) {
    ShowWindow();
    auto* recorder = new PaintRecorder(window_.get());
    recorder->QWidget::setVisible(false);
    recorder->SetStoredPicture(SmallPicture());
    recorder->SetTransitionStyle(7);
    recorder->SetTransitionB(3);
    // Equal settings give equal transitions, so a separate Transition tells the frame count of the
    // reveal to come.
    const int frames = Transition(recorder->Settings()).FrameCount();
    recorder->setVisible(true);
    std::vector<int> drawn;
    for (const int frame : recorder->frames) {
        // Paints outside the reveal are dropped and repeated paints of one frame count once, as
        // the window system may ask for extra ones: -1, 0, 0, 1, 2, -1 becomes 0, 1, 2.
        if (frame >= 0 && (drawn.empty() || drawn.back() != frame))
            drawn.push_back(frame);
    }
    std::vector<int> expected(frames);
    // Frames run from 0 to the count minus one; on reaching the count, AdvanceReveal finishes the
    // reveal instead of drawing.
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(drawn, expected);
}

TEST_F(ImageControlTest, HidingOrDestroyingDuringTheRevealEndsTheWait) {
    ShowWindow();
    for (const bool destroy : {false, true}) {
        SCOPED_TRACE(destroy ? "destroyed" : "hidden");
        if (!control_)
            control_ = new ImageControl(window_.get());
        control_->QWidget::setVisible(false);
        control_->SetStoredPicture(SmallPicture());
        control_->SetTransitionStyle(4);
        control_->SetTransitionB(100);
        QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
        // The timer's context is the window, which outlives the control that the callback may
        // delete. It fires inside the wait that setVisible starts below.
        QTimer::singleShot(40, window_.get(), [&] {
            if (destroy)
                delete control_.data();
            else
                control_->setVisible(false);
        });
        control_->setVisible(true);
        if (destroy) {
            // Getting here at all shows that the destructor ended the wait and that setVisible
            // touched no member of the deleted control afterwards.
            EXPECT_TRUE(control_.isNull());
        } else {
            EXPECT_TRUE(control_->isHidden());
            EXPECT_FALSE(control_->IsRevealRunning());
            // Hiding finishes the reveal and drops it, so the code after the wait finds none left
            // and does not report a second end.
            EXPECT_EQ(finished.count(), 1);
        }
    }
}

// Quitting the program ends every running event loop, and makes one started afterwards return at
// once: the reveal whose wait ended so is finished there and then, and nothing is left pointing at
// the wait once showing has returned.
TEST_F(ImageControlTest, QuittingTheProgramDuringOrBeforeTheRevealFinishesIt) {
    ShowWindow();
    for (const bool quitFirst : {false, true}) {
        SCOPED_TRACE(quitFirst ? "quit before the reveal" : "quit during the reveal");
        control_->QWidget::setVisible(false);
        control_->SetStoredPicture(SmallPicture());
        control_->SetTransitionStyle(4);
        control_->SetTransitionB(100);
        QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
        bool returned = false;
        bool runningAfterwards = true;
        // Runs as soon as the program's loop below has started, because quitting affects only
        // loops that are already running. The locals captured by reference stay alive, as exec()
        // returns within this pass.
        QTimer::singleShot(0, window_.get(), [&] {
            // Quitting first makes the wait inside setVisible return at once. The nested timer in
            // the other case lets the wait begin and quits from within it.
            if (quitFirst)
                QCoreApplication::exit(0);
            else
                QTimer::singleShot(40, window_.get(), [] { QCoreApplication::exit(0); });
            control_->setVisible(true);
            returned = true;
            // Read directly after setVisible returns, before other events could finish the reveal
            // and hide a wait that was left open.
            runningAfterwards = control_->IsRevealRunning();
        });
        // The program's own loop, which quitting ends.
        QCoreApplication::exec();
        EXPECT_TRUE(returned);
        EXPECT_FALSE(runningAfterwards);
        EXPECT_EQ(finished.count(), 1);
        EXPECT_EQ(PixelOnWindow(0, 0), kRed);
        // What the tour does next when it is left: clears the stage.
        control_->setVisible(false);
        control_->SetStartReveal(false);
        // Hiding and clearing both ask for a running reveal to be finished; with none left,
        // neither may report another end.
        EXPECT_EQ(finished.count(), 1);
    }
}

TEST_F(ImageControlTest, StartRevealReturnsAtOnceAndReportsTheEnd) {
    ShowWindow();
    control_->SetStoredPicture(SmallPicture());
    control_->SetTransitionStyle(3);
    control_->SetTransitionB(0);
    QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
    control_->SetStartReveal(true);
    // SetStartReveal shows a hidden control through the base class, so the waiting version of
    // setVisible is not entered.
    EXPECT_TRUE(control_->isVisible());
    EXPECT_TRUE(control_->IsRevealRunning());
    control_->SetStartReveal(true); // again while it runs: still one reveal
    EXPECT_TRUE(finished.wait(2000));
    EXPECT_FALSE(control_->IsRevealRunning());
    EXPECT_EQ(PixelOnWindow(0, 0), kRed);
    // Leaves time for a second end to arrive, in case the repeated start had begun another reveal.
    QTest::qWait(50);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(ImageControlTest, StartRevealWithNothingToRevealStillReportsTheEndLater) {
    ShowWindow();
    // A style is set but no picture, so BeginReveal refuses and the end is only queued. The spy
    // therefore reads 0 directly after the call and gets the signal once events are handled.
    control_->SetTransitionStyle(3);
    QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
    control_->SetStartReveal(true);
    EXPECT_EQ(finished.count(), 0) << "reported after the caller has returned";
    EXPECT_TRUE(finished.wait(1000));
}

TEST_F(ImageControlTest, ClearingStartRevealShowsTheEndPicture) {
    ShowWindow();
    control_->SetStoredPicture(SmallPicture());
    control_->SetTransitionStyle(9);
    control_->SetTransitionB(100);
    QSignalSpy finished(control_.data(), &ImageControl::transitionFinished);
    control_->SetStartReveal(true);
    ASSERT_TRUE(control_->IsRevealRunning());
    control_->SetStartReveal(false);
    EXPECT_FALSE(control_->IsRevealRunning());
    // A reveal that is cut short emits its signal within the call, so no event handling is needed
    // before counting.
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(PixelOnWindow(0, 0), kRed);
}

TEST_F(ImageControlTest, ClickIsPressAndReleaseInside) {
    ShowWindow();
    control_->SetStoredPicture(SmallPicture());
    // The base-class call shows the control without a reveal, even if a transition style were set.
    control_->QWidget::setVisible(true);
    // Makes the control larger than its 4 x 3 picture: the whole control takes clicks, and (39,
    // 29) is its last pixel.
    control_->resize(40, 30);
    QSignalSpy clicked(control_.data(), &ImageControl::clicked);
    QTest::mouseClick(control_, Qt::LeftButton, {}, QPoint(39, 29));
    EXPECT_EQ(clicked.count(), 1);
    QTest::mousePress(control_, Qt::LeftButton, {}, QPoint(5, 5));
    // x = 60 lies outside the 40 pixel width, so this release ends the press without a click. The
    // right button that follows never counts, and the total stays at 1.
    QTest::mouseRelease(control_, Qt::LeftButton, {}, QPoint(60, 5));
    QTest::mouseClick(control_, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);
}

} // namespace
} // namespace fxkit
