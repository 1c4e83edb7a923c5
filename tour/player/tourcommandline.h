#pragma once
// The tour's command line, read before any window opens: --captions starts with the captions on,
// --help (-h) and --version (-v) are answered on standard output, and anything else is an error
// that names the option.

#include <QString>
#include <QStringList>

namespace tour {

struct TourCommandLine {
    bool captions = false;
    QString answer; // printed on standard output, and the program ends with status 0
    QString error;  // printed on standard error, and the program ends with status 1
};

// `arguments` as the program receives them, its own name first.
TourCommandLine ReadTourCommandLine(const QStringList& arguments);

// The usage text: synopsis, every option and every key of the tour's window.
QString TourUsageText();

// "rovex VERSION".
QString TourVersionLine();

} // namespace tour
