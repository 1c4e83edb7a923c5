#pragma once
// The built-in "static" class: a text label (left, centred or right, wrapping at word breaks) or,
// with the icon style, an icon from the icon registry. "&" marks a mnemonic that moves the focus
// to the next control of the template that can take it (enabled and shown); "&&" shows one "&".

#include <QLabel>
#include <QPointer>
#include <cstdint>

namespace appframe {

class StaticControl : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString windowText READ RawText WRITE SetRawText)
public:
    StaticControl(const QString& text, std::uint32_t style, QWidget* parent = nullptr);

    // The window text as the template (or SetWindowText) gave it, with its "&" marks.
    const QString& RawText() const { return rawText_; }
    void SetRawText(const QString& text);

    // An icon control is this many pixels square, whatever its template rectangle says, as the
    // old dialog manager made every icon.
    static constexpr int kIconSize = 32;

    bool IsIcon() const { return isIcon_; }
    int IconId() const { return iconId_; }

    // The control that the mnemonic gives the focus to; without one the marks are only removed.
    void SetMnemonicTarget(QWidget* target);

    // The text as shown: "&&" becomes "&", a single "&" disappears.
    static QString StripMnemonics(const QString& text);
    static bool HasMnemonic(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    void ShowText();

    QString rawText_;
    bool isIcon_ = false;
    int iconId_ = 0;
    QPointer<QWidget> mnemonicTarget_;
};

} // namespace appframe
