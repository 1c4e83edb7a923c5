/*
 * Turns the program's arguments into a result for the caller to act on: a captions flag, a text to
 * answer with, or an error message. Both error checks return before the options are looked at, so
 * an error never comes with an answer. The two text functions are built from literals alone and
 * supply those answers.
 */
#include "player/tourcommandline.h"

#include <QCommandLineParser>

namespace tour {

QString TourVersionLine() {
    return QStringLiteral("rovex " ZF_VERSION "\n");
}

QString TourUsageText() {
    return QStringLiteral(
        "Usage: rovex [--captions]\n"
        "       rovex --help | --version\n"
        "Plays the narrated overview of Zenfold in one window.\n"
        "\n"
        "Options:\n"
        "  --captions     Start with the narration's captions on\n"
        "  -h, --help     Print this text and end\n"
        "  -v, --version  Print the program's name and version and end\n"
        "\n"
        "Keys:\n"
        "  Tab, Right, Down      Move the focus ring to the next thing to click\n"
        "  Shift+Tab, Left, Up   Move it to the previous one\n"
        "  Enter, Space          Click what the ring is on\n"
        "  Escape                Cut the playing sequence short, as a click on the stage does\n"
        "  C                     Captions on or off (remembered for the next run)\n"
        "  P                     Pause, and go on from there\n"
        "  M                     Sound off or on (remembered for the next run)\n"
        "  Ctrl+R                Show the version\n"
        "  F1, ?                 Show the list of keys\n"
        "\n"
        "Only one copy runs at a time; see rovex(1).\n");
}

TourCommandLine ReadTourCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    const QCommandLineOption captions(QStringLiteral("captions"));
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOptions({captions, help, version});
    TourCommandLine result;
    // parse() only reports failure, where process() would print a message and end the program
    // itself. It skips the first argument as the program's name.
    if (!parser.parse(arguments)) {
        result.error = QStringLiteral("rovex: ") + parser.errorText() +
                       QStringLiteral("\nTry 'rovex --help' for the options and keys.\n");
        return result;
    }
    // Reached only once every option is known, so "growth --fast" reports just the option.
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("rovex: takes no arguments: ") +
                       parser.positionalArguments().join(u' ') +
                       QStringLiteral("\nTry 'rovex --help' for the options and keys.\n");
        return result;
    }
    // With both options given, help wins and the version is not added.
    if (parser.isSet(help))
        result.answer = TourUsageText();
    else if (parser.isSet(version))
        result.answer = TourVersionLine();
    // Set beside an answer too: "--captions --help" gives the usage text and captions true.
    result.captions = parser.isSet(captions);
    return result;
}

} // namespace tour
