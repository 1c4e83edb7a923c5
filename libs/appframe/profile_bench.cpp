// What a worksheet does with its profile, for profiles of 10 keys, 10,000 keys and 50 MB: opening
// (the bound fields' keys read ahead, then each field's text read from "Defaults" and its number
// from "Saved amounts", as the dialog binds them one by one, and the currency settings from
// REGIONAL.INI) and closing (the one field
// changed saved to both sections), each in a fresh process, against `cat` of the same file and a copy of it
// synced to disk (`dd bs=1M conv=fsync`), measured side by side in the same run. The counters:
//   open_ms, close_ms, cat_ms, dd_ms   medians of the runs;
//   open_goal    open / (1.5 * open of 10 keys + 2 * cat), at most 1;
//   close_goal   close / (2 * dd), at most 1;
//   peak_mb      the process's peak resident memory, own_mb that of the same process that reads an
//                empty profile; memory_goal (peak - own) / (1.5 * file size), at most 1.
// The 50 MB profiles hold their bulk in sections of their own ("spread") or in "Defaults" itself;
// "defaults_one_by_one" reads that one without reading ahead, each key looked up on its own.
#include "appframe/profile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The fields a worksheet binds, in "Defaults".
constexpr int kFields = 8;
const char* const kIntlKeys[] = {"sCurrency", "sThousand", "sDecimal", "iCurrency", "iCurrDigits"};

QString FieldKey(int field) {
    return QStringLiteral("WorksheetField%1").arg(field);
}

enum class Layout { Defaults, Spread };

// A profile of at least `keys` keys or `bytes` bytes; the worksheet's fields come last in
// "Defaults", so that a reader that scans finds them last.
QByteArray MakeProfile(int keys, qint64 bytes, Layout layout) {
    QByteArray text;
    text.reserve(static_cast<qsizetype>(std::max<qint64>(bytes, keys * 28LL)) + 4096);
    text += "; written by hand\r\n";
    if (layout == Layout::Defaults)
        text += "[Defaults]\r\n";
    for (int i = 0; i < keys || text.size() < bytes; ++i) {
        if (layout == Layout::Spread && i % 1000 == 0)
            text += "\r\n[Other" + QByteArray::number(i / 1000) + "]\r\n";
        text += "Key" + QByteArray::number(i) + "=$" + QByteArray::number(i % 997) + ",123.45\r\n";
    }
    if (layout == Layout::Spread)
        text += "\r\n[Defaults]\r\nLastCommand=growth\r\n";
    for (int field = 0; field < kFields; ++field)
        text += FieldKey(field).toLatin1() + "=$" + QByteArray::number(field * 1000) + ".00\r\n";
    text += "\r\n[Saved amounts]\r\n";
    for (int field = 0; field < kFields; ++field)
        text += FieldKey(field).toLatin1() + "=" + QByteArray::number(field * 1000) + " $" +
                QByteArray::number(field * 1000) + ".00\r\n";
    return text;
}

bool WriteSynced(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() ||
        !file.flush())
        return false;
    ::fsync(file.handle());
    return true;
}

