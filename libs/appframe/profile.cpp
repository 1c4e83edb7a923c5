#include "appframe/profile.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace appframe {

namespace {

// How long a writer waits for another copy of the program to finish its write (which takes a few
// milliseconds): long enough for any live writer, short enough that a window never hangs on it.
constexpr int kLockWaitMs = 2000;
constexpr std::chrono::milliseconds kLockPollInterval{5};

// The file as lines split at their line feeds, each line keeping the carriage return of a CR LF
// ending, so that a rewrite keeps every line's ending as it stood. Lines this program adds take
// the ending of the file's first line.
struct IniText {
    QStringList lines;
    QString newLineEnd; // "\r" when new lines end in CR LF, else empty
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
// program does not know come back byte for byte; unless its bytes, without the ones that made it
// eight-bit, would read back as UTF-8 and so mean other characters.
QByteArray Encode(const QString& text, bool latin1) {
    if (latin1 && std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; })) {
        const QByteArray bytes = text.toLatin1();
        bool readsAsLatin1 = false;
        Decode(bytes, readsAsLatin1);
        const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (c & 0x80) == 0; });
        if (readsAsLatin1 || ascii)
            return bytes;
    }
    return text.toUtf8();
}

// Reads the file; std::nullopt (with the reason in why) when it exists but cannot be read. A
// missing file is empty.
std::optional<IniText> ReadIni(const QString& path, QString* why = nullptr) {
    IniText ini;
    QFile file(path);
    if (!file.exists())
        return ini;
    if (QFileInfo(path).isDir()) {
        if (why)
            *why = QStringLiteral("%1 is a folder, not a file").arg(QDir::toNativeSeparators(path));
        return std::nullopt;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        if (why)
            *why = QStringLiteral("the file cannot be read: %1").arg(file.errorString());
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        ini.byteOrderMark = true;
        bytes.remove(0, 3);
    }
    const QString text = Decode(bytes, ini.latin1);
    if (text.isEmpty())
        return ini;
    ini.lines = text.split(QLatin1Char('\n'));
    ini.endsWithBreak = text.endsWith(QLatin1Char('\n'));
    if (ini.endsWithBreak)
        ini.lines.removeLast();
    if ((ini.endsWithBreak || ini.lines.size() > 1) && ini.lines.first().endsWith(QLatin1Char('\r')))
        ini.newLineEnd = QStringLiteral("\r");
    // A last line without a break gets one when the file is written again.
    if (!ini.endsWithBreak && !ini.lines.last().endsWith(QLatin1Char('\r')))
        ini.lines.last() += ini.newLineEnd;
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

// Sets section/key in the lines; false when nothing changed. New lines end with lineEnd.
bool SetValue(QStringList& lines, const QString& section, const QString& key, const QString& value,
              const QString& lineEnd) {
    const SectionRange range = FindSection(lines, section);
    if (range.header < 0) {
        if (!lines.isEmpty() && !lines.last().trimmed().isEmpty())
            lines.append(lineEnd);
        lines.append(QLatin1Char('[') + section + QLatin1Char(']') + lineEnd);
        lines.append(key + QLatin1Char('=') + value + lineEnd);
        return true;
    }
    QString lineKey;
    QString oldValue;
    qsizetype lastContent = range.header;
    for (qsizetype i = range.header + 1; i < range.end; ++i) {
        if (!lines[i].trimmed().isEmpty())
            lastContent = i;
        if (SplitKeyLine(lines[i], lineKey, oldValue) && SameName(lineKey, key)) {
            const bool crLf = lines[i].endsWith(QLatin1Char('\r'));
            const QString newLine =
                lineKey + QLatin1Char('=') + value + (crLf ? QStringLiteral("\r") : QString());
            if (lines[i] == newLine)
                return false;
            lines[i] = newLine;
            return true;
        }
    }
    // New keys go after the section's last line that is not blank, so that the blank line that
    // separates it from the next section stays where it was.
    lines.insert(lastContent + 1, key + QLatin1Char('=') + value + lineEnd);
    return true;
}

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes folder and the folders above it; false with the reason when one cannot be made or a
// file stands where a folder should be.
bool MakeFolder(const QString& folder, QString& why) {
    const QFileInfo info(folder);
    if (info.isDir())
        return true;
    if (info.exists() || info.isSymLink()) {
        why = QStringLiteral("%1 is a file, not a folder").arg(QDir::toNativeSeparators(folder));
        return false;
    }
    const QString parent = info.absolutePath();
    if (parent != info.absoluteFilePath() && !MakeFolder(parent, why))
        return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0 && errno != EEXIST) {
        why = QStringLiteral("the folder %1 cannot be created: %2")
                  .arg(QDir::toNativeSeparators(folder), ErrnoText(errno));
        return false;
    }
    return true;
}

// An advisory lock on the lock file beside the profile, held by an open descriptor: the system
// drops it when the descriptor is closed or its holder dies, so a lock left by a killed copy (or
// an empty lock file) never keeps anyone out.
class WriteLock {
public:
    WriteLock() = default;
    ~WriteLock() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    WriteLock(const WriteLock&) = delete;
    WriteLock& operator=(const WriteLock&) = delete;

