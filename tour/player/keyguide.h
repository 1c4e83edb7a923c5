#pragma once
// The tour's key guide: a small overlay over the whole window that lists every key of the tour
// (F1 or "?" shows it). Any key or click closes it; that key or click does nothing else. Screen
// readers find it by its name and read the list as its description.

#include <QString>
#include <QWidget>

namespace tour {

class KeyGuide : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kName = "Keys of the tour";

    explicit KeyGuide(QWidget* parent = nullptr);

    // The keys and what each does, one line each, "keys\twhat they do".
    static QString KeyList();

    // Over the whole parent, in front of everything.
    void Open();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
};

// The small mark that shows while the tour is paused.
class PausedMark : public QWidget {
    Q_OBJECT
public:
    static constexpr const char* kText = "Paused";

    explicit PausedMark(QWidget* parent = nullptr);
    // At the window's top right, in front of everything.
    void ShowIn(const QRect& area);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace tour
