#include "dialogs/helppopup.h"

#include "appframe/controlsupport.h"
#include "appframe/staticcontrol.h"
#include "appframe/stringtable.h"
#include "resources/resourceids.h"

#include <QApplication>
#include <QEventLoop>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimerEvent>
#include <QWindow>

namespace dialogs {

namespace {

// The screen rectangle of a window, right and bottom just outside it.
struct ScreenRect {
    int left, top, right, bottom;
};

ScreenRect ScreenRectOf(const QWidget& window) {
    const QPoint topLeft = window.mapToGlobal(QPoint(0, 0));
    return {topLeft.x(), topLeft.y(), topLeft.x() + window.width(), topLeft.y() + window.height()};
}

// The thin border, drawn above the text control so that the control, which reaches below the
// box, never covers it: the border of the old pop-up lay outside the area its controls draw in.
class Border : public QWidget {
public:
    explicit Border(QWidget* box)
        : QWidget(box) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        box->installEventFilter(this);
        setGeometry(box->rect());
        raise();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, 1));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// The last entry a paragraph can read, so that a table full of continued entries still ends.
constexpr int kLastStringId = 0xFFFF;

HelpPopup*& CurrentBox() {
    static HelpPopup* box = nullptr;
    return box;
}

} // namespace

HelpPopup::HelpPopup(QWidget* parent, int firstStringId, const QWidget* anchor)
    : WorksheetDialog(resources::templates::Help, parent)
    , stringId_(firstStringId) {
    backgroundColor_ = QColor(255, 255, 255);
    // A tool-tip window of the worksheet: placed under the button on every window system, and the
    // keyboard stays on the worksheet, from where Run takes the keys.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_NoMouseReplay);
    if (QWidget* text = Control(kTextControl))
        text->setAttribute(Qt::WA_TransparentForMouseEvents);
    new Border(this);
    PresentAsToolTip();
    if (!parent)
        return;
    if (!anchor)
        anchor = QApplication::focusWidget();
    if (!anchor)
        return;
    const ScreenRect button = ScreenRectOf(*anchor);
    anchorX_ = (button.left + button.right) / 2;
    anchorY_ = button.bottom;
}

HelpPopup::~HelpPopup() {
    if (CurrentBox() == this)
        CurrentBox() = nullptr;
}

HelpPopup* HelpPopup::Current() {
    return CurrentBox();
}

int HelpPopup::Run() {
    QEventLoop loop;
    loop_ = &loop;
    HelpPopup* const outer = CurrentBox();
    CurrentBox() = this;
    qApp->installEventFilter(this);
    const auto ended = connect(this, &QDialog::finished, &loop, &QEventLoop::quit);
    // Where the box cannot hold the pointer (a Wayland compositor grants a grab to grabbing
    // pop-ups alone), a click on another program's window goes to that program, and the box stays
    // open until the user is back with a click, Enter or Escape: losing the keyboard is no click.
    show();
    if (isVisible()) {
        HoldPointer(true);
        loop.exec(QEventLoop::DialogExec);
    }
    disconnect(ended);
    qApp->removeEventFilter(this);
    CurrentBox() = outer;
    loop_ = nullptr;
    return result();
}

QString HelpPopup::AssembleText(int stringId) {
    QString text;
    for (int id = stringId; id <= kLastStringId; ++id) {
        const QString entry = appframe::LoadString(id).left(kMaxEntry);
        if (entry.isEmpty())
            break;
        if (!entry.endsWith(QLatin1Char('\\'))) {
            text += entry;
            break;
        }
        // The blanks before the backslash stay: they part the sentences.
        text += entry.chopped(1);
    }
    return text;
}

bool HelpPopup::OnInitDialog() {
    WorksheetDialog::OnInitDialog();
    PlaceBox();
    timerId_ = startTimer(kRecaptureMilliseconds);
    return true;
}

void HelpPopup::PlaceBox() {
    int boxHeight = -1;
    if (QWidget* text = Control(kTextControl)) {
        const QString paragraph = AssembleText(stringId_);
        appframe::SetWindowText(text, paragraph);
        // Measured in the control's own font (font 5), so the box holds the wrapped text as drawn.
        const QRect area = text->geometry();
        const QFontMetrics metrics(text->font());
        const int height =
            metrics
                .boundingRect(QRect(0, 0, area.width(), 1 << 20), Qt::AlignLeft | Qt::TextWordWrap,
                              appframe::StaticControl::StripMnemonics(paragraph))
                .height();
        text->resize(area.width(), height + 50);
        boxHeight = 2 * area.top() + height;
    }
    if (anchorX_ == 0 && anchorY_ == 0)
        return;
    // Centred below the anchor; the box is not kept within the screen.
    const QRect box = geometry();
    const int centre = (box.left() + box.left() + box.width()) / 2;
    const QPoint topLeft(box.left() + anchorX_ - centre, anchorY_);
    if (boxHeight >= 0)
        setFixedSize(box.width(), boxHeight);
    move(topLeft);
}

void HelpPopup::OnOK() {
    OnCancel();
}

void HelpPopup::OnCancel() {
    if (timerId_ != 0) {
        killTimer(timerId_);
        timerId_ = 0;
    }
    HoldPointer(false);
    WorksheetDialog::OnCancel();
}

void HelpPopup::mousePressEvent(QMouseEvent* event) {
    // Every press of the program comes here while the box is open; only the left button closes
    // it, and none is handed on to the window under the pointer.
    event->accept();
    if (event->button() == Qt::LeftButton)
        OnCancel();
}

bool HelpPopup::eventFilter(QObject* watched, QEvent* event) {
    if (loop_ && isVisible()) {
        // Taken where the window system delivers it, at another window, before that window hands a
        // press on to a control (which would take the focus), and where it is sent to a control.
        if (watched->isWindowType() && watched != windowHandle())
            return TakeForeignInput(event);
        if (watched->isWidgetType() && static_cast<QWidget*>(watched)->window() != this)
            return TakeForeignInput(event);
    }
    return WorksheetDialog::eventFilter(watched, event);
}

bool HelpPopup::TakeForeignInput(QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
        // The keyboard is the box's, wherever the window system sends the keys: Enter and Escape
        // close it, any other key does nothing, as in the box itself.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        event->accept();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        mousePressEvent(static_cast<QMouseEvent*>(event));
        return true;
    case QEvent::Close:
        // A window of the program asked to close (its title bar, its window manager): the box
        // closes as under a click there, the window stays.
        event->ignore();
        OnCancel();
        return true;
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

void HelpPopup::timerEvent(QTimerEvent* event) {
    if (event->timerId() == timerId_) {
        if (isVisible())
            HoldPointer(true);
    }
    WorksheetDialog::timerEvent(event);
}

void HelpPopup::HoldPointer(bool hold) {
    // Only an X server grants the pointer to any window; a Wayland compositor grants it to grabbing
    // pop-ups alone, where the clicks on the program's other windows are taken by Run instead.
    static const bool grantsGrabs = QGuiApplication::platformName() == QLatin1String("xcb");
    if (QWindow* window = windowHandle(); window && grantsGrabs)
        window->setMouseGrabEnabled(hold);
}

} // namespace dialogs