    bool Take(const QString& path, QString& why) {
        const QByteArray name = QFile::encodeName(path);
        fd_ = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        const int openError = errno;
        // A lock file that this user may not write (another user's) can still be locked.
        if (fd_ < 0)
            fd_ = ::open(name.constData(), O_RDONLY | O_CLOEXEC);
        if (fd_ < 0) {
            why = QStringLiteral("the folder %1 cannot be written to: %2")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), ErrnoText(openError));
            return false;
        }
        const QDeadlineTimer deadline(kLockWaitMs);
        while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
            // A file system without locks: the atomic replace still keeps the file whole.
            if (errno == ENOLCK || errno == EOPNOTSUPP)
                return true;
            if (errno != EWOULDBLOCK) {
                why = QStringLiteral("%1 cannot be locked: %2")
                          .arg(QDir::toNativeSeparators(path), ErrnoText(errno));
                return false;
            }
            if (deadline.hasExpired()) {
                why = QStringLiteral("another program has been saving to it for more than %1 seconds")
                          .arg(kLockWaitMs / 1000);
                return false;
            }
            std::this_thread::sleep_for(kLockPollInterval);
        }
        return true;
    }

private:
    int fd_ = -1;
};

// Temporary files of the replace ("TABULO.INI.aBcDeF": six random letters, or letters and digits)
// that a writer killed before its rename left behind. Only a writer holding the lock makes one, so
// under the lock every one is stale. A name of one case only ("TABULO.INI.backup") is more likely a
// copy that someone made by hand, and stays.
void RemoveStaleTemporaries(const QFileInfo& profile) {
    const QString prefix = profile.fileName() + QLatin1Char('.');
    const QDir folder = profile.absoluteDir();
    const QStringList names =
        folder.entryList({prefix + QStringLiteral("??????")}, QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& name : names) {
        const QStringView suffix = QStringView(name).mid(prefix.size());
        const auto ascii = [](QChar c, char from, char to) {
            return c.unicode() >= from && c.unicode() <= to;
        };
        const bool random = std::all_of(suffix.begin(), suffix.end(), [&](QChar c) {
            return ascii(c, 'a', 'z') || ascii(c, 'A', 'Z') || ascii(c, '0', '9');
        });
        const bool upper =
            std::any_of(suffix.begin(), suffix.end(), [&](QChar c) { return ascii(c, 'A', 'Z'); });
        const bool lower =
            std::any_of(suffix.begin(), suffix.end(), [&](QChar c) { return ascii(c, 'a', 'z'); });
        if (random && upper && lower)
            QFile::remove(folder.filePath(name));
    }
}

ProfileReplaceHook& ReplaceHook() {
    static ProfileReplaceHook hook = nullptr;
    return hook;
}

bool Fail(QString* why, const QString& reason) {
    if (why)
        *why = reason;
    return false;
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
    return Lookup(*ini, section.trimmed(), key.trimmed()).value_or(fallback);
}

int PrivateProfile::GetInt(const QString& section, const QString& key, int fallback) const {
    const auto ini = ReadIni(filePath_);
    if (!ini)
        return fallback;
    const auto value = Lookup(*ini, section.trimmed(), key.trimmed());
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

bool PrivateProfile::WriteString(const QString& section, const QString& key, const QString& value,
                                 QString* why) {
    if (!IsWritable(section, key, value))
        return Fail(why, QStringLiteral("the name or value cannot be stored in a profile"));
    // A value that the file holds already needs no write, so a folder that cannot be written
    // only matters once something changes.
    if (auto current = ReadIni(filePath_);
        current && !SetValue(current->lines, section.trimmed(), key.trimmed(), value, current->newLineEnd))
        return true;
    const QFileInfo info(filePath_);
    QString reason;
    if (!MakeFolder(info.absolutePath(), reason))
        return Fail(why, reason);

    std::lock_guard guard(WriteMutex());
    WriteLock lock;
    if (!lock.Take(filePath_ + QStringLiteral(".lock"), reason))
        return Fail(why, reason);
    RemoveStaleTemporaries(info);

    // Read again under the lock: another copy may have written since this one last looked.
    auto ini = ReadIni(filePath_, &reason);
    if (!ini)
        return Fail(why, reason);
    if (!SetValue(ini->lines, section.trimmed(), key.trimmed(), value, ini->newLineEnd))
        return true;

    QString text = ini->lines.join(QLatin1Char('\n'));
    if (!ini->lines.isEmpty())
        text += QLatin1Char('\n');

    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(why, file.errorString());
    QByteArray bytes = Encode(text, ini->latin1);
    if (ini->byteOrderMark)
        bytes.prepend("\xEF\xBB\xBF");
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString error = file.errorString();
        file.cancelWriting();
        return Fail(why, error);
    }
    if (ReplaceHook())
        ReplaceHook()();
    if (!file.commit())
        return Fail(why, file.errorString());
    return true;
}

void SetProfileReplaceHook(ProfileReplaceHook hook) {
    ReplaceHook() = hook;
}

} // namespace appframe
