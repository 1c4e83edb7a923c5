#include "dialogs/worksheetdialog.h"

#include "dialogs/accessibleresults.h"
#include "dialogs/fontdescription.h"
#include "dialogs/helppopup.h"

#include "appframe/accessiblenames.h"
#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/messagebox.h"
#include "appframe/stringtable.h"
#include "appframe/windowclass.h"
#include "dialogs/amountexchange.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <algorithm>
#include <limits>
#include <utility>

namespace dialogs {

namespace {

using appframe::ColorKind;
using appframe::MessageEntry;
namespace notify = appframe::notify;

// Sets a flag for the length of a scope, whatever way the scope is left.
class FlagScope {
public:
    explicit FlagScope(bool& flag)
        : flag_(flag)
        , previous_(flag) {
        flag_ = true;
    }
    ~FlagScope() { flag_ = previous_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool previous_;
};

const QColor Red(255, 0, 0);

// Whether text holds a number in some currency style: a saved text with digits that this run's
// style does not read may be one of another style, and is kept; one without digits holds none.
bool HoldsDigits(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Gives amount the number a saved text stands for, in the units it is typed in, as reading the
// text would.
void GiveSavedNumber(Amount& amount, double number) {
    const bool percent = amount.kind == Amount::Kind::Percent;
    amount.value = percent ? number * 0.01 : number;
    amount.moneyPower = percent ? 0 : 1;
    amount.state = Amount::State::Ok;
}

namespace strings = resources::strings;

// The amounts name their texts and messages by number, without the string table; these are the
// table's numbers for them.
static_assert(Amount::kOverflowText == strings::Overflow);
static_assert(Amount::kUnderflowText == strings::Underflow);
static_assert(Amount::kTooBigMessage == strings::ValueTooBig);
static_assert(Amount::kTooSmallMessage == strings::ValueTooSmall);
static_assert(Amount::kNotANumberMessage == strings::EnterANumber);
// The fonts are kept in one array by their entry's number.
static_assert(strings::FontBold == strings::FontNormal + 1 && strings::FontSmall == strings::FontNormal + 2 &&
              strings::FontTitle == strings::FontNormal + 3 &&
              strings::FontHeading == strings::FontNormal + 4);

// The font of a worksheet's controls, for a dialog not yet shown (on the screen of its parent).
QFont NormalFont(const QWidget* parent) {
    const QScreen* screen = parent && parent->screen() ? parent->screen() : QGuiApplication::primaryScreen();
    const int pixelsPerInch = screen ? qRound(screen->logicalDotsPerInchY()) : 96;
    return FontDescription::Parse(appframe::LoadString(strings::FontNormal)).ToFont(pixelsPerInch);
}

} // namespace

WorksheetDialog::WorksheetDialog(int templateId, QWidget* parent)
    : appframe::TemplateDialog(templateId, parent, NormalFont(parent)) {
    static const MessageEntry<WorksheetDialog> messageMap[] = {
        {kDoneButton, notify::Clicked, &WorksheetDialog::OnDone},
        {kDoneButton, notify::DoubleClicked, &WorksheetDialog::OnDone},
        {kPrintButton, notify::Clicked, &WorksheetDialog::OnPrint},
        {kPrintButton, notify::DoubleClicked, &WorksheetDialog::OnPrint},
        {kDoneButton, notify::KillFocus, &WorksheetDialog::RestoreDefaultButton},
        {kPrintButton, notify::KillFocus, &WorksheetDialog::RestoreDefaultButton},
        {kDoneButton, notify::SetFocus, &WorksheetDialog::Ignore},
        {kPrintButton, notify::SetFocus, &WorksheetDialog::Ignore},
    };
    AddMessageMap<WorksheetDialog>(messageMap);
    auto* helpKey = new QShortcut(QKeySequence::HelpContents, this);
    connect(helpKey, &QShortcut::activated, this, &WorksheetDialog::OnHelpKey);
}

WorksheetDialog::WorksheetDialog(const WorksheetDescription& description, QWidget* parent)
    : WorksheetDialog(description.templateId, parent) {
    description_ = &description;
    ApplyDescription(description);
}

WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::ApplyDescription(const WorksheetDescription& description) {
    // The saved values of all the fields in one look at the profile, before each is bound.
    QStringList keys;
    for (const FieldDescription& field : description.fields)
        keys.append(QLatin1String(field.profileKey));
    std::vector<SavedAmount> saved = SavedAmount::ReadAll(keys);
    for (std::size_t i = 0; i < description.fields.size(); ++i) {
        const FieldDescription& field = description.fields[i];
        AddEntryField(field.controlId);
        BindField(amounts_.emplace_back(), field.kind, field.controlId, keys[static_cast<qsizetype>(i)],
                  field.emptyValue, std::move(saved[i]));
    }
    std::vector<HelpButton> helpButtons;
    for (const FieldDescription& field : description.fields) {
        Amount& amount = FieldAmount(field.controlId);
        if (field.maximum)
            amount.SetMaximum(field.maximum->value, field.maximum->messageId);
        if (field.minimum)
            amount.SetMinimum(field.minimum->value, field.minimum->messageId);
        if (field.helpButtonId != 0)
            helpButtons.push_back({field.helpButtonId, field.helpStringId});
    }
    AddHelpButtons(helpButtons);
    AddLabelFonts(description.labelFonts);
    for (const int label : description.redLabels)
        AddRedLabel(label);
    iconId_ = description.iconId;
}

const Amount& WorksheetDialog::FieldAmount(int controlId) const {
    const auto found =
        std::find_if(fieldList_.begin(), fieldList_.end(),
                     [controlId](const FieldBinding& binding) { return binding.controlId == controlId; });
    if (found == fieldList_.end())
        qFatal("WorksheetDialog %d: no field of control %d is bound", TemplateId(), controlId);
    return *found->amount;
}

Amount& WorksheetDialog::FieldAmount(int controlId) {
    return const_cast<Amount&>(std::as_const(*this).FieldAmount(controlId));
}

void WorksheetDialog::ShowWhileState(int state) {
    if (!description_)
        return;
    for (const ShownWhile& rule : description_->shownWhile) {
        if (rule.state == state)
            ShowControl(rule.controlId);
        else
            HideControl(rule.controlId);
    }
}

void WorksheetDialog::BindField(Amount& amount, Amount::Kind kind, int controlId, const QString& profileKey,
                                double emptyValue) {
    BindField(amount, kind, controlId, profileKey, emptyValue,
              profileKey.isEmpty() ? SavedAmount{} : SavedAmount::Read(appframe::App(), profileKey));
}

void WorksheetDialog::BindField(Amount& amount, Amount::Kind kind, int controlId, const QString& profileKey,
                                double emptyValue, SavedAmount saved) {
    // A binding that cannot be made (no memory) fails the worksheet's construction with the
    // exception: a field left unbound would never be loaded or saved, and nobody would know.
    FieldBinding& binding = fieldList_.emplace_front();
    binding.amount = &amount;
    binding.controlId = controlId;
    binding.profileKey = profileKey;
    amount.SetKind(kind);
    amount.SetEmptyValue(emptyValue);
    binding.savedValue = emptyValue;
    if (profileKey.isEmpty())
        return;
    binding.saved = std::move(saved);
    if (binding.saved.number) {
        GiveSavedNumber(amount, *binding.saved.number);
        binding.savedValue = amount.value;
    } else {
        // No number: a missing key or an empty text gives the empty value, any other text leaves
        // the amount NotANumber and its field empty.
        amount.SetText(binding.saved.text.left(kMaxProfileValue));
    }
}

void WorksheetDialog::AddRedLabel(int controlId) {
    redLabels_.push_front(controlId);
}

void WorksheetDialog::AddEntryField(int controlId) {
    AddMessageEntry(controlId, notify::SetFocus, [this] { OnFieldSetFocus(); });
    AddMessageEntry(controlId, notify::KillFocus, [this] { OnFieldKillFocus(); });
}

void WorksheetDialog::AddHelpButtons(std::span<const HelpButton> buttons) {
    helpButtons_.insert(helpButtons_.end(), buttons.begin(), buttons.end());
    for (const HelpButton& button : buttons)
        AddMessageEntry(button.buttonId, notify::Clicked,
                        [this, stringId = button.stringId] { ShowHelp(stringId); });
}

void WorksheetDialog::AddLabelFonts(std::span<const LabelFont> labels) {
    labelFonts_.insert(labelFonts_.end(), labels.begin(), labels.end());
}

const QFont* WorksheetDialog::Font(int stringId) const {
    if (stringId < kFirstFont || stringId > kLastFont)
        return nullptr;
    const auto& font = fonts_[static_cast<std::size_t>(stringId - kFirstFont)];
    return font ? &*font : nullptr;
}

void WorksheetDialog::CreateFonts() {
    const QScreen* shown = screen() ? screen() : QGuiApplication::primaryScreen();
    const int pixelsPerInch = shown ? qRound(shown->logicalDotsPerInchY()) : 96;
    for (int id = kFirstFont; id <= kLastFont; ++id)
        fonts_[static_cast<std::size_t>(id - kFirstFont)] =
            FontDescription::Parse(appframe::LoadString(id)).ToFont(pixelsPerInch);
}

bool WorksheetDialog::OnInitDialog() {
    backgroundBrush_ = QBrush(backgroundColor_);
    // The fonts reach the controls before the fields are written, so that each field lays its
    // text out once, in its own font. The controls were made in the normal font, which most keep.
    CreateFonts();
    for (QWidget* control : Controls()) {
        if (appframe::IsClass(control, appframe::kButtonClass))
            continue;
        const bool result = appframe::IsClass(control, appframe::kEditClass) && !control->isEnabledTo(this);
        const QFont& font = *Font(result ? strings::FontBold : strings::FontNormal);
        if (control->font() != font)
            SendFont(control, font);
    }
    for (const LabelFont& label : labelFonts_) {
        QWidget* control = RequireControl(label.controlId);
        const QFont* font = Font(label.fontId);
        if (control && font)
            SendFont(control, *font);
    }
    appframe::TemplateDialog::OnInitDialog();
    for (const int button : {kDoneButton, kPrintButton})
        if (QWidget* control = Control(button))
            control->installEventFilter(this);
    DescribeFieldsByTheirHelp();
    new ResultsAnnouncer(*this);
    if (QAccessible::isActive())
        PrepareStandIns();
    if (description_)
        Recalculate(0);
    return true;
}

void WorksheetDialog::PrepareStandIns() {
    if (resultStopsMade_)
        return;
    resultStopsMade_ = true;
    ResultStop::AddStops(*this);
}

appframe::ControlColors WorksheetDialog::OnCtlColor(QWidget* control, ColorKind kind) {
    appframe::ControlColors colors = DefaultColors(control, kind);
    const int id = control == this ? -1 : ControlId(control);
    if (id != -1 && std::find(redLabels_.begin(), redLabels_.end(), id) != redLabels_.end())
        colors.text = Red;
    const bool keepsDefaultBackground = kind == ColorKind::MessageBox || kind == ColorKind::ListBox ||
                                        kind == ColorKind::ScrollBar ||
                                        (kind == ColorKind::Edit && control->isEnabled());
    if (keepsDefaultBackground)
        return colors;
    colors.background = backgroundBrush_ ? backgroundBrush_->color() : backgroundColor_;
    return colors;
}

bool WorksheetDialog::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && watched->isWidgetType() &&
        !FocusButtonForShortcut(static_cast<QWidget*>(watched)))
        return true;
    return appframe::TemplateDialog::eventFilter(watched, event);
}

bool WorksheetDialog::FocusButtonForShortcut(QWidget* button) {
    // A click takes the focus with the press, which reads the field it leaves (and a refused entry
    // takes it back); a shortcut press would otherwise close or print with the text typed since
    // the field was last read unread, and so lost.
    if (focusWidget() == button || !button->isEnabled())
        return true;
    GotoDlgCtrl(button);
    return focusWidget() == button;
}

void WorksheetDialog::DoDataExchange(appframe::DataExchange& dx) {
    if (dx.toMembers())
        ReadFields(dx);
    else
        ShowFields(dx);
}

void WorksheetDialog::ShowFields(appframe::DataExchange& dx) {
    for (FieldBinding& binding : fieldList_) {
        QLineEdit* control = dx.PrepareEditControl(binding.controlId);
        if (!control) {
            qWarning("WorksheetDialog %d: the template has no edit control %d", TemplateId(),
                     binding.controlId);
            continue;
        }
        Amount shown = *binding.amount;
        shown.maxValue = std::numeric_limits<double>::infinity();
        shown.minValue = -std::numeric_limits<double>::infinity();
        QString text;
        shown.Format(text, Amount::kDisplayBufferSize, 0);
        SetTextIfChanged(control, text);
        if (!binding.edited)
            binding.savedShown = text;
    }
}

void WorksheetDialog::ReadFields(appframe::DataExchange& dx) {
    // Every field is read, also past a refused one, so that what was typed into another field is
    // neither left unread nor shown again as its older value; only the first refusal is told.
    const FieldBinding* refused = nullptr;
    std::optional<EntryRefusal> firstRefusal;
    for (FieldBinding& binding : fieldList_) {
        binding.read = false;
        QLineEdit* control = dx.PrepareEditControl(binding.controlId);
        if (!control) {
            qWarning("WorksheetDialog %d: the template has no edit control %d", TemplateId(),
                     binding.controlId);
            continue;
        }
        const QString text = ReadControlText(control);
        std::optional<EntryRefusal> refusal;
        const bool showsSaved = !binding.profileKey.isEmpty() && text == binding.savedShown;
        if (showsSaved && binding.saved.number) {
            // The field still shows the saved value as the dialog wrote it: that value counts, not
            // the shown text read back (which may show fewer digits), checked against this
            // worksheet's limits.
            refusal = AcceptNumber(*binding.saved.number, *binding.amount);
        } else if (showsSaved) {
            // Nothing saved, or no number: the empty value, as an empty entry gives it, also where
            // its text shows fewer digits than it has ($.30 with no fraction digits shows $0).
            refusal = ReadEntry(QString(), *binding.amount);
        } else {
            refusal = ReadEntry(text, *binding.amount);
            if (!refusal && text != binding.savedShown)
                binding.edited = true;
        }
        if (refusal) {
            if (!firstRefusal) {
                refused = &binding;
                firstRefusal = refusal;
            }
            continue;
        }
        binding.read = true;
        binding.accepted = *binding.amount;
    }
    if (!firstRefusal) {
        pendingRefusal_.reset();
        return;
    }
    // No box before the worksheet is on screen: the opening pass leaves its refusal to be told
    // then.
    if (!isVisible()) {
        pendingRefusal_ = PendingRefusal{refused->controlId, *firstRefusal};
        return;
    }
    pendingRefusal_.reset();
    QLineEdit* control = dx.PrepareEditControl(refused->controlId);
    ShowRefusal(control ? control->window() : this, *firstRefusal);
    dx.Fail();
}

void WorksheetDialog::changeEvent(QEvent* event) {
    appframe::TemplateDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && pendingRefusal_)
        QTimer::singleShot(0, this, &WorksheetDialog::TellPendingRefusal);
}

