#pragma once
// The help pop-up: a small white box with a thin border and no caption, opened just below a "?"
// button and centred on it, holding one paragraph joined from consecutive string-table entries.
// It runs modally and takes every click and key of the program: the next left click anywhere
// (which goes nowhere else), Enter or Escape closes it; a right click does not.

#include "dialogs/worksheetdialog.h"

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

private:
    void PlaceBox();

    int stringId_ = 0;
    int anchorX_ = 0;
    int anchorY_ = 0;
    int timerId_ = 0;
};

} // namespace dialogs
