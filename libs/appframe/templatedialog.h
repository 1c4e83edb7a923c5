#pragma once
// A modal dialog built from a registered dialog template: caption, size and font from the
// template, each control made through the window-class registry in template order (which is the
// tab order), every rectangle converted from dialog units with the template font's base units.
// Controls report to it through command notifications (control id, code) that its message map
// binds to member operations; it answers their colour requests and runs the data exchange.

#include "appframe/controlcolors.h"
#include "appframe/dataexchange.h"
#include "appframe/dialogtemplate.h"

#include <QDialog>
#include <QFont>
#include <QHash>
#include <QSize>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace appframe {

// One row of a dialog class's message map: when control controlId sends code, run operation.
template <class Dialog> struct MessageEntry {
    int controlId;
    int code;
    void (Dialog::*operation)();
};

// The dialog base units of a font: average width of A-Z a-z and the font's height, in pixels.
struct DialogBaseUnits {
    int x = 0;
    int y = 0;
};

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // Result codes of EndDialog, as the old dialog manager numbered them.
    static constexpr int IdOk = 1;
    static constexpr int IdCancel = 2;

    // Builds the dialog and its controls from template templateId (see FindTemplate). A missing
    // template or control class leaves the dialog (or that control) out; TemplateError() tells.
    explicit TemplateDialog(int templateId, QWidget* parent = nullptr);
    // A dialog whose controls are made in controlFont (given before they exist, so that none lays
    // its text out twice), except the push buttons of the "button" class, which keep the template's
    // font. The dialog units stay those of the template's font.
    TemplateDialog(int templateId, QWidget* parent, const QFont& controlFont);
    ~TemplateDialog() override;

    int TemplateId() const { return templateId_; }
    // Empty when the dialog was built completely; otherwise what was missing.
    const QString& TemplateError() const { return templateError_; }

    // Runs the dialog modally; returns the EndDialog result.
    int DoModal();
    void EndDialog(int result);

    // The control with this id, or nullptr.
    QWidget* Control(int id) const;
    // The id of control, or -1 when it is not a control of this dialog.
    int ControlId(const QWidget* control) const;
    // The controls in template order.
    const std::vector<QWidget*>& Controls() const { return controls_; }

    // The base units of the template font and the conversion of dialog units to pixels.
    DialogBaseUnits BaseUnits() const { return baseUnits_; }
    QRect MapDialogRect(const QRect& dialogUnits) const;
    static DialogBaseUnits ComputeBaseUnits(const QFont& font);
    static QFont TemplateFont(const DialogTemplate& dialogTemplate);

    // A control reports an event; the message map (derived classes first) decides what runs.
    // Returns whether an entry handled it.
    bool Notify(int controlId, int code);

    // Asked by a control (or the dialog itself) before it paints.
    virtual ControlColors OnCtlColor(QWidget* control, ColorKind kind);
    // The application's answer to a colour request, which OnCtlColor gives unless overridden.
    static ControlColors DefaultColors(QWidget* control, ColorKind kind);

    // Runs DoDataExchange in one direction; false when a field failed.
    bool UpdateData(bool saveAndValidate = true);

    // Focus helpers of the old dialog manager: the next tab stop (wrapping), or a named control
    // (an edit control gets its whole text selected).
    void NextDlgCtrl();
    void PrevDlgCtrl();
    void GotoDlgCtrl(QWidget* control);
    // Gives a control a font (the dialog's WM_SETFONT).
    static void SendFont(QWidget* control, const QFont& font);

    // The font the dialog made its controls in; nullptr when they were made in the template's.
    const QFont* ControlFont() const { return controlFont_ ? &*controlFont_ : nullptr; }

    // The id of the template's default push button (1 when it names none).
    int DefaultButtonId() const { return defaultButtonId_; }

    // Makes the widgets that controls hand their keyboard focus to (stand-ins the keyboard can
    // reach in their place), where a dialog makes them only when they are first needed: before
    // Tab or Shift+Tab moves the focus, and before a screen reader lists the controls. None by
    // default; calling it again adds nothing.
    virtual void PrepareStandIns() {}

protected:
    // Called once after the controls exist and before the dialog is first shown. The base runs
    // UpdateData(false). Return true to let the dialog put the focus on the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& /*dx*/) {}
    // Enter (when no push button has the focus) with the default button 1; ends with IdOk.
    virtual void OnOK();
    // Escape, the title bar's Close; ends with IdCancel.
    virtual void OnCancel();
    // Notifications that no message-map entry handled; false by default.
    virtual bool OnCommand(int /*controlId*/, int /*code*/) { return false; }

    // Adds a dialog class's message map; maps added later (by derived classes) are searched first.
    template <class Dialog> void AddMessageMap(std::span<const MessageEntry<Dialog>> entries) {
        for (const auto& entry : entries)
            AddMessageEntry(entry.controlId, entry.code,
                            [this, op = entry.operation] { (static_cast<Dialog*>(this)->*op)(); });
    }
    void AddMessageEntry(int controlId, int code, std::function<void()> operation);

    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool focusNextPrevChild(bool next) override;

public:
    void setVisible(bool visible) override;
    void reject() override;

private:
    TemplateDialog(int templateId, QWidget* parent, const QFont* controlFont);

    struct MapEntry {
        int controlId;
        int code;
        std::function<void()> operation;
    };
    // Building from the template, in this order: the window (font, caption, frame, size), the
    // controls, the tab order, the labels' mnemonics and the names screen readers announce.
    void Build(const DialogTemplate& dialogTemplate);
    void ApplyWindowStyle(const DialogTemplate& dialogTemplate);
    void CreateControls(const std::vector<ControlTemplate>& entries);
    void ReportMissingClass(const ControlTemplate& entry);
    void ChainTabStops();
    void ConnectMnemonics();
    bool HasControl(const QWidget* control) const;
    // Most controls answer their colour requests with the dialog's own colours. Given once to the
    // dialog's palette before the first paint, those are what the controls inherit, so that only a
    // control whose answer differs (a red label, a white entry field) sets a palette of its own.
    void InheritDialogColors();
    void ApplyDialogColors(const ControlColors& colors);
    std::vector<QWidget*> TabChain() const;

    int templateId_ = 0;
    QString templateError_;
    DialogBaseUnits baseUnits_;
    int defaultButtonId_ = IdOk;
    std::optional<QFont> controlFont_; // the font the controls are made in, when not the template's
    std::vector<QWidget*> controls_;   // in template order
    // The first control of each id. A control's id, class and style are in the table the registry
    // fills when it makes the control (controlsupport.h).
    QHash<int, QWidget*> controlsById_;
    std::vector<MapEntry> messageMap_;
    bool initialized_ = false;
    bool ending_ = false;
};

} // namespace appframe
