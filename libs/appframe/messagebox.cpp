#include "appframe/messagebox.h"

#include "appframe/application.h"
#include "appframe/controlsupport.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace appframe {

namespace {

MessageBoxHook& Hook() {
    static MessageBoxHook hook;
    return hook;
}

int& ActiveBoxes() {
    static int count = 0;
    return count;
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::None:
        return QMessageBox::NoIcon;
    case MessageIcon::Information:
        return QMessageBox::Information;
    case MessageIcon::Exclamation:
        return QMessageBox::Warning;
    case MessageIcon::Question:
        return QMessageBox::Question;
    case MessageIcon::Stop:
        return QMessageBox::Critical;
    }
    return QMessageBox::NoIcon;
}

void ShowRealBox(const MessageRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::Ok, request.parent);
    box.setWindowModality(request.parent ? Qt::WindowModal : Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    // The box asks its dialog for its colours like any other window of the program.
    const ControlColors colors = RequestColors(box, ColorKind::MessageBox);
    ApplyColors(box, colors, QPalette::WindowText, QPalette::Window);
    const QPointer<QWidget> asker = request.parent ? request.parent->window() : nullptr;
    box.exec();
    // Give the activation back to the window that asked, so that its focused control (which a
    // failed exchange may just have chosen) has the keyboard again without a click. Whatever window
    // the system reports active at this moment (the closed box itself, or a late report of
    // another) is out of date: the box was answered, so the user was on it, above the asker.
    if (asker && asker->isVisible())
        asker->activateWindow();
}

// Counts the box as active for as long as it is shown, also when its handler throws.
class ActiveBoxScope {
public:
    ActiveBoxScope() { ++ActiveBoxes(); }
    ~ActiveBoxScope() { --ActiveBoxes(); }
    ActiveBoxScope(const ActiveBoxScope&) = delete;
    ActiveBoxScope& operator=(const ActiveBoxScope&) = delete;
};

} // namespace

void ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon, const QString& caption) {
    MessageRequest request;
    request.parent = parent;
    request.text = text;
    request.icon = icon;
    request.caption = caption.isEmpty() ? App().Title() : caption;
    ActiveBoxScope active;
    if (Hook())
        Hook()(request);
    else
        ShowRealBox(request);
}

void SetMessageBoxHook(MessageBoxHook hook) {
    Hook() = std::move(hook);
}

bool MessageBoxActive() {
    return ActiveBoxes() > 0;
}

} // namespace appframe
