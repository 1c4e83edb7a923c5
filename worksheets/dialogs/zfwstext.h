#pragma once
// "ZfwsText": a one-line label whose run between "<@" and "@>" is drawn in red. It asks its dialog
// for the colours of a static text before it paints and keeps the font the dialog sends it.

#include "appframe/dialogtemplate.h"

#include <QWidget>

namespace dialogs {

class ZfwsText : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString windowText READ WindowText WRITE SetWindowText)
public:
    explicit ZfwsText(const QString& text, QWidget* parent = nullptr);

    // The factory of the window class "ZfwsText".
    static QWidget* Create(QWidget* parent, const appframe::ControlTemplate& entry);

    const QString& WindowText() const { return text_; }
    void SetWindowText(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
};

} // namespace dialogs
