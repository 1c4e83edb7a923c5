#include "fxkit/imagecontrol.h"

#include "fxkit/pathresolve.h"

#include <QEventLoop>
#include <QImageReader>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <algorithm>

namespace fxkit {

namespace {

constexpr int kTwipsPerInch = 1440;
constexpr QRgb kTransparentGreen = qRgb(0, 255, 0);

// The picture in the form that paints fastest; with transparentGreen, every opaque pure green
// pixel gets alpha 0 and all others keep their values.
QImage DisplayForm(const QImage& picture, bool transparentGreen) {
    if (picture.isNull())
        return {};
    if (!transparentGreen) {
        return picture.convertToFormat(picture.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                 : QImage::Format_RGB32);
    }
    QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            if (line[x] == kTransparentGreen)
                line[x] = 0;
        }
    }
    return argb.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

QString ScaledPictureFile(const QString& path, int layoutScale, int* fileScale) {
    if (fileScale)
        *fileScale = 1;
    if (path.isEmpty())
        return {};
    if (layoutScale >= 2) {
        const qsizetype dot = path.lastIndexOf(u'.');
        const qsizetype slash = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
        const qsizetype at = dot > slash ? dot : path.size();
        const QString doubled = ResolvePathIgnoringCase(path.left(at) + QStringLiteral("@2x") + path.mid(at));
        if (!doubled.isEmpty()) {
            if (fileScale)
                *fileScale = 2;
            return doubled;
        }
    }
    return ResolvePathIgnoringCase(path);
}

// A running reveal: its effect and the frame on screen. The frame timer belongs to the control,
// so that finishing a reveal from the timer's own tick never destroys the timer.
class ImageControl::Reveal {
public:
    explicit Reveal(const TransitionSettings& settings)
        : transition(settings) {}

