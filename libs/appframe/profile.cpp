#include "appframe/profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <mutex>
#include <optional>

namespace appframe {

namespace {

// How long a writer waits for another copy of the program to finish its write.
constexpr int kLockTimeoutMs = 10000;

// The file as lines, and the line break it uses, so that a rewrite keeps every line as it stood.
struct IniText {
    QStringList lines;
    QString lineBreak = QStringLiteral("\n");
    bool endsWithBreak = true;
    bool latin1 = false;        // the file is not UTF-8 (an older copy's Windows-1252 text)
    bool byteOrderMark = false; // a UTF-8 file that starts with a byte-order mark keeps it
};

QString Decode(const QByteArray& bytes, bool& latin1) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    latin1 = utf8.hasError();
    // Files written by older copies hold Windows-1252 text.
    return latin1 ? QString::fromLatin1(bytes) : text;
}

// A file keeps its eight-bit encoding as long as every character fits into it, so that lines this
// program does not know come back byte for byte.
QByteArray Encode(const QString& text, bool latin1) {
    if (latin1 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; }))
        return text.toLatin1();
    return text.toUtf8();
}

// Reads the file; std::nullopt when it exists but cannot be read. A missing file is empty.
std::optional<IniText> ReadIni(const QString& path) {
    IniText ini;
    QFile file(path);
    if (!file.exists())
        return ini;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ini.byteOrderMark = true;
        bytes.remove(0, 3);
    }
    const QString text = Decode(bytes, ini.latin1);
    if (text.contains(QLatin1String("\r\n")))
        ini.lineBreak = QStringLiteral("\r\n");
    if (text.isEmpty())
        return ini;
    ini.lines = text.split(QLatin1Char('\n'));
    ini.endsWithBreak = text.endsWith(QLatin1Char('\n'));
    if (ini.endsWithBreak)
        ini.lines.removeLast();
    for (QString& line : ini.lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    return ini;
}

// The section name of a "[name]" line, or std::nullopt for any other line.
std::optional<QString> SectionName(const QString& line) {
    const QString trimmed = line.trimmed();
    if (!trimmed.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    const QString name = close < 0 ? trimmed.mid(1) : trimmed.mid(1, close - 1);
    return name.trimmed();
}

bool IsComment(const QString& line) {
    const QString trimmed = line.trimmed();
    return trimmed.startsWith(QLatin1Char(';'));
}

// Splits a "key=value" line; the key and the value lose their surrounding blanks.
bool SplitKeyLine(const QString& line, QString& key, QString& value) {
    if (IsComment(line) || SectionName(line))
        return false;
    const qsizetype equals = line.indexOf(QLatin1Char('='));
    if (equals < 0)
        return false;
    key = line.left(equals).trimmed();
    value = line.mid(equals + 1).trimmed();
    return !key.isEmpty();
}

bool SameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a section's lines lie: [header, end) with end the next section header or the file's end.
struct SectionRange {
    qsizetype header = -1;
    qsizetype end = -1;
};

SectionRange FindSection(const QStringList& lines, const QString& section) {
    SectionRange range;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const auto name = SectionName(lines[i]);
        if (!name)
            continue;
        if (range.header >= 0) {
            range.end = i;
            return range;
        }
        if (SameName(*name, section))
            range.header = i;
    }
    if (range.header >= 0)
        range.end = lines.size();
    return range;
}

std::optional<QString> Lookup(const IniText& ini, const QString& section, const QString& key) {
    const SectionRange range = FindSection(ini.lines, section);
    if (range.header < 0)
        return std::nullopt;
    QString lineKey;
    QString value;
    for (qsizetype i = range.header + 1; i < range.end; ++i)
        if (SplitKeyLine(ini.lines[i], lineKey, value) && SameName(lineKey, key))
            return value;
    return std::nullopt;
}

