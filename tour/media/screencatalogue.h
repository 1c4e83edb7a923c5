#pragma once
// The descriptions of the slides' screen mock-ups, as narration/screens.txt gives them: each
// screen's kind, title, fields, columns and rows, read without drawing anything, so that the
// narration texts (and the player, which reads them for its captions) need Qt Core alone. The
// drawing is screenmockups.h's.

#include <QHash>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace tour::media {

enum class ScreenKind { Form, List, Report, Register, Check, Bars, Pie, Dialog };

struct ScreenMockup {
    QString name;
    ScreenKind kind = ScreenKind::Form;
    QString title;                                   // window title, or the report's heading
    std::vector<std::pair<QString, QString>> fields; // label, value
    QStringList columns;
    std::vector<QStringList> rows; // cells; a register's rows: date, payee, signed amount
    std::vector<bool> ticked;      // per row: marked as cleared or chosen
    QString totalLabel;            // sum of the last column of the rows drawn
    QString opening;               // register: the balance before the first row
    bool owed = false;             // register of a card: its amounts are owed, not money in
    QStringList buttons;
    int progress = -1;  // dialog: percent of its progress bar, -1 none
    QStringList source; // the lines it was read from, for the manifest
};

struct ScreenCatalogue {
    QHash<QString, ScreenMockup> screens; // by name, lower case
    QStringList warnings;

    const ScreenMockup* Find(const QString& name) const;
};

// Reads the text of narration/screens.txt; lines it cannot use become warnings.
ScreenCatalogue ParseScreenCatalogue(const QString& text, const QString& fileName);

// A money amount of the drawings ("1,234.56", "-245.00") in cents; false when it is no amount.
bool ParseCents(const QString& text, long long& cents);
QString FormatCents(long long cents);
// The amount written out as on a check: "Two hundred forty-five and 00/100".
QString AmountInWords(long long cents);

} // namespace tour::media
