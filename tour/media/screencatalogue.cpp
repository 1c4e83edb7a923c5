/*
 * Turns the text describing the screens into ScreenMockup records, and converts money amounts
 * between text, cents and words. The parser goes through the text once: a screen line opens a
 * record, and the lines below fill it until the next screen line. A line it cannot place becomes a
 * warning with file name and line number, and parsing goes on. Amounts are kept as whole cents, so
 * no floating-point rounding enters.
 */
#include "media/screencatalogue.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cstdlib>

namespace tour::media {

namespace {

// Empty cells are kept so that later ones stay in their column: "a||b" gives three cells. Empty
// text gives one empty cell, not an empty list.
QStringList Cells(const QString& text) {
    QStringList cells = text.split(u'|');
    for (QString& cell : cells)
        cell = cell.trimmed();
    return cells;
}

// The match is case-sensitive, so "form" is known and "Form" is not. The caller must look at ok,
// because an unknown word also returns Form.
ScreenKind KindOf(const QString& word, bool& ok) {
    static const std::array<std::pair<const char*, ScreenKind>, 8> kinds{{
        {"form", ScreenKind::Form},
        {"list", ScreenKind::List},
        {"report", ScreenKind::Report},
        {"register", ScreenKind::Register},
        {"check", ScreenKind::Check},
        {"bars", ScreenKind::Bars},
        {"pie", ScreenKind::Pie},
        {"dialog", ScreenKind::Dialog},
    }};
    for (const auto& [name, kind] : kinds)
        if (word == QLatin1String(name)) {
            ok = true;
            return kind;
        }
    ok = false;
    return ScreenKind::Form;
}

const char* const kOnes[] = {"",         "one",     "two",     "three",     "four",     "five",    "six",
                             "seven",    "eight",   "nine",    "ten",       "eleven",   "twelve",  "thirteen",
                             "fourteen", "fifteen", "sixteen", "seventeen", "eighteen", "nineteen"};
const char* const kTens[] = {"",      "",      "twenty",  "thirty", "forty",
                             "fifty", "sixty", "seventy", "eighty", "ninety"};

// Takes 0 to 999; 342 gives "three hundred forty-two". Zero gives an empty string, so callers
// leave such a group out.
QString BelowThousand(int n) {
    QStringList words;
    if (n >= 100) {
        words << QString::fromLatin1(kOnes[n / 100]) + QStringLiteral(" hundred");
        n %= 100;
    }
    if (n >= 20) {
        QString tens = QString::fromLatin1(kTens[n / 10]);
        if (n % 10)
            tens += u'-' + QString::fromLatin1(kOnes[n % 10]);
        words << tens;
    } else if (n > 0) {
        words << QString::fromLatin1(kOnes[n]);
    }
    return words.join(u' ');
}

} // namespace

// The pointer refers into the hash: it holds only while the catalogue lives and its screens are
// not changed.
const ScreenMockup* ScreenCatalogue::Find(const QString& name) const {
    const auto found = screens.constFind(name.trimmed().toLower());
    return found == screens.constEnd() ? nullptr : &*found;
}

ScreenCatalogue ParseScreenCatalogue(const QString& text, const QString& fileName) {
    ScreenCatalogue catalogue;
    ScreenMockup* current = nullptr;
    const QStringList lines = text.split(u'\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString where = QStringLiteral("%1:%2: ").arg(fileName).arg(i + 1);
        const QString word = line.section(u' ', 0, 0);
        const QString rest = line.section(u' ', 1).trimmed();
        if (word == u"screen") {
            // screen NAME KIND | Title
            const QString head = rest.section(u'|', 0, 0).simplified();
            // The name is lower-cased here because Find lower-cases what it looks up.
            const QString name = head.section(u' ', 0, 0).toLower();
            bool ok = false;
            const ScreenKind kind = KindOf(head.section(u' ', 1, 1), ok);
            if (!ok || name.isEmpty() || !rest.contains(u'|')) {
                catalogue.warnings << where + QStringLiteral(
                                                  "expected 'screen NAME KIND | Title'; screen ignored");
                // Without this reset, the lines of the rejected screen would be added to the one
                // before it. Now each gets its own warning.
                current = nullptr;
                continue;
            }
            if (catalogue.screens.contains(name))
                catalogue.warnings
                    << where + QStringLiteral("screen %1 is described twice; the last one is kept").arg(name);
            ScreenMockup screen;
            screen.name = name;
            screen.kind = kind;
            screen.title = rest.section(u'|', 1).trimmed();
            // Points at the stored copy, not the local one. Inserting into the hash may move its
            // entries, so current must be set anew after each insertion, as here.
            current = &(catalogue.screens[name] = screen);
            current->source << line;
            continue;
        }
        if (!current) {
            catalogue.warnings << where + QStringLiteral("line outside a screen; ignored");
            continue;
        }
        current->source << line;
        const QStringList cells = Cells(rest);
        // A field without exactly two cells falls through to the warning at the end, as does an
        // owed line with text after it.
        if (word == u"field" && cells.size() == 2) {
            current->fields.emplace_back(cells[0], cells[1]);
        } else if (word == u"columns") {
            current->columns = cells;
        } else if (word == u"row" || word == u"row+") {
            // rows and ticked grow together, so that the same index serves both.
            current->rows.push_back(cells);
            current->ticked.push_back(word == u"row+");
        } else if (word == u"total") {
            current->totalLabel = rest;
        } else if (word == u"owed" && rest.isEmpty()) {
            current->owed = true;
        } else if (word == u"opening") {
            current->opening = rest;
        } else if (word == u"buttons") {
            current->buttons = cells;
        } else if (word == u"progress") {
            // Text that is not a whole number counts as 0 and 150 becomes 100, so -1 is left to
            // mean that no progress line was given.
            current->progress = std::clamp(rest.toInt(), 0, 100);
        } else {
            catalogue.warnings << where + QStringLiteral("unknown line '%1'; ignored").arg(line);
        }
    }
    return catalogue;
}

bool ParseCents(const QString& text, long long& cents) {
    QString t = text.trimmed();
    t.remove(u',');
    t.remove(u'$');
    // Two decimals are required: "$1,234.50" passes once stripped, "1,234" does not. On failure
    // cents is left untouched.
    static const QRegularExpression amount(QStringLiteral("^-?\\d+\\.\\d\\d$"));
    if (!amount.match(t).hasMatch())
        return false;
    // The sign is taken off first, because the parts are added: "-245.50" would otherwise give
    // -24500 + 50. It also saves the sign of "-0.50".
    const bool negative = t.startsWith(u'-');
    if (negative)
        t.remove(0, 1);
    const qsizetype dot = t.indexOf(u'.');
    cents = t.left(dot).toLongLong() * 100 + t.mid(dot + 1).toLongLong();
    if (negative)
        cents = -cents;
    return true;
}

QString FormatCents(long long cents) {
    const bool negative = cents < 0;
    const long long value = negative ? -cents : cents;
    QString whole = QString::number(value / 100);
    // Works from the right, so an insertion does not shift the places still to come: 1234567
    // becomes 1234,567, then 1,234,567. Stopping at 0 avoids a leading comma.
    for (qsizetype i = whole.size() - 3; i > 0; i -= 3)
        whole.insert(i, u',');
    return (negative ? QStringLiteral("-") : QString()) + whole + u'.' +
           QStringLiteral("%1").arg(value % 100, 2, 10, QLatin1Char('0'));
}

// The sign is dropped, so -245.00 reads like 245.00. Dollars must stay below a thousand million,
// as the millions go through BelowThousand too.
QString AmountInWords(long long cents) {
    const long long dollars = std::llabs(cents) / 100;
    QStringList words;
    if (dollars >= 1000000)
        words << BelowThousand(int(dollars / 1000000)) + QStringLiteral(" million");
    if ((dollars / 1000) % 1000)
        words << BelowThousand(int((dollars / 1000) % 1000)) + QStringLiteral(" thousand");
    if (dollars % 1000)
        words << BelowThousand(int(dollars % 1000));
    // "zero" also ensures there is a first letter to capitalise: 7 cents gives "Zero and 07/100".
    QString text = words.isEmpty() ? QStringLiteral("zero") : words.join(u' ');
    text[0] = text[0].toUpper();
    return text + QStringLiteral(" and %1/100").arg(std::llabs(cents) % 100, 2, 10, QLatin1Char('0'));
}

} // namespace tour::media
