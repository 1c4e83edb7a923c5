#include "appframe/profile.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QStringDecoder>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <iterator>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace appframe {

namespace {

// How long a writer waits for another copy of the program to finish its write (which takes a few
// milliseconds): long enough for any live writer, short enough that a window never hangs on it.
constexpr int kLockWaitMs = 2000;
constexpr std::chrono::milliseconds kLockPollInterval{5};
// The file is read in pieces of this size.
constexpr std::size_t kChunkSize = std::size_t{1} << 20;
// Profiles whose index this process keeps.
constexpr qsizetype kKeptSnapshots = 8;

constexpr char kByteOrderMark[] = "\xEF\xBB\xBF";

// UTF-8 text of the file, a byte-order mark inside it kept as the character it is (only the file's
// very start may hold one that is no text, and that is skipped where the file is read).
QString FromUtf8(const char* begin, qsizetype size) {
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    return decoder(QByteArrayView(begin, size));
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

bool IsBreak(char c) {
    return c == '\n' || c == '\r';
}

// The first CR or LF in [p, end), or end; eight bytes at a time.
const char* FindBreak(const char* p, const char* end) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
    while (end - p >= 8) {
        std::uint64_t word;
        std::memcpy(&word, p, 8);
        const std::uint64_t lf = word ^ (kOnes * '\n');
        const std::uint64_t cr = word ^ (kOnes * '\r');
        if ((((lf - kOnes) & ~lf) | ((cr - kOnes) & ~cr)) & kHighs)
            break;
        p += 8;
    }
    while (p < end && !IsBreak(*p))
        ++p;
    return p;
}

// The last CR or LF in [begin, end), or nullptr.
const char* FindLastBreak(const char* begin, const char* end) {
    const auto* lf = static_cast<const char*>(::memrchr(begin, '\n', static_cast<std::size_t>(end - begin)));
    const char* from = lf ? lf + 1 : begin;
    const auto* cr = static_cast<const char*>(::memrchr(from, '\r', static_cast<std::size_t>(end - from)));
    return cr ? cr : lf;
}

// Checks, piece by piece, whether bytes are well-formed UTF-8, as the decoder that reads them
// judges it (no overlong forms, no surrogates, nothing above U+10FFFF, no cut-off sequence).
class Utf8Check {
public:
    void Feed(const char* data, std::size_t size) {
        if (!valid_)
            return;
        const auto* p = reinterpret_cast<const unsigned char*>(data);
        const unsigned char* end = p + size;
        while (p < end) {
            if (need_ == 0) {
                while (end - p >= 8) {
                    std::uint64_t word;
                    std::memcpy(&word, p, 8);
                    if (word & 0x8080808080808080ULL)
                        break;
                    p += 8;
                }
                if (p == end)
                    break;
            }
            if (!Step(*p++)) {
                valid_ = false;
                return;
            }
        }
    }
    // After the last piece.
    bool Valid() const { return valid_ && need_ == 0; }
    bool NonAscii() const { return nonAscii_; }

private:
    bool Step(unsigned char byte) {
        if (need_ == 0) {
            if (byte < 0x80)
                return true;
            nonAscii_ = true;
            if (byte >= 0xC2 && byte <= 0xDF) {
                need_ = 1;
                code_ = byte & 0x1F;
                minimum_ = 0x80;
            } else if (byte >= 0xE0 && byte <= 0xEF) {
                need_ = 2;
                code_ = byte & 0x0F;
                minimum_ = 0x800;
            } else if (byte >= 0xF0 && byte <= 0xF4) {
                need_ = 3;
                code_ = byte & 0x07;
                minimum_ = 0x10000;
            } else {
                return false;
            }
            return true;
        }
        if ((byte & 0xC0) != 0x80)
            return false;
        code_ = (code_ << 6) | (byte & 0x3F);
        if (--need_ > 0)
            return true;
        return code_ >= minimum_ && code_ <= 0x10FFFF && (code_ < 0xD800 || code_ > 0xDFFF);
    }

    bool valid_ = true;
    bool nonAscii_ = false;
    int need_ = 0;
    std::uint32_t code_ = 0;
    std::uint32_t minimum_ = 0;
};

// One line of the file: its text [begin, contentEnd), then its line ending (CR LF, LF, CR or
// nothing at the end of the file) up to end; offset is where it starts in the file.
struct Line {
    const char* begin = nullptr;
    const char* contentEnd = nullptr;
    const char* end = nullptr;
    std::uint64_t offset = 0;
};

// The bytes [start, stop) of a file, read piece by piece: line by line, or in bulk up to the next
// section header. Each byte is read once and handed to the check, if any.
class ChunkReader {
public:
    ChunkReader(int fd, std::uint64_t start, std::uint64_t stop, Utf8Check* check = nullptr,
                std::size_t piece = kChunkSize)
        : fd_(fd)
        , next_(start)
        , stop_(stop)
        , check_(check)
        , bufferOffset_(start) {
        buffer_.resize(static_cast<std::size_t>(std::min<std::uint64_t>(piece, stop - start + 1)));
    }

    bool Failed() const { return error_ != 0; }
    int Error() const { return error_; }
    std::uint64_t Offset() const { return bufferOffset_ + pos_; }

    // The next whole line; false at the end.
    bool NextLine(Line& line) {
        for (;;) {
            const char* data = buffer_.data();
            const char* p = data + pos_;
            const char* e = data + end_;
            const char* brk = FindBreak(p, e);
            // A CR that ends the piece read so far may be the first half of a CR LF.
            if (brk < e && !(*brk == '\r' && brk + 1 == e && !eof_)) {
                const char* lineEnd = brk + 1;
                if (*brk == '\r' && lineEnd < e && *lineEnd == '\n')
                    ++lineEnd;
                line = Line{p, brk, lineEnd, Offset()};
                pos_ = static_cast<std::size_t>(lineEnd - data);
                atLineStart_ = true;
                return true;
            }
            if (eof_) {
                if (p == e)
                    return false;
                line = Line{p, e, e, Offset()};
                pos_ = end_;
                return true;
            }
            if (!Refill())
                return false;
        }
    }

    // Hands every byte before the next section header line (one whose first byte other than blanks
    // is '[') to skipped(begin, end) and stops at that line; false when the end came first (every
    // byte handed).
    template <class Skipped> bool SkipToHeader(Skipped&& skipped) {
        for (;;) {
            const char* data = buffer_.data();
            const char* p = data + pos_;
            const char* e = data + end_;
            for (const char* from = p; from < e;) {
                const auto* bracket =
                    static_cast<const char*>(std::memchr(from, '[', static_cast<std::size_t>(e - from)));
                if (!bracket)
                    break;
                const char* k = bracket;
                while (k > p && IsBlank(k[-1]))
                    --k;
                if ((k == p && atLineStart_) || (k > p && IsBreak(k[-1]))) {
                    if (k > p)
                        skipped(p, k);
                    pos_ = static_cast<std::size_t>(k - data);
                    atLineStart_ = true;
                    return true;
                }
                from = bracket + 1;
            }
            if (eof_) {
                if (e > p)
                    skipped(p, e);
                pos_ = end_;
                return false;
            }
            // What follows the last line break may begin a header line: kept for the next piece,
            // unless it already holds something other than blanks.
            const char* keep = p;
            if (const char* last = FindLastBreak(p, e)) {
                keep = last + 1;
                atLineStart_ = true;
            }
            const char* firstText = keep;
            while (firstText < e && IsBlank(*firstText))
                ++firstText;
            if (firstText < e) {
                keep = e;
                atLineStart_ = false;
            }
            if (keep > p)
                skipped(p, keep);
            pos_ = static_cast<std::size_t>(keep - data);
            if (!Refill()) {
                if (Failed())
                    return false;
                // The end: the kept blanks go too.
                data = buffer_.data();
                if (end_ > pos_)
                    skipped(data + pos_, data + end_);
                pos_ = end_;
                return false;
            }
        }
    }

private:
    // Moves what is left to the front and reads more; false at the end or on an error.
    bool Refill() {
        if (pos_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
            end_ -= pos_;
            bufferOffset_ += pos_;
            pos_ = 0;
        }
        if (end_ == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        while (next_ < stop_) {
            const std::size_t room = std::min<std::uint64_t>(buffer_.size() - end_, stop_ - next_);
            const ssize_t got = ::pread(fd_, buffer_.data() + end_, room, static_cast<off_t>(next_));
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error_ = errno;
                eof_ = true;
                return false;
            }
            if (got == 0)
                break;
            if (check_)
                check_->Feed(buffer_.data() + end_, static_cast<std::size_t>(got));
            end_ += static_cast<std::size_t>(got);
            next_ += static_cast<std::uint64_t>(got);
            return true;
        }
        eof_ = true;
        return end_ > pos_;
    }

