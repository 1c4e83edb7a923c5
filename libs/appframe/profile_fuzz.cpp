// libFuzzer entry: arbitrary bytes as a profile file, followed by a section, a key and a value
// (the three separated by NUL bytes). Reading must never crash; a write that succeeds must read
// back as the value written (without its surrounding blanks, quotes included), leave every other
// key's value as it was, and a second identical write must change no byte.
#include "appframe/profile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>
#include <utility>

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// The "key=" lines of a section named in the file, as (section, key) pairs, a few of them.
QList<std::pair<QString, QString>> SomeKeys(const QByteArray& bytes) {
    QList<std::pair<QString, QString>> keys;
    QString section;
    for (const QByteArray& raw : QByteArray(bytes).replace('\r', '\n').split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const qsizetype close = line.indexOf(QLatin1Char(']'));
            section = (close < 0 ? line.mid(1) : line.mid(1, close - 1)).trimmed();
        } else if (const qsizetype equals = line.indexOf(QLatin1Char('='));
                   equals > 0 && !section.isEmpty()) {
            keys.append({section, line.left(equals).trimmed()});
        }
        if (keys.size() >= 8)
            break;
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // In memory where the system offers it: every write syncs the file to its disk.
    static QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                 ? QStringLiteral("/dev/shm/profile_fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/profile_fuzz-XXXXXX"));
    const QString path = dir.filePath(QStringLiteral("TABULO.INI"));
    const QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QList<QByteArray> parts = input.split('\0');
    const QByteArray file = parts.value(0);
    const QString section = QString::fromUtf8(parts.value(1, "Defaults"));
    const QString key = QString::fromUtf8(parts.value(2, "NetIncome"));
    const QString value = QString::fromUtf8(parts.value(3));
    if (!WriteAll(path, file))
        std::abort();

    appframe::PrivateProfile profile(path);
    const QList<std::pair<QString, QString>> others = SomeKeys(file);
    QList<QString> before;
    for (const auto& [otherSection, otherKey] : others)
        before.append(profile.GetString(otherSection, otherKey, QStringLiteral("<none>")));
    profile.GetInt(section, key, 0);

    if (profile.WriteString(section, key, value)) {
        if (profile.GetString(section, key, QStringLiteral("<none>")) != value.trimmed())
            std::abort();
        for (qsizetype i = 0; i < others.size(); ++i) {
            const auto& [otherSection, otherKey] = others[i];
            const bool same = otherSection.trimmed().compare(section.trimmed(), Qt::CaseInsensitive) == 0 &&
                              otherKey.compare(key.trimmed(), Qt::CaseInsensitive) == 0;
            if (!same && profile.GetString(otherSection, otherKey, QStringLiteral("<none>")) != before[i])
                std::abort();
        }
        const QByteArray written = ReadAll(path);
        if (!profile.WriteString(section, key, value) || ReadAll(path) != written)
            std::abort();
    } else if (ReadAll(path) != file) {
        std::abort(); // a refused write changes nothing
    }
    QFile::remove(path);
    return 0;
}
