#include "appframe/messagebox.h"

#include "appframe/application.h"
#include "appframe/controlsupport.h"

#include <QApplication>
#include <QFontDatabase>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QStyle>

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

// A message box sizes itself to its text and leaves its caption in the title bar to chance: a short
// text cut "Tabulo Windows Application". The box is made wide enough for the whole caption in the
// title font, bold as window managers draw it, with room for a title-bar button on either side
// (a centred title needs the room on both).
void ReserveCaptionWidth(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid)
        return;
    QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    titleFont.setBold(true);
    const int buttonRoom = 2 * box.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &box);
    const QMargins margins = grid->contentsMargins();
    const int width = QFontMetrics(titleFont).horizontalAdvance(box.windowTitle()) + 2 * buttonRoom -
                      margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

void ShowRealBox(const MessageRequest& request) {
    QMessageBox box(ToQtIcon(request.icon), request.caption, request.text, QMessageBox::Ok, request.parent);
    box.setWindowModality(request.parent ? Qt::WindowModal : Qt::ApplicationModal);
    // A message box made modal to its parent turns itself into a sheet, which a window manager may
    // still frame but a Wayland client draws no frame for: the box would show without its title
    // bar and so without its caption. It stays a dialog, modal to its parent all the same.
    box.setWindowFlags((box.windowFlags() & ~Qt::WindowType_Mask) | Qt::Dialog);
    box.setTextFormat(Qt::PlainText);
    // The box asks its dialog for its colours like any other window of the program.
    const ControlColors colors = RequestColors(box, ColorKind::MessageBox);
    ApplyColors(box, colors, QPalette::WindowText, QPalette::Window);
    ReserveCaptionWidth(box);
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