    int fd_;
    std::uint64_t next_;
    std::uint64_t stop_;
    Utf8Check* check_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    std::uint64_t bufferOffset_;
    bool eof_ = false;
    bool atLineStart_ = true;
    int error_ = 0;
};

const char* SkipBlanks(const char* p, const char* end) {
    while (p < end && IsBlank(*p))
        ++p;
    return p;
}

const char* TrimBlanksBack(const char* begin, const char* end) {
    while (end > begin && IsBlank(end[-1]))
        --end;
    return end;
}

// The raw name of a "[name]" line (up to its first ']'), or nullptr when the line is no header.
bool HeaderName(const char* begin, const char* end, const char*& nameBegin, const char*& nameEnd) {
    const char* p = SkipBlanks(begin, end);
    if (p == end || *p != '[')
        return false;
    nameBegin = p + 1;
    const auto* close =
        static_cast<const char*>(std::memchr(nameBegin, ']', static_cast<std::size_t>(end - nameBegin)));
    nameEnd = close ? close : end;
    return true;
}

// The key of a "key=value" line without its surrounding blanks; false for blank lines,
// comments, lines without '=' and an empty key.
bool KeyOfLine(const char* begin, const char* end, const char*& keyBegin, const char*& keyEnd) {
    const char* p = SkipBlanks(begin, end);
    if (p == end || *p == ';' || *p == '[')
        return false;
    const auto* equals = static_cast<const char*>(std::memchr(p, '=', static_cast<std::size_t>(end - p)));
    if (!equals)
        return false;
    keyBegin = p;
    keyEnd = TrimBlanksBack(p, equals);
    return keyEnd > keyBegin;
}

bool IsBlankLine(const char* begin, const char* end) {
    return SkipBlanks(begin, end) == end;
}

// Keys are indexed by a 24-bit hash of their name with ASCII letters folded; names with other
// characters (whose case the decoder judges) all share one hash and are compared one by one.
constexpr std::uint32_t kHashBits = 24;
constexpr std::uint32_t kHashMask = (1u << kHashBits) - 1;
constexpr std::uint32_t kOtherNames = kHashMask;
constexpr int kOffsetBits = 64 - static_cast<int>(kHashBits);
constexpr std::uint64_t kOffsetMask = (std::uint64_t{1} << kOffsetBits) - 1;

// Eight bytes at a time, each with its 0x20 bit set (which folds ASCII letters, and makes some
// other characters alike: the key itself is compared when the hash matches).
std::uint32_t HashKey(const char* begin, const char* end) {
    constexpr std::uint64_t kFold = 0x2020202020202020ULL;
    auto size = static_cast<std::size_t>(end - begin);
    std::uint64_t hash = size * 0x9E3779B97F4A7C15ULL;
    std::uint64_t all = 0;
    const auto mix = [&hash](std::uint64_t word) {
        hash = (hash ^ word) * 0xFF51AFD7ED558CCDULL;
        hash ^= hash >> 32;
    };
    for (; size >= 8; size -= 8, begin += 8) {
        std::uint64_t word;
        std::memcpy(&word, begin, 8);
        all |= word;
        mix(word | kFold);
    }
    if (size > 0) {
        std::uint64_t word = 0;
        std::memcpy(&word, begin, size);
        all |= word;
        mix(word | (kFold >> (8 * (8 - size))));
    }
    if (all & 0x8080808080808080ULL)
        return kOtherNames;
    hash *= 0xC4CEB9FE1A85EC53ULL;
    const auto result = static_cast<std::uint32_t>(hash >> (64 - kHashBits));
    return result == kOtherNames ? result - 1 : result;
}

// The hash that a key looked up (or written) has in the index.
std::uint32_t HashOfName(const QString& key) {
    const QString folded = key.trimmed().toCaseFolded();
    if (!std::all_of(folded.begin(), folded.end(), [](QChar c) { return c.unicode() < 0x80; }))
        return kOtherNames;
    const QByteArray bytes = folded.toLatin1();
    return HashKey(bytes.constData(), bytes.constData() + bytes.size());
}

// The keys of a section: packed entries (hash << offset bits | offset from the section's body),
// grouped by the top bits of their hash (as many groups as there are about eight keys) and in file
// order within a group, so that a look-up reads one small group and the first of two equal keys
// comes first.
int GroupBitsFor(std::uint64_t sectionBytes) {
    int bits = 1;
    while (bits < 16 && (std::uint64_t{8} << bits) * 20 < sectionBytes)
        ++bits;
    return bits;
}

struct KeyIndex {
    int groupBits = 1;
    std::vector<std::uint64_t> entries;
    std::vector<std::uint32_t> starts; // where each group begins in entries; one more at the end

    static std::size_t GroupOf(std::uint64_t entry, int bits) {
        return static_cast<std::size_t>(entry >> (64 - bits));
    }

    // The offsets of the entries of hash, in file order, appended to offsets.
    void Find(std::uint32_t hash, std::vector<std::uint64_t>& offsets) const {
        if (starts.empty())
            return;
        const std::uint64_t wanted = std::uint64_t{hash} << kOffsetBits;
        const std::size_t group = GroupOf(wanted, groupBits);
        for (std::uint32_t i = starts[group]; i < starts[group + 1]; ++i)
            if ((entries[i] >> kOffsetBits) == hash)
                offsets.push_back(entries[i] & kOffsetMask);
    }
};

// The keys of a section found in pieces of it (in file order), each with the count of its
// entries per group.
struct KeyPart {
    explicit KeyPart(int bits = 1)
        : groupBits(bits)
        , counts(std::size_t{1} << bits, 0) {}

    int groupBits;
    std::vector<std::uint64_t> entries;
    std::vector<std::uint32_t> counts;

    void Add(std::uint32_t hash, std::uint64_t offset) {
        const std::uint64_t entry = (std::uint64_t{hash} << kOffsetBits) | offset;
        entries.push_back(entry);
        ++counts[KeyIndex::GroupOf(entry, groupBits)];
    }
};

// Puts the parts' entries into their groups, keeping the file order within each.
KeyIndex BuildIndex(std::vector<KeyPart>& parts) {
    KeyIndex index;
    index.groupBits = parts.empty() ? 1 : parts.front().groupBits;
    const std::size_t groups = std::size_t{1} << index.groupBits;
    index.starts.assign(groups + 1, 0);
    std::size_t total = 0;
    for (const KeyPart& part : parts)
        total += part.entries.size();
    if (total >= std::numeric_limits<std::uint32_t>::max())
        return {};
    // Where each part's entries of each group go: the groups in order, the parts in order within.
    std::vector<std::vector<std::uint32_t>> next(parts.size(), std::vector<std::uint32_t>(groups));
    std::uint32_t position = 0;
    for (std::size_t group = 0; group < groups; ++group) {
        index.starts[group] = position;
        for (std::size_t part = 0; part < parts.size(); ++part) {
            next[part][group] = position;
            position += parts[part].counts[group];
        }
    }
    index.starts[groups] = position;
    index.entries.resize(total);
    for (std::size_t part = 0; part < parts.size(); ++part) {
        std::vector<std::uint32_t>& at = next[part];
        for (const std::uint64_t entry : parts[part].entries)
            index.entries[at[KeyIndex::GroupOf(entry, index.groupBits)]++] = entry;
        parts[part] = KeyPart();
    }
    return index;
}

// A hash of a file's bytes, fed piece by piece: four lanes of eight bytes.
class ContentHash {
public:
    void Feed(const char* data, std::size_t size) {
        while (size > 0) {
            if (held_ > 0 || size < sizeof block_) {
                const std::size_t take = std::min(size, sizeof block_ - held_);
                std::memcpy(block_ + held_, data, take);
                held_ += take;
                data += take;
                size -= take;
                if (held_ == sizeof block_) {
                    Mix(block_);
                    held_ = 0;
                }
                continue;
            }
            for (; size >= sizeof block_; data += sizeof block_, size -= sizeof block_)
                Mix(data);
        }
    }
    std::uint64_t Result() const {
        std::uint64_t tail[4] = {};
        std::memcpy(tail, block_, held_);
        std::uint64_t result = total_ * 0x9E3779B97F4A7C15ULL;
        for (int i = 0; i < 4; ++i)
            result = (result ^ lanes_[i] ^ tail[i]) * 0xFF51AFD7ED558CCDULL;
        return result ^ (result >> 29);
    }

private:
    void Mix(const char* data) {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t word;
            std::memcpy(&word, data + 8 * i, 8);
            lanes_[i] = ((lanes_[i] ^ word) * 0xC4CEB9FE1A85EC53ULL);
            lanes_[i] ^= lanes_[i] >> 31;
        }
        total_ += sizeof block_;
    }

    std::uint64_t lanes_[4] = {1, 2, 3, 4};
    std::uint64_t total_ = 0;
    char block_[32] = {};
    std::size_t held_ = 0;
};

// The hash of the first size bytes of the file at fd; std::nullopt when they cannot be read.
std::optional<std::uint64_t> HashOfFile(int fd, std::uint64_t size) {
    ContentHash hash;
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, size + 1)));
    for (std::uint64_t position = 0; position < size;) {
        const ssize_t got =
            ::pread(fd, buffer.data(),
                    static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), size - position)),
                    static_cast<off_t>(position));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        hash.Feed(buffer.data(), static_cast<std::size_t>(got));
        position += static_cast<std::uint64_t>(got);
    }
    return hash.Result();
}

std::int64_t Now() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t{now.tv_sec} * 1000000000 + now.tv_nsec;
}

// Longer than the granularity of file times (a clock tick).
constexpr std::int64_t kRacyWindowNs = 20'000'000;

struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    std::int64_t modified = 0;
    std::int64_t changed = 0;
    bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const struct stat& info) {
    return FileIdentity{info.st_dev, info.st_ino, info.st_size,
                        std::int64_t{info.st_mtim.tv_sec} * 1000000000 + info.st_mtim.tv_nsec,
                        std::int64_t{info.st_ctim.tv_sec} * 1000000000 + info.st_ctim.tv_nsec};
}

struct Section {
    std::uint64_t header = 0; // where its "[name]" line starts
    std::uint64_t body = 0;   // where the line after it starts
    QByteArray rawName;
    // Its keys; built at the first look-up in the section.
    std::optional<KeyIndex> keys;
    // Keys read ahead in a large section not indexed yet (case-folded name -> where its line
    // starts, from body; none when the section lacks it).
    QHash<QString, std::optional<std::uint64_t>> known;
};

// What a read of the file found: where its sections lie and how it is encoded.
struct Snapshot {
    FileIdentity identity;
    std::int64_t readAt = 0; // when its text was known, on the clock of file times
    // For a file this process wrote: the hash of what it wrote, which tells whether the file that
    // has the same identity holds it still.
    std::optional<std::uint64_t> writtenHash;
    bool latin1 = false; // not UTF-8: an older copy's Windows-1252 text
    std::vector<Section> sections;
    QHash<QString, int> firstSection; // case-folded name -> its first section

