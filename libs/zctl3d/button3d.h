#pragma once
// "ZCtl3dBtn": a raised 3-D push button. Its window text is "caption;icon;n;n": the caption with
// "&" before the mnemonic letter, the id of an icon in the program's icon registry shown left of
// the caption, and two numbers that are kept but not used. It tells its dialog of a press (code
// 0) and of focus gained (0x100) and lost (0x200), and takes the font the dialog sends it.

#include <QAbstractButton>

namespace zctl3d {

class Button3d : public QAbstractButton {
    Q_OBJECT
    Q_PROPERTY(QString windowText READ WindowText WRITE SetWindowText)
public:
    explicit Button3d(const QString& windowText, QWidget* parent = nullptr);

    // The four fields of a window text.
    struct Caption {
        QString text; // with its "&" mark
        int iconId = 0;
        QString rest; // the two trailing numbers, as they stood
    };
    static Caption ParseWindowText(const QString& windowText);

    const QString& WindowText() const { return windowText_; }
    void SetWindowText(const QString& windowText);
    int IconId() const { return iconId_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    QString windowText_;
    int iconId_ = 0;
};

} // namespace zctl3d
