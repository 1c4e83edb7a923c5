#include "content/webvtt.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace tour {

namespace {

// The format's whitespace inside a timing line: space, tab and form feed (line ends never occur
// inside a line).
bool IsTimingSpace(QChar c) {
    return c == u' ' || c == u'\t' || c == u'\f';
}

bool IsDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}

// Reads the format's timestamp at `at`: [h...:]mm:ss.ttt, with hours of any number of digits and
// minutes, seconds and thousandths of exactly two, two and three. Nothing on a malformed one or on
// one later than kLatestCueSeconds.
std::optional<double> ReadTimestamp(const QString& line, qsizetype& at) {
    const auto digits = [&](double& value) {
        const qsizetype begin = at;
        value = 0.0;
        while (at < line.size() && IsDigit(line[at])) {
            // Beyond a dozen digits no time can be written again: read past them and refuse below.
            if (at - begin < 13)
                value = value * 10.0 + (line[at].unicode() - u'0');
            ++at;
        }
        return at - begin;
    };
    double first = 0, second = 0, third = 0, fraction = 0;
    if (at >= line.size() || !IsDigit(line[at]))
        return std::nullopt;
    const qsizetype firstDigits = digits(first);
    const bool hours = firstDigits != 2 || first > 59;
    if (firstDigits > 12 || at >= line.size() || line[at] != u':')
        return std::nullopt;
    ++at;
    if (digits(second) != 2)
        return std::nullopt;
    if (hours || (at < line.size() && line[at] == u':')) {
        if (at >= line.size() || line[at] != u':')
            return std::nullopt;
        ++at;
        if (digits(third) != 2)
            return std::nullopt;
    } else {
        third = second;
        second = first;
        first = 0;
    }
    if (at >= line.size() || line[at] != u'.')
        return std::nullopt;
    ++at;
    if (digits(fraction) != 3 || second > 59 || third > 59)
        return std::nullopt;
    // Summed in whole milliseconds, which a double holds exactly, so the writer gives them back.
    const double seconds = (first * 3600000.0 + second * 60000.0 + third * 1000.0 + fraction) / 1000.0;
    if (seconds > kLatestCueSeconds)
        return std::nullopt;
    return seconds;
}

// start --> end, then the cue's settings, which are read past.
std::optional<std::pair<double, double>> ReadTimingLine(const QString& line) {
    qsizetype at = 0;
    const auto skipSpace = [&] {
        while (at < line.size() && IsTimingSpace(line[at]))
            ++at;
    };
    skipSpace();
    const std::optional<double> start = ReadTimestamp(line, at);
    if (!start)
        return std::nullopt;
    skipSpace();
    if (QStringView(line).mid(at, 3) != u"-->")
        return std::nullopt;
    at += 3;
    skipSpace();
    const std::optional<double> end = ReadTimestamp(line, at);
    if (!end)
        return std::nullopt;
    return std::pair{*start, *end};
}

