#pragma once
// The keyboard's focus ring: a thick bright ring with a dark edge around the control that Enter
// or Space would click, clear on light and dark pictures alike. It takes no clicks. Which control
// has the focus is the window's.

#include <QWidget>

namespace tour {

class FocusRing : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 5; // of the ring, outside the control, in widget pixels

    explicit FocusRing(QWidget* parent = nullptr);

    // Rings `target` (in the parent's coordinates); an empty rectangle hides the ring.
    void Ring(const QRect& target);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tour