    QString Decode(const char* begin, const char* end) const {
        const auto size = static_cast<qsizetype>(end - begin);
        return latin1 ? QString::fromLatin1(begin, size) : FromUtf8(begin, size);
    }
    void NameSections() {
        for (std::size_t i = 0; i < sections.size(); ++i) {
            const QByteArray& raw = sections[i].rawName;
            const QString name =
                Decode(raw.constData(), raw.constData() + raw.size()).trimmed().toCaseFolded();
            firstSection.insert(name, static_cast<int>(firstSection.value(name, static_cast<int>(i))));
            sections[i].rawName = QByteArray(); // not needed once named
        }
    }
    std::uint64_t BodyEnd(std::size_t section) const {
        return section + 1 < sections.size() ? sections[section + 1].header
                                             : static_cast<std::uint64_t>(identity.size);
    }
};

// Where the first line that starts at or after offset (within [offset, stop)) starts.
std::uint64_t NextLineStart(int fd, std::uint64_t offset, std::uint64_t stop) {
    if (offset == 0)
        return 0;
    // The line that holds the byte before offset ends at its first break after it.
    ChunkReader reader(fd, offset - 1, stop, nullptr, 4096);
    Line line;
    if (!reader.NextLine(line))
        return stop;
    return line.offset + static_cast<std::uint64_t>(line.end - line.begin);
}

// The keys of [from, to), a run of whole lines of the section whose body starts at body.
bool IndexLines(int fd, std::uint64_t body, std::uint64_t from, std::uint64_t to, KeyPart& part) {
    part.entries.reserve(static_cast<std::size_t>((to - from) / 20 + 4));
    ChunkReader reader(fd, from, to);
    Line line;
    const char* keyBegin;
    const char* keyEnd;
    while (reader.NextLine(line)) {
        const std::uint64_t offset = line.offset - body;
        if (offset <= kOffsetMask && KeyOfLine(line.begin, line.contentEnd, keyBegin, keyEnd))
            part.Add(HashKey(keyBegin, keyEnd), offset);
    }
    return !reader.Failed();
}

// Sections larger than this are indexed by several threads, each a run of their lines.
constexpr std::uint64_t kSectionPerThread = std::uint64_t{8} << 20;
constexpr unsigned kMostThreads = 4;

// Where the runs of lines of [body, end) begin, one run per thread that scans it, and end.
std::vector<std::uint64_t> RunBounds(int fd, std::uint64_t body, std::uint64_t end) {
    const std::uint64_t size = end - body;
    const unsigned threads = static_cast<unsigned>(std::clamp<std::uint64_t>(
        std::min<std::uint64_t>(size / kSectionPerThread, std::max(1u, std::thread::hardware_concurrency())),
        1, kMostThreads));
    std::vector<std::uint64_t> bounds{body};
    for (unsigned i = 1; i < threads; ++i)
        bounds.push_back(std::max(bounds.back(), NextLineStart(fd, body + size / threads * i, end)));
    bounds.push_back(end);
    return bounds;
}

// Runs work(run) for each of runs, the first in this thread; true when each returned true.
template <class Work> bool InThreads(std::size_t runs, Work&& work) {
    std::vector<char> ok(runs, 0);
    std::vector<std::thread> workers;
    for (std::size_t i = 1; i < runs; ++i) {
        const auto one = [&, i] { ok[i] = work(i); };
        try {
            workers.emplace_back(one);
        } catch (const std::system_error&) {
            one(); // no thread to be had: this one does it
        }
    }
    ok[0] = work(std::size_t{0});
    for (std::thread& worker : workers)
        worker.join();
    return std::all_of(ok.begin(), ok.end(), [](char done) { return done != 0; });
}

void AddSection(std::vector<Section>& sections, const Line& line, const char* nameBegin,
                const char* nameEnd) {
    Section section;
    section.header = line.offset;
    section.body = line.offset + static_cast<std::uint64_t>(line.end - line.begin);
    section.rawName = QByteArray(nameBegin, static_cast<qsizetype>(nameEnd - nameBegin));
    sections.push_back(std::move(section));
}

// The section headers of [from, to), a run of whole lines of the file; utf8 tells whether its
// bytes are UTF-8.
bool ReadSections(int fd, std::uint64_t from, std::uint64_t to, std::vector<Section>& sections, bool& utf8,
                  int& error) {
    Utf8Check check;
    ChunkReader reader(fd, from, to, &check);
    Line line;
    const char* nameBegin;
    const char* nameEnd;
    // A byte-order mark is no part of the file's first line.
    if (from == 0 && reader.NextLine(line)) {
        const char* begin = line.begin;
        if (line.contentEnd - begin >= 3 && std::memcmp(begin, kByteOrderMark, 3) == 0)
            begin += 3;
        if (HeaderName(begin, line.contentEnd, nameBegin, nameEnd))
            AddSection(sections, line, nameBegin, nameEnd);
    }
    while (!reader.Failed() && reader.SkipToHeader([](const char*, const char*) {}) &&
           reader.NextLine(line)) {
        if (HeaderName(line.begin, line.contentEnd, nameBegin, nameEnd))
            AddSection(sections, line, nameBegin, nameEnd);
    }
    if (reader.Failed()) {
        error = reader.Error();
        return false;
    }
    utf8 = check.Valid();
    return true;
}

// Reads the file at fd (of the identity given) once: its sections and its encoding; a large file
// by several threads, each a run of its lines. Keys are indexed later, section by section.
std::optional<Snapshot> ReadSnapshot(int fd, const FileIdentity& identity, int* error) {
    Snapshot snapshot;
    snapshot.identity = identity;
    const std::vector<std::uint64_t> bounds = RunBounds(fd, 0, static_cast<std::uint64_t>(identity.size));
    const std::size_t runs = bounds.size() - 1;
    std::vector<std::vector<Section>> sections(runs);
    std::vector<char> utf8(runs, 0);
    std::vector<int> errors(runs, 0);
    if (!InThreads(runs, [&](std::size_t i) {
            bool valid = false;
            const bool read = ReadSections(fd, bounds[i], bounds[i + 1], sections[i], valid, errors[i]);
            utf8[i] = valid;
            return read;
        })) {
        if (error)
            *error = *std::find_if(errors.begin(), errors.end(), [](int e) { return e != 0; });
        return std::nullopt;
    }
    for (std::vector<Section>& run : sections)
        std::move(run.begin(), run.end(), std::back_inserter(snapshot.sections));
    snapshot.latin1 = !std::all_of(utf8.begin(), utf8.end(), [](char valid) { return valid != 0; });
    snapshot.NameSections();
    return snapshot;
}

bool IndexSection(int fd, Snapshot& snapshot, std::size_t index) {
    Section& section = snapshot.sections[index];
    const std::uint64_t end = snapshot.BodyEnd(index);
    const std::vector<std::uint64_t> bounds = RunBounds(fd, section.body, end);
    std::vector<KeyPart> parts(bounds.size() - 1, KeyPart(GroupBitsFor(end - section.body)));
    if (!InThreads(parts.size(), [&](std::size_t i) {
            return IndexLines(fd, section.body, bounds[i], bounds[i + 1], parts[i]);
        }))
        return false;
    section.keys = BuildIndex(parts);
    return true;
}

// The line that starts at offset, without its ending; ending set to that.
QByteArray ReadLineAt(int fd, std::uint64_t offset, std::uint64_t stop, QByteArray* ending = nullptr) {
    ChunkReader reader(fd, offset, stop, nullptr, 4096);
    Line line;
    if (!reader.NextLine(line))
        return {};
    if (ending)
        *ending = QByteArray(line.contentEnd, static_cast<qsizetype>(line.end - line.contentEnd));
    return QByteArray(line.begin, static_cast<qsizetype>(line.contentEnd - line.begin));
}

// A value as it reads: without its surrounding blanks and one pair of quotes around it.
QString ReadValue(const QString& text) {
    QString value = text.trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\'')) &&
        value.back() == value.front())
        return value.mid(1, value.size() - 2);
    return value;
}

// A key's line as the file holds it.
struct Found {
    QString line;             // its text, without the line ending
    QString key;              // its key, as the file spells it
    QString valueText;        // its value, raw
    std::uint64_t offset = 0; // where the line starts in the file
    QByteArray keyBytes;      // its key, as the file holds it
    QByteArray ending;        // its line ending
    std::uint64_t length = 0; // its bytes, line ending included
};

// The key line at offset (from the body of section index) when its key is wanted (trimmed).
std::optional<Found> FoundAt(int fd, const Snapshot& snapshot, std::size_t index, std::uint64_t offset,
                             const QString& wanted) {
    const Section& section = snapshot.sections[index];
    QByteArray ending;
    QByteArray line = ReadLineAt(fd, section.body + offset, snapshot.BodyEnd(index), &ending);
    const char* keyBegin;
    const char* keyEnd;
    if (!KeyOfLine(line.constData(), line.constData() + line.size(), keyBegin, keyEnd))
        return std::nullopt;
    QString lineKey = snapshot.Decode(keyBegin, keyEnd).trimmed();
    if (lineKey.compare(wanted, Qt::CaseInsensitive) != 0)
        return std::nullopt;
    const char* equals = static_cast<const char*>(
        std::memchr(keyEnd, '=', static_cast<std::size_t>(line.constData() + line.size() - keyEnd)));
    QString valueText = snapshot.Decode(equals + 1, line.constData() + line.size());
    const auto length = static_cast<std::uint64_t>(line.size() + ending.size());
    QByteArray keyBytes(keyBegin, static_cast<qsizetype>(keyEnd - keyBegin));
    return Found{snapshot.Decode(line.constData(), line.constData() + line.size()),
                 std::move(lineKey),
                 std::move(valueText),
                 section.body + offset,
                 std::move(keyBytes),
                 std::move(ending),
                 length};
}

