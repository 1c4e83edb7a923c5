#pragma once
// What the keyboard and screen readers get of a worksheet's results.
//
// ResultsAnnouncer tells screen readers what a pass changed. Result fields never have the focus, and a screen
// reader does not speak text changes of objects without it, so after a pass the results whose
// text changed are said together, once, as a notification: "Your sustainable growth rate: 25%,
// Sales - Next Year: $125,000.00". The notification is an object of its own outside the tree
// (a reader speaks a notification as it appears); the result fields stay where they are.

#include <QObject>
#include <QString>
#include <QWidget>

#include <vector>

namespace appframe {
class TemplateDialog;
}

namespace dialogs {

class ResultsAnnouncer : public QObject {
    Q_OBJECT
public:
    // Watches dialog's result fields (its edit controls that are disabled or read-only), from the
    // texts they have when the dialog is first shown.
    explicit ResultsAnnouncer(appframe::TemplateDialog& dialog);
    ~ResultsAnnouncer() override;

    // After a pass: announces the results whose text changed since the last call, if any, and
    // returns what was said (empty when nothing changed).
    QString AnnounceChanges();

    // The last announcement made.
    const QString& LastAnnouncement() const { return last_; }
    // How many announcements were made.
    int Announcements() const { return count_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Result {
        QWidget* field;
        QString text;
    };
    void TakeSnapshot();

    appframe::TemplateDialog& dialog_;
    std::vector<Result> results_;
    QString last_;
    bool snapped_ = false;
    int count_ = 0;
};

// A result field is disabled, so the focus never enters it and Tab, Shift+Tab and Enter move
// among the entry fields and buttons as the template orders them. Its stop is a see-through
// widget over it that the keyboard can reach, so that a result can be read again: the stops come
// after the template's last tab stop, in template order, before Tab wraps to the first one. A
// focused stop draws a focus rectangle on its field, takes no input, and is shown to screen
// readers as the field itself: read-only text named by its label, with its value.
class ResultStop : public QWidget {
    Q_OBJECT
public:
    ResultStop(QWidget& dialog, QWidget& field);

    QWidget& Field() const { return field_; }

    // Gives each result field of dialog its stop, in template order.
    static void AddStops(appframe::TemplateDialog& dialog);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void Follow();

    QWidget& field_;
};

} // namespace dialogs
