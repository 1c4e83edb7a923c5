#pragma once
// The band that shows the narration's caption: white text on a dark translucent band, as small
// as its text, at most two lines broken between words, centred above a given bottom edge. It
// takes no clicks: what lies under it gets them. What to show and when is the CaptionPlayer's.

#include <QFont>
#include <QMargins>
#include <QStringList>
#include <QWidget>

namespace tour {

class CaptionBand : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxLines = 2;

    explicit CaptionBand(QWidget* parent = nullptr);

    // Font size in widget pixels (the window converts the layout's pixels).
    void SetTextPixels(int pixels);
    // Shows `text` centred on `centreX` with the band's bottom at `bottom`, no wider than
    // `maxWidth`; empty text hides the band.
    void ShowText(const QString& text, int centreX, int bottom, int maxWidth);

    const QStringList& Lines() const { return lines_; }

    // The lines of `text` broken between words to fit `width` with `font`, at most kMaxLines; a
    // text that needs more ends its last line with an ellipsis. A word wider than the line is cut.
    static QStringList BreakLines(const QString& text, const QFont& font, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QMargins Padding() const;
    QStringList lines_;
};

} // namespace tour
