#pragma once
// The words the worksheet program understands on its command line, each with the dialog it runs.
// A word matches a name over its whole length, ignoring the case of the letters A to Z only;
// nothing is trimmed, so a blank, a second word or a punctuation mark makes the word unknown.

#include "appframe/templatedialog.h"

#include <QStringView>
#include <memory>
#include <span>

namespace shell {

using DialogFactory = std::unique_ptr<appframe::TemplateDialog> (*)();

struct CommandWord {
    QStringView word;
    DialogFactory create = nullptr;
};

// Whether typed names name: the same length, letters A-Z taken as a-z, every other character
// exactly as it stands.
bool WordMatches(QStringView typed, QStringView name);

// The words that run a dialog of their own ("all" runs others).
std::span<const CommandWord> CommandWords();

// The entry typed names, or nullptr.
const CommandWord* FindCommandWord(QStringView typed);

// The word that runs every worksheet, and the worksheets it runs, in their order.
inline constexpr QStringView AllWord = u"all";
std::span<const QStringView> AllOrder();

// What a word that names nothing runs.
std::unique_ptr<appframe::TemplateDialog> CreateUnknownWorksheetDialog();

} // namespace shell
