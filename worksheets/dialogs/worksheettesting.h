#pragma once
// Test support for worksheet dialogs: an application object whose profile lives in a temporary
// folder, the built-in currency style, the program's resources and control classes, and message
// boxes answered by a hook that records them. Key presses go to the focused widget, as a user's do.

#include "appframe/application.h"
#include "appframe/messagebox.h"

#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <vector>

class QLineEdit;
class QWidget;

namespace dialogs::testsupport {

class WorksheetEnvironment {
public:
    WorksheetEnvironment();
    ~WorksheetEnvironment();
    WorksheetEnvironment(const WorksheetEnvironment&) = delete;
    WorksheetEnvironment& operator=(const WorksheetEnvironment&) = delete;

    appframe::Application& App() { return *app_; }
    QString ProfileDirectory() const { return profileDir_.path(); }

    // "Defaults"/key of the profile, "<missing>" when it has none.
    QString Saved(const QString& key) const;
    void Save(const QString& key, const QString& value);

    // Shows the dialog and waits until it is the active window; false when it never became so.
    static bool ShowActive(QWidget& dialog);
    static QWidget* Focused();
    static int FocusedId();
    static void Type(const QString& text);
    static void Press(int key);
    // Replaces the text of the focused field by typing (its text is selected when the focus came
    // with Tab), then leaves it with Tab.
    static void Enter(const QString& text);
    // Alt+key on the window, as Done's and Print's shortcuts are pressed.
    static void PressAlt(QWidget& window, int key);

    std::vector<appframe::MessageRequest> messages;
    // Runs while a message box is being answered (after it has been recorded).
    std::function<void()> onMessage;

private:
    QTemporaryDir profileDir_;
    std::unique_ptr<appframe::Application> app_;
};

} // namespace dialogs::testsupport
