/*
 * Lets a worksheet dialog's results be reached by Tab and spoken when they change. Two independent
 * helpers share one test for what counts as a result field. ResultStop lays a focusable widget
 * over a field and follows its place and visibility, while its accessible interface reads name and
 * value from the field itself. ResultsAnnouncer keeps the last known text of each field;
 * AnnounceChanges compares, joins the differences into one text and raises events on an interface
 * whose name is that text.
 */
#include "dialogs/accessibleresults.h"

#include "appframe/accessiblenames.h"
#include "appframe/controlsupport.h"
#include "appframe/templatedialog.h"
#include "appframe/windowclass.h"

#include <QAccessible>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace dialogs {

namespace {

// The notification a screen reader speaks: its name is the announcement.
class ResultsNotification : public QAccessibleObject {
public:
    // The announcer is the object behind this interface, so a lookup by announcer finds it; the
    // dialog only supplies the parent and the window.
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

// Enabled state is asked relative to the dialog, so disabling the dialog as a whole does not turn
// its entry fields into results.
bool IsResultField(const appframe::TemplateDialog& dialog, QWidget* control) {
    if (dialog.ControlId(control) == -1 || !appframe::IsClass(control, appframe::kEditClass))
        return false;
    auto* edit = qobject_cast<QLineEdit*>(control);
    return edit && (!edit->isEnabledTo(&dialog) || edit->isReadOnly());
}

// A result's stop as a screen reader finds it: the field it stands for, read-only and focusable.
class ResultStopAccessible : public appframe::ReadOnlyTextAccessible {
public:
    explicit ResultStopAccessible(ResultStop* stop)
        : ReadOnlyTextAccessible(stop, QAccessible::EditableText) {}

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = true;
        state.editable = false;
        state.focusable = true;
        return state;
    }
    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            return Field().accessibleName();
        case QAccessible::Description:
            return Field().accessibleDescription();
        case QAccessible::Value:
            return Value();
        default:
            return QAccessibleWidget::text(t);
        }
    }

private:
    QWidget& Field() const { return static_cast<ResultStop*>(widget())->Field(); }
    QString Value() const override { return appframe::GetWindowText(&Field()); }
};

// Null for other classes lets Qt go on to the other factories and its own interfaces.
QAccessibleInterface* CreateStopAccessible(const QString& className, QObject* object) {
    if (className == QLatin1String(ResultStop::staticMetaObject.className()))
        return new ResultStopAccessible(static_cast<ResultStop*>(object));
    return nullptr;
}

} // namespace

ResultStop::ResultStop(QWidget& dialog, QWidget& field)
    : QWidget(&dialog)
    , field_(field) {
    static const bool installed = [] {
        QAccessible::installFactory(&CreateStopAccessible);
        return true;
    }();
    (void)installed;
    setObjectName(QStringLiteral("ResultStop"));
    setFocusPolicy(Qt::TabFocus);
    // Clicks pass through to whatever lies under the stop.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    // The field hands the focus it cannot take to its stop, and screen readers find the stop in
    // its place.
    field.setFocusProxy(this);
    field.installEventFilter(this);
    setAccessibleName(field.accessibleName());
    // The field may already have its place, in which case no event would come to set the stop's
    // first geometry.
    Follow();
}

// The dialog owns the stops as their parent. Nothing checks for existing ones, so a second call
// would lay another stop over each field.
void ResultStop::AddStops(appframe::TemplateDialog& dialog) {
    for (QWidget* control : dialog.Controls())
        if (IsResultField(dialog, control))
            new ResultStop(dialog, *control);
}

// The geometry is copied as it is, which fits only while field and stop have the same parent.
// isHidden() is asked rather than isVisible(), because before the dialog is shown no child is
// visible, yet the stop must appear along with its field.
void ResultStop::Follow() {
    setGeometry(field_.geometry());
    setVisible(!field_.isHidden());
    raise();
}

bool ResultStop::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &field_) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            Follow();
            break;
        default:
            break;
        }
    }
    // The base filter lets the event through, so the field still handles it.
    return QWidget::eventFilter(watched, event);
}

void ResultStop::paintEvent(QPaintEvent*) {
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Two pixels are left free on each side: over a field of 100 by 20 the rectangle is 96 by 16.
    option.rect = rect().adjusted(2, 2, -2, -2);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void ResultStop::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void ResultStop::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

// Qt's accessibility cache takes over the registered interface. A visible dialog gets no further
// Show event to wait for, so its texts are taken at once.
ResultsAnnouncer::ResultsAnnouncer(appframe::TemplateDialog& dialog)
    : QObject(&dialog)
    , dialog_(dialog) {
    QAccessible::registerAccessibleInterface(new ResultsNotification(this, &dialog));
    if (dialog.isVisible())
        TakeSnapshot();
    else
        dialog.installEventFilter(this);
}

// The interface casts its object to a ResultsAnnouncer, so it is deleted while this object still
// is one.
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

// The set of fields is fixed here: one that becomes read-only later is not watched, and the fields
// must outlive their entries. With the filter gone, hiding and reshowing the dialog keeps the
// texts already known.
void ResultsAnnouncer::TakeSnapshot() {
    snapped_ = true;
    dialog_.removeEventFilter(this);
    results_.clear();
    for (QWidget* control : dialog_.Controls())
        if (IsResultField(dialog_, control))
            results_.push_back({control, appframe::GetWindowText(control)});
}

// Called before any snapshot, it takes one, finds nothing different from it and returns an empty
// text.
QString ResultsAnnouncer::AnnounceChanges() {
    if (!snapped_)
        TakeSnapshot();
    QStringList said;
    for (Result& result : results_) {
        const QString now = appframe::GetWindowText(result.field);
        if (now == result.text)
            continue;
        // The new text is stored even for a field that is then passed over, so that change is not
        // announced late by a later call.
        result.text = now;
        if (!appframe::IsPresentedControl(dialog_, *result.field))
            continue;
        const QString name = result.field->accessibleName();
        const QString value = now.isEmpty() ? QStringLiteral("blank") : now;
        // A label's own colon is not doubled: "Rate:" and "Rate" both give "Rate: 25%".
        if (name.isEmpty())
            said << value;
        else
            said << name + (name.endsWith(u':') ? QStringLiteral(" ") : QStringLiteral(": ")) + value;
    }
    if (said.isEmpty())
        return {};
    // The notification's name is read from last_, so it must be set before the events go out. A
    // call with nothing to say leaves the previous announcement in place.
    last_ = said.join(QStringLiteral(", "));
    ++count_;
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
    return last_;
}

} // namespace dialogs
