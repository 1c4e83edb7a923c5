#include "appframe/templatedialog.h"

#include "appframe/accessiblenames.h"
#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/staticcontrol.h"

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
    const long long product = static_cast<long long>(a) * b;
    const long long half = c / 2;
    return static_cast<int>(product >= 0 ? (product + half) / c : (product - half) / c);
}

// The size of an icon control, whatever its template rectangle says.
constexpr int kIconSize = 32;

double LogicalDpiY() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

TemplateDialog::TemplateDialog(int templateId, QWidget* parent)
    : QDialog(parent)
    , templateId_(templateId) {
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

QRect TemplateDialog::MapDialogRect(const QRect& dialogUnits) const {
    return QRect(MulDiv(dialogUnits.x(), baseUnits_.x, 4), MulDiv(dialogUnits.y(), baseUnits_.y, 8),
                 MulDiv(dialogUnits.width(), baseUnits_.x, 4), MulDiv(dialogUnits.height(), baseUnits_.y, 8));
}

void TemplateDialog::Build(const DialogTemplate& dialogTemplate) {
    const QFont font = TemplateFont(dialogTemplate);
    setFont(font);
    baseUnits_ = ComputeBaseUnits(font);
    setWindowTitle(dialogTemplate.caption);

    const bool hasCaption = (dialogTemplate.style & style::Caption) == style::Caption;
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint;
    if (hasCaption) {
        flags |= Qt::WindowTitleHint;
        if (dialogTemplate.style & style::SysMenu)
            flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    } else {
        flags |= Qt::FramelessWindowHint;
    }
    setWindowFlags(flags);
    setFixedSize(MapDialogRect(dialogTemplate.rect).size());
    // The application's dialog colours, given before the controls exist, are what they are made
    // with; a dialog that answers the same (most do) changes nothing when it is first shown.
    ApplyDialogColors(DefaultColors(this, ColorKind::Dialog));

    const WindowClassRegistry& classes = App().Classes();
    QWidget* previousInChain = nullptr;
    for (const ControlTemplate& entry : dialogTemplate.controls) {
        QWidget* control = classes.Create(entry.className, this, entry);
        if (!control) {
            const QString missing =
                QStringLiteral("no window class \"%1\" for control %2").arg(entry.className).arg(entry.id);
            qWarning("TemplateDialog %d: %s", templateId_, qPrintable(missing));
            templateError_ += (templateError_.isEmpty() ? QString() : QStringLiteral("; ")) + missing;
            continue;
        }
        QRect geometry = MapDialogRect(entry.rect);
        if (auto* label = qobject_cast<StaticControl*>(control); label && label->IsIcon())
            geometry.setSize(QSize(kIconSize, kIconSize));
        control->setGeometry(geometry);
        control->setEnabled((entry.style & style::Disabled) == 0);
        control->setVisible((entry.style & style::Visible) != 0);
        if (control->focusPolicy() != Qt::NoFocus) {
            control->setFocusPolicy((entry.style & style::TabStop) ? Qt::StrongFocus : Qt::ClickFocus);
            if (previousInChain)
                QWidget::setTabOrder(previousInChain, control);
            previousInChain = control;
        }
        const QString className = ClassNameOf(control);
        if (className.compare(QLatin1String("button"), Qt::CaseInsensitive) == 0 &&
            (entry.style & 0xF) == style::DefPushButton && defaultButtonId_ == IdOk && entry.id >= 0)
            defaultButtonId_ = entry.id;
        controls_.push_back(control);
        controlIds_.push_back(ControlIdOf(control));
        controlClasses_.push_back(className);
    }

    // A label's mnemonic moves the focus to the control that follows it in the template.
    for (std::size_t i = 0; i < controls_.size(); ++i) {
        auto* label = qobject_cast<StaticControl*>(controls_[i]);
        if (!label || label->IsIcon())
            continue;
        const auto next =
            std::find_if(controls_.begin() + static_cast<std::ptrdiff_t>(i) + 1, controls_.end(),
                         [](const QWidget* w) { return w->focusPolicy() != Qt::NoFocus; });
        if (next != controls_.end())
            label->SetMnemonicTarget(*next);
    }

    InstallAccessibleFactory();
    NameControlsForAccessibility(controls_);
}

int TemplateDialog::DoModal() {
    ending_ = false;
    return exec();
}

void TemplateDialog::EndDialog(int result) {
    ending_ = true;
    done(result);
}

QWidget* TemplateDialog::Control(int id) const {
    if (id < 0)
        return nullptr;
    const auto it = std::find(controlIds_.begin(), controlIds_.end(), id);
    return it == controlIds_.end() ? nullptr : controls_[static_cast<std::size_t>(it - controlIds_.begin())];
}

int TemplateDialog::ControlId(const QWidget* control) const {
    const auto it = std::find(controls_.begin(), controls_.end(), control);
    return it == controls_.end() ? -1 : controlIds_[static_cast<std::size_t>(it - controls_.begin())];
}

bool TemplateDialog::IsControlClass(const QWidget* control, QStringView className) const {
    const auto it = std::find(controls_.begin(), controls_.end(), control);
    return it != controls_.end() &&
           QStringView(controlClasses_[static_cast<std::size_t>(it - controls_.begin())])
                   .compare(className, Qt::CaseInsensitive) == 0;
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

bool TemplateDialog::UpdateData(bool saveAndValidate) {
    DataExchange dx(*this, saveAndValidate ? DataExchange::Direction::ToMembers
                                           : DataExchange::Direction::ToControls);
    DoDataExchange(dx);
    return !dx.failed();
}

bool TemplateDialog::OnInitDialog() {
    UpdateData(false);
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
    for (auto it = std::make_reverse_iterator(current); it != controls_.rend(); ++it)
        if (std::find(chain.begin(), chain.end(), *it) != chain.end())
            return GotoDlgCtrl(*it);
    GotoDlgCtrl(chain.back());
}

void TemplateDialog::GotoDlgCtrl(QWidget* control) {
    if (!control)
        return;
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
    ApplyColors(*this, colors,
                {{QPalette::WindowText, QPalette::Window}, {QPalette::ButtonText, QPalette::Button}});
}

void TemplateDialog::setVisible(bool visible) {
    if (visible && !initialized_) {
        initialized_ = true;
        if (OnInitDialog()) {
            const std::vector<QWidget*> chain = TabChain();
            if (!chain.empty())
                GotoDlgCtrl(chain.front());
        }
        InheritDialogColors();
    }
    QDialog::setVisible(visible);
}

void TemplateDialog::keyPressEvent(QKeyEvent* event) {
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