std::optional<Found> Lookup(int fd, Snapshot& snapshot, const QString& section, const QString& key) {
    const int index = snapshot.firstSection.value(section.trimmed().toCaseFolded(), -1);
    if (index < 0)
        return std::nullopt;
    const auto at = static_cast<std::size_t>(index);
    Section& found = snapshot.sections[at];
    const QString wanted = key.trimmed();
    if (!found.keys) {
        const auto ahead = found.known.constFind(wanted.toCaseFolded());
        if (ahead != found.known.cend())
            return *ahead ? FoundAt(fd, snapshot, at, **ahead, wanted) : std::nullopt;
        if (!IndexSection(fd, snapshot, at))
            return std::nullopt;
    }
    const std::uint32_t hash = HashOfName(wanted);
    std::vector<std::uint64_t> candidates;
    if (hash != kOtherNames)
        found.keys->Find(hash, candidates);
    found.keys->Find(kOtherNames, candidates);
    std::sort(candidates.begin(), candidates.end());
    for (const std::uint64_t offset : candidates)
        if (auto line = FoundAt(fd, snapshot, at, offset, wanted))
            return line;
    return std::nullopt;
}

// Sections up to this size are indexed when keys of them are read ahead; larger ones are searched
// for those keys alone, which is far less work than indexing each of their lines.
constexpr std::uint64_t kIndexedAhead = std::uint64_t{1} << 20;

// Keys searched for in one pass over a section: each trimmed and all ASCII, with the first bytes
// that a line's key may start with to be one of them (either case of a letter, and every byte of
// a character beyond ASCII, which may fold to an ASCII letter).
struct WantedKeys {
    QStringList keys;
    std::array<bool, 256> firstBytes{};

    explicit WantedKeys(QStringList wanted)
        : keys(std::move(wanted)) {
        for (int byte = 0x80; byte < 256; ++byte)
            firstBytes[static_cast<std::size_t>(byte)] = true;
        for (const QString& key : keys) {
            const auto first = static_cast<unsigned char>(key.front().toLatin1());
            firstBytes[first] = true;
            firstBytes[static_cast<unsigned char>(QChar::toLower(first))] = true;
            firstBytes[static_cast<unsigned char>(QChar::toUpper(first))] = true;
        }
    }
};

constexpr std::uint64_t kNotFound = std::numeric_limits<std::uint64_t>::max();

// Calls each(p) for the byte after every CR or LF in [begin, end), sixteen bytes at a time.
template <class Each> void AfterEachBreak(const char* begin, const char* end, Each&& each) {
    const char* p = begin;
#if defined(__SSE2__)
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        auto mask = static_cast<unsigned>(
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, lf), _mm_cmpeq_epi8(bytes, cr))));
        while (mask != 0) {
            each(p + __builtin_ctz(mask) + 1);
            mask &= mask - 1;
        }
    }
#endif
    for (; p < end; ++p)
        if (IsBreak(*p))
            each(p + 1);
}

// The first line of each wanted key in [from, to), a run of whole lines of the section whose body
// starts at body: its offset from body in found (kNotFound when the run lacks it). Only the lines
// whose first byte may start a wanted key are looked at; the rest cost a glance at that byte.
bool FindKeys(int fd, const Snapshot& snapshot, std::uint64_t body, std::uint64_t from, std::uint64_t to,
              const WantedKeys& wanted, std::vector<std::uint64_t>& found) {
    found.assign(static_cast<std::size_t>(wanted.keys.size()), kNotFound);
    qsizetype missing = wanted.keys.size();
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(kChunkSize, to - from + 1)));
    std::uint64_t at = from; // where buffer starts in the file
    while (at < to && missing > 0) {
        const auto want = static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), to - at));
        std::size_t got = 0;
        while (got < want) {
            const ssize_t read = ::pread(fd, buffer.data() + got, want - got, static_cast<off_t>(at + got));
            if (read < 0 && errno == EINTR)
                continue;
            if (read <= 0)
                return false;
            got += static_cast<std::size_t>(read);
        }
        const char* data = buffer.data();
        const char* end = data + got;
        // The lines that end in this piece; the rest is read again with the next.
        const char* stop = end;
        if (at + got < to) {
            const char* last = FindLastBreak(data, end);
            if (!last) {
                buffer.resize(buffer.size() * 2); // a line longer than the piece
                continue;
            }
            stop = last + 1;
        }
        const auto compare = [&](const char* line) {
            const char* first = SkipBlanks(line, stop);
            if (first == stop || !wanted.firstBytes[static_cast<unsigned char>(*first)])
                return;
            const char* keyBegin;
            const char* keyEnd;
            if (!KeyOfLine(line, FindBreak(first, stop), keyBegin, keyEnd))
                return;
            const QString lineKey = snapshot.Decode(keyBegin, keyEnd).trimmed();
            for (qsizetype i = 0; i < wanted.keys.size(); ++i) {
                auto& offset = found[static_cast<std::size_t>(i)];
                if (offset == kNotFound && lineKey.compare(wanted.keys[i], Qt::CaseInsensitive) == 0) {
                    offset = at + static_cast<std::uint64_t>(line - data) - body;
                    --missing;
                }
            }
        };
        // Most lines go at a glance at their first byte.
        const auto candidate = [&](const char* line) {
            if (line < stop && missing > 0 &&
                (wanted.firstBytes[static_cast<unsigned char>(*line)] || IsBlank(*line)))
                compare(line);
        };
        candidate(data);
        AfterEachBreak(data, stop, candidate);
        at += static_cast<std::uint64_t>(stop - data);
    }
    return true;
}

// Reads keys of a section ahead of their look-ups: a small section is indexed, a large one not
// indexed yet searched in one pass for the keys (kept in its known keys).
void ReadAhead(int fd, Snapshot& snapshot, const QString& section, const QStringList& keys) {
    const int index = snapshot.firstSection.value(section.trimmed().toCaseFolded(), -1);
    if (index < 0)
        return;
    const auto at = static_cast<std::size_t>(index);
    Section& found = snapshot.sections[at];
    if (found.keys)
        return;
    const std::uint64_t end = snapshot.BodyEnd(at);
    if (end - found.body <= kIndexedAhead) {
        IndexSection(fd, snapshot, at);
        return;
    }
    // Keys beyond ASCII are left to the index, which compares them as the decoder folds them.
    QStringList searched;
    for (const QString& key : keys) {
        const QString trimmed = key.trimmed();
        if (!trimmed.isEmpty() && !found.known.contains(trimmed.toCaseFolded()) &&
            std::all_of(trimmed.begin(), trimmed.end(), [](QChar c) { return c.unicode() < 0x80; }) &&
            !searched.contains(trimmed, Qt::CaseInsensitive))
            searched.append(trimmed);
    }
    if (searched.isEmpty())
        return;
    const WantedKeys wanted(searched);
    const std::vector<std::uint64_t> bounds = RunBounds(fd, found.body, end);
    std::vector<std::vector<std::uint64_t>> runs(bounds.size() - 1);
    if (!InThreads(runs.size(), [&](std::size_t i) {
            return FindKeys(fd, snapshot, found.body, bounds[i], bounds[i + 1], wanted, runs[i]);
        }))
        return;
    // The first run that holds a key holds its first line.
    for (qsizetype k = 0; k < searched.size(); ++k) {
        std::optional<std::uint64_t> first;
        for (const std::vector<std::uint64_t>& run : runs)
            if (run[static_cast<std::size_t>(k)] != kNotFound) {
                first = run[static_cast<std::size_t>(k)];
                break;
            }
        found.known.insert(searched[k].toCaseFolded(), first);
    }
}

// The profiles read so far, newest last, each checked against the file before it is used.
struct SnapshotCache {
    std::mutex mutex;
    QList<std::pair<QString, std::shared_ptr<Snapshot>>> entries;

    // The snapshot of the file at path, open as fd with that identity, if it describes it still.
    std::shared_ptr<Snapshot> Find(const QString& path, const FileIdentity& identity, int fd) {
        for (qsizetype i = 0; i < entries.size(); ++i) {
            if (entries[i].first != path)
                continue;
            Snapshot& kept = *entries[i].second;
            // A change within the file time's granularity of the last one keeps the time (and
            // perhaps the size): only a snapshot taken well after the file's time is sure, or one
            // of what this process wrote that the file's bytes show it holds still.
            if (kept.identity == identity) {
                if (identity.modified + kRacyWindowNs < kept.readAt)
                    return entries[i].second;
                const std::int64_t checkedAt = Now();
                if (kept.writtenHash &&
                    HashOfFile(fd, static_cast<std::uint64_t>(identity.size)) == kept.writtenHash) {
                    kept.readAt = checkedAt;
                    return entries[i].second;
                }
            }
            entries.removeAt(i);
            return nullptr;
        }
        return nullptr;
    }
    void Keep(const QString& path, std::shared_ptr<Snapshot> snapshot) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].first == path) {
                entries.removeAt(i);
                break;
            }
        entries.append({path, std::move(snapshot)});
        while (entries.size() > kKeptSnapshots)
            entries.removeFirst();
    }
    void Forget(const QString& path) {
        for (qsizetype i = 0; i < entries.size(); ++i)
            if (entries[i].first == path) {
                entries.removeAt(i);
                return;
            }
    }
};

SnapshotCache& Cache() {
    static SnapshotCache cache;
    return cache;
}

QString ErrnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// An open descriptor, closed when it goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd)
        : fd_(fd) {}
    ~FileHandle() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    int get() const { return fd_; }
    void reset(int fd) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

private:
    int fd_ = -1;
};

enum class OpenResult { Opened, Missing, Failed };

// Opens the profile for reading. Missing: there is none (an empty profile); Failed: it exists but
// cannot be read, with the reason in why.
OpenResult OpenProfile(const QString& path, FileHandle& handle, struct stat& info, QString* why) {
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return OpenResult::Missing;
        if (why) {
            if (error == EISDIR)
                *why = QStringLiteral("%1 is a folder, not a file").arg(QDir::toNativeSeparators(path));
            else
                *why = QStringLiteral("the file cannot be read: %1").arg(ErrnoText(error));
        }
        return OpenResult::Failed;
    }
    handle.reset(fd);
    if (::fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
        if (why)
            *why = QStringLiteral("%1 is a folder, not a file").arg(QDir::toNativeSeparators(path));
        return OpenResult::Failed;
    }
    return OpenResult::Opened;
}

