#pragma once
// The worksheet program's application object. Its start-up does the whole run: dialog colours,
// control classes, the dialog (or dialogs) that the command-line word names, "LastCommand" in the
// profile, and the classes unregistered again. No message loop of its own follows.

#include "appframe/application.h"

#include <QString>
#include <functional>

namespace appframe {
class TemplateDialog;
}

namespace shell {

// Runs one dialog modally and returns when it has closed; tests answer the dialogs through it.
using DialogRunner = std::function<void(appframe::TemplateDialog&)>;

class WorksheetApp : public appframe::Application {
public:
    WorksheetApp();

    // The profile key of the last command-line word, in the worksheets' section.
    static constexpr char kLastCommandKey[] = "LastCommand";

    bool InitInstance() override;

    void SetDialogRunner(DialogRunner runner) { runner_ = std::move(runner); }
    const DialogRunner& Runner() const { return runner_; }

private:
    DialogRunner runner_;
};

// Runs what word names, each dialog created on the spot without a parent, run and destroyed;
// "all" runs the worksheets one after the other.
void RunWorksheet(const QString& word, const DialogRunner& run);

} // namespace shell