bool HasLineBreak(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

// A name or value that would change the file's structure (a second line, a key that is a
// section header) is refused rather than written.
bool IsWritable(const QString& section, const QString& key, const QString& value) {
    if (section.trimmed().isEmpty() || key.trimmed().isEmpty())
        return false;
    if (HasLineBreak(section) || HasLineBreak(key) || HasLineBreak(value))
        return false;
    if (section.contains(QLatin1Char(']')) || key.contains(QLatin1Char('=')))
        return false;
    const QString trimmedKey = key.trimmed();
    return !trimmedKey.startsWith(QLatin1Char('[')) && !trimmedKey.startsWith(QLatin1Char(';'));
}

// Sets section/key in the lines; false when nothing changed.
bool SetValue(QStringList& lines, const QString& section, const QString& key, const QString& value) {
    const SectionRange range = FindSection(lines, section);
    if (range.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(QString());
        lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        lines.append(key + QLatin1Char('=') + value);
        return true;
    }
    QString lineKey;
    QString oldValue;
    qsizetype lastContent = range.header;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (!lines[i].trimmed().isEmpty())
            lastContent = i;
        if (SplitKeyLine(lines[i], lineKey, oldValue) && SameName(lineKey, key)) {
            const QString newLine = lineKey + QLatin1Char('=') + value;
            if (lines[i] == newLine)
                return false;
            lines[i] = newLine;
            return true;
        }
    }
    // New keys go after the section's last line that is not blank, so that the blank line that
    // separates it from the next section stays where it was.
    lines.insert(lastContent + 1, key + QLatin1Char('=') + value);
    return true;
}

// Writers of this process take this before the lock file, which only keeps other processes out.
std::mutex& WriteMutex() {
    static std::mutex mutex;
    return mutex;
}

} // namespace

PrivateProfile::PrivateProfile(QString filePath)
    : filePath_(std::move(filePath)) {}

QString PrivateProfile::GetString(const QString& section, const QString& key, const QString& fallback) const {
    const auto ini = ReadIni(filePath_);
    if (!ini)
        return fallback;
    return Lookup(*ini, section, key).value_or(fallback);
}

int PrivateProfile::GetInt(const QString& section, const QString& key, int fallback) const {
    const auto ini = ReadIni(filePath_);
    if (!ini)
        return fallback;
    const auto value = Lookup(*ini, section, key);
    if (!value)
        return fallback;
    qsizetype pos = 0;
    bool negative = false;
    if (pos < value->size() && (value->at(pos) == QLatin1Char('-') || value->at(pos) == QLatin1Char('+'))) {
        negative = value->at(pos) == QLatin1Char('-');
        ++pos;
    }
    const qsizetype digitsStart = pos;
    long long number = 0;
    constexpr long long limit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; pos < value->size() && value->at(pos).isDigit() && value->at(pos).unicode() < 128; ++pos)
        number = std::min(limit, number * 10 + (value->at(pos).unicode() - '0'));
    if (pos == digitsStart)
        return fallback;
    if (negative)
        number = -number;
    return static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool PrivateProfile::WriteString(const QString& section, const QString& key, const QString& value) {
    if (!IsWritable(section, key, value))
        return false;
    const QFileInfo info(filePath_);
    if (!QDir().mkpath(info.absolutePath()))
        return false;

    std::lock_guard guard(WriteMutex());
    QLockFile lock(filePath_ + QStringLiteral(".lock"));
    if (!lock.tryLock(kLockTimeoutMs))
        return false;

    // Read again under the lock: another copy may have written since this one last looked.
    auto ini = ReadIni(filePath_);
    if (!ini)
        return false;
    if (!SetValue(ini->lines, section.trimmed(), key.trimmed(), value))
        return true;

    QString text = ini->lines.join(ini->lineBreak);
    if (ini->endsWithBreak || ini->lines.size() > 0)
        text += ini->lineBreak;

    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QByteArray bytes = Encode(text, ini->latin1);
    if (ini->byteOrderMark)
        bytes.prepend("\xEF\xBB\xBF");
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace appframe
