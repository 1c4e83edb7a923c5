#pragma once
// The modal dialog every worksheet derives from. It keeps the worksheet's bound fields (an Amount,
// its entry field and its profile key), loads them from the profile when the worksheet is built
// and saves them when it closes, reads and checks them whenever an entry field is left, applies
// the string-table fonts and the dialog's own colours, and keeps Enter from closing the dialog. A
// worksheet gives its description (worksheetdescription.h), from which the dialog binds its fields
// with their limits and help, and overrides Recalculate to show its results.
//
// What the user saved is never lost to a worksheet that did not change it: a field keeps the text
// it was saved with until the user enters another value there (or the worksheet carries one over
// into it), also when this worksheet's limits refuse the saved value (a negative price that
// break-even saved, shown in discounting); a refused entry leaves the value from before it to be
// saved; and only texts that read back as amounts are written.

#include "amount/amount.h"
#include "appframe/templatedialog.h"
#include "dialogs/amountexchange.h"
#include "dialogs/savedamount.h"
#include "dialogs/worksheetdescription.h"
#include "resources/resourceids.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <deque>
#include <optional>
#include <span>
#include <vector>

class QPainter;

namespace dialogs {

class WorksheetDialog : public appframe::TemplateDialog {
    Q_OBJECT
public:
    // Ids of the buttons every worksheet template has.
    static constexpr int kOkButton = resources::controls::Ok;
    static constexpr int kDoneButton = resources::controls::Done;
    static constexpr int kPrintButton = resources::controls::Print;
    // The profile section of the bound fields, and of everything else the program remembers.
    static constexpr char kDefaultsSection[] = "Defaults";
    // Profile values longer than this are cut when read.
    static constexpr int kMaxProfileValue = 259;
    // Enter moves through at most this many controls looking for the next entry field.
    static constexpr int kMaxEnterSteps = 12;
    // The string-table entries of the five fonts, which follow one another.
    static constexpr int kFirstFont = resources::strings::FontNormal;
    static constexpr int kLastFont = resources::strings::FontHeading;

    struct FieldBinding {
        Amount* amount = nullptr;
        int controlId = 0;
        QString profileKey; // empty: not remembered

        // What the dialog keeps of the field between passes.
        // The profile's text for the key when the field was bound, and the number it stands for.
        SavedAmount saved;
        // The value that text gave the amount (the empty value for a text without a number).
        double savedValue = 0.0;
        // The text the field was given for the saved value when the dialog opened.
        QString savedShown;
        // The user has entered a value of another text in this field.
        bool edited = false;
        // The latest pass read and accepted the field.
        bool read = false;
        // The value the latest pass that accepted the field left, which a refused entry after it
        // does not change; none until a pass accepts the field.
        std::optional<Amount> accepted;
    };

    explicit WorksheetDialog(int templateId, QWidget* parent = nullptr);
    // A worksheet as its description gives it: the fields bound (each holding an amount of the
    // dialog's own) with their limits, "?" buttons, fonts and red labels; it shows its results as
    // soon as it opens. The description outlives the dialog.
    explicit WorksheetDialog(const WorksheetDescription& description, QWidget* parent = nullptr);
    ~WorksheetDialog() override;

    // The description the worksheet was built from; nullptr for a dialog that binds its own fields.
    const WorksheetDescription* Description() const { return description_; }
    // The amount of the bound entry field controlId (of a described worksheet, or bound with
    // BindField); a program error for another control.
    const Amount& FieldAmount(int controlId) const;
    Amount& FieldAmount(int controlId);

    // Binds amount to entry field controlId (newest binding first) and loads its saved text from
    // "Defaults"/profileKey; a missing key gives emptyValue. An empty key binds without
    // remembering.
    void BindField(Amount& amount, Amount::Kind kind, int controlId, const QString& profileKey,
                   double emptyValue);
    // The same with the saved value already read (saved: what SavedAmount::Read gives for the key).
    void BindField(Amount& amount, Amount::Kind kind, int controlId, const QString& profileKey,
                   double emptyValue, SavedAmount saved);
    // Draws the text of control controlId in red.
    void AddRedLabel(int controlId);
    // Routes the focus notifications of entry field controlId to OnFieldSetFocus and
    // OnFieldKillFocus, as every bound field of a worksheet has them.
    void AddEntryField(int controlId);

    // A "?" button and the first string of the help text it shows.
    struct HelpButton {
        int buttonId;
        int stringId;
    };
    void AddHelpButtons(std::span<const HelpButton> buttons);

    // Controls that take font fontId (5 to 9) instead of font 5 when the dialog opens.
    using LabelFont = dialogs::LabelFont;
    void AddLabelFonts(std::span<const LabelFont> labels);

    // Draws the dialog's labels, field texts and icon on a printer page, scaled from the screen
    // (worksheetprinting.cpp, with PrintWorksheet).
    virtual void PrintOn(QPainter& painter);
    virtual void SaveFields();
    // Reads and checks every bound field and rewrites the one that was left (controlId, 0 for
    // none) in its canonical form; worksheets then compute and show their results.
    virtual void Recalculate(int controlId);
    virtual void HideControl(int controlId);
    virtual void ShowControl(int controlId);
    // Prints the dialog through the print dialog, then gives the focus back to the last field.
    virtual void PrintWorksheet();
    // Shows the help box for the paragraph that starts at stringId under the "?" button just
    // pressed, then gives the focus back to the last field.
    virtual void ShowHelp(int stringId);
    virtual void OnFieldSetFocus();
    virtual void OnFieldKillFocus();

