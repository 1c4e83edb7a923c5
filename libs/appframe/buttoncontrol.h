#pragma once
// The built-in "button" class: a push button that tells its dialog of a press (code 0) and of
// focus gained and lost (0x100, 0x200). Enter and Space press it while it has the focus.

#include <QPushButton>

namespace appframe {

class ButtonControl : public QPushButton {
    Q_OBJECT
public:
    explicit ButtonControl(const QString& text, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionButton* option) const override;
};

} // namespace appframe