// The snapshot of the open profile: the one kept when the file is still the one it describes.
std::shared_ptr<Snapshot> SnapshotOf(const QString& path, int fd, const struct stat& info, int* error) {
    SnapshotCache& cache = Cache();
    const FileIdentity identity = IdentityOf(info);
    if (auto kept = cache.Find(path, identity, fd))
        return kept;
    const std::int64_t readAt = Now();
    auto snapshot = ReadSnapshot(fd, identity, error);
    if (!snapshot)
        return nullptr;
    auto shared = std::make_shared<Snapshot>(std::move(*snapshot));
    shared->readAt = readAt;
    cache.Keep(path, shared);
    return shared;
}

// Looks section/key up in the profile at path; std::nullopt when it is missing or unreadable.
std::optional<Found> LookupInFile(const QString& path, const QString& section, const QString& key) {
    FileHandle handle;
    struct stat info {};
    if (OpenProfile(path, handle, info, nullptr) != OpenResult::Opened)
        return std::nullopt;
    std::lock_guard guard(Cache().mutex);
    const auto snapshot = SnapshotOf(path, handle.get(), info, nullptr);
    if (!snapshot)
        return std::nullopt;
    return Lookup(handle.get(), *snapshot, section, key);
}

void ReadAheadInFile(const QString& path, const QString& section, const QStringList& keys) {
    FileHandle handle;
    struct stat info {};
    if (OpenProfile(path, handle, info, nullptr) != OpenResult::Opened)
        return;
    std::lock_guard guard(Cache().mutex);
    if (const auto snapshot = SnapshotOf(path, handle.get(), info, nullptr))
        ReadAhead(handle.get(), *snapshot, section, keys);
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

// The text to write for a value so that it reads back as the value without its surrounding
// blanks: a value that would lose a pair of quotes gets one more pair, inside its blanks.
QString WrittenValue(const QString& value) {
    const QString trimmed = value.trimmed();
    if (ReadValue(trimmed) == trimmed)
        return value;
    const qsizetype lead = value.indexOf(trimmed);
    return value.left(lead) + QLatin1Char('"') + trimmed + QLatin1Char('"') +
           value.mid(lead + trimmed.size());
}

bool FitsLatin1(const QString& text) {
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 256; });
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
    // Whether the lock is the system's; false on a file system without locks, where the
    // atomic replace alone keeps the file whole.
    bool Held() const { return held_; }

    bool Take(const QString& path, QString& why) {
        const QByteArray name = QFile::encodeName(path);
        file_.reset(::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0666));
        const int openError = errno;
        // A lock file that this user may not write (another user's) can still be locked.
        if (file_.get() < 0)
            file_.reset(::open(name.constData(), O_RDONLY | O_CLOEXEC));
        if (file_.get() < 0) {
            why = QStringLiteral("the folder %1 cannot be written to: %2")
                      .arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()), ErrnoText(openError));
            return false;
        }
        const QDeadlineTimer deadline(kLockWaitMs);
        while (::flock(file_.get(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR)
                continue;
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
        held_ = true;
        return true;
    }

private:
    FileHandle file_; // the lock goes with it
    bool held_ = false;
};

// A write puts the new text complete beside the profile under this name (through a temporary file
// of its own, "TABULO.INI.saving.aBcDeF", where the system gives it a name), then renames it over
// the profile. Only a writer holding the lock makes these files, so under the lock every one of
// them is what a killed writer left; no other file is touched.
QString StagingName(const QString& profileName) {
    return profileName + QStringLiteral(".saving");
}

void RemoveStaleTemporaries(const QFileInfo& profile) {
    const QString staging = StagingName(profile.fileName());
    const QDir folder = profile.absoluteDir();
    const QStringList names =
        folder.entryList({staging, staging + QStringLiteral(".*")},
                         QDir::Files | QDir::Hidden | QDir::System | QDir::CaseSensitive);
    for (const QString& name : names)
        QFile::remove(folder.filePath(name));
}

ProfileReplaceHook& ReplaceHook() {
    static ProfileReplaceHook hook = nullptr;
    return hook;
}