    const std::deque<FieldBinding>& FieldList() const { return fieldList_; }
    const std::deque<int>& RedLabels() const { return redLabels_; }
    const QColor& BackgroundColor() const { return backgroundColor_; }
    int LastFocusId() const { return lastFocusId_; }
    bool LeavingToButton() const { return leavingToButton_; }
    int IconId() const { return iconId_; }
    // Font 5 to 9, once the dialog has been initialised; nullptr before or for another number.
    const QFont* Font(int stringId) const;
    // The "?" button beside an entry field: the nearest push button to its right on the same line;
    // nullptr when there is none.
    QWidget* HelpButtonOf(const QWidget* field) const;
    // Whether the latest pass read the field and accepted its value, so that a worksheet carries
    // over only what was read, never a value its field no longer shows.
    bool FieldWasRead(int controlId) const;

    appframe::ControlColors OnCtlColor(QWidget* control, appframe::ColorKind kind) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The result fields' stops (ResultStop), made when Tab first moves the focus or a screen
    // reader first looks, so that opening a worksheet does not wait for them.
    void PrepareStandIns() override;

protected:
    bool OnInitDialog() override;
    // The first activation tells a refusal that the opening pass found.
    void changeEvent(QEvent* event) override;
    void DoDataExchange(appframe::DataExchange& dx) override;
    // Enter: on to the next entry field; the dialog stays open.
    void OnOK() override;
    // Done, Escape, Close: the fields are saved, then the dialog ends.
    void OnCancel() override;

    // The control with this id; a warning naming the id when the template has none.
    QWidget* RequireControl(int controlId) const;
    // Sets the window text of control controlId (an edit's text, a label's text).
    void SetControlText(int controlId, const QString& text);
    QString ControlText(int controlId) const;

    // After the focus has passed through OK, Done or Print, leaves it where it landed with OK as
    // the default button again.
    void RestoreDefaultButton();

    // Shows the controls that the description shows while the results are in this state and hides
    // the others it names.
    template <class State> void ShowWhile(State state) { ShowWhileState(static_cast<int>(state)); }

    std::deque<FieldBinding> fieldList_;
    std::deque<int> redLabels_;
    std::vector<LabelFont> labelFonts_;
    QColor backgroundColor_{192, 192, 192};
    std::optional<QBrush> backgroundBrush_;
    std::array<std::optional<QFont>, kLastFont - kFirstFont + 1> fonts_;
    int lastFocusId_ = 0;
    bool leavingToButton_ = false;
    bool resultStopsMade_ = false;
    int iconId_ = 0;

private:
    // Binds the described fields (in the description's order, each to an amount of its own), then
    // gives them their limits, and adds the "?" buttons, fonts, red labels and icon.
    void ApplyDescription(const WorksheetDescription& description);
    void ShowWhileState(int state);
    // Tells the user that the fields could not be saved, naming the profile and the reason.
    void ReportSaveFailure(const QString& why);
    void OnDone();
    void OnPrint();
    // F1 in an entry field presses its "?" button; elsewhere it does nothing.
    void OnHelpKey();
    void Ignore() {}
    void CreateFonts();
    int FocusedControlId() const;
    // Gives every "?" button, and the field beside it, the button's help text as its accessible
    // description (accessiblehelp.cpp).
    void DescribeFieldsByTheirHelp();
    // Before Done's or Print's Alt shortcut presses the button, moves the focus to it as a click
    // does, so that an entry being typed is read and checked; false when a refused entry took the
    // focus back, and the press is dropped.
    bool FocusButtonForShortcut(QWidget* button);

    // The focus changes the dialog answers with a pass of its own: a field gained (it becomes the
    // field last focused), a field lost (the fields are read) and Done or Print lost, or a field
    // gained after leaving for a button (the default button is restored).
    enum class FocusChange { FieldGained, FieldLost, ButtonRestore };
    // Whether this focus change is the user's move and starts its pass. Focus changes that the
    // dialog itself makes while it reads its fields, restores the default button or closes are not.
    bool StartsPass(FocusChange change) const;

    const WorksheetDescription* description_ = nullptr;
    // The amounts of the described fields; a deque, so that the bindings' pointers stay valid.
    std::deque<Amount> amounts_;
    // Reads every bound field into its amount; the first refused one is told, and gets the focus
    // back with its text selected, or, before the dialog is on screen, is told once it is.
    void ReadFields(appframe::DataExchange& dx);
    // Writes each field's value into its entry field, its limits aside: a saved value this
    // worksheet refuses shows as the number it is, not as "OVERFLOW" or "UNDERFLOW".
    void ShowFields(appframe::DataExchange& dx);
    // Tells the refusal that the opening pass found, once the dialog is on screen.
    void TellPendingRefusal();

    struct PendingRefusal {
        int controlId;
        EntryRefusal refusal;
    };
    std::optional<PendingRefusal> pendingRefusal_;
    bool recalculating_ = false;
    bool restoring_ = false;
    bool closing_ = false;
    // The "?" buttons as AddHelpButtons declared them.
    std::vector<HelpButton> helpButtons_;
    // The "?" button that F1 pressed, under which the help box goes; nullptr for a real press.
    const QWidget* helpAnchor_ = nullptr;
};

} // namespace dialogs
