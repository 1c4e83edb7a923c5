#pragma once
// "ZfwsCheck": a check box drawn as a sunken square, crossed when checked, with its label to the
// right. Space or a left click released on it toggles it; the pressed look follows the pointer
// while the button is held. Its dialog hears of every change of the checked value (code 0), and
// reads or sets value and state through the four control messages.

#include "appframe/dialogtemplate.h"

#include <QWidget>
#include <cstdint>

namespace dialogs {

class ZfwsCheck : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString windowText READ WindowText WRITE SetWindowText)
public:
    // The control's messages and what SendMessage answers to them.
    static constexpr std::uint32_t CM_GETCHECK = 0x0400; // the checked value
    static constexpr std::uint32_t CM_SETCHECK = 0x0401; // wParam: the new checked value; 0
    static constexpr std::uint32_t CM_GETSTATE = 0x0402; // the state bits
    static constexpr std::uint32_t CM_SETSTATE = 0x0403; // wParam: the new state bits; 0
    // State bits.
    static constexpr std::int32_t kPressed = 0x1; // the button went down here and the pointer is inside
    static constexpr std::int32_t kFocused = 0x2;

    explicit ZfwsCheck(const QString& text, QWidget* parent = nullptr);

    // The factory of the window class "ZfwsCheck".
    static QWidget* Create(QWidget* parent, const appframe::ControlTemplate& entry);

    // Answers one of the four messages; 0 for any other.
    std::int32_t SendMessage(std::uint32_t message, std::int32_t wParam = 0);

    const QString& WindowText() const { return text_; }
    void SetWindowText(const QString& text);

    // Paints the control as it looks now into the painter's coordinates at rect.
    void PaintControl(QPainter& painter, const QRect& rect) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetCheck(std::int32_t value);
    void SetState(std::int32_t state);
    std::int32_t Toggled() const { return checked_ == 0 ? 1 : 0; }

    QString text_;
    std::int32_t checked_ = 0;
    std::int32_t state_ = 0;
    bool captured_ = false;
};

} // namespace dialogs