// Named character references: the ones a caption is likely to hold, from the table the format
// takes over from HTML. `legacy` ones are also read without their semicolon, as HTML reads them.
struct NamedReference {
    const char* name;
    char16_t character;
    bool legacy;
};
constexpr NamedReference kNamedReferences[] = {
    {"amp", u'&', true},         {"lt", u'<', true},          {"gt", u'>', true},
    {"quot", u'"', true},        {"apos", u'\'', false},      {"nbsp", u'\u00a0', true},
    {"lrm", u'\u200e', false},   {"rlm", u'\u200f', false},   {"copy", u'\u00a9', true},
    {"reg", u'\u00ae', true},    {"trade", u'\u2122', false}, {"hellip", u'\u2026', false},
    {"mdash", u'\u2014', false}, {"ndash", u'\u2013', false}, {"lsquo", u'\u2018', false},
    {"rsquo", u'\u2019', false}, {"ldquo", u'\u201c', false}, {"rdquo", u'\u201d', false},
    {"bull", u'\u2022', false},  {"euro", u'\u20ac', false},  {"pound", u'\u00a3', true},
    {"yen", u'\u00a5', true},    {"cent", u'\u00a2', true},   {"sect", u'\u00a7', true},
    {"deg", u'\u00b0', true},    {"plusmn", u'\u00b1', true}, {"times", u'\u00d7', true},
    {"divide", u'\u00f7', true}, {"middot", u'\u00b7', true}, {"para", u'\u00b6', true},
    {"laquo", u'\u00ab', true},  {"raquo", u'\u00bb', true},  {"iexcl", u'\u00a1', true},
    {"iquest", u'\u00bf', true}, {"shy", u'\u00ad', true},    {"aacute", u'\u00e1', true},
    {"agrave", u'\u00e0', true}, {"acirc", u'\u00e2', true},  {"auml", u'\u00e4', true},
    {"atilde", u'\u00e3', true}, {"aring", u'\u00e5', true},  {"aelig", u'\u00e6', true},
    {"ccedil", u'\u00e7', true}, {"eacute", u'\u00e9', true}, {"egrave", u'\u00e8', true},
    {"ecirc", u'\u00ea', true},  {"euml", u'\u00eb', true},   {"iacute", u'\u00ed', true},
    {"igrave", u'\u00ec', true}, {"icirc", u'\u00ee', true},  {"iuml", u'\u00ef', true},
    {"ntilde", u'\u00f1', true}, {"oacute", u'\u00f3', true}, {"ograve", u'\u00f2', true},
    {"ocirc", u'\u00f4', true},  {"ouml", u'\u00f6', true},   {"otilde", u'\u00f5', true},
    {"oslash", u'\u00f8', true}, {"uacute", u'\u00fa', true}, {"ugrave", u'\u00f9', true},
    {"ucirc", u'\u00fb', true},  {"uuml", u'\u00fc', true},   {"yacute", u'\u00fd', true},
    {"yuml", u'\u00ff', true},   {"szlig", u'\u00df', true},  {"Aacute", u'\u00c1', true},
    {"Agrave", u'\u00c0', true}, {"Auml", u'\u00c4', true},   {"Ccedil", u'\u00c7', true},
    {"Eacute", u'\u00c9', true}, {"Egrave", u'\u00c8', true}, {"Ntilde", u'\u00d1', true},
    {"Oacute", u'\u00d3', true}, {"Ouml", u'\u00d6', true},   {"Oslash", u'\u00d8', true},
    {"Uacute", u'\u00da', true}, {"Uuml", u'\u00dc', true},
};

// Code points 0x80-0x9F of a numeric reference, read as the Windows-1252 characters HTML reads
// them as (0 for those that stay as they are).
constexpr char16_t kC1Replacements[32] = {
    0x20ac, 0,      0x201a, 0x0192, 0x201e, 0x2026, 0x2020, 0x2021, 0x02c6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017d, 0,      0,      0x2018, 0x2019, 0x201c, 0x201d, 0x2022,
    0x2013, 0x2014, 0x02dc, 0x2122, 0x0161, 0x203a, 0x0153, 0,      0x017e, 0x0178,
};

// The character reference at `at` (just after its '&'), appended to `out`; false where there is
// none, and the '&' stands for itself.
bool ReadReference(const QString& text, qsizetype& at, QString& out) {
    if (at < text.size() && text[at] == u'#') {
        qsizetype i = at + 1;
        const bool hex = i < text.size() && (text[i] == u'x' || text[i] == u'X');
        if (hex)
            ++i;
        const qsizetype begin = i;
        char32_t code = 0;
        bool tooLarge = false;
        while (i < text.size()) {
            const char16_t c = text[i].unicode();
            int value = -1;
            if (c >= u'0' && c <= u'9')
                value = c - u'0';
            else if (hex && c >= u'a' && c <= u'f')
                value = c - u'a' + 10;
            else if (hex && c >= u'A' && c <= u'F')
                value = c - u'A' + 10;
            if (value < 0)
                break;
            code = tooLarge ? code : code * (hex ? 16 : 10) + char32_t(value);
            tooLarge = tooLarge || code > 0x10ffff;
            ++i;
        }
        if (i == begin)
            return false;
        if (i < text.size() && text[i] == u';')
            ++i;
        if (tooLarge || code == 0 || (code >= 0xd800 && code <= 0xdfff))
            code = 0xfffd;
        else if (code >= 0x80 && code <= 0x9f && kC1Replacements[code - 0x80] != 0)
            code = kC1Replacements[code - 0x80];
        out += QString::fromUcs4(&code, 1);
        at = i;
        return true;
    }
    // The longest name that matches here, with its semicolon or, for a legacy name, without.
    const NamedReference* best = nullptr;
    bool bestWithSemicolon = false;
    for (const NamedReference& reference : kNamedReferences) {
        const QLatin1StringView name(reference.name);
        if (!QStringView(text).mid(at).startsWith(name))
            continue;
        const bool semicolon = at + name.size() < text.size() && text[at + name.size()] == u';';
        if (!semicolon && !reference.legacy)
            continue;
        if (!best || qstrlen(best->name) < size_t(name.size())) {
            best = &reference;
            bestWithSemicolon = semicolon;
        }
    }
    if (!best)
        return false;
    out += QChar(best->character);
    at += qsizetype(qstrlen(best->name)) + (bestWithSemicolon ? 1 : 0);
    return true;
}

