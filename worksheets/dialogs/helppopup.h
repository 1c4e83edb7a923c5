#pragma once
// The help pop-up: a small white box with a thin border and no caption, opened just below a "?"
// button and centred on it, holding one paragraph joined from consecutive string-table entries.
// While it is open it takes every click and key of the program: the next left click anywhere
// (which goes nowhere else), Enter or Escape closes it; a right click does not.
//
// The box is a tool-tip window of its worksheet, never a grabbing pop-up: a Wayland compositor
// places such a window under its parent's button and never dismisses it, where a grabbing pop-up
// opened from a key press may be refused at once; and it stays in the accessibility tree, which
// leaves grabbing pop-ups out. Its run is modal by its own means: it takes the keys and clicks
// that reach any other window of the program (where the compositor sends them), so the
// worksheet is disabled meanwhile whichever window the keyboard is on.

#include "dialogs/worksheetdialog.h"

class QEventLoop;
class QMouseEvent;
class QTimerEvent;

namespace dialogs {

class HelpPopup : public WorksheetDialog {
    Q_OBJECT
public:
    // The template's text control, whose template text is always replaced.
    static constexpr int kTextControl = 1022;
    // String-table entries are read up to this length.
    static constexpr int kMaxEntry = 255;
    // How often the box takes the pointer back, should another window have taken it.
    static constexpr int kRecaptureMilliseconds = 200;

    // The box for the text that starts at entry stringId. With a parent it goes below anchor, or
    // below the window that has the focus (the "?" button just pressed) when anchor is nullptr;
    // without a parent it stays where the template puts it.
    HelpPopup(QWidget* parent, int stringId, const QWidget* anchor = nullptr);
    ~HelpPopup() override;

    // The paragraph that starts at entry stringId: an entry ending in "\" goes on, without that
    // character, with the next entry; a missing or empty entry ends it.
    static QString AssembleText(int stringId);

    // Shows the box and returns when it has closed, with the EndDialog result.
    int Run();
    // The box being run, or nullptr.
    static HelpPopup* Current();

    int StringId() const { return stringId_; }
    // The box's horizontal centre and top edge on the screen; (0, 0) leaves it in place.
    QPoint Anchor() const { return {anchorX_, anchorY_}; }
    bool HasTimer() const { return timerId_ != 0; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void mousePressEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PlaceBox();
    // What a key or click that reaches another window of the program does while the box is open.
    bool TakeForeignInput(QEvent* event);
    // Lets screen readers find the box as a tool tip whose name is its paragraph.
    void PresentAsToolTip();
    // Takes (or gives back) the pointer, where the window system lets a window hold it.
    void HoldPointer(bool hold);

    int stringId_ = 0;
    int anchorX_ = 0;
    int anchorY_ = 0;
    int timerId_ = 0;
    QEventLoop* loop_ = nullptr;
};

} // namespace dialogs
