#pragma once
// Test support for worksheet dialogs: an application object whose profile lives in a temporary
// folder, the built-in currency style, the program's resources and control classes, and message
// boxes answered by a hook that records them. Key presses go to the focused widget, as a user's do.

#include "appframe/application.h"
#include "appframe/controlsupport.h"
#include "appframe/messagebox.h"
#include "dialogs/worksheetdescription.h"

#include <QLineEdit>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <initializer_list>
#include <memory>
#include <utility>
#include <vector>

class QWidget;

namespace dialogs::testsupport {

// The amount of a worksheet's field as the worksheet binds it (kind, empty value, limits from its
// description), holding text as if read from the field.
Amount FieldHolding(const WorksheetDescription& description, int controlId, const char* text);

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

    // Shows the dialog and waits until it is the active window and what its activation started has
    // run; false when it never became so.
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

// A worksheet of class Worksheet whose "?" buttons record the help text they ask for instead of
// showing it.
template <class Worksheet> class HelpRecording : public Worksheet {
public:
    void ShowHelp(int stringId) override { help.push_back(stringId); }
    std::vector<int> help;
};

// One worksheet dialog under test with its environment, which is made first and so goes last.
template <class Dialog> class WorksheetFixture {
public:
    // Builds a new dialog, shows it and waits until it is active; false when it never became so.
    bool Open() {
        dialog = std::make_unique<Dialog>();
        return WorksheetEnvironment::ShowActive(*dialog);
    }
    QString Text(int id) const { return appframe::GetWindowText(dialog->Control(id)); }
    QLineEdit* Edit(int id) const { return qobject_cast<QLineEdit*>(dialog->Control(id)); }
    // Moves the focus to control id as the program does; whether it got there.
    bool Focus(int id) {
        dialog->GotoDlgCtrl(dialog->Control(id));
        return WorksheetEnvironment::FocusedId() == id;
    }
    // Enters each text into its field, in the order given, each field reached by the Tab that left
    // the one before; returns the id of the first field that did not have the focus when its turn
    // came (nothing more is entered then), 0 when every one had.
    int Fill(std::initializer_list<std::pair<int, const char*>> entries) {
        for (const auto& [id, text] : entries) {
            if (WorksheetEnvironment::FocusedId() != id)
                return id;
            WorksheetEnvironment::Enter(QString::fromUtf8(text));
        }
        return 0;
    }

    // Types `typed` into field `id` and leaves it with Tab: the field must refuse it with one
    // warning box in the program's caption saying `message`, and keep the focus with the refused
    // text selected, so the user can type over it.
    void ExpectRefused(int id, const char* typed, const QString& message) {
        ASSERT_TRUE(Focus(id));
        WorksheetEnvironment::Enter(QString::fromUtf8(typed));
        ASSERT_EQ(env.messages.size(), 1u);
        EXPECT_EQ(env.messages[0].text, message);
        EXPECT_EQ(env.messages[0].caption, QStringLiteral("Tabulo Windows Application"));
        EXPECT_EQ(env.messages[0].icon, appframe::MessageIcon::Exclamation);
        EXPECT_EQ(WorksheetEnvironment::FocusedId(), id);
        EXPECT_EQ(Edit(id)->selectedText(), QString::fromUtf8(typed));
    }

    WorksheetEnvironment env;
    std::unique_ptr<Dialog> dialog;
};

} // namespace dialogs::testsupport
