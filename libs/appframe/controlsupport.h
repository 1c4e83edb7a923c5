#pragma once
// What every control of a template dialog knows about itself and asks of its dialog: its control
// id and window class name (set when the registry builds it), the command notifications it sends
// (control id, code) and the colour request it makes before it paints.

#include "appframe/controlcolors.h"

#include <QString>
#include <cstdint>

class QWidget;

namespace appframe {

class TemplateDialog;

// Notification codes of the built-in controls.
namespace notify {
inline constexpr int Clicked = 0;       // a push button was pressed
inline constexpr int DoubleClicked = 3; // the 3-D button's second press code
inline constexpr int SetFocus = 0x100;  // the control gained the focus
inline constexpr int KillFocus = 0x200; // the control lost the focus
} // namespace notify

// The control id given to a control by its template; -1 for a widget that has none.
int ControlIdOf(const QWidget* control);
void SetControlId(QWidget& control, int id);

// The style bits its template entry gave the control; 0 for a widget that has none.
std::uint32_t StyleOf(const QWidget* control);
void SetControlStyle(QWidget& control, std::uint32_t style);

// The window class the control was created from ("edit", "ZCtl3dBtn", ...); empty when unknown.
QString ClassNameOf(const QWidget* control);
void SetClassName(QWidget& control, const QString& className);
// Whether the control was made from window class className, compared ignoring case; false for
// nullptr and for a widget that no registry made. The second form takes the names declared as
// Latin-1 character arrays (kEditClass, zctl3d::kButtonClass, ...).
bool IsClass(const QWidget* control, QStringView className);
bool IsClass(const QWidget* control, const char* className);

// The template dialog the control lives in (its nearest such ancestor), or nullptr.
TemplateDialog* DialogOf(const QWidget* control);

// Sends the control's dialog the command notification (control id, code); does nothing when the
// control is in no template dialog.
void NotifyParent(QWidget& control, int code);

// Asks the control's dialog for its colours; without a dialog, the application's default answer.
ControlColors RequestColors(QWidget& control, ColorKind kind);

} // namespace appframe

namespace appframe {

// Whether a press on a push button that takes the focus when clicked found the focus taken back:
// the press moved the focus to the button first, and the control it left (an entry field whose
// text was refused) took it back while the press was still on its way. Such a press starts no
// click, as the old buttons lost theirs to the message box that refused the entry.
bool FocusTakenBackFromPress(const QWidget& button);

// Whether a focus change of this reason should be told to the dialog: changes caused by a
// context menu, or by a message box taking and giving back the window's activation, are not
// focus moves between the dialog's controls and are kept from starting another exchange.
bool ShouldNotifyFocusChange(Qt::FocusReason reason);

// The window text of a control (caption of a button, text of an edit or a label, with the "&"
// marks of a label) and its replacement, as the old SetWindowText did for any control.
QString GetWindowText(const QWidget* control);
void SetWindowText(QWidget* control, const QString& text);

} // namespace appframe