double Since(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

struct Run {
    double open = 0.0;
    double close = 0.0;
    long peakKb = 0;
};

// Opens and closes as a worksheet does; in a process of its own (see main).
Run OpenAndCloseHere(const QString& profilePath, const QString& intlPath, bool changeOne, bool readAhead) {
    Run run;
    const auto opening = std::chrono::steady_clock::now();
    const appframe::PrivateProfile intl(intlPath);
    for (const char* key : kIntlKeys)
        benchmark::DoNotOptimize(intl.GetString(QStringLiteral("Intl"), QLatin1String(key), QString()));
    if (readAhead) {
        QStringList keys;
        for (int field = 0; field < kFields; ++field)
            keys.append(FieldKey(field));
        const appframe::PrivateProfile profile(profilePath);
        profile.ReadAhead(QStringLiteral("Defaults"), keys);
        profile.ReadAhead(QStringLiteral("Saved amounts"), keys);
    }
    QString values[kFields];
    for (int field = 0; field < kFields; ++field) {
        values[field] = appframe::PrivateProfile(profilePath)
                            .GetString(QStringLiteral("Defaults"), FieldKey(field), QString());
        benchmark::DoNotOptimize(appframe::PrivateProfile(profilePath)
                                     .GetString(QStringLiteral("Saved amounts"), FieldKey(field), QString()));
    }
    run.open = Since(opening);
    const auto closing = std::chrono::steady_clock::now();
    // Only a changed field is saved: its text and its number, in one write.
    if (changeOne) {
        appframe::PrivateProfile profile(profilePath);
        const QString text = values[0] + QStringLiteral("1");
        if (!profile.WriteEntries(
                {{QStringLiteral("Defaults"), FieldKey(0), text},
                 {QStringLiteral("Saved amounts"), FieldKey(0), QStringLiteral("1 ") + text}}))
            return {};
    }
    run.close = Since(closing);
    // The peak of this program's own memory since it started (what the system reports for the
    // process as a whole also counts the memory of the one that started it).
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly))
        for (const QByteArray& line : status.readAll().split('\n'))
            if (line.startsWith("VmHWM:"))
                run.peakKb = line.mid(6).trimmed().split(' ').value(0).toLong();
    return run;
}

constexpr char kChildFlag[] = "--open-and-close";