void WorksheetDialog::TellPendingRefusal() {
    if (!pendingRefusal_ || closing_ || !isVisible())
        return;
    const PendingRefusal pending = *std::exchange(pendingRefusal_, std::nullopt);
    ShowRefusal(this, pending.refusal);
    if (closing_ || !isVisible())
        return;
    // As after any refusal, the field gets the focus with its text selected; leaving the field
    // that had it reads nothing, since nothing was typed there.
    FlagScope reading(recalculating_);
    GotoDlgCtrl(Control(pending.controlId));
}

bool WorksheetDialog::FieldWasRead(int controlId) const {
    return std::any_of(fieldList_.begin(), fieldList_.end(), [controlId](const FieldBinding& binding) {
        return binding.controlId == controlId && binding.read;
    });
}

void WorksheetDialog::Recalculate(int controlId) {
    FlagScope reading(recalculating_);
    UpdateData(true);
    if (controlId == 0)
        return;
    for (const FieldBinding& binding : fieldList_) {
        if (binding.controlId != controlId)
            continue;
        // A field the pass did not accept keeps what was typed there.
        QString text;
        if (binding.read && binding.amount->Format(text, Amount::kDisplayBufferSize) == Amount::State::Ok)
            SetControlText(controlId, text);
        return;
    }
}

