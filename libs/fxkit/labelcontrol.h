#pragma once
// Label control: a stored caption in a given font; it can be moved, shown and hidden, and reports
// clicks. Its background is see-through, so the window's picture shows behind the caption.

#include "fxkit/clicktracker.h"

#include <QWidget>

namespace fxkit {

class LabelControl : public QWidget {
    Q_OBJECT
public:
    explicit LabelControl(QWidget* parent = nullptr);

    void SetCaption(const QString& caption);
    const QString& Caption() const { return caption_; }
    void SetCaptionColor(const QColor& color);
    const QColor& CaptionColor() const { return color_; }

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    QString caption_;
    QColor color_ = Qt::white;
    ClickTracker clicks_;
};

} // namespace fxkit