ProfileReplaceHook& RenameHook() {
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

// The file that a write replaces: the profile, or what it links to.
QString ResolvedPath(const QString& path) {
    QFileInfo info(path);
    for (int depth = 0; info.isSymLink() && depth < 40; ++depth)
        info.setFile(info.symLinkTarget());
    return info.absoluteFilePath();
}

struct Change {
    QString section;        // without its surrounding blanks
    std::size_t target = 0; // which of the sections written
    QString key;            // without its surrounding blanks
    QString text;           // the value as written
    bool done = false;
    std::uint32_t hash = 0;
};

// Whether the file's last line holds nothing but blanks (then a new section needs no blank
// line before it).
bool FileEndsInBlankLine(int source_, std::uint64_t size_) {
    constexpr std::uint64_t kWindow = 4096;
    const std::uint64_t from = size_ > kWindow ? size_ - kWindow : 0;
    const auto length = static_cast<std::size_t>(size_ - from);
    char tail[kWindow];
    if (length == 0 ||
        ::pread(source_, tail, length, static_cast<off_t>(from)) != static_cast<ssize_t>(length))
        return false;
    const char* begin = tail;
    const char* end = begin + length;
    if (end > begin && end[-1] == '\n')
        --end;
    if (end > begin && end[-1] == '\r')
        --end;
    const char* p = end;
    while (p > begin && IsBlank(p[-1]))
        --p;
    return p == begin ? from == 0 : IsBreak(p[-1]);
}

// How a rewrite encodes what it writes. The file keeps its eight-bit encoding as long as every
// character fits into it, so that lines this program does not know come back byte for byte;
// unless its bytes, without the ones that made it eight-bit, would read back as UTF-8 and so mean
// other characters: then every line is written in UTF-8.
enum class Encoding {
    Utf8,       // new text in UTF-8, other lines as they stand
    Latin1,     // new text in the file's eight-bit encoding, other lines as they stand
    Transcoded, // every line converted from the eight-bit encoding to UTF-8
};

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

// One pass of a rewrite: streams the file through out, changing the keys of the sections.
class Rewrite {
public:
    Rewrite(int source, std::uint64_t size, const QStringList& sections, std::vector<Change> changes,
            Encoding encoding, QSaveFile& out)
        : source_(source)
        , size_(size)
        , targets_(sections)
        , changes_(std::move(changes))
        , encoding_(encoding)
        , out_(out)
        , seen_(static_cast<std::size_t>(sections.size()), false)
        , targetSection_(static_cast<std::size_t>(sections.size()), kNone)
        , targetKeys_(static_cast<std::size_t>(sections.size())) {
        for (Change& change : changes_)
            change.hash = HashOfName(change.key);
    }

    // False on an error (in Error()).
    bool Run() {
        Utf8Check* check = &sourceCheck_;
        ChunkReader reader(source_, 0, size_, check);
        Line line;
        bool inSection = false;
        bool first = true;
        const auto bulk = [this](const char* begin, const char* end) { Put(begin, end); };
        for (;;) {
            bool got;
            if (first || inSection) {
                got = reader.NextLine(line);
            } else {
                got = reader.SkipToHeader(bulk) && reader.NextLine(line);
            }
            if (!got)
                break;
            const char* begin = line.begin;
            if (first) {
                lineEnd_ = QByteArray(line.contentEnd, static_cast<qsizetype>(line.end - line.contentEnd));
                if (lineEnd_.isEmpty())
                    lineEnd_ = "\n";
                if (line.contentEnd - begin >= 3 && std::memcmp(begin, kByteOrderMark, 3) == 0) {
                    PutRaw(begin, begin + 3);
                    begin += 3;
                }
                first = false;
            }
            const char* nameBegin;
            const char* nameEnd;
            if (HeaderName(begin, line.contentEnd, nameBegin, nameEnd)) {
                if (inSection) {
                    if (!FinishSection())
                        return false;
                    inSection = false;
                }
                const std::size_t target = TargetOf(nameBegin, nameEnd);
                PutLine(begin, line);
                if (target != kNone) {
                    inSection = true;
                    current_ = target;
                    seen_[target] = true;
                    targetSection_[target] = sections_.size() - 1;
                    // As many groups as a section of the size of the file's rest needs.
                    targetKeys_[target] = KeyPart(GroupBitsFor(size_ - reader.Offset()));
                }
            } else if (inSection) {
                if (IsBlankLine(begin, line.contentEnd)) {
                    pendingBlanks_.append(begin, static_cast<qsizetype>(line.end - begin));
                    if (line.end == line.contentEnd)
                        pendingBlanks_ += lineEnd_;
                    continue;
                }
                PutPendingBlanks();
                const char* keyBegin;
                const char* keyEnd;
                if (KeyOfLine(begin, line.contentEnd, keyBegin, keyEnd)) {
                    const std::uint32_t hash = HashKey(keyBegin, keyEnd);
                    AddKey(hash);
                    if (!Replace(line, keyBegin, keyEnd, hash))
                        PutLine(begin, line);
                } else {
                    PutLine(begin, line);
                }
            } else {
                PutLine(begin, line);
            }
            if (failed_)
                return false;
        }
        if (reader.Failed())
            return Failure(QStringLiteral("the file cannot be read: %1").arg(ErrnoText(reader.Error())));
        if (!first && !endedWithBreak_)
            Put(lineEnd_.constData(), lineEnd_.constData() + lineEnd_.size());
        if (inSection && !FinishSection())
            return false;
        // Sections the file lacks go at its end, each after a blank line.
        bool appended = false;
        for (std::size_t target = 0; target < seen_.size(); ++target) {
            if (seen_[target])
                continue;
            seen_[target] = true;
            if (written_ > 0 && (appended || !LastLineBlank()))
                PutText(QString::fromLatin1(lineEnd_));
            Section added;
            added.header = written_;
            added.rawName = Encode(targets_[static_cast<qsizetype>(target)]);
            PutText(QLatin1Char('[') + targets_[static_cast<qsizetype>(target)] + QLatin1Char(']') +
                    QString::fromLatin1(lineEnd_));
            added.body = written_;
            sections_.push_back(std::move(added));
            targetSection_[target] = sections_.size() - 1;
            current_ = target;
            PutNewKeys();
            appended = true;
        }
        if (unchangedSoFar_ && AllDone())
            unchanged_ = true;
        FlushOut();
        return !failed_;
    }

    bool Unchanged() const { return unchanged_; }
    const QString& Error() const { return error_; }
    bool SourceValid() const { return sourceCheck_.Valid(); }
    bool OutputValid() const { return outputCheck_.Valid(); }
    bool OutputNonAscii() const { return outputCheck_.NonAscii(); }
    std::uint64_t Written() const { return written_; }
    // The sections of what was written, as a read would find them.
    Snapshot TakeSnapshot() {
        Snapshot snapshot;
        snapshot.latin1 = !OutputValid();
        snapshot.writtenHash = outputHash_.Result();
        // The sections written line by line are indexed already.
        for (std::size_t target = 0; target < targetSection_.size(); ++target) {
            if (targetSection_[target] == kNone)
                continue;
            std::vector<KeyPart> parts;
            parts.push_back(std::move(targetKeys_[target]));
            sections_[targetSection_[target]].keys = BuildIndex(parts);
        }
        snapshot.sections = std::move(sections_);
        snapshot.NameSections();
        return snapshot;
    }

private:
    bool Failure(const QString& error) {
        if (!failed_)
            error_ = error;
        failed_ = true;
        return false;
    }

    // The file's text, read as UTF-8 in the first pass and in its eight-bit encoding once that
    // pass has found it is not UTF-8.
    QString SourceText(const char* begin, const char* end) const {
        const auto size = static_cast<qsizetype>(end - begin);
        return encoding_ == Encoding::Utf8 ? FromUtf8(begin, size) : QString::fromLatin1(begin, size);
    }

    // The section to change that this header starts (the first of its name), or kNone.
    std::size_t TargetOf(const char* nameBegin, const char* nameEnd) const {
        const QString name = SourceText(nameBegin, nameEnd).trimmed();
        for (std::size_t target = 0; target < seen_.size(); ++target)
            if (name.compare(targets_[static_cast<qsizetype>(target)], Qt::CaseInsensitive) == 0)
                return seen_[target] ? kNone : target;
        return kNone;
    }

    bool AllDone() const {
        return std::all_of(changes_.begin(), changes_.end(), [](const Change& c) { return c.done; });
    }

    QByteArray Encode(const QString& text) const {
        return encoding_ == Encoding::Latin1 ? text.toLatin1() : text.toUtf8();
    }

    // Bytes that stand as they are in every encoding (the byte-order mark).
    void PutRaw(const char* begin, const char* end) { Write(begin, static_cast<std::size_t>(end - begin)); }

    // Bytes of the file, converted when every line is.
    void Put(const char* begin, const char* end) {
        if (begin == end)
            return;
        endedWithBreak_ = IsBreak(end[-1]);
        if (encoding_ == Encoding::Transcoded) {
            const QByteArray converted =
                QString::fromLatin1(begin, static_cast<qsizetype>(end - begin)).toUtf8();
            Write(converted.constData(), static_cast<std::size_t>(converted.size()));
        } else {
            Write(begin, static_cast<std::size_t>(end - begin));
        }
    }

    void PutText(const QString& text) {
        const QByteArray bytes = Encode(text);
        Write(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        endedWithBreak_ = true;
    }

    // A line of the file; a last line without a line ending gets one.
    void PutLine(const char* begin, const Line& line) {
        const char* nameBegin;
        const char* nameEnd;
        if (HeaderName(begin, line.contentEnd, nameBegin, nameEnd)) {
            Section section;
            section.header = written_;
            // The name as written: converted when every line is.
            section.rawName =
                encoding_ == Encoding::Transcoded
                    ? QString::fromLatin1(nameBegin, static_cast<qsizetype>(nameEnd - nameBegin)).toUtf8()
                    : QByteArray(nameBegin, static_cast<qsizetype>(nameEnd - nameBegin));
            Put(begin, line.end);
            if (line.end == line.contentEnd)
                Put(lineEnd_.constData(), lineEnd_.constData() + lineEnd_.size());
            section.body = written_;
            sections_.push_back(std::move(section));
            return;
        }
        Put(begin, line.end);
        if (line.end == line.contentEnd)
            Put(lineEnd_.constData(), lineEnd_.constData() + lineEnd_.size());
    }

    void PutPendingBlanks() {
        if (pendingBlanks_.isEmpty())
            return;
        Put(pendingBlanks_.constData(), pendingBlanks_.constData() + pendingBlanks_.size());
        pendingBlanks_.clear();
    }

    // Writes the changed line when this line holds a key still to change; false otherwise.
    bool Replace(const Line& line, const char* keyBegin, const char* keyEnd, std::uint32_t hash) {
        QString lineKey;
        for (Change& change : changes_) {
            if (change.done || change.target != current_ || (hash != change.hash && hash != kOtherNames))
                continue;
            if (lineKey.isNull())
                lineKey = SourceText(keyBegin, keyEnd).trimmed();
            if (lineKey.compare(change.key, Qt::CaseInsensitive) != 0)
                continue;
            change.done = true;
            // A line that already reads as the new value stays as it is (its quotes, its blanks).
            const auto* equals = static_cast<const char*>(
                std::memchr(keyEnd, '=', static_cast<std::size_t>(line.contentEnd - keyEnd)));
            if (ReadValue(SourceText(equals + 1, line.contentEnd)) == ReadValue(change.text))
                return false;
            unchangedSoFar_ = false;
            // The key keeps its spelling; the line its ending.
            QByteArray newLine(keyBegin, static_cast<qsizetype>(keyEnd - keyBegin));
            if (encoding_ == Encoding::Transcoded)
                newLine = QString::fromLatin1(newLine).toUtf8();
            newLine += '=' + Encode(change.text);
            newLine.append(line.contentEnd, static_cast<qsizetype>(line.end - line.contentEnd));
            if (line.end == line.contentEnd)
                newLine += lineEnd_;
            Write(newLine.constData(), static_cast<std::size_t>(newLine.size()));
            endedWithBreak_ = true;
            return true;
        }
        return false;
    }

    void PutNewKeys() {
        for (Change& change : changes_) {
            if (change.done || change.target != current_)
                continue;
            change.done = true;
            unchangedSoFar_ = false;
            AddKey(change.hash);
            PutText(change.key + QLatin1Char('=') + change.text + QString::fromLatin1(lineEnd_));
        }
    }

    // New keys go after the section's last line that is not blank, so that the blank lines that
    // separate it from the next section stay where they were.
    bool FinishSection() {
        PutNewKeys();
        PutPendingBlanks();
        return !failed_;
    }

    bool LastLineBlank() const { return FileEndsInBlankLine(source_, size_); }

    // An index entry for the key line about to be written in the section written line by line.
    void AddKey(std::uint32_t hash) {
        const std::uint64_t offset = written_ - sections_[targetSection_[current_]].body;
        if (offset <= kOffsetMask)
            targetKeys_[current_].Add(hash, offset);
    }

    void Write(const char* data, std::size_t size) {
        if (failed_ || size == 0)
            return;
        outputCheck_.Feed(data, size);
        outputHash_.Feed(data, size);
        written_ += size;
        if (buffered_.empty() && size >= kChunkSize) {
            if (out_.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
                Failure(out_.errorString());
            return;
        }
        buffered_.insert(buffered_.end(), data, data + size);
        if (buffered_.size() >= kChunkSize)
            FlushOut();
    }

    void FlushOut() {
        if (!failed_ && !buffered_.empty() &&
            out_.write(buffered_.data(), static_cast<qint64>(buffered_.size())) !=
                static_cast<qint64>(buffered_.size()))
            Failure(out_.errorString());
        buffered_.clear();
    }

    int source_;
    std::uint64_t size_;
    QStringList targets_;
    std::vector<Change> changes_;
    Encoding encoding_;
    QSaveFile& out_;
    QByteArray lineEnd_ = "\n";
    QByteArray pendingBlanks_;
    std::vector<Section> sections_;
    std::vector<bool> seen_;                 // each section to change: met in the file yet
    std::vector<std::size_t> targetSection_; // and which of sections_ it is
    std::vector<KeyPart> targetKeys_;        // and its keys as written
    std::size_t current_ = kNone;            // the section to change being written
    std::vector<char> buffered_;
    ContentHash outputHash_;
    Utf8Check sourceCheck_;
    Utf8Check outputCheck_;
    std::uint64_t written_ = 0;
    bool endedWithBreak_ = true;
    bool unchangedSoFar_ = true;
    bool unchanged_ = false;
    bool failed_ = false;
    QString error_;
};

// Whether every key already reads as its new value (then nothing is written, and the line keeps
// its spelling: quotes, blanks).
bool AlreadyHolds(const QString& path, const std::vector<Change>& changes) {
    for (const Change& change : changes) {
        const auto found = LookupInFile(path, change.section, change.key);
        if (!found)
            return false;
        if (ReadValue(found->valueText) != ReadValue(change.text))
            return false;
    }
    return true;
}

// The ending of the file's first line ("\n" when it has none): the ending of lines this program
// adds.
QByteArray FirstLineEnding(int fd, std::uint64_t size) {
    QByteArray ending;
    ReadLineAt(fd, 0, size, &ending);
    return ending.isEmpty() ? QByteArrayLiteral("\n") : ending;
}

// Where the line after the last one of [body, end) that is not blank starts (body when all are
// blank); lastHasEnding tells whether that line has a line ending.
std::uint64_t AfterLastContent(int fd, std::uint64_t body, std::uint64_t end, bool& lastHasEnding) {
    lastHasEnding = true;
    std::uint64_t result = body;
    // Reading forward keeps the line logic in one place; only the section's last piece is read
    // when its blank tail is short, as it is.
    std::uint64_t from = end > body + 65536 ? end - 65536 : body;
    for (;;) {
        const std::uint64_t start = from == body ? body : NextLineStart(fd, from, end);
        ChunkReader reader(fd, start, end, nullptr, 65536);
        Line line;
        bool found = false;
        while (reader.NextLine(line)) {
            if (!IsBlankLine(line.begin, line.contentEnd)) {
                result = line.offset + static_cast<std::uint64_t>(line.end - line.begin);
                lastHasEnding = line.end != line.contentEnd;
                found = true;
            }
        }
        if (found || from == body)
            return result;
        from = from - body > 65536 ? from - 65536 : body;
    }
}

// A change of the file: remove bytes [at, at + remove) and put text there.
struct Edit {
    std::uint64_t at = 0;
    std::uint64_t remove = 0;
    QByteArray text;
    int rank = 0;                // the order of texts put at one place
    std::size_t section = kNone; // the section (of the new file's) whose keys it adds
    // Key lines the text adds: their hash and where they start in the text.
    std::vector<std::pair<std::uint32_t, std::uint64_t>> keys;
    // For a section the text adds: where its header and its first line start in the text.
    std::uint64_t headerInText = 0;
    std::uint64_t bodyInText = 0;
    std::uint64_t outAt = 0; // where the text went in the new file
};

// A rewrite that the index of a file known as it stands allows: the lines to change are found by
// the index, and the rest is copied as it is, with no look at its lines. For UTF-8 files (the text
// written is UTF-8); std::nullopt when it does not apply.
struct FastResult {
    bool unchanged = false;
    std::uint64_t written = 0;
    Snapshot snapshot;
};

std::optional<FastResult> FastRewrite(int fd, std::uint64_t size, Snapshot& current,
                                      const QStringList& targets, std::vector<Change>& changes,
                                      QSaveFile& out, QString& error) {
    if (current.latin1)
        return std::nullopt;
    FastResult result;
    const QByteArray lineEnd = FirstLineEnding(fd, size);
    char lastByte = '\n';
    if (size > 0 && ::pread(fd, &lastByte, 1, static_cast<off_t>(size - 1)) != 1)
        return std::nullopt;
    bool needsFinalBreak = size > 0 && !IsBreak(lastByte);
    std::vector<int> found(static_cast<std::size_t>(targets.size()));
    for (qsizetype t = 0; t < targets.size(); ++t)
        found[static_cast<std::size_t>(t)] = current.firstSection.value(targets[t].toCaseFolded(), -1);

    std::vector<Edit> edits;
    // Keys the file holds: their lines change where they are.
    for (Change& change : changes) {
        if (found[change.target] < 0)
            continue;
        const auto line = Lookup(fd, current, change.section, change.key);
        if (!line)
            continue;
        change.done = true;
        if (ReadValue(line->valueText) == ReadValue(change.text))
            continue;
        Edit edit;
        edit.at = line->offset;
        edit.remove = line->length;
        edit.text =
            line->keyBytes + '=' + change.text.toUtf8() + (line->ending.isEmpty() ? lineEnd : line->ending);
        if (line->offset + line->length == size)
            needsFinalBreak = false;
        edits.push_back(std::move(edit));
    }
    // The lines of target t's keys that no line of the file holds yet, added to edit's text.
    const auto addNewKeys = [&changes, &lineEnd](Edit& edit, std::size_t t) {
        for (Change& change : changes) {
            if (change.done || change.target != t)
                continue;
            change.done = true;
            edit.keys.push_back({HashOfName(change.key), static_cast<std::uint64_t>(edit.text.size())});
            edit.text += change.key.toUtf8() + '=' + change.text.toUtf8() + lineEnd;
        }
    };
    // Keys new to a section the file holds: after its last line that is not blank.
    for (std::size_t t = 0; t < found.size(); ++t) {
        if (found[t] < 0)
            continue;
        Edit edit;
        addNewKeys(edit, t);
        if (edit.text.isEmpty())
            continue;
        const Section& section = current.sections[static_cast<std::size_t>(found[t])];
        bool lastHasEnding = true;
        edit.at = AfterLastContent(fd, section.body, current.BodyEnd(static_cast<std::size_t>(found[t])),
                                   lastHasEnding);
        edit.rank = 1;
        edit.section = static_cast<std::size_t>(found[t]);
        edits.push_back(std::move(edit));
    }
    // Sections the file lacks: at its end, each after a blank line.
    std::vector<std::size_t> appendedTargets;
    for (std::size_t t = 0; t < found.size(); ++t) {
        if (found[t] >= 0)
            continue;
        Edit edit;
        edit.at = size;
        edit.rank = 2;
        const bool afterText = size > 0 && !FileEndsInBlankLine(fd, size);
        if (afterText || !appendedTargets.empty())
            edit.text += lineEnd;
        edit.headerInText = static_cast<std::uint64_t>(edit.text.size());
        edit.text += '[' + targets[static_cast<qsizetype>(t)].toUtf8() + ']' + lineEnd;
        edit.bodyInText = static_cast<std::uint64_t>(edit.text.size());
        addNewKeys(edit, t);
        edit.section = current.sections.size() + appendedTargets.size();
        appendedTargets.push_back(t);
        edits.push_back(std::move(edit));
    }
    if (edits.empty()) {
        result.unchanged = true;
        return result;
    }
    // A last line without a line ending gets one, before anything that follows it.
    if (needsFinalBreak)
        edits.push_back(Edit{size, 0, lineEnd, 0, kNone, {}, 0, 0, 0});
    std::stable_sort(edits.begin(), edits.end(), [](const Edit& a, const Edit& b) {
        return a.at != b.at ? a.at < b.at : a.rank < b.rank;
    });

    // The new text: the file's bytes between the edits copied as they are.
    std::vector<char> buffer(kChunkSize);
    std::uint64_t position = 0;
    ContentHash contentHash;
    const auto copyTo = [&](std::uint64_t stop) {
        while (position < stop) {
            const auto want =
                static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), stop - position));
            const ssize_t got = ::pread(fd, buffer.data(), want, static_cast<off_t>(position));
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                error = QStringLiteral("the file cannot be read: %1").arg(ErrnoText(got < 0 ? errno : EIO));
                return false;
            }
            if (out.write(buffer.data(), got) != got) {
                error = out.errorString();
                return false;
            }
            contentHash.Feed(buffer.data(), static_cast<std::size_t>(got));
            position += static_cast<std::uint64_t>(got);
            result.written += static_cast<std::uint64_t>(got);
        }
        return true;
    };
    for (Edit& edit : edits) {
        if (!copyTo(edit.at))
            return std::nullopt;
        edit.outAt = result.written;
        if (out.write(edit.text) != edit.text.size()) {
            error = out.errorString();
            return std::nullopt;
        }
        contentHash.Feed(edit.text.constData(), static_cast<std::size_t>(edit.text.size()));
        result.written += static_cast<std::uint64_t>(edit.text.size());
        position += edit.remove;
    }
    if (!copyTo(size))
        return std::nullopt;

    // Where the file's bytes went: a byte at or after an edit's end moves by what the edits
    // before it added or removed.
    const auto moved = [&edits](std::uint64_t offset) {
        std::int64_t delta = 0;
        for (const Edit& edit : edits)
            if (offset >= edit.at + edit.remove)
                delta += static_cast<std::int64_t>(edit.text.size()) - static_cast<std::int64_t>(edit.remove);
        return static_cast<std::uint64_t>(static_cast<std::int64_t>(offset) + delta);
    };
    Snapshot& snapshot = result.snapshot;
    snapshot.latin1 = false;
    snapshot.writtenHash = contentHash.Result();
    snapshot.firstSection = current.firstSection;
    for (const Section& old : current.sections) {
        Section moving;
        // A header line never changes; keys added to a section go after its header (at its body's
        // start when it has no lines), not before it.
        moving.header = moved(old.header);
        moving.body = moving.header + (old.body - old.header);
        snapshot.sections.push_back(std::move(moving));
    }
    for (const Edit& edit : edits) {
        if (edit.rank != 2)
            continue;
        Section added;
        added.header = edit.outAt + edit.headerInText;
        added.body = edit.outAt + edit.bodyInText;
        snapshot.sections.push_back(std::move(added));
    }
    for (std::size_t i = 0; i < appendedTargets.size(); ++i)
        snapshot.firstSection.insert(targets[static_cast<qsizetype>(appendedTargets[i])].toCaseFolded(),
                                     static_cast<int>(current.sections.size() + i));
    // Each section's keys: the old ones moved where their lines went (which keeps their order),
    // then the added ones at the end of their groups. The old reading gives its indexes up;
    // should this write fail, a read builds them again.
    for (std::size_t i = 0; i < current.sections.size(); ++i) {
        Section& old = current.sections[i];
        if (!old.keys)
            continue;
        KeyIndex keys = std::move(*old.keys);
        old.keys.reset();
        Section& now = snapshot.sections[i];
        for (std::uint64_t& entry : keys.entries)
            entry = (entry & ~kOffsetMask) | (moved(old.body + (entry & kOffsetMask)) - now.body);
        now.keys = std::move(keys);
    }
    for (const Edit& edit : edits) {
        if (edit.section == kNone)
            continue;
        Section& section = snapshot.sections[edit.section];
        if (!section.keys) {
            if (edit.rank != 2)
                continue; // not indexed yet: a look-up will
            section.keys = KeyIndex();
        }
        KeyIndex& keys = *section.keys;
        if (keys.starts.empty())
            keys.starts.assign((std::size_t{1} << keys.groupBits) + 1, 0);
        for (const auto& [hash, inText] : edit.keys) {
            const std::uint64_t entry =
                (std::uint64_t{hash} << kOffsetBits) | (edit.outAt + inText - section.body);
            const std::size_t group = KeyIndex::GroupOf(entry, keys.groupBits);
            keys.entries.insert(keys.entries.begin() + keys.starts[group + 1], entry);
            for (std::size_t later = group + 1; later < keys.starts.size(); ++later)
                ++keys.starts[later];
        }
    }
    return result;
}

