#pragma once
// Image control: shows one picture (stored, or loaded from a PNG or BMP file) and reveals it with
// a transition effect when it is made visible. What a reveal looks like is decided only by the
// reveal settings (TransitionStyle, TransitionA, TransitionB, TransitionSwitch, SecondStyle,
// ExtraSwitch, ExtraOption), so equal settings always give equal transitions.

#include "fxkit/transition.h"

#include "fxkit/clicktracker.h"
#include <QImage>
#include <QTimer>

#include <QWidget>
#include <cstdint>
#include <memory>

namespace fxkit {

// The file a picture path names at `layoutScale` layout pixels to the pixel: from a scale of 2 on,
// the "@2x" form beside it ("\\Topic5\\1up@2x.png" for "\\Topic5\\1up.png") where there is one,
// otherwise the path's own file; empty when neither exists. Names are resolved as
// ResolvePathIgnoringCase does. `fileScale` receives 2 or 1.
QString ScaledPictureFile(const QString& path, int layoutScale, int* fileScale = nullptr);

class ImageControl : public QWidget {
    Q_OBJECT
public:
    explicit ImageControl(QWidget* parent = nullptr);
    ~ImageControl() override;

    // Loads a picture file; an empty path empties the control. The path is resolved without
    // regard to the letter case of its folders and file, and with either kind of slash. A file
    // that is missing or unreadable leaves the control empty. The control takes the picture's size
    // in logical pixels; on a high-density screen the picture is drawn smoothly scaled.
    // At a layout scale of 2 or more (SetLayoutScale) the file's "@2x" form is read where there is
    // one, and drawn one to one on the display.
    void SetPicture(const QString& path);
    // Pictures are measured in layout pixels; the window shows each layout pixel as `scale` of the
    // display's pixels (1 unless the display is scaled by a whole factor).
    void SetLayoutScale(int scale) { layoutScale_ = scale < 1 ? 1 : scale; }
    int LayoutScale() const { return layoutScale_; }
    // The file that the last SetPicture read (empty for none or a stored picture).
    const QString& PictureFile() const { return pictureFile_; }
    // Shows a picture held in memory (pictures stored in the layout).
    void SetStoredPicture(const QImage& picture);
    const QString& PicturePath() const { return picturePath_; }
    bool HasPicture() const { return !picture_.isNull(); }
    const QImage& Picture() const { return picture_; }

    // Pure green (0, 255, 0) pixels show what lies behind the control.
    void SetTransparentGreen(bool on);
    bool TransparentGreen() const { return transparentGreen_; }

    // Reveal settings. TransitionStyle 0 shows the picture at once.
    void SetTransitionStyle(int style) { transitionStyle_ = style; }
    int TransitionStyle() const { return transitionStyle_; }
    void SetTransitionA(int a) { transitionA_ = a; }
    int TransitionA() const { return transitionA_; }
    void SetTransitionB(int b) { transitionB_ = b; }
    int TransitionB() const { return transitionB_; }
    void SetTransitionSwitch(bool on) { transitionSwitch_ = on; }
    bool TransitionSwitch() const { return transitionSwitch_; }
    void SetSecondStyle(int style) { secondStyle_ = style; }
    int SecondStyle() const { return secondStyle_; }
    void SetExtraSwitch(bool on) { extraSwitch_ = on; }
    bool ExtraSwitch() const { return extraSwitch_; }
    void SetExtraOption(int option) { extraOption_ = option; }
    int ExtraOption() const { return extraOption_; }

    // The settings above as one value.
    TransitionSettings Settings() const;

    // Starts a reveal of the current picture without waiting for it (showing the control if it
    // is hidden); transitionFinished() follows when it is over, queued at once when there is
    // nothing to reveal (no picture or TransitionStyle 0). While a reveal runs, true again changes
    // nothing. false stops a running reveal at its end picture.
    void SetStartReveal(bool on);
    bool StartReveal() const { return startReveal_; }
    bool IsRevealRunning() const;
    // The frame that a running reveal shows (0 ... its frame count); -1 when none runs.
    int RevealFrame() const;

    // Width and height in twips: pixels * 1440 / the screen's logical dots per inch (15 twips to
    // the pixel at 96 dpi, 12 at 120). SetLogicalDpi overrides the screen's value; 0 restores it.
    int WidthTwips() const;
    int HeightTwips() const;
    void SetLogicalDpi(int dpi) { logicalDpi_ = dpi; }

    // Making a hidden control visible on a shown window reveals its picture with the current
    // settings and returns when the reveal has finished; window events are handled meanwhile, and
    // hiding or destroying the control then ends the wait. Hiding is immediate.
    //
    // Every reveal, whether started here or by SetStartReveal, ends with transitionFinished(): when
    // its last frame is drawn, or when hiding the control or clearing StartReveal cuts it short
    // (the control then shows its whole picture). A control destroyed during a reveal reports
    // nothing.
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

    void PictureChanged();
    const QImage& ScreenImage();
    bool BeginReveal();
    void AdvanceReveal();
    void FinishReveal();
    int EffectiveDpiX() const;
    int EffectiveDpiY() const;

    QString picturePath_;
    QString pictureFile_;
    int layoutScale_ = 1;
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
    int logicalDpi_ = 0;
    ClickTracker clicks_;
    // The picture as drawn: converted once for fast painting, pure green made transparent when
    // asked; and a copy scaled smoothly to the screen's device pixel ratio when that differs.
    QImage display_;
    QImage screen_;
    std::unique_ptr<Reveal> reveal_; // the running reveal, if any
    QTimer frameTimer_;
};

} // namespace fxkit
