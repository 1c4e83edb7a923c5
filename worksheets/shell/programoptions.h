#pragma once
// The two options of the worksheet program, answered before any window opens: --help (-h) prints
// the words and keys, --version (-v) "tabulo 1.0.1". Every other command line, an unknown word
// included, is a worksheet word and runs as before.

#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// What the program prints on standard output for the arguments after its own name, when they are
// exactly one of the options; nothing otherwise.
std::optional<QString> AnswerProgramOption(const QStringList& arguments);

// The usage text: synopsis, every word with what it runs, the options and the worksheets' keys.
QString UsageText();

// "tabulo VERSION".
QString VersionLine();

} // namespace shell