bool WriteChanges(const QString& filePath, std::vector<Change> changes, QString* why) {
    // The sections written, each once, in the order first named.
    QStringList targets;
    for (Change& change : changes) {
        qsizetype target = 0;
        while (target < targets.size() && targets[target].compare(change.section, Qt::CaseInsensitive) != 0)
            ++target;
        if (target == targets.size())
            targets.append(change.section);
        change.target = static_cast<std::size_t>(target);
    }
    // A value that the file holds already needs no write, so a folder that cannot be written
    // only matters once something changes.
    if (AlreadyHolds(filePath, changes))
        return true;
    const QString path = ResolvedPath(filePath);
    const QFileInfo info(path);
    QString reason;
    if (!MakeFolder(info.absolutePath(), reason))
        return Fail(why, reason);

    std::lock_guard guard(WriteMutex());
    WriteLock lock;
    if (!lock.Take(path + QStringLiteral(".lock"), reason))
        return Fail(why, reason);
    // Without a lock another writer may be at work: its files stay.
    if (lock.Held())
        RemoveStaleTemporaries(info);

    // Read again under the lock: another copy may have written since this one last looked.
    FileHandle source;
    struct stat sourceInfo {};
    const OpenResult opened = OpenProfile(path, source, sourceInfo, &reason);
    if (opened == OpenResult::Failed)
        return Fail(why, reason);
    if (opened == OpenResult::Opened && ::access(QFile::encodeName(path).constData(), W_OK) != 0 &&
        errno == EACCES)
        return Fail(why,
                    QStringLiteral("Existing file %1 is not writable").arg(QDir::toNativeSeparators(path)));
    const std::uint64_t size =
        opened == OpenResult::Opened ? static_cast<std::uint64_t>(sourceInfo.st_size) : 0;

    const bool newTextLatin1 = std::all_of(changes.begin(), changes.end(), [](const Change& c) {
        return FitsLatin1(c.section) && FitsLatin1(c.key) && FitsLatin1(c.text);
    });
    const QString staging = info.absoluteDir().filePath(StagingName(info.fileName()));

    // Puts the new text in place; snapshot() is what a read of it would find.
    const auto commit = [&](QSaveFile& file, std::uint64_t written, auto snapshot) {
        if (!file.flush()) {
            const QString error = file.errorString();
            file.cancelWriting();
            return Fail(why, error);
        }
        if (ReplaceHook())
            ReplaceHook()();
        if (!file.commit())
            return Fail(why, file.errorString());
        const QByteArray stagingName = QFile::encodeName(staging);
        if (opened == OpenResult::Opened)
            ::chmod(stagingName.constData(), sourceInfo.st_mode & 07777);
        if (RenameHook())
            RenameHook()();
        if (::rename(stagingName.constData(), QFile::encodeName(path).constData()) != 0) {
            const int error = errno;
            ::unlink(stagingName.constData());
            return Fail(why, ErrnoText(error));
        }
        const std::int64_t renamedAt = Now();
        std::lock_guard cacheGuard(Cache().mutex);
        struct stat now {};
        if (::stat(QFile::encodeName(filePath).constData(), &now) == 0 &&
            static_cast<std::uint64_t>(now.st_size) == written) {
            auto kept = std::make_shared<Snapshot>(snapshot());
            kept->identity = IdentityOf(now);
            kept->readAt = renamedAt;
            Cache().Keep(filePath, std::move(kept));
        } else {
            Cache().Forget(filePath);
        }
        return true;
    };

    // The file as this process knows it, when it has not changed since: its index finds the lines
    // to change, and the rest is copied as it stands.
    if (opened == OpenResult::Opened) {
        std::unique_lock cacheLock(Cache().mutex);
        const std::shared_ptr<Snapshot> current =
            Cache().Find(filePath, IdentityOf(sourceInfo), source.get());
        if (current && !current->latin1) {
            QSaveFile file(staging);
            if (!file.open(QIODevice::WriteOnly))
                return Fail(why, file.errorString());
            std::vector<Change> fastChanges = changes;
            QString error;
            auto fast = FastRewrite(source.get(), size, *current, targets, fastChanges, file, error);
            if (fast && fast->unchanged) {
                file.cancelWriting();
                return true;
            }
            if (fast) {
                cacheLock.unlock();
                return commit(file, fast->written, [&fast] { return std::move(fast->snapshot); });
            }
            file.cancelWriting();
            if (!error.isEmpty())
                return Fail(why, error);
        }
    }
    Encoding encoding = Encoding::Utf8;
    for (;;) {
        QSaveFile file(staging);
        if (!file.open(QIODevice::WriteOnly))
            return Fail(why, file.errorString());
        Rewrite rewrite(opened == OpenResult::Opened ? source.get() : -1, size, targets, changes, encoding,
                        file);
        if (!rewrite.Run()) {
            file.cancelWriting();
            return Fail(why, rewrite.Error());
        }
        // An eight-bit file is written again in its own encoding, unless what would be written then
        // reads as UTF-8 and so means other characters.
        if (!rewrite.SourceValid() && encoding != Encoding::Transcoded) {
            Encoding needed = encoding;
            if (encoding == Encoding::Utf8)
                needed = newTextLatin1 ? Encoding::Latin1 : Encoding::Transcoded;
            else if (rewrite.OutputValid() && rewrite.OutputNonAscii())
                needed = Encoding::Transcoded;
            if (needed != encoding) {
                file.cancelWriting();
                encoding = needed;
                continue;
            }
        }
        if (rewrite.Unchanged()) {
            file.cancelWriting();
            return true;
        }
        return commit(file, rewrite.Written(), [&rewrite] { return rewrite.TakeSnapshot(); });
    }
}

} // namespace