// The same in a new process (this program run with kChildFlag): no profile read yet, and its
// peak memory its own.
Run OpenAndClose(const QString& profilePath, const QString& intlPath, bool changeOne, bool readAhead) {
    int channel[2];
    if (::pipe(channel) != 0)
        return {};
    std::string self = "/proc/self/exe", flag = kChildFlag,
                profile = QFile::encodeName(profilePath).toStdString(),
                intl = QFile::encodeName(intlPath).toStdString(), change = changeOne ? "1" : "0",
                ahead = readAhead ? "1" : "0";
    char* argv[] = {self.data(),   flag.data(),  profile.data(), intl.data(),
                    change.data(), ahead.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, channel[1], 1);
    posix_spawn_file_actions_addclose(&actions, channel[0]);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, self.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(channel[1]);
    if (spawned != 0) {
        ::close(channel[0]);
        return {};
    }
    Run run;
    const ssize_t got = ::read(channel[0], &run, sizeof run);
    ::close(channel[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    if (got != static_cast<ssize_t>(sizeof run) || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    return run;
}

// Runs a command to its end; its time.
double Command(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        return 0.0;
    int status = 0;
    ::waitpid(child, &status, 0);
    const double seconds = Since(start);
    posix_spawn_file_actions_destroy(&actions);
    return seconds;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

struct Figures {
    double open = 0.0;
    double close = 0.0;
    double cat = 0.0;
    double dd = 0.0;
    double peakMb = 0.0;
    double ownMb = 0.0;
    double fileMb = 0.0;
};

Figures Measure(int keys, qint64 bytes, Layout layout, int runs, bool readAhead) {
    QTemporaryDir dir;
    const QString profile = dir.filePath(QStringLiteral("TABULO.INI"));
    const QString intl = dir.filePath(QStringLiteral("REGIONAL.INI"));
    const QString copy = dir.filePath(QStringLiteral("copy.ini"));
    const QString empty = dir.filePath(QStringLiteral("EMPTY.INI"));
    const QString master = dir.filePath(QStringLiteral("master.ini"));
    qint64 size = 0;
    {
        // Only the file holds the text: the children's peak memory counts this process's too.
        const QByteArray text = MakeProfile(keys, bytes, layout);
        size = text.size();
        WriteSynced(master, text);
    }
    WriteSynced(intl,
                "[Intl]\r\nsCurrency=$\r\nsThousand=,\r\nsDecimal=.\r\niCurrency=0\r\niCurrDigits=2\r\n");
    Figures figures;
    figures.fileMb = static_cast<double>(size) / (1024.0 * 1024.0);
    std::vector<double> opens, closes, cats, dds, peaks, owns;
    for (int run = 0; run < runs; ++run) {
        // Each run starts from the same file, written anew (the close changed it).
        QFile::remove(profile);
        QFile::copy(master, profile);
        WriteSynced(empty, QByteArray());
        // A profile that was not changed just now (a read of one changed within the file clock's
        // tick reads it again).
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        cats.push_back(Command({"cat", QFile::encodeName(profile).toStdString()}));
        const Run measured = OpenAndClose(profile, intl, true, readAhead);
        dds.push_back(Command({"dd", "if=" + QFile::encodeName(profile).toStdString(),
                               "of=" + QFile::encodeName(copy).toStdString(), "bs=1M", "conv=fsync"}));
        const Run own = OpenAndClose(empty, intl, false, readAhead);
        opens.push_back(measured.open);
        closes.push_back(measured.close);
        peaks.push_back(static_cast<double>(measured.peakKb) / 1024.0);
        owns.push_back(static_cast<double>(own.peakKb) / 1024.0);
    }
    figures.open = Median(opens);
    figures.close = Median(closes);
    figures.cat = Median(cats);
    figures.dd = Median(dds);
    figures.peakMb = *std::max_element(peaks.begin(), peaks.end());
    figures.ownMb = Median(owns);
    return figures;
}

double openOfTenKeys = 0.0;

void ProfileOpenAndClose(benchmark::State& state, int keys, qint64 bytes, Layout layout, int runs,
                         bool readAhead) {
    Figures figures;
    for (auto _ : state) {
        figures = Measure(keys, bytes, layout, runs, readAhead);
        state.SetIterationTime(figures.open);
    }
    if (keys == 10 && bytes == 0)
        openOfTenKeys = figures.open;
    state.counters["file_mb"] = figures.fileMb;
    state.counters["open_ms"] = figures.open * 1e3;
    state.counters["close_ms"] = figures.close * 1e3;
    state.counters["cat_ms"] = figures.cat * 1e3;
    state.counters["dd_ms"] = figures.dd * 1e3;
    state.counters["open_goal"] = figures.open / (1.5 * openOfTenKeys + 2.0 * figures.cat);
    state.counters["close_goal"] = figures.dd > 0.0 ? figures.close / (2.0 * figures.dd) : 0.0;
    state.counters["peak_mb"] = figures.peakMb;
    state.counters["own_mb"] = figures.ownMb;
    state.counters["memory_goal"] = (figures.peakMb - figures.ownMb) / (1.5 * figures.fileMb);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 6 && std::string(argv[1]) == kChildFlag) {
        const Run run = OpenAndCloseHere(QFile::decodeName(argv[2]), QFile::decodeName(argv[3]),
                                         std::string(argv[4]) == "1", std::string(argv[5]) == "1");
        if (run.open == 0.0)
            return 2;
        return ::write(1, &run, sizeof run) == static_cast<ssize_t>(sizeof run) ? 0 : 3;
    }
    constexpr qint64 kLarge = 50LL * 1024 * 1024;
    const auto add = [](const char* name, int keys, qint64 bytes, Layout layout, int runs,
                        bool readAhead = true) {
        benchmark::RegisterBenchmark(name, ProfileOpenAndClose, keys, bytes, layout, runs, readAhead)
            ->Iterations(1)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    };
    add("BM_Profile/10keys", 10, 0, Layout::Defaults, 21);
    add("BM_Profile/10000keys", 10000, 0, Layout::Defaults, 21);
    add("BM_Profile/50MB_spread", 0, kLarge, Layout::Spread, 5);
    add("BM_Profile/50MB_defaults", 0, kLarge, Layout::Defaults, 5);
    add("BM_Profile/50MB_defaults_one_by_one", 0, kLarge, Layout::Defaults, 5, false);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
