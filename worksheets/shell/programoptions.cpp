/*
 * Answers the program's own options as finished text and leaves the printing to main, which calls
 * this before it creates the QApplication, so the code here uses only string functions and needs
 * no display. The usage text is put together on each call from a fixed head, one line per row of
 * the word table, and a fixed tail. An empty optional tells main to go on and start the worksheet
 * program.
 */
#include "shell/programoptions.h"

#include "shell/commandword.h"

#include <QStringView>
#include <array>

namespace shell {

namespace {

// A row here only describes a word; what the word runs comes from CommandWords() and AllOrder(),
// so a new word needs an entry in both places.
struct WordHelp {
    QStringView word;
    const char* runs;
};

// Every word the program understands, in the order a reader looks for them.
constexpr std::array kWordHelp{
    WordHelp{u"growth", "How fast can your business grow: the sustainable growth rate"},
    WordHelp{u"discounting", "How much more to sell to keep the margin when a price is cut"},
    WordHelp{u"auto", "Car expenses: the standard mileage rate or the actual costs"},
    WordHelp{u"splitting", "The tax a family saves by paying a child in the business"},
    WordHelp{u"breakeven", "The break-even point of a business or a new product"},
    WordHelp{AllWord, "Every worksheet, one after the other"},
    WordHelp{u"about", "The About box (also what an empty command line shows)"},
};

} // namespace

QString VersionLine() {
    // ZF_VERSION must be a string literal, because it is joined to its neighbours at compile time.
    // The line end belongs to the text, since main's fputs adds none.
    return QStringLiteral("tabulo " ZF_VERSION "\n");
}

QString UsageText() {
    QString text = QStringLiteral("Usage: tabulo [WORD]\n"
                                  "       tabulo --help | --version\n"
                                  "Runs one business worksheet as a dialog and ends when it is closed.\n"
                                  "\n"
                                  "Words (letter case does not matter):\n");
    // The width -12 pads the word on the right, so "growth" gets six blanks and "discounting" one,
    // before the blank in the pattern. A word over 12 letters would not be cut but would push its
    // description out of line.
    for (const WordHelp& help : kWordHelp)
        text += QStringLiteral("  %1 %2\n").arg(help.word.toString(), -12).arg(QString::fromUtf8(help.runs));
    text += QStringLiteral("Any other word shows \"Unknown Worksheet\".\n"
                           "\n"
                           "Options:\n"
                           "  -h, --help     Print this text and end\n"
                           "  -v, --version  Print the program's name and version and end\n"
                           "\n"
                           "Keys in a worksheet:\n"
                           "  Tab, Shift+Tab  Leave the field (the entry is checked, the results computed)\n"
                           "  Enter           As Tab, on to the next entry field; never closes\n"
                           "  F1              The advice on the field, as its \"?\" button shows it\n"
                           "  Alt+P           Print the worksheet (or save it as a PDF file)\n"
                           "  Alt+D           Done: save the entries and close\n"
                           "  Escape          Close, keeping the value from before an unfinished entry\n"
                           "Enter, Escape or a click closes the advice box.\n"
                           "\n"
                           "Entries are kept in $XDG_CONFIG_HOME/zenfold/TABULO.INI\n"
                           "(~/.config/zenfold/TABULO.INI); see tabulo(1).\n");
    return text;
}

std::optional<QString> AnswerProgramOption(const QStringList& arguments) {
    // An option beside another argument is not answered: "--help growth" gives nothing here.
    if (arguments.size() != 1)
        return std::nullopt;
    const QString& option = arguments.front();
    if (option == QLatin1String("--help") || option == QLatin1String("-h"))
        return UsageText();
    if (option == QLatin1String("--version") || option == QLatin1String("-v"))
        return VersionLine();
    return std::nullopt;
}

} // namespace shell