PrivateProfile::PrivateProfile(QString filePath)
    : filePath_(std::move(filePath)) {}

QString PrivateProfile::GetString(const QString& section, const QString& key, const QString& fallback) const {
    const auto found = LookupInFile(filePath_, section, key);
    return found ? ReadValue(found->valueText) : fallback;
}

void PrivateProfile::ReadAhead(const QString& section, const QStringList& keys) const {
    ReadAheadInFile(filePath_, section, keys);
}

std::vector<std::optional<QString>>
PrivateProfile::GetStrings(const QList<std::pair<QString, QString>>& sectionKeys) const {
    std::vector<std::optional<QString>> values(static_cast<std::size_t>(sectionKeys.size()));
    FileHandle handle;
    struct stat info {};
    if (sectionKeys.isEmpty() || OpenProfile(filePath_, handle, info, nullptr) != OpenResult::Opened)
        return values;
    std::lock_guard guard(Cache().mutex);
    const auto snapshot = SnapshotOf(filePath_, handle.get(), info, nullptr);
    if (!snapshot)
        return values;
    QList<std::pair<QString, QStringList>> sections;
    for (const auto& sectionKey : sectionKeys) {
        const QString& section = sectionKey.first;
        auto it = std::find_if(sections.begin(), sections.end(),
                               [&section](const auto& entry) { return entry.first == section; });
        if (it == sections.end())
            it = sections.insert(sections.end(), {section, {}});
        it->second.append(sectionKey.second);
    }
    for (const auto& [section, keys] : sections)
        appframe::ReadAhead(handle.get(), *snapshot, section, keys);
    for (qsizetype i = 0; i < sectionKeys.size(); ++i)
        if (const auto found = Lookup(handle.get(), *snapshot, sectionKeys[i].first, sectionKeys[i].second))
            values[static_cast<std::size_t>(i)] = ReadValue(found->valueText);
    return values;
}

int PrivateProfile::GetInt(const QString& section, const QString& key, int fallback) const {
    const auto found = LookupInFile(filePath_, section, key);
    if (!found)
        return fallback;
    const QString value = ReadValue(found->valueText);
    qsizetype pos = 0;
    bool negative = false;
    if (pos < value.size() && (value.at(pos) == QLatin1Char('-') || value.at(pos) == QLatin1Char('+'))) {
        negative = value.at(pos) == QLatin1Char('-');
        ++pos;
    }
    const qsizetype digitsStart = pos;
    long long number = 0;
    constexpr long long kLimit = static_cast<long long>(std::numeric_limits<int>::max()) + 1;
    for (; pos < value.size() && value.at(pos).isDigit() && value.at(pos).unicode() < 128; ++pos)
        number = std::min(kLimit, number * 10 + (value.at(pos).unicode() - '0'));
    if (pos == digitsStart)
        return fallback;
    if (negative)
        number = -number;
    return static_cast<int>(
        std::clamp<long long>(number, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool PrivateProfile::WriteString(const QString& section, const QString& key, const QString& value,
                                 QString* why) {
    return WriteStrings(section, {{key, value}}, why);
}

bool PrivateProfile::WriteStrings(const QString& section, const QList<std::pair<QString, QString>>& entries,
                                  QString* why) {
    QList<ProfileEntry> all;
    for (const auto& [key, value] : entries)
        all.append(ProfileEntry{section, key, value});
    return WriteEntries(all, why);
}

bool PrivateProfile::WriteEntries(const QList<ProfileEntry>& entries, QString* why) {
    std::vector<Change> changes;
    for (const ProfileEntry& entry : entries) {
        if (!IsWritable(entry.section, entry.key, entry.value))
            return Fail(why, QStringLiteral("the name or value cannot be stored in a profile"));
        // A key named twice takes its last value.
        const QString section = entry.section.trimmed();
        const QString key = entry.key.trimmed();
        auto same = std::find_if(changes.begin(), changes.end(), [&](const Change& c) {
            return c.section.compare(section, Qt::CaseInsensitive) == 0 &&
                   c.key.compare(key, Qt::CaseInsensitive) == 0;
        });
        if (same != changes.end()) {
            same->text = WrittenValue(entry.value);
        } else {
            Change change;
            change.section = section;
            change.key = key;
            change.text = WrittenValue(entry.value);
            changes.push_back(std::move(change));
        }
    }
    if (changes.empty())
        return true;
    return WriteChanges(filePath_, std::move(changes), why);
}

void SetProfileReplaceHook(ProfileReplaceHook hook) {
    ReplaceHook() = hook;
}

void SetProfileRenameHook(ProfileReplaceHook hook) {
    RenameHook() = hook;
}

void ForgetProfileSnapshots() {
    std::lock_guard guard(Cache().mutex);
    Cache().entries.clear();
}

} // namespace appframe
