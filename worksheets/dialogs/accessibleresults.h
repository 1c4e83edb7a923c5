#pragma once
// Tells screen readers what a pass changed. Result fields never have the focus, and a screen
// reader does not speak text changes of objects without it, so after a pass the results whose
// text changed are said together, once, as a notification: "Your sustainable growth rate: 25%,
// Sales - Next Year: $125,000.00". The notification is an object of its own outside the tree
// (a reader speaks a notification as it appears); the result fields stay where they are.

#include <QObject>
#include <QString>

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

} // namespace dialogs