// The cue text as plain text: tags (from '<' to the next '>', across lines, or to the end of the
// text when there is none) left out, character references read.
QString PlainText(const QString& payload) {
    QString text;
    text.reserve(payload.size());
    qsizetype at = 0;
    while (at < payload.size()) {
        const QChar c = payload[at++];
        if (c == u'<') {
            const qsizetype close = payload.indexOf(u'>', at);
            at = close < 0 ? payload.size() : close + 1;
        } else if (c == u'&') {
            if (!ReadReference(payload, at, text))
                text += c;
        } else {
            text += c;
        }
    }
    return text;
}

QString Escaped(const QString& text) {
    QString escaped;
    escaped.reserve(text.size());
    for (const QChar c : text) {
        if (c == u'&')
            escaped += QStringLiteral("&amp;");
        else if (c == u'<')
            escaped += QStringLiteral("&lt;");
        else if (c == u'>')
            escaped += QStringLiteral("&gt;");
        else if (c == QChar(0))
            escaped += QChar(QChar::ReplacementCharacter);
        else
            escaped += c;
    }
    return escaped;
}

// A block keyword ("NOTE", "STYLE", "REGION") alone or followed by a blank.
bool StartsWithKeyword(const QString& text, QLatin1StringView keyword) {
    return text.startsWith(keyword) && (text.size() == keyword.size() || text[keyword.size()] == u' ' ||
                                        text[keyword.size()] == u'\t' || text[keyword.size()] == u'\n');
}

class Reader {
public:
    explicit Reader(const QString& text) {
        QString normal = text;
        normal.replace(QChar(0), QChar(QChar::ReplacementCharacter));
        normal.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        normal.replace(u'\r', u'\n');
        if (normal.startsWith(QChar(0xfeff)))
            normal.remove(0, 1);
        lines_ = normal.split(u'\n');
        // The last line end ends the last line; it does not begin an empty one.
        if (lines_.size() > 1 && lines_.back().isEmpty())
            lines_.pop_back();
    }

    CaptionReadResult Read() {
        CaptionReadResult result;
        const QString& first = lines_.front();
        if (!first.startsWith(QLatin1String("WEBVTT")) ||
            (first.size() > 6 && first[6] != u' ' && first[6] != u'\t')) {
            result.error = CaptionError{1, QStringLiteral("the file does not begin with WEBVTT")};
            return result;
        }
        qsizetype i = 1;
        if (i < lines_.size()) {
            if (!lines_[i].isEmpty())
                i = ReadBlock(i, true, result);
            else
                ++i;
        }
        while (i < lines_.size()) {
            while (i < lines_.size() && lines_[i].isEmpty())
                ++i;
            if (i < lines_.size())
                i = ReadBlock(i, false, result);
        }
        std::stable_sort(result.cues.begin(), result.cues.end(),
                         [](const CaptionCue& a, const CaptionCue& b) { return a.start < b.start; });
        return result;
    }

private:
    // One block from line `i`: a cue, or something read past. Returns the line after it.
    qsizetype ReadBlock(qsizetype i, bool inHeader, CaptionReadResult& result) {
        const qsizetype first = i;
        qsizetype previous = i;
        qsizetype timingLine = -1;
        int lineCount = 0;
        bool seenArrow = false;
        bool timed = false;
        std::pair<double, double> timing{0.0, 0.0};
        QString buffer;
        while (i < lines_.size()) {
            const QString& line = lines_[i++];
            ++lineCount;
            if (line.contains(QLatin1String("-->"))) {
                if (!inHeader && (lineCount == 1 || (lineCount == 2 && !seenArrow))) {
                    seenArrow = true;
                    previous = i;
                    timingLine = i - 1;
                    const std::optional<std::pair<double, double>> read = ReadTimingLine(line);
                    timed = read.has_value();
                    if (timed) {
                        timing = *read;
                        buffer.clear(); // what came before was the cue's identifier
                    }
                } else {
                    // The timing line of the next cue: this block ends above it.
                    i = previous;
                    break;
                }
            } else if (line.isEmpty()) {
                break;
            } else {
                if (!buffer.isEmpty())
                    buffer += u'\n';
                buffer += line;
                previous = i;
            }
        }
        if (timed) {
            result.cues.push_back({timing.first, timing.second, PlainText(buffer)});
        } else if (seenArrow) {
            result.skipped.push_back(
                {int(timingLine + 1), QStringLiteral("a timing line that does not read as "
                                                     "[hh:]mm:ss.ttt --> [hh:]mm:ss.ttt")});
        } else if (!inHeader && !StartsWithKeyword(buffer, QLatin1StringView("NOTE")) &&
                   !StartsWithKeyword(buffer, QLatin1StringView("STYLE")) &&
                   !StartsWithKeyword(buffer, QLatin1StringView("REGION"))) {
            result.skipped.push_back(
                {int(first + 1), QStringLiteral("a block without a timing line (start --> end)")});
        }
        return i;
    }

