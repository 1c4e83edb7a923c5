#pragma once
// Image control: shows one picture (stored, or loaded from a PNG or BMP file) and reveals it with
// a transition effect when it is made visible. Which effect a reveal uses is decided only by
// TransitionStyle, TransitionA and TransitionB, so equal settings always give equal transitions.

#include <QImage>
#include <QWidget>
#include <cstdint>

namespace fxkit {

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    // Loads a picture file; an empty path empties the control. The path is resolved without
    // regard to the letter case of its folders and file, and with either kind of slash. A file
    // that is missing or unreadable leaves the control empty. The control takes the picture's size.
    void SetPicture(const QString& path);
    // Shows a picture held in memory (pictures stored in the layout).
    void SetStoredPicture(const QImage& picture);
    const QString& picturePath() const { return picturePath_; }
    bool hasPicture() const { return !picture_.isNull(); }
    const QImage& picture() const { return picture_; }

    // Pure green (0, 255, 0) pixels show what lies behind the control.
    void SetTransparentGreen(bool on);
    bool transparentGreen() const { return transparentGreen_; }

    // Reveal settings. TransitionStyle 0 shows the picture at once.
    void SetTransitionStyle(int style) { transitionStyle_ = style; }
    int transitionStyle() const { return transitionStyle_; }
    void SetTransitionA(int a) { transitionA_ = a; }
    int transitionA() const { return transitionA_; }
    void SetTransitionB(int b) { transitionB_ = b; }
    int transitionB() const { return transitionB_; }
    void SetTransitionSwitch(bool on) { transitionSwitch_ = on; }
    bool transitionSwitch() const { return transitionSwitch_; }
    void SetSecondStyle(int style) { secondStyle_ = style; }
    int secondStyle() const { return secondStyle_; }
    void SetExtraSwitch(bool on) { extraSwitch_ = on; }
    bool extraSwitch() const { return extraSwitch_; }
    void SetExtraOption(int option) { extraOption_ = option; }
    int extraOption() const { return extraOption_; }

    // Starts a reveal of the current picture without waiting for it; transitionFinished()
    // follows when it is over. false stops a running reveal at its end picture.
    void SetStartReveal(bool on);
    bool startReveal() const { return startReveal_; }
    bool revealRunning() const;

    // Width and height in twips, at the screen's twips per pixel.
    int WidthTwips() const;
    int HeightTwips() const;

    // Making the control visible reveals its picture with the current settings and returns when
    // the reveal has finished (window events are handled meanwhile); hiding it is immediate.
    void setVisible(bool visible) override;

Q_SIGNALS:
    void clicked();
    void transitionFinished();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    class Reveal;

    QString picturePath_;
    QImage picture_;
    bool transparentGreen_ = false;
    int transitionStyle_ = 0;
    int transitionA_ = 20;
    int transitionB_ = 5;
    bool transitionSwitch_ = false;
    int secondStyle_ = 0;
    bool extraSwitch_ = false;
    int extraOption_ = 0;
    bool startReveal_ = false;
    Reveal* reveal_ = nullptr; // owned; running reveal, if any
};

} // namespace fxkit
