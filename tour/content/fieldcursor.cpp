/*
 * Splits a statement's words into x= and y= values and positional words, then hands them out one
 * at a time as checked text, numbers, paths or times. Positional takes advance one shared index
 * and named takes remove their entry, so Finish can tell what was left over. A failed conversion
 * records its message through Fail, and takes made after that leave both stores alone.
 */
#include "content/fieldcursor.h"

#include <QRegularExpression>

namespace tour {

FieldCursor::FieldCursor(const QStringList& words) {
    static const QRegularExpression named(QStringLiteral("^([xy])=(.*)$"));
    for (const QString& word : words) {
        const QRegularExpressionMatch match = named.match(word);
        // Only the first x= or y= is kept by name. In x=5 x=6 the second word becomes positional,
        // so it meets the next positional take or is reported as extra by Finish.
        if (match.hasMatch() && !named_.contains(match.captured(1)))
            named_.insert(match.captured(1), match.captured(2));
        else
            positional_.append(word);
    }
}

void FieldCursor::Fail(const QString& message) {
    if (error_.isEmpty())
        error_ = message;
}

std::optional<QString> FieldCursor::TakeWord(const QString& field) {
    if (Failed())
        return std::nullopt;
    if (AtEnd()) {
        Fail(QStringLiteral("missing %1").arg(field));
        return std::nullopt;
    }
    return positional_[next_++];
}

bool FieldCursor::TakeOption(const QString& option) {
    // A different word is no error here: it stays in place for the next take or for Finish to
    // report.
    if (Failed() || AtEnd() || positional_[next_] != option)
        return false;
    ++next_;
    return true;
}

std::optional<int> FieldCursor::TakeInt(const QString& field, int min, int max) {
    const std::optional<QString> word = TakeWord(field);
    return word ? ToInt(field, *word, min, max) : std::nullopt;
}

std::optional<int> FieldCursor::TakeNamedInt(const QString& field, int min, int max, bool required) {
    if (Failed())
        return std::nullopt;
    const auto it = named_.constFind(field);
    if (it == named_.constEnd()) {
        if (required)
            Fail(QStringLiteral("missing %1=").arg(field));
        return std::nullopt;
    }
    // Copied out first, because removing the entry invalidates the iterator.
    const QString word = it.value();
    named_.remove(field);
    return ToInt(field, word, min, max);
}

std::optional<QString> FieldCursor::TakePath(const QString& field) {
    const std::optional<QString> word = TakeWord(field);
    if (!word)
        return std::nullopt;
    if (!word->startsWith(QLatin1Char('\\')) && !word->startsWith(QLatin1Char('/'))) {
        Fail(QStringLiteral("%1 '%2' must begin with \\ or /").arg(field, *word));
        return std::nullopt;
    }
    return word;
}

std::optional<float> FieldCursor::TakeTime(const QString& field) {
    static const QRegularExpression time(QStringLiteral("^[0-9]+(\\.([0-9]+))?$"));
    const std::optional<QString> word = TakeWord(field);
    if (!word)
        return std::nullopt;
    const QRegularExpressionMatch match = time.match(*word);
    if (!match.hasMatch()) {
        Fail(QStringLiteral("%1 '%2' is not a time in seconds").arg(field, *word));
        return std::nullopt;
    }
    // Group 2 holds the digits after the point: 12.345 gives three and is refused, while 12 gives
    // none.
    if (match.captured(2).size() > 2) {
        Fail(QStringLiteral("%1 %2 has more than two decimals").arg(field, *word));
        return std::nullopt;
    }
    return word->toFloat();
}

void FieldCursor::Finish() {
    if (Failed())
        return;
    if (!AtEnd())
        Fail(QStringLiteral("extra field '%1'").arg(positional_[next_]));
    else if (!named_.isEmpty())
        Fail(QStringLiteral("extra field '%1=%2'").arg(named_.firstKey(), named_.first()));
}

std::optional<int> FieldCursor::ToInt(const QString& field, const QString& word, int min, int max) {
    bool ok = false;
    // Base 10 reads 010 as ten. A number too large for int also clears ok, so it is reported as
    // not a whole number.
    const int value = word.toInt(&ok, 10);
    if (!ok) {
        Fail(QStringLiteral("%1 '%2' is not a whole number").arg(field, word));
        return std::nullopt;
    }
    if (value < min || value > max) {
        Fail(QStringLiteral("%1 must be %2-%3, not %4").arg(field).arg(min).arg(max).arg(value));
        return std::nullopt;
    }
    return value;
}

} // namespace tour
