#pragma once
// The built-in "edit" class: a one-line entry field without a frame of its own (a Bevel frames
// it), aligned and read-only as its style says. It tells its dialog when it gains (0x100) and
// loses (0x200) the focus, and asks the dialog for its colours before it paints.

#include <QLineEdit>
#include <cstdint>

namespace appframe {

class EditControl : public QLineEdit {
    Q_OBJECT
public:
    explicit EditControl(std::uint32_t style, QWidget* parent = nullptr);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ApplyColors();
};

} // namespace appframe
