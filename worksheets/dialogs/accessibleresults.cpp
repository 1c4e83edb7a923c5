#include "dialogs/accessibleresults.h"

#include "appframe/accessiblenames.h"
#include "appframe/controlsupport.h"
#include "appframe/templatedialog.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QEvent>
#include <QLineEdit>

namespace dialogs {

namespace {

// The notification a screen reader speaks: its name is the announcement.
class ResultsNotification : public QAccessibleObject {
public:
    ResultsNotification(ResultsAnnouncer* announcer, QWidget* dialog)
        : QAccessibleObject(announcer)
        , dialog_(dialog) {}

    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(dialog_); }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? static_cast<ResultsAnnouncer*>(object())->LastAnnouncement()
                                      : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QWindow* window() const override { return dialog_->windowHandle(); }
    QRect rect() const override { return {}; }

private:
    QWidget* dialog_;
};

bool IsResultField(const appframe::TemplateDialog& dialog, QWidget* control) {
    if (!dialog.IsControlClass(control, u"edit"))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit && (!edit->isEnabledTo(&dialog) || edit->isReadOnly());
}

} // namespace

ResultsAnnouncer::ResultsAnnouncer(appframe::TemplateDialog& dialog)
    : QObject(&dialog)
    , dialog_(dialog) {
    QAccessible::registerAccessibleInterface(new ResultsNotification(this, &dialog));
    if (dialog.isVisible())
        TakeSnapshot();
    else
        dialog.installEventFilter(this);
}

ResultsAnnouncer::~ResultsAnnouncer() {
    if (QAccessibleInterface* notification = QAccessible::queryAccessibleInterface(this))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(notification));
}

bool ResultsAnnouncer::eventFilter(QObject* watched, QEvent* event) {
    // The first pass of the dialog ran before it is shown: what it shows then is not news.
    if (watched == &dialog_ && event->type() == QEvent::Show && !snapped_)
        TakeSnapshot();
    return QObject::eventFilter(watched, event);
}

void ResultsAnnouncer::TakeSnapshot() {
    snapped_ = true;
    dialog_.removeEventFilter(this);
    results_.clear();
    for (QWidget* control : dialog_.Controls())
        if (IsResultField(dialog_, control))
            results_.push_back({control, appframe::GetWindowText(control)});
}

QString ResultsAnnouncer::AnnounceChanges() {
    if (!snapped_)
        TakeSnapshot();
    QStringList said;
    for (Result& result : results_) {
        const QString now = appframe::GetWindowText(result.field);
        if (now == result.text)
            continue;
        result.text = now;
        if (!appframe::IsPresentedControl(dialog_, *result.field))
            continue;
        const QString name = result.field->accessibleName();
        const QString value = now.isEmpty() ? QStringLiteral("blank") : now;
        if (name.isEmpty())
            said << value;
        else
            said << name + (name.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) + value;
    }
    if (said.isEmpty())
        return {};
    last_ = said.join(QStringLiteral(", "));
    ++count_;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    return last_;
}

} // namespace dialogs