void WorksheetDialog::SaveFields() {
    for (const FieldBinding& binding : fieldList_) {
        if (binding.profileKey.isEmpty())
            continue;
        // A refused entry is not saved: the value from before it is.
        const Amount* value = binding.amount->state == Amount::State::Ok ? binding.amount
                              : binding.accepted                         ? &*binding.accepted
                                                                         : nullptr;
        if (!value)
            continue;
        // A value the user has not changed keeps the text it was saved with, whatever this
        // worksheet's limits or the currency style of this run would make of it.
        const bool savedANumber = HoldsDigits(binding.saved.text);
        if (savedANumber && !binding.edited && value->value == binding.savedValue)
            continue;
        QString text;
        double number = 0.0;
        if (value->Format(text, Amount::kProfileBufferSize) != Amount::State::Ok || text.isEmpty() ||
            Amount::ParseAmountText(text, number) != 0)
            continue; // a text that would not read back as an amount is never written
        // No number was saved (nothing, an empty text, a word such as OVERFLOW that an older copy
        // wrote) and nothing entered: the empty value is written only as a text that reads back as
        // it, or the key is left as it was, so that the next run takes the empty value again.
        if (!savedANumber && !binding.edited) {
            Amount readBack = *value;
            GiveSavedNumber(readBack, number);
            if (readBack.value != value->value)
                continue;
        }
        QString why;
        if (!SavedAmount::Write(appframe::App(), binding.profileKey, text, number, &why)) {
            // What stops one field (a folder that cannot be made, a full disk) stops the others
            // too: one message, and no further wait on a lock that another copy holds.
            ReportSaveFailure(why);
            return;
        }
    }
}