    Transition transition;
    int frame = 0;
    QEventLoop* wait = nullptr; // the loop of setVisible(true) waiting for this reveal
};

ImageControl::ImageControl(QWidget* parent)
    : QWidget(parent) {
    frameTimer_.setTimerType(Qt::PreciseTimer);
    frameTimer_.setInterval(Transition::kFrameIntervalMs);
    connect(&frameTimer_, &QTimer::timeout, this, &ImageControl::AdvanceReveal);
}

ImageControl::~ImageControl() {
    frameTimer_.stop();
    if (reveal_ && reveal_->wait)
        reveal_->wait->quit();
}

void ImageControl::SetPicture(const QString& path) {
    picturePath_ = path;
    int fileScale = 1;
    pictureFile_ = ScaledPictureFile(path, layoutScale_, &fileScale);
    QImage loaded;
    if (!pictureFile_.isEmpty()) {
        QImageReader reader(pictureFile_);
        loaded = reader.read();
        if (loaded.isNull())
            qWarning("fxkit: cannot read the picture %s: %s", qUtf8Printable(pictureFile_),
                     qUtf8Printable(reader.errorString()));
        else if (fileScale != 1 || layoutScale_ != 1)
            // Its size stays that of the layout; a doubled file's pixels are the display's own.
            loaded.setDevicePixelRatio(fileScale * devicePixelRatioF() / layoutScale_);
    }
    picture_ = std::move(loaded);
    PictureChanged();
}

void ImageControl::SetStoredPicture(const QImage& picture) {
    picturePath_.clear();
    pictureFile_.clear();
    picture_ = picture;
    PictureChanged();
}

void ImageControl::SetTransparentGreen(bool on) {
    if (transparentGreen_ == on)
        return;
    transparentGreen_ = on;
    display_ = DisplayForm(picture_, transparentGreen_);
    screen_ = QImage();
    update();
}

void ImageControl::PictureChanged() {
    display_ = DisplayForm(picture_, transparentGreen_);
    screen_ = QImage();
    if (!picture_.isNull())
        resize(picture_.deviceIndependentSize().toSize());
    update();
}

const QImage& ImageControl::ScreenImage() {
    const qreal ratio = devicePixelRatioF();
    if (display_.isNull() || qFuzzyCompare(display_.devicePixelRatio(), ratio))
        return display_;
    if (screen_.isNull() || !qFuzzyCompare(screen_.devicePixelRatio(), ratio)) {
        const QSizeF logical = display_.deviceIndependentSize();
        screen_ =
            display_.scaled((logical * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        screen_.setDevicePixelRatio(ratio);
    }
    return screen_;
}

TransitionSettings ImageControl::Settings() const {
    return {transitionStyle_, transitionA_, transitionB_, transitionSwitch_,
            secondStyle_,     extraSwitch_, extraOption_};
}

bool ImageControl::IsRevealRunning() const {
    return reveal_ != nullptr;
}

int ImageControl::RevealFrame() const {
    return reveal_ ? reveal_->frame : -1;
}

bool ImageControl::BeginReveal() {
    if (!HasPicture() || transitionStyle_ == 0)
        return false;
    auto reveal = std::make_unique<Reveal>(Settings());
    if (reveal->transition.IsImmediate())
        return false;
    reveal_ = std::move(reveal);
    frameTimer_.start();
    update();
    return true;
}

void ImageControl::AdvanceReveal() {
    if (!reveal_) {
        frameTimer_.stop();
        return;
    }
    ++reveal_->frame;
    if (reveal_->frame >= reveal_->transition.FrameCount()) {
        FinishReveal();
        return;
    }
    // Drawn now rather than on the next update, so that a frame that is slow to draw makes the
    // reveal last longer.
    repaint();
}

void ImageControl::FinishReveal() {
    frameTimer_.stop();
    if (!reveal_)
        return;
    QEventLoop* wait = reveal_->wait;
    reveal_.reset();
    update();
    if (wait)
        wait->quit();
    Q_EMIT transitionFinished();
}

void ImageControl::SetStartReveal(bool on) {
    startReveal_ = on;
    if (!on) {
        FinishReveal();
        return;
    }
    if (reveal_)
        return;
    if (isHidden())
        QWidget::setVisible(true);
    if (!BeginReveal()) {
        // Nothing to reveal: the end is reported all the same, after the caller has returned.
        QMetaObject::invokeMethod(this, &ImageControl::transitionFinished, Qt::QueuedConnection);
    }
}

void ImageControl::setVisible(bool visible) {
    if (!visible) {
        QWidget::setVisible(false);
        FinishReveal();
        return;
    }
    const bool wasHidden = isHidden();
    QWidget::setVisible(true);
    // Only a control that appears on a shown window is revealed; elsewhere there is nothing to see.
    if (!wasHidden || reveal_ || !isVisible() || !BeginReveal())
        return;
    const QPointer<ImageControl> alive(this);
    QEventLoop wait;
    reveal_->wait = &wait;
    wait.exec();
    // The control may have been destroyed while the loop ran. The loop also ends when the program
    // quits (which ends every running loop and makes a later one return at once): the reveal it
    // waited for is then finished here, so that nothing is left pointing at this loop.
    if (alive && reveal_ && reveal_->wait == &wait) {
        reveal_->wait = nullptr;
        FinishReveal();
    }
}

int ImageControl::EffectiveDpiX() const {
    return logicalDpi_ > 0 ? logicalDpi_ : logicalDpiX();
}

int ImageControl::EffectiveDpiY() const {
    return logicalDpi_ > 0 ? logicalDpi_ : logicalDpiY();
}

int ImageControl::WidthTwips() const {
    return qRound(double(width()) * kTwipsPerInch / EffectiveDpiX());
}

int ImageControl::HeightTwips() const {
    return qRound(double(height()) * kTwipsPerInch / EffectiveDpiY());
}

void ImageControl::paintEvent(QPaintEvent* /*event*/) {
    if (display_.isNull())
        return;
    QPainter painter(this);
    const QImage& image = ScreenImage();
    if (reveal_)
        reveal_->transition.DrawFrame(painter, image, reveal_->frame);
    else
        painter.drawImage(QPointF(0, 0), image);
}

void ImageControl::mousePressEvent(QMouseEvent* event) {
    clicks_.Press(event);
}

void ImageControl::mouseReleaseEvent(QMouseEvent* event) {
    if (clicks_.Release(event, rect()))
        Q_EMIT clicked();
}

} // namespace fxkit
