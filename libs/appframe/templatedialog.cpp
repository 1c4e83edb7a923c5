#include "appframe/templatedialog.h"

#include "appframe/accessiblenames.h"
#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/staticcontrol.h"
#include "appframe/windowclass.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScreen>

#include <algorithm>

namespace appframe {

namespace {

// The old MulDiv: a * b / c rounded to the nearest integer, halves away from zero.
int MulDiv(int a, int b, int c) {
    // The product is taken in 64 bits so that it cannot overflow. The divisor must be positive: 7
    // * 6 / 4 is (42 + 2) / 4 = 11, and -7 * 6 / 4 gives -11.
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

double LogicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

// A caption bar (with the system menu's close button when the style asks for one) or no frame.
Qt::WindowFlags WindowFlagsFor(std::uint32_t dialogStyle) {
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if ((dialogStyle & style::Caption) != style::Caption)
        return flags | Qt::FramelessWindowHint;
    flags |= Qt::WindowTitleHint;
    if (dialogStyle & style::SysMenu)
        flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    return flags;
}

} // namespace

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : TemplateDialog(templateId, parent, nullptr) {}

TemplateDialog::TemplateDialog(int templateId, QWidget* parent, const QFont& controlFont)
    : TemplateDialog(templateId, parent, &controlFont) {}

TemplateDialog::TemplateDialog(int templateId, QWidget* parent, const QFont* controlFont)
    : QDialog(parent)
    , templateId_(templateId) {
    if (controlFont)
        controlFont_ = *controlFont;
    // paintEvent covers the whole dialog; Qt need not fill its background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const DialogTemplate* dialogTemplate = FindTemplate(templateId);
    if (!dialogTemplate) {
        templateError_ = QStringLiteral("no dialog template %1").arg(templateId);
        qWarning("TemplateDialog: %s", qPrintable(templateError_));
        return;
    }
    Build(*dialogTemplate);
}

TemplateDialog::~TemplateDialog() = default;

// 9 points at 96 dpi become 9 * 96 / 72 = 12 pixels. The lower bound of 1 is there because Qt
// rejects a pixel size of zero or less.
QFont TemplateDialog::TemplateFont(const DialogTemplate& dialogTemplate) {
    QFont font(dialogTemplate.fontFace);
    // The old dialog manager asked for a character height of size * dpi / 72 pixels, rounded.
    font.setPixelSize(std::max(1, MulDiv(dialogTemplate.fontPointSize, qRound(LogicalDpiY()), 72)));
    font.setWeight(QFont::Normal);
    return font;
}

DialogBaseUnits TemplateDialog::ComputeBaseUnits(const QFont& font) {
    // Every dialog of a template measures the same font: the units are measured once per font and
    // screen resolution, and again when the fonts installed change (which may change what a family
    // resolves to) or another application object starts.
    struct Measured {
        QString key;
        DialogBaseUnits units;
    };
    static std::vector<Measured> measured;
    static QPointer<QCoreApplication> measuredFor;
    QCoreApplication* app = QCoreApplication::instance();
    if (measuredFor != app) {
        measured.clear();
        measuredFor = app;
        if (auto* gui = qobject_cast<QGuiApplication*>(app))
            QObject::connect(gui, &QGuiApplication::fontDatabaseChanged, gui, [] { measured.clear(); });
    }
    const QString key = font.key() + u'@' + QString::number(LogicalDpiY());
    for (const Measured& entry : measured)
        if (entry.key == key)
            return entry.units;
    const QFontMetrics metrics(font);
    const int width =
        metrics.horizontalAdvance(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    const DialogBaseUnits units{(width / 26 + 1) / 2, metrics.height()};
    measured.push_back({key, units});
    return units;
}

// A horizontal dialog unit is a quarter of the base width and a vertical one an eighth of the base
// height. With base units of 6 by 13, a size of 50 by 14 becomes 75 by 23 pixels. Build must have
// set baseUnits_ first.
QRect TemplateDialog::MapDialogRect(const QRect& dialogUnits) const {
    return QRect(MulDiv(dialogUnits.x(), baseUnits_.x, 4), MulDiv(dialogUnits.y(), baseUnits_.y, 8),
                 MulDiv(dialogUnits.width(), baseUnits_.x, 4), MulDiv(dialogUnits.height(), baseUnits_.y, 8));
}

void TemplateDialog::Build(const DialogTemplate& dialogTemplate) {
    ApplyWindowStyle(dialogTemplate);
    CreateControls(dialogTemplate.controls);
    ChainTabStops();
    ConnectMnemonics();
    InstallAccessibleFactory();
    NameControlsForAccessibility(controls_);
}

void TemplateDialog::ApplyWindowStyle(const DialogTemplate& dialogTemplate) {
    const QFont font = TemplateFont(dialogTemplate);
    setFont(controlFont_ ? *controlFont_ : font);
    baseUnits_ = ComputeBaseUnits(font);
    setWindowTitle(dialogTemplate.caption);
    setWindowFlags(WindowFlagsFor(dialogTemplate.style));
    setFixedSize(MapDialogRect(dialogTemplate.rect).size());
    // The application's dialog colours, given before the controls exist, are what they are made
    // with; a dialog that answers the same (most do) changes nothing when it is first shown.
    ApplyDialogColors(DefaultColors(this, ColorKind::Dialog));
}

void TemplateDialog::CreateControls(const std::vector<ControlTemplate>& entries) {
    const WindowClassRegistry& classes = App().Classes();
    controls_.reserve(entries.size());
    std::optional<QFont> buttonFont;
    if (controlFont_)
        if (const DialogTemplate* dialogTemplate = FindTemplate(templateId_);
            dialogTemplate && TemplateFont(*dialogTemplate) != *controlFont_)
            buttonFont = TemplateFont(*dialogTemplate);
    for (const ControlTemplate& entry : entries) {
        QWidget* control = classes.Create(entry.className, this, entry);
        if (!control) {
            ReportMissingClass(entry);
            continue;
        }
        if (buttonFont && IsClass(control, kButtonClass))
            control->setFont(*buttonFont);
        QRect geometry = MapDialogRect(entry.rect);
        if (auto* label = qobject_cast<StaticControl*>(control); label && label->IsIcon())
            geometry.setSize(QSize(StaticControl::kIconSize, StaticControl::kIconSize));
        control->setGeometry(geometry);
        control->setEnabled((entry.style & style::Disabled) == 0);
        control->setVisible((entry.style & style::Visible) != 0);
        if (IsClass(control, kButtonClass) && style::TypeOf(entry.style) == style::DefPushButton &&
            defaultButtonId_ == IdOk && entry.id >= 0)
            defaultButtonId_ = entry.id;
        controls_.push_back(control);
        if (!controlsById_.contains(entry.id)) // the first control of an id is the one found
            controlsById_.insert(entry.id, control);
    }
}

void TemplateDialog::ReportMissingClass(const ControlTemplate& entry) {
    const QString missing =
        QStringLiteral("no window class \"%1\" for control %2").arg(entry.className).arg(entry.id);
    qWarning("TemplateDialog %d: %s", templateId_, qPrintable(missing));
    templateError_ += (templateError_.isEmpty() ? QString() : QStringLiteral("; ")) + missing;
}

void TemplateDialog::ChainTabStops() {
    // Every control that can take the focus joins the chain in template order; only the tab stops
    // among them are reached with Tab, the others by a click.
    QWidget* previousInChain = nullptr;
    for (QWidget* control : controls_) {
        if (control->focusPolicy() == Qt::NoFocus)
            continue;
        control->setFocusPolicy((StyleOf(control) & style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
        if (previousInChain)
            QWidget::setTabOrder(previousInChain, control);
        previousInChain = control;
    }
}

void TemplateDialog::ConnectMnemonics() {
    // A label's mnemonic moves the focus to the control that follows it in the template.
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        auto* label = qobject_cast<StaticControl*>(*it);
        if (!label || label->IsIcon())
            continue;
        const auto next = std::find_if(std::next(it), controls_.end(),
                                       [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; });
        if (next != controls_.end())
            label->SetMnemonicTarget(*next);
    }
}

int TemplateDialog::DoModal() {
    // Cleared so that a dialog object can be run again; if it stayed set, reject would do nothing
    // and a close event would bypass OnCancel.
    ending_ = false;
    return exec();
}

void TemplateDialog::EndDialog(int result) {
    // Set before done, so that a close event or reject arriving during the closing does not start
    // OnCancel again.
    ending_ = true;
    done(result);
}

QWidget* TemplateDialog::Control(int id) const {
    return id < 0 ? nullptr : controlsById_.value(id, nullptr);
}

bool TemplateDialog::HasControl(const QWidget* control) const {
    return std::find(controls_.begin(), controls_.end(), control) != controls_.end();
}

int TemplateDialog::ControlId(const QWidget* control) const {
    return HasControl(control) ? ControlIdOf(control) : -1;
}

void TemplateDialog::AddMessageEntry(int controlId, int code, std::function<void()> operation) {
    messageMap_.push_back({controlId, code, std::move(operation)});
}

bool TemplateDialog::Notify(int controlId, int code) {
    // Derived classes add their maps after the base, so searching from the back lets them win.
    for (auto it = messageMap_.rbegin(); it != messageMap_.rend(); ++it) {
        if (it->controlId == controlId && it->code == code) {
            // Copied, so that an operation that changes the map does not pull the rug from under itself.
            const std::function<void()> operation = it->operation;
            operation();
            return true;
        }
    }
    // Reached only when no map entry matched, so an entry for IdOk or IdCancel with code 0
    // replaces these calls.
    if (code == 0 && controlId == IdOk) {
        OnOK();
        return true;
    }
    if (code == 0 && controlId == IdCancel) {
        OnCancel();
        return true;
    }
    return OnCommand(controlId, code);
}

ControlColors TemplateDialog::DefaultColors(QWidget* control, ColorKind kind) {
    const Application& app = App();
    const ControlColors dialogColors{app.DialogTextColor(), app.DialogBackgroundColor()};
    switch (kind) {
    case ColorKind::Dialog:
    case ColorKind::Static:
    case ColorKind::Button:
    case ColorKind::MessageBox:
        return dialogColors;
    case ColorKind::Edit:
        // A disabled edit field takes the dialog's colours instead of black on white.
        if (control && !control->isEnabled())
            return dialogColors;
        return {QColor(Qt::black), QColor(Qt::white)};
    case ColorKind::ListBox:
    case ColorKind::ScrollBar:
        return {};
    }
    return {};
}

ControlColors TemplateDialog::OnCtlColor(QWidget* control, ColorKind kind) {
    return DefaultColors(control, kind);
}

// One DoDataExchange serves both directions. The result is false when the exchange was marked as
// failed, which is what keeps OnOK from closing the dialog.
bool TemplateDialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate ? DataExchange::Direction::ToMembers
                                           : DataExchange::Direction::ToControls);
    DoDataExchange(dx);
    return !dx.failed();
}

bool TemplateDialog::OnInitDialog() {
    UpdateData(false);
    // True lets setVisible put the focus on the first tab stop; an override that sets the focus
    // itself returns false.
    return true;
}

void TemplateDialog::OnOK() {
    if (!UpdateData(true))
        return;
    EndDialog(IdOk);
}

void TemplateDialog::OnCancel() {
    EndDialog(IdCancel);
}

// Computed anew for each call, since controls can be enabled or hidden at run time. isVisibleTo
// ignores whether the dialog itself is shown yet, so the chain is already usable in setVisible
// before the first showing.
std::vector<QWidget*> TemplateDialog::TabChain() const {
    std::vector<QWidget*> chain;
    for (QWidget* control : controls_)
        if ((control->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && control->isEnabled() &&
            control->isVisibleTo(this))
            chain.push_back(control);
    return chain;
}

void TemplateDialog::NextDlgCtrl() {
    const std::vector<QWidget*> chain = TabChain();
    if (chain.empty())
        return;
    // The position is sought among all controls, not just tab stops. If the focus is on a
    // click-only control B between tab stops A and C, Next goes to C and Prev to A.
    const auto current = std::find(controls_.begin(), controls_.end(), focusWidget());
    if (current == controls_.end()) {
        GotoDlgCtrl(chain.front());
        return;
    }
    // The first tab stop after the current control in template order, wrapping at the end.
    for (auto it = current + 1; it != controls_.end(); ++it)
        if (std::find(chain.begin(), chain.end(), *it) != chain.end())
            return GotoDlgCtrl(*it);
    GotoDlgCtrl(chain.front());
}

void TemplateDialog::PrevDlgCtrl() {
    const std::vector<QWidget*> chain = TabChain();
    if (chain.empty())
        return;
    const auto current = std::find(controls_.begin(), controls_.end(), focusWidget());
    if (current == controls_.end()) {
        GotoDlgCtrl(chain.back());
        return;
    }
    // A reverse iterator made from current refers to the element before it, so the search starts
    // at the previous control.
    for (auto it = std::make_reverse_iterator(current); it != controls_.rend(); ++it)
        if (std::find(chain.begin(), chain.end(), *it) != chain.end())
            return GotoDlgCtrl(*it);
    GotoDlgCtrl(chain.back());
}

void TemplateDialog::GotoDlgCtrl(QWidget* control) {
    if (!control)
        return;
    // QLineEdit selects its content by itself on Tab focus but not for OtherFocusReason, hence the
    // explicit selectAll.
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
}

void TemplateDialog::SendFont(QWidget* control, const QFont& font) {
    if (control)
        control->setFont(font);
}

void TemplateDialog::InheritDialogColors() {
    ApplyDialogColors(OnCtlColor(this, ColorKind::Dialog));
}

void TemplateDialog::ApplyDialogColors(const ControlColors& colors) {
    // A disabled entry field paints in the dialog's colours too (its text and background roles
    // of the disabled group): the result fields of a dialog inherit them rather than each holding
    // a palette of its own.
    ApplyColors(*this, colors,
                {{QPalette::WindowText, QPalette::Window},
                 {QPalette::ButtonText, QPalette::Button},
                 {QPalette::Text, QPalette::Base, true}});
}

void TemplateDialog::setVisible(bool visible) {
    if (visible && !initialized_) {
        // Set before OnInitDialog runs, so that showing the dialog from within it does not start
        // the initialization twice. Waiting for the first showing also lets overrides in derived
        // classes run, which a call from the constructor would not reach.
        initialized_ = true;
        if (OnInitDialog()) {
            const std::vector<QWidget*> chain = TabChain();
            if (!chain.empty())
                GotoDlgCtrl(chain.front());
        }
        // Comes after OnInitDialog, so an OnCtlColor override can rely on what was set up there.
        InheritDialogColors();
    }
    QDialog::setVisible(visible);
}

bool TemplateDialog::focusNextPrevChild(bool next) {
    PrepareStandIns();
    return QDialog::focusNextPrevChild(next);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
    // Enter on the numeric keypad carries KeypadModifier, which must not make it count as a
    // modified key.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier) {
        switch (event->key()) {
        case Qt::Key_Escape:
            event->accept();
            OnCancel();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter: {
            // Enter presses the default button; a focused push button handles Enter itself.
            event->accept();
            QWidget* button = Control(defaultButtonId_);
            // A default button other than OK or Cancel must exist and be enabled, or Enter does
            // nothing. IdOk and IdCancel are sent on even if the template has no such button.
            if (defaultButtonId_ != IdOk && defaultButtonId_ != IdCancel && !(button && button->isEnabled()))
                return;
            Notify(defaultButtonId_, 0);
            return;
        }
        default:
            break;
        }
    }
    QDialog::keyPressEvent(event);
}

// QDialog's own ways of cancelling end up here and are passed to OnCancel, so an override of it
// decides whether the dialog closes.
void TemplateDialog::reject() {
    if (ending_)
        return;
    OnCancel();
}

void TemplateDialog::closeEvent(QCloseEvent* event) {
    if (ending_ || !isVisible()) {
        event->accept();
        return;
    }
    // Ignoring the event keeps the window open; it closes only if OnCancel goes on to call
    // EndDialog.
    event->ignore();
    OnCancel();
}

void TemplateDialog::paintEvent(QPaintEvent* /*event*/) {
    const ControlColors colors = OnCtlColor(this, ColorKind::Dialog);
    QPainter painter(this);
    // The dialog paints all of itself (see the constructor): a translucent answer is laid over the
    // window's own background as Qt would have filled it.
    if (!colors.background.isValid()) {
        painter.fillRect(rect(), palette().color(QPalette::Window));
        return;
    }
    if (colors.background.alpha() != 255)
        painter.fillRect(rect(), palette().brush(QPalette::Window));
    painter.fillRect(rect(), colors.background);
}

} // namespace appframe