    QStringList lines_;
};

} // namespace

CaptionReadResult ReadWebVtt(const QString& text) {
    return Reader(text).Read();
}

QString CaptionsFileFor(const QString& soundPath) {
    // A missing dot or slash gives -1. A dot before the last slash belongs to a directory, so
    // "/data.d/T1" keeps its whole path and gains ".vtt".
    const qsizetype dot = soundPath.lastIndexOf(u'.');
    const qsizetype slash = std::max(soundPath.lastIndexOf(u'/'), soundPath.lastIndexOf(u'\\'));
    return (dot > slash ? soundPath.left(dot) : soundPath) + QStringLiteral(".vtt");
}

namespace {

QString TimeOfMs(qint64 ms) {
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

} // namespace

QString WebVttTime(double seconds) {
    const double bounded = std::isfinite(seconds) ? std::clamp(seconds, 0.0, kLatestCueSeconds) : 0.0;
    return TimeOfMs(std::llround(bounded * 1000.0));
}

QString WriteWebVtt(const std::vector<CaptionCue>& cues) {
    struct Written {
        qint64 startMs;
        qint64 endMs;
        const CaptionCue* cue;
    };
    std::vector<Written> written;
    written.reserve(cues.size());
    for (const CaptionCue& cue : cues) {
        if (!std::isfinite(cue.start) || !std::isfinite(cue.end) || cue.start > kLatestCueSeconds ||
            cue.end > kLatestCueSeconds)
            continue;
        const qint64 startMs = std::llround(std::max(0.0, cue.start) * 1000.0);
        // Every cue lasts at least a millisecond, so that rounding never makes one that is shown
        // for no time at all.
        const qint64 endMs = std::max(std::llround(std::max(0.0, cue.end) * 1000.0), startMs + 1);
        written.push_back({startMs, endMs, &cue});
    }
    std::stable_sort(written.begin(), written.end(),
                     [](const Written& a, const Written& b) { return a.startMs < b.startMs; });
    QString out = QStringLiteral("WEBVTT\n");
    int number = 0;
    for (const Written& w : written) {
        QString text = w.cue->text;
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        text.replace(u'\r', u'\n');
        QStringList lines;
        for (const QString& line : text.split(u'\n'))
            if (!line.isEmpty())
                lines << Escaped(line);
        out += QStringLiteral("\n%1\n%2 --> %3\n").arg(++number).arg(TimeOfMs(w.startMs), TimeOfMs(w.endMs));
        for (const QString& line : lines)
            out += line + u'\n';
    }
    return out;
}

const CaptionCue* CueAt(const std::vector<CaptionCue>& cues, double t) {
    const CaptionCue* shown = nullptr;
    for (const CaptionCue& cue : cues) {
        if (cue.start > t)
            break;
        if (t < cue.end)
            shown = &cue;
    }
    return shown;
}

// Looks at both ends of every cue, so their order does not matter. Only moments strictly after t
// count, so feeding the result back in moves forward. With cues 1-3 and 2-5, 3 is reported
// although the second cue stays shown.
std::optional<double> NextCaptionChange(const std::vector<CaptionCue>& cues, double t) {
    std::optional<double> next;
    const auto consider = [&](double moment) {
        if (moment > t && (!next || moment < *next))
            next = moment;
    };
    for (const CaptionCue& cue : cues) {
        consider(cue.start);
        consider(cue.end);
    }
    return next;
}

} // namespace tour
