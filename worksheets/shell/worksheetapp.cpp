#include "shell/worksheetapp.h"

#include "appframe/templatedialog.h"
#include "dialogs/applicationamounts.h"
#include "dialogs/controlclasses.h"
#include "dialogs/worksheetdialog.h"
#include "shell/commandword.h"

namespace shell {

namespace {
const QColor DialogGrey(192, 192, 192);

// The profile holds one key a line, so a line break in the command (a script's quoted argument,
// say) would end the value and start a line of its own, and the profile refuses such a value
// whole. It is written as the two characters \n (or \r) instead; everything else stands as typed.
QString LastCommandValue(QString command) {
    command.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    command.replace(QLatin1Char('\r'), QLatin1String("\\r"));
    return command;
}
} // namespace

WorksheetApp::WorksheetApp()
    : runner_([](appframe::TemplateDialog& dialog) { dialog.DoModal(); }) {}

void RunWorksheet(const QString& word, const DialogRunner& run) {
    if (WordMatches(word, AllWord)) {
        // A listed name without a table entry is passed over here, so "all" never opens the
        // unknown-worksheet box.
        for (QStringView name : AllOrder())
            if (FindCommandWord(name))
                RunWorksheet(name.toString(), run);
        return;
    }
    const CommandWord* command = FindCommandWord(word);
    const std::unique_ptr<appframe::TemplateDialog> dialog =
        command ? command->create() : CreateUnknownWorksheetDialog();
    run(*dialog);
}

bool WorksheetApp::InitInstance() {
    SetDialogBkColor(DialogGrey, Qt::black);
    dialogs::UseApplicationForAmounts();
    dialogs::RegisterControlClasses(*this);
    const QString command = CommandLine();
    if (!command.isEmpty()) {
        RunWorksheet(command, runner_);
        WriteProfileString(QLatin1String(dialogs::WorksheetDialog::kDefaultsSection),
                           QLatin1String(kLastCommandKey), LastCommandValue(command));
    } else {
        RunWorksheet(QStringLiteral("about"), runner_);
    }
    dialogs::UnregisterControlClasses(*this);
    return false;
}

} // namespace shell
