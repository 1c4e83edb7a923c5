/*
 * Turns WebVTT text into cues, writes cues back as text, and finds the cue for a moment of
 * playback. Reader splits the text into lines, checks the header and then takes one block at a
 * time; next_ carries the position between these steps, so the header must be read first. The
 * first failure ends the reading and drops the cues gathered so far. CueAt relies on the start
 * order that ReadCue enforces.
 */
#include "content/webvtt.h"

#include <QRegularExpression>
#include <QStringList>
#include <cmath>

namespace tour {

namespace {

// Block kinds that a file may hold besides cues; they are read past.
bool IsSkippedBlock(const QString& line) {
    // The keyword must fill the line or be followed by a space or tab: "NOTE x" is skipped, but
    // "NOTES" counts as a cue's first line.
    for (const char* keyword : {"NOTE", "STYLE", "REGION"}) {
        const QLatin1String word(keyword);
        if (line == word || line.startsWith(word + QLatin1Char(' ')) ||
            line.startsWith(word + QLatin1Char('\t')))
            return true;
    }
    return false;
}

// [hh:]mm:ss.ttt, minutes and seconds below 60; nothing on a malformed time.
std::optional<double> ParseTime(const QString& text) {
    static const QRegularExpression kTime(QStringLiteral(R"(^(?:(\d{2,}):)?(\d{2}):(\d{2})\.(\d{3})$)"));
    const QRegularExpressionMatch m = kTime.match(text);
    if (!m.hasMatch())
        return std::nullopt;
    const int minutes = m.captured(2).toInt();
    const int seconds = m.captured(3).toInt();
    if (minutes > 59 || seconds > 59)
        return std::nullopt;
    // The hours can have more digits than an int holds, where toInt would give 0. Without hours,
    // 01:05.500 gives 65.5.
    const double hours = m.capturedLength(1) > 0 ? m.captured(1).toDouble() : 0.0;
    return hours * 3600.0 + minutes * 60.0 + seconds + m.captured(4).toInt() / 1000.0;
}

// The cue text without its tags (<b>, <v Name>, <00:01.000>) and with its character references.
QString PlainText(const QString& payload) {
    static const QRegularExpression kTag(QStringLiteral("<[^>]*>"));
    QString text = payload;
    // Tags go before the references are decoded; otherwise "&lt;on paper&gt;" would turn into a
    // tag and vanish.
    text.remove(kTag);
    static const std::pair<const char*, const char*> kReferences[] = {
        {"&lt;", "<"},       {"&gt;", ">"},       {"&nbsp;", "\u00a0"},
        {"&lrm;", "\u200e"}, {"&rlm;", "\u200f"}, {"&amp;", "&"}, // last, so "&amp;lt;" stays "&lt;"
    };
    for (const auto& [reference, character] : kReferences)
        text.replace(QLatin1String(reference), QString::fromUtf8(character));
    return text;
}

QString Escaped(const QString& text) {
    QString escaped = text;
    // The ampersand goes first, or the one in a fresh "&lt;" would be escaped again.
    escaped.replace(u'&', QStringLiteral("&amp;"));
    escaped.replace(u'<', QStringLiteral("&lt;"));
    escaped.replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

class Reader {
public:
    // CRLF is replaced before a lone CR; in the other order each CRLF would give two line ends,
    // and the blank lines between would cut blocks apart.
    explicit Reader(const QString& text)
        : lines_(QString(text)
                     .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                     .replace(u'\r', u'\n')
                     .split(u'\n')) {
        if (!lines_.isEmpty() && lines_.front().startsWith(QChar(0xfeff)))
            lines_.front().remove(0, 1);
    }

    CaptionReadResult Read() {
        CaptionReadResult result;
        if (!ReadHeader(result) || !ReadBlocks(result))
            result.cues.clear();
        return result;
    }

private:
    bool Fail(CaptionReadResult& result, int index, const QString& message) {
        result.error = CaptionError{index + 1, message};
        return false;
    }

    bool Blank(int index) const { return lines_[index].trimmed().isEmpty(); }

    bool ReadHeader(CaptionReadResult& result) {
        // Splitting yields one empty line even for empty text, so front() exists.
        const QString& first = lines_.front();
        if (!first.startsWith(QLatin1String("WEBVTT")) ||
            (first.size() > 6 && first[6] != u' ' && first[6] != u'\t'))
            return Fail(result, 0, QStringLiteral("the file does not begin with WEBVTT"));
        next_ = 1;
        while (next_ < lines_.size() && !Blank(next_)) // header lines up to the first blank line
            ++next_;
        return true;
    }

    bool ReadBlocks(CaptionReadResult& result) {
        while (true) {
            while (next_ < lines_.size() && Blank(next_))
                ++next_;
            if (next_ >= lines_.size())
                return true;
            const int begin = next_;
            while (next_ < lines_.size() && !Blank(next_))
                ++next_;
            if (!IsSkippedBlock(lines_[begin]) && !ReadCue(result, begin, next_))
                return false;
        }
    }

    bool ReadCue(CaptionReadResult& result, int begin, int end) {
        int timing = begin;
        if (!lines_[timing].contains(QLatin1String("-->")))
            ++timing; // an identifier line
        // A one-line block without an arrow leaves timing equal to end, so the bound is tested
        // before the line is read.
        if (timing >= end || !lines_[timing].contains(QLatin1String("-->")))
            return Fail(result, begin, QStringLiteral("a cue without its timing line (start --> end)"));
        static const QRegularExpression kSpace(QStringLiteral("[ \\t]+"));
        // Cue settings land in parts[3] and beyond and are ignored. The arrow needs space on both
        // sides, since "00:01.000-->00:02.000" is a single part and fails.
        const QStringList parts = lines_[timing].trimmed().split(kSpace);
        const std::optional<double> start = parts.size() >= 3 ? ParseTime(parts[0]) : std::nullopt;
        const std::optional<double> stop = parts.size() >= 3 ? ParseTime(parts[2]) : std::nullopt;
        if (parts.size() < 3 || parts[1] != QLatin1String("-->") || !start || !stop)
            return Fail(result, timing,
                        QStringLiteral("a timing line that does not read as hh:mm:ss.ttt --> "
                                       "hh:mm:ss.ttt"));
        if (*stop <= *start)
            return Fail(result, timing, QStringLiteral("a cue that ends before it starts"));
        // Equal starts are accepted; only a step backwards fails.
        if (!result.cues.empty() && *start < result.cues.back().start)
            return Fail(result, timing, QStringLiteral("a cue that starts before the cue above it"));
        QStringList text;
        for (int i = timing + 1; i < end; ++i)
            text << PlainText(lines_[i]).trimmed();
        result.cues.push_back({*start, *stop, text.join(u'\n')});
        return true;
    }

    QStringList lines_;
    int next_ = 0;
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

QString WebVttTime(double seconds) {
    // Rounding the total before splitting it lets the carry reach the seconds: 1.9996 becomes 2000
    // ms and prints as 00:00:02.000. Negative times print as zero.
    const qint64 ms = std::llround(std::max(0.0, seconds) * 1000.0);
    return QStringLiteral("%1:%2:%3.%4")
        .arg(ms / 3600000, 2, 10, QLatin1Char('0'))
        .arg(ms / 60000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms / 1000 % 60, 2, 10, QLatin1Char('0'))
        .arg(ms % 1000, 3, 10, QLatin1Char('0'));
}

QString WriteWebVtt(const std::vector<CaptionCue>& cues) {
    QString out = QStringLiteral("WEBVTT\n");
    int number = 0;
    for (const CaptionCue& cue : cues) {
        QStringList lines;
        for (const QString& line : cue.text.split(u'\n'))
            if (!line.trimmed().isEmpty())
                lines << Escaped(line.trimmed());
        // The times and the text are filled in by one call, which does not rescan what it inserts,
        // so a "%2" inside a cue's text stays as written.
        out += QStringLiteral("\n%1\n%2 --> %3\n%4\n")
                   .arg(++number)
                   .arg(WebVttTime(cue.start), WebVttTime(cue.end), lines.join(u'\n'));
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
