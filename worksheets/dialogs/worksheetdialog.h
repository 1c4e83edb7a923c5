#pragma once
// The modal dialog every worksheet derives from. It keeps the worksheet's bound fields (an Amount,
// its entry field and its profile key), loads them from the profile when the worksheet is built
// and saves them when it closes, reads and checks them whenever an entry field is left, applies
// the string-table fonts and the dialog's own colours, and keeps Enter from closing the dialog. A
// worksheet supplies its template, binds its fields and overrides Recalculate to show its results.

#include "amount/amount.h"
#include "appframe/templatedialog.h"

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QString>
#include <array>
#include <deque>
#include <optional>

class QPainter;
class QPrinter;

namespace dialogs {

class WorksheetDialog : public appframe::TemplateDialog {
    Q_OBJECT
public:
    // Ids of the buttons every worksheet template has.
    static constexpr int kOkButton = 1;
    static constexpr int kDoneButton = 1012;
    static constexpr int kPrintButton = 1024;
    // The profile section of the bound fields.
    static constexpr char kDefaultsSection[] = "Defaults";
    // Profile values longer than this are cut when read.
    static constexpr int kMaxProfileValue = 259;
    // Enter moves through at most this many controls looking for the next entry field.
    static constexpr int kMaxEnterSteps = 12;
    // The string-table entries of the five fonts, and the font each entry stands for.
    static constexpr int kFirstFont = 5;
    static constexpr int kLastFont = 9;

    struct FieldBinding {
        Amount* amount = nullptr;
        int controlId = 0;
        QString profileKey; // empty: not remembered
    };

    explicit WorksheetDialog(int templateId, QWidget* parent = nullptr);
    ~WorksheetDialog() override;

    // Binds amount to entry field controlId (newest binding first) and loads its saved text from
    // "Defaults"/profileKey; a missing key gives emptyValue. An empty key binds without
    // remembering.
    void BindField(Amount& amount, Amount::Kind kind, int controlId, const QString& profileKey,
                   double emptyValue);
    // Draws the text of control controlId in red.
    void AddRedLabel(int controlId);

    virtual void PrintOn(QPainter& painter, const QPrinter* printInfo);
    virtual void SaveFields();
    // Reads and checks every bound field and rewrites the one that was left (controlId, 0 for
    // none) in its canonical form; worksheets then compute and show their results.
    virtual void Recalculate(int controlId);
    virtual void HideControl(int controlId);
    virtual void ShowControl(int controlId);
    virtual void PrintWorksheet();
    virtual void ShowHelp(int stringId);
    virtual void OnFieldSetFocus();
    virtual void OnFieldKillFocus();

    const std::deque<FieldBinding>& FieldList() const { return fieldList; }
    const std::deque<int>& RedLabels() const { return redLabels; }
    const QColor& BackgroundColor() const { return backgroundColor; }
    int LastFocusId() const { return lastFocusId; }
    bool LeavingToButton() const { return leavingToButton; }
    int IconId() const { return iconId; }
    // Font 5 to 9, once the dialog has been initialised; nullptr before or for another number.
    const QFont* Font(int stringId) const;

    appframe::ControlColors OnCtlColor(QWidget* control, appframe::ColorKind kind) override;

protected:
    bool OnInitDialog() override;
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

    std::deque<FieldBinding> fieldList;
    std::deque<int> redLabels;
    QColor backgroundColor{192, 192, 192};
    std::optional<QBrush> backgroundBrush;
    std::array<std::optional<QFont>, kLastFont - kFirstFont + 1> fonts;
    QPainter* printDC = nullptr;
    int lastFocusId = 0;
    bool leavingToButton = false;
    int iconId = 0;

private:
    // Tells the user that the fields could not be saved, naming the profile and the reason.
    void ReportSaveFailure(const QString& why);
    void OnDone();
    void OnPrint();
    void Ignore() {}
    void CreateFonts();
    int FocusedControlId() const;

    // Focus changes that the dialog itself makes while it reads its fields, restores the default
    // button or closes are not the user's moves and start no further pass.
    bool recalculating_ = false;
    bool restoring_ = false;
    bool closing_ = false;
};

} // namespace dialogs
