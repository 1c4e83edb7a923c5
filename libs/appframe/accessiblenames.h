#pragma once
// What a screen reader hears of a template dialog's controls. A template gives an entry field no
// name of its own: the text control on its row, to its left, is its label, and a "?" button on
// the row of a field is that field's help. NameControlsForAccessibility turns these layout facts
// into accessible names; the help texts themselves are the dialog's business.

#include <QString>
#include <vector>

class QWidget;

namespace appframe {

class StaticControl;

// The label of field: among the text controls that end left of it and share its row, the one
// that shares the most of its height, the nearest one on a tie; when none shares its row, the
// last text control before it in template order. nullptr when there is none.
StaticControl* LabelOf(const std::vector<QWidget*>& controls, const QWidget* field);

// The entry or result field whose row button stands on, to its left; nullptr when there is none.
QWidget* FieldLeftOf(const std::vector<QWidget*>& controls, const QWidget* button);

// Whether control is a "?" button, which pops up help for the field beside it.
bool IsHelpButton(const QWidget* control);

// The accessible name a screen reader announces for a control's text: the text as shown, without
// mnemonic marks, line breaks as blanks.
QString AccessibleText(const QString& windowText);

// Names every entry and result field by its label, and every "?" button "Help for" its field's
// label. A control that already has an accessible name keeps it.
void NameControlsForAccessibility(const std::vector<QWidget*>& controls);

// Whether a screen reader is shown control of dialog: one that is not hidden, lies within the
// dialog, and has something to say (not an unnamed icon, nor a plain drawn widget without a name,
// such as a frame around a field).
bool IsPresentedControl(const QWidget& dialog, const QWidget& control);

// Tells screen readers that the set of controls they are shown of dialog changed (a control was
// shown or hidden).
void NotifyControlsChanged(QWidget* dialog);

// Lets result fields (edit controls that are read-only or disabled, so that the focus never
// enters them) be read as read-only text with their value, not as unavailable entry fields, and
// template dialogs show only their presented controls (IsPresentedControl).
// Installed once; later calls do nothing.
void InstallAccessibleFactory();

} // namespace appframe