void WorksheetDialog::ReportSaveFailure(const QString& why) {
    QString reason = why;
    if (!reason.isEmpty())
        reason[0] = reason[0].toUpper();
    appframe::ShowMessageBox(this,
                             appframe::LoadString(strings::SaveFailed)
                                 .arg(QDir::toNativeSeparators(appframe::App().ProfilePath()), reason),
                             appframe::MessageIcon::Stop);
}

void WorksheetDialog::HideControl(int controlId) {
    if (QWidget* control = Control(controlId))
        control->hide();
    appframe::NotifyControlsChanged(this);
}

void WorksheetDialog::ShowControl(int controlId) {
    if (QWidget* control = Control(controlId))
        control->show();
    appframe::NotifyControlsChanged(this);
}

void WorksheetDialog::ShowHelp(int stringId) {
    HelpPopup popup(this, stringId, helpAnchor_);
    popup.Run();
    // Where the window system handed the activation to the box, it comes back here with the focus.
    if (!isActiveWindow())
        activateWindow();
    GotoDlgCtrl(Control(lastFocusId_));
}

QWidget* WorksheetDialog::HelpButtonOf(const QWidget* field) const {
    if (!field)
        return nullptr;
    const QRect fieldRect = field->geometry();
    QWidget* nearest = nullptr;
    int nearestDistance = 0;
    for (QWidget* control : Controls()) {
        if (!appframe::IsClass(control, appframe::kButtonClass) || !control->isVisibleTo(this) ||
            !control->isEnabled())
            continue;
        const QRect buttonRect = control->geometry();
        const bool sameLine =
            buttonRect.top() <= fieldRect.bottom() && buttonRect.bottom() >= fieldRect.top();
        const int distance = buttonRect.left() - (fieldRect.left() + fieldRect.width());
        if (!sameLine || distance < 0 || (nearest && distance >= nearestDistance))
            continue;
        nearest = control;
        nearestDistance = distance;
    }
    return nearest;
}

