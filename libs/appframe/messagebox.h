#pragma once
// Every message box of a program goes through ShowMessageBox, so that a test can answer it
// through one hook instead of a real modal box.

#include <QString>
#include <functional>

class QWidget;

namespace appframe {

enum class MessageIcon { None, Information, Exclamation, Question, Stop };

struct MessageRequest {
    QWidget* parent = nullptr;
    QString text;
    QString caption;
    MessageIcon icon = MessageIcon::Exclamation;
};

// Shows a modal box with one OK button; the caption defaults to the application title.
// Returns when the user has answered it.
void ShowMessageBox(QWidget* parent, const QString& text, MessageIcon icon = MessageIcon::Exclamation,
                    const QString& caption = {});

// Replaces the real box by a handler (tests); an empty function restores the real box.
using MessageBoxHook = std::function<void(const MessageRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

// True while a message box (real or hooked) is being shown. The focus changes that the box causes
// reach the dialog's controls as ordinary focus notifications; a dialog asks this to keep them
// from starting another exchange.
bool MessageBoxActive();

} // namespace appframe