void WorksheetDialog::OnHelpKey() {
    QWidget* field = QApplication::focusWidget();
    if (ControlId(field) == -1 || !appframe::IsClass(field, appframe::kEditClass))
        return;
    QWidget* button = HelpButtonOf(field);
    if (!button)
        return;
    helpAnchor_ = button;
    Notify(ControlId(button), notify::Clicked);
    helpAnchor_ = nullptr;
}

int WorksheetDialog::FocusedControlId() const {
    return ControlId(QApplication::focusWidget());
}

bool WorksheetDialog::StartsPass(FocusChange change) const {
    if (closing_)
        return false;
    switch (change) {
    case FocusChange::FieldGained:
        return true;
    case FocusChange::FieldLost:
        // The restore only passes the focus through OK and back to the field where it landed,
        // which was read when it was left; reading it again would repeat a refused entry's
        // message.
        return !recalculating_ && !restoring_;
    case FocusChange::ButtonRestore:
        return !restoring_;
    }
    return false;
}

void WorksheetDialog::OnFieldSetFocus() {
    if (!StartsPass(FocusChange::FieldGained))
        return;
    lastFocusId_ = FocusedControlId();
    if (leavingToButton_)
        RestoreDefaultButton();
}

void WorksheetDialog::OnFieldKillFocus() {
    if (!StartsPass(FocusChange::FieldLost))
        return;
    const int focused = FocusedControlId();
    if (focused == kOkButton || focused == kDoneButton || focused == kPrintButton)
        leavingToButton_ = true;
    Recalculate(lastFocusId_);
    if (auto* announcer = findChild<ResultsAnnouncer*>(QString(), Qt::FindDirectChildrenOnly))
        announcer->AnnounceChanges();
}

void WorksheetDialog::RestoreDefaultButton() {
    if (!StartsPass(FocusChange::ButtonRestore))
        return;
    FlagScope restoring(restoring_);
    const int focused = FocusedControlId();
    if (focused == kDoneButton || focused == kPrintButton)
        return;
    // The focus went to no control of this dialog (another window is active now): passing it
    // through OK would make the hidden OK the control that gets the focus back when the dialog
    // is active again, with nothing to move it on.
    if (!Control(focused))
        return;
    if (QWidget* ok = Control(kOkButton))
        GotoDlgCtrl(ok);
    leavingToButton_ = false;
    GotoDlgCtrl(Control(focused));
    leavingToButton_ = false;
}

void WorksheetDialog::OnOK() {
    if (QWidget* last = Control(lastFocusId_)) {
        leavingToButton_ = false;
        GotoDlgCtrl(last);
    }
    // The dialog's own focus control, not the application's: a refused entry's message box holds
    // the activation until after it has gone, while the field it gave the focus back to is
    // already the dialog's focus control, where the move has to stop.
    for (int step = 0; step < kMaxEnterSteps; ++step) {
        NextDlgCtrl();
        if (appframe::IsClass(focusWidget(), appframe::kEditClass))
            break;
    }
}

void WorksheetDialog::OnCancel() {
    SaveFields();
    closing_ = true;
    EndDialog(IdCancel);
}

void WorksheetDialog::OnDone() {
    OnCancel();
}

void WorksheetDialog::OnPrint() {
    PrintWorksheet();
}

QWidget* WorksheetDialog::RequireControl(int controlId) const {
    QWidget* control = Control(controlId);
    if (!control)
        qWarning("WorksheetDialog %d: the template has no control %d", TemplateId(), controlId);
    return control;
}

void WorksheetDialog::SetControlText(int controlId, const QString& text) {
    if (QWidget* control = RequireControl(controlId))
        appframe::SetWindowText(control, text);
}

QString WorksheetDialog::ControlText(int controlId) const {
    return appframe::GetWindowText(RequireControl(controlId));
}

} // namespace dialogs
