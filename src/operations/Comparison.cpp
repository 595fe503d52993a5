/*
 * Reads two places, each a folder on disk or one inside an archive, into sorted trees of items and
 * matches them row by row. Comparer::run() reads both sides at once, pairs them by path, makes
 * missing checksums when contents count, judges the rows and last marks members the engine cannot
 * be given by name. Both readers must deliver items in the order of treeLess(), because pair()
 * merges the trees in one pass. Times are kept as the local clock's reading, so disk times and
 * listed times can be subtracted directly.
 */
#include "Comparison.h"

#include "RowReach.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
#include "core/Listing.h"
#include "core/RawNames.h"
#include "core/Values.h"
#include "panes/ArchiveView.h"
#include "panes/Entry.h"

#include <QFile>
#include <QHash>
#include <QSet>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <vector>

QString CompareSide::location() const
{
    if (!inArchive())
        return folder;
    // The shown path, when there is one, stands in for the archive file actually read, so messages
    // name what the user sees.
    const QString &file = shown.isEmpty() ? archive : shown;
    return inner.isEmpty() ? file : file + u'/' + inner;
}

namespace {

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
qint64 daysFromCivil(qint64 y, unsigned m, unsigned d)
{
    // January and February count as the end of the year before, which puts the leap day last in
    // the shifted year. 1970-01-01 becomes year 1969 with day 306 counted from 1 March.
    y -= m <= 2;
    // An era is 400 years or 146097 days. The subtraction for negative years makes the division
    // round down, so yoe stays within 0 to 399.
    const qint64 era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = unsigned(y - era * 400);
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // For 1970-01-01: era 4, yoe 369, doe 135080, and 4 * 146097 + 135080 - 719468 = 0. For
    // 2000-03-01: era 5, doe 0, giving 11017.
    return era * 146097 + qint64(doe) - 719468;
}

struct CivilDate
{
    qint64 year;
    unsigned month, day;
};

// The inverse of daysFromCivil(). Day 0 becomes 719468, era 4, doe 135080, yoe 369, doy 306 and mp
// 10, hence day 1, month 1 and, with the year moved on for January, 1970.
CivilDate civilFromDays(qint64 z)
{
    z += 719468;
    const qint64 era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = unsigned(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    return {qint64(yoe) + era * 400 + (m <= 2), m, d};
}

// The local clock's reading of a moment, in seconds since 1970-01-01 00:00
// of that clock. Offsets change only at quarter hours, so one conversion a
// quarter hour serves a whole tree made at about the same time.
class LocalClock
{
public:
    // Adds the zone offset in force at that moment, so summer and winter times each get their own.
    // If localtime_r() fails, the offset is 0 and the time stays in UTC.
    qint64 civil(qint64 epoch)
    {
        // Rounds down for negative times as well: -1 gives block -1, which covers -900 to -1,
        // where plain division would put it into block 0.
        const qint64 block = epoch >= 0 ? epoch / 900 : (epoch - 899) / 900;
        if (block != m_block) {
            const time_t t = time_t(block * 900);
            struct tm parts;
            m_offset = localtime_r(&t, &parts) ? parts.tm_gmtoff : 0;
            m_block = block;
        }
        return epoch + m_offset;
    }

private:
    // A block number that no real time yields, so the first call makes a conversion.
    qint64 m_block = std::numeric_limits<qint64>::min();
    qint64 m_offset = 0;
};

// "yyyy-MM-dd HH:mm" and the seconds apart, as a listing gives them.
qint64 memberTime(const ArcItem &item)
{
    if (item.modified.isEmpty())
        return CompareItem::noTime;
    ItemText::Buffer buffer;
    const QStringView text = item.modified.view(buffer);
    // The fixed positions below need 16 characters; anything shorter counts as having no time.
    if (text.size() < 16)
        return CompareItem::noTime;
    int digits[12];
    int n = 0;
    for (qsizetype i = 0; i < 16; ++i) {
        const char16_t c = text.at(i).unicode();
        // Positions 4, 7, 10 and 13 hold the separators and are skipped unchecked. The other
        // twelve must be digits, so "2024-05-06 07:08" fills digits with 202405060708.
        if (i == 4 || i == 7 || i == 10 || i == 13)
            continue;
        if (c < u'0' || c > u'9')
            return CompareItem::noTime;
        digits[n++] = c - u'0';
    }
    const qint64 year = digits[0] * 1000 + digits[1] * 100 + digits[2] * 10 + digits[3];
    const unsigned month = unsigned(digits[4] * 10 + digits[5]);
    const unsigned day = unsigned(digits[6] * 10 + digits[7]);
    const int hour = digits[8] * 10 + digits[9];
    const int minute = digits[10] * 10 + digits[11];
    if (month < 1 || month > 12 || day < 1 || day > 31)
        return CompareItem::noTime;
    // The listed text is already a clock reading, so no zone is applied. Seconds that the listing
    // did not give are negative and count as 0; fromListing() widens the precision for that.
    return daysFromCivil(year, month, day) * 86400 + hour * 3600 + minute * 60
        + qMax<int>(item.modifiedSeconds, 0);
}

std::optional<quint32> memberCrc(const ArcItem &item)
{
    if (item.crc.isEmpty())
        return std::nullopt;
    ItemText::Buffer buffer;
    const QStringView text = item.crc.view(buffer);
    // Eight hex digits are required, so a shorter or longer value is treated as no checksum rather
    // than compared wrongly.
    if (text.size() != 8)
        return std::nullopt;
    bool ok = false;
    const uint value = text.toUInt(&ok, 16);
    return ok ? std::optional<quint32>(value) : std::nullopt;
}

// The tables of a CRC-32 read eight bytes at a time.
struct CrcTables
{
    // t[s][i] is the checksum state of byte i followed by s zero bytes. That lets crc32() look up
    // eight bytes independently and combine them with XOR.
    quint32 t[8][256];
    CrcTables()
    {
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[0][i] = c;
        }
        // Each table advances the one before it by one zero byte, so they must be built in this
        // order, after t[0].
        for (int s = 1; s < 8; ++s) {
            for (quint32 i = 0; i < 256; ++i)
                t[s][i] = (t[s - 1][i] >> 8) ^ t[0][t[s - 1][i] & 0xFF];
        }
    }
};

const CrcTables &crcTables()
{
    // Both sides may compute checksums on their own threads; a function-local static is
    // initialised once even when two threads arrive together.
    static const CrcTables tables;
    return tables;
}

// path without its "." and empty parts, nor trailing "/" ("./a//b/" is
// "a/b"); most paths have none, and are given back as they are.
QString cleaned(const QString &path)
{
    // Tests for each form that the loop below would change, so that ordinary paths return without
    // a new string being built.
    const bool plain = !path.startsWith(u"./") && path != u"." && !path.contains(u"/./")
        && !path.contains(u"//") && !path.endsWith(u'/') && !path.endsWith(u"/.");
    if (plain)
        return path;
    QString out;
    for (const QStringView part : QStringView(path).tokenize(u'/', Qt::SkipEmptyParts)) {
        if (part == u".")
            continue;
        if (!out.isEmpty())
            out += u'/';
        out += part;
    }
    return out;
}

// The part of a stored path that names its first depth parts which are
// neither empty nor "." ("./a/b.txt" at depth 1 is "./a").
QString storedPrefix(const QString &stored, int depth)
{
    int seen = 0;
    qsizetype start = 0;
    // start may equal the size, which yields one last empty part after a trailing "/"; the step to
    // end + 1 then ends the loop.
    while (start <= stored.size()) {
        qsizetype end = stored.indexOf(u'/', start);
        if (end < 0)
            end = stored.size();
        const QStringView part = QStringView(stored).sliced(start, end - start);
        if (!part.isEmpty() && part != u"." && ++seen == depth)
            return stored.left(end);
        start = end + 1;
    }
    // Fewer parts than depth: the whole stored path is the answer.
    return stored;
}

int depthOf(QStringView path)
{
    // An empty path has depth 0, "a" has 1 and "a/b" has 2; fromListing() adds such depths to find
    // a folder's level in a stored path.
    return path.isEmpty() ? 0 : int(path.count(u'/')) + 1;
}

QString trimmedSlashes(const QString &path)
{
    QString out = path;
    while (out.endsWith(u'/'))
        out.chop(1);
    return out;
}

// Reads one folder tree; the items arrive in tree order, each folder's
// names sorted before its first item is looked at.
class FolderWalk
{
public:
    FolderWalk(const CompareOptions &options, const std::atomic<bool> &stop, CompareTree &tree)
        : m_options(options)
        , m_stop(stop)
        , m_tree(tree)
    {
    }

    // Takes over fd: closedir() closes it at the end, or ::close() when no stream could be made
    // from it. Contents follow directly after their folder, and with the sorted names this gives
    // the order of treeLess().
    void walk(int fd, const QString &prefix)
    {
        DIR *dir = fdopendir(fd);
        if (!dir) {
            ::close(fd);
            ++m_tree.unreadable;
            return;
        }
        struct Name
        {
            QString text;
            // The exact bytes are kept beside the text because the system calls need the name as
            // it is on disk, also when it is not valid UTF-8.
            std::string raw;
        };
        std::vector<Name> names;
        while (const dirent *d = readdir(dir)) {
            const char *raw = d->d_name;
            // "." and ".." are left out in any case, other names with a leading dot just when
            // hidden items are not wanted.
            if (raw[0] == '.') {
                if (raw[1] == 0 || (raw[1] == '.' && raw[2] == 0) || !m_options.hidden)
                    continue;
            }
            names.push_back({RawNames::fromBytes(QByteArrayView(raw)), std::string(raw)});
        }
        std::sort(names.begin(), names.end(),
                  [](const Name &a, const Name &b) { return a.text < b.text; });
        for (const Name &name : names) {
            // Leaves the loop instead of returning, so that closedir() below still runs.
            if (m_stop.load(std::memory_order_relaxed))
                break;
            struct statx st;
            if (statx(fd, name.raw.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT,
                      STATX_TYPE | STATX_SIZE | STATX_MTIME, &st)
                != 0)
                continue; // gone since the folder was read
            CompareItem item;
            item.path = prefix + name.text;
            item.isDir = S_ISDIR(st.stx_mode);
            if (!item.isDir)
                item.size = qint64(st.stx_size);
            // A file system may not supply the time; the item then goes without one, and judge()
            // leaves dates out of its decision.
            if (st.stx_mask & STATX_MTIME)
                item.time = m_clock.civil(st.stx_mtime.tv_sec);
            // Such an item stays in the tree and is compared like the others; the text records why
            // it cannot be handled.
            if (RawNames::hasRawBytes(name.text))
                item.problem = Comparer::tr("名称不是有效的 UTF-8 文本，无法用路径指明它。");
            else if (!item.isDir && !S_ISREG(st.stx_mode) && !S_ISLNK(st.stx_mode))
                item.problem = Comparer::tr("它不是普通文件、文件夹或符号链接。");
            const bool enter = item.isDir && m_options.recursive;
            // Made before the item is moved into the list, since its path cannot be relied on
            // afterwards.
            const QString below = item.path + u'/';
            m_tree.items.append(std::move(item));
            if (!enter)
                continue;
            // Opened relative to the parent's descriptor and without following links, so a folder
            // swapped for a link since statx() fails here and is counted as unreadable instead of
            // leading out of the tree.
            const int child = ::openat(fd, name.raw.c_str(),
                                       O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0) {
                ++m_tree.unreadable;
                continue;
            }
            walk(child, below);
        }
        closedir(dir);
    }

private:
    const CompareOptions &m_options;
    const std::atomic<bool> &m_stop;
    CompareTree &m_tree;
    LocalClock m_clock;
};

// The CRC of a file on disk (a link: of its target's text), or nothing
// when it cannot be read.
std::optional<quint32> fileCrc(const QByteArray &path, const std::atomic<bool> &stop)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0)
        return std::nullopt;
    // A link is compared by the text of its target, not by the file it points to, which matches
    // the size lstat() gives for it.
    if (S_ISLNK(st.st_mode)) {
        QByteArray target(qMax<qsizetype>(st.st_size, 1) + 1, Qt::Uninitialized);
        const ssize_t n = ::readlink(path.constData(), target.data(), size_t(target.size()));
        if (n < 0)
            return std::nullopt;
        return Comparer::crc32(0, target.constData(), n);
    }
    if (!S_ISREG(st.st_mode))
        return std::nullopt;
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return std::nullopt;
    std::vector<char> buffer(1 << 20);
    quint32 crc = 0;
    bool ok = true;
    while (true) {
        // Ends as if unreadable, so the checksum of a partly read file is not passed on.
        if (stop.load(std::memory_order_relaxed)) {
            ok = false;
            break;
        }
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        // Interrupted by a signal before anything was read; the same read is simply tried again.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        crc = Comparer::crc32(crc, buffer.data(), n);
    }
    ::close(fd);
    return ok ? std::optional<quint32>(crc) : std::nullopt;
}

// Fills in the checksums of the items at indexes of a folder's tree.
void folderChecksums(const QString &folder, CompareTree &tree, const QList<qsizetype> &indexes,
                     const std::atomic<bool> &stop)
{
    // The path goes back to its raw bytes, so the file is found under the name it has on disk.
    const QByteArray root = QFile::encodeName(folder) + '/';
    for (const qsizetype i : indexes) {
        if (stop.load(std::memory_order_relaxed))
            return;
        CompareItem &item = tree.items[i];
        item.crc = fileCrc(root + RawNames::toBytes(item.path), stop);
        if (!item.crc)
            ++tree.unreadable;
    }
}

// Fills in the checksums of the items at indexes of an archive's tree from
// one engine run writing their contents one after the other, in the
// archive's order; each member's size there tells where the next begins.
void memberChecksums(const CompareSide &side, CompareTree &tree, const QList<qsizetype> &indexes,
                     const std::atomic<bool> &stop)
{
    // Each member the names reach, in listing order, and the item it
    // counts for (a later member of the same path is the one the tree has).
    QHash<QString, qsizetype> byName;
    QStringList names;
    for (const qsizetype i : indexes) {
        const CompareItem &item = tree.items.at(i);
        // A file has one stored name; an item without its own entry in the listing has no content
        // to stream.
        if (item.names.size() != 1 || item.listed < 0)
            continue;
        byName.insert(item.names.first(), i);
        names << item.names.first();
    }
    if (names.isEmpty())
        return;
    struct Expected
    {
        qint64 size;
        qsizetype item;
    };
    std::vector<Expected> expected;
    for (qsizetype m = 0; m < tree.members.size(); ++m) {
        const ArcItem &member = tree.members.at(m);
        if (member.isDir)
            continue;
        // Compared without trailing slashes, as fromListing() stored the names in that form.
        const auto found = byName.constFind(trimmedSlashes(member.path));
        if (found == byName.cend())
            continue;
        if (member.size < 0)
            return; // nowhere to cut the stream: no checksums
        // An earlier member of the same path is written to the stream too, so it needs its place
        // here. Its -1 makes settle() pass over its bytes without recording a checksum.
        expected.push_back({member.size, tree.items.at(*found).listed == m ? *found : -1});
    }
    size_t at = 0;
    qint64 left = expected.empty() ? 0 : expected.front().size;
    quint32 crc = 0;
    bool overrun = false;
    QHash<qsizetype, quint32> crcs;
    // Closes the current member once its bytes are used up and opens the next. It loops for empty
    // members: with sizes 3, 0 and 5 the end of the first also settles the second, with checksum
    // 0, and then waits for 5 bytes.
    const auto settle = [&] {
        while (at < expected.size() && left == 0) {
            if (expected[at].item >= 0)
                crcs.insert(expected[at].item, crc);
            crc = 0;
            if (++at < expected.size())
                left = expected[at].size;
        }
    };
    // Needed before any data arrives, in case the first members are empty and no chunk would ever
    // settle them.
    settle();
    EngineProcess::Options options;
    options.output = EngineProcess::Output::Separate;
    options.keep = EngineProcess::Keep::Ends;
    options.onChunk = [&](QByteArrayView chunk) {
        const char *p = chunk.data();
        qsizetype n = chunk.size();
        while (n > 0) {
            // More bytes than the listed sizes account for mean that the cuts cannot be relied on,
            // so the whole run is discarded below.
            if (at >= expected.size()) {
                overrun = true;
                return;
            }
            // A chunk may end inside a member or span several, so at most the rest of the current
            // member is taken at a time. crc carries over to the next chunk.
            const qsizetype take = qsizetype(qMin<qint64>(left, n));
            crc = Comparer::crc32(crc, p, take);
            p += take;
            n -= take;
            left -= take;
            settle();
        }
    };
    EngineProcess::Wait wait;
    wait.stop = &stop;
    const EngineResult result = EngineProcess::run(
        EngineCommands::streamMembers(side.archive, names, side.password), options, wait);
    // All or nothing: a failed engine, surplus data or missing data leaves the items without
    // checksums, and judge() then falls back to size and date. This is why the values are gathered
    // in crcs first.
    if (!EngineOutcome::of(result).ok() || overrun || at < expected.size()) {
        tree.unreadable += int(indexes.size());
        return;
    }
    for (auto it = crcs.cbegin(); it != crcs.cend(); ++it)
        tree.items[it.key()].crc = it.value();
}

// Makes the checksums a comparison by content needs: of the files with the
// same size on both sides of which a side has none.
void checksums(Comparison &c, const std::atomic<bool> &stop)
{
    QList<qsizetype> left, right;
    for (const CompareRow &row : std::as_const(c.rows)) {
        const CompareItem *l = c.leftItem(row);
        const CompareItem *r = c.rightItem(row);
        // Files of different size already differ, so reading them would tell nothing more.
        if (!l || !r || l->isDir || r->isDir || l->size != r->size || l->size < 0)
            continue;
        if (!l->crc)
            left << row.left;
        if (!r->crc)
            right << row.right;
    }
    const auto fill = [&stop](const CompareSide &side, CompareTree &tree,
                              const QList<qsizetype> &indexes) {
        if (indexes.isEmpty())
            return;
        if (side.inArchive())
            memberChecksums(side, tree, indexes, stop);
        else
            folderChecksums(side.folder, tree, indexes, stop);
    };
    // Each thread writes to its own side's tree and only reads its list, so no lock is needed;
    // judge() looks at the results after the join.
    std::thread other([&] { fill(c.right, c.rightTree, right); });
    fill(c.left, c.leftTree, left);
    other.join();
}

// Marks the members of non-equal rows that no name given to the engine
// reaches: it lists a line feed as "_", so only such names are in doubt.
void checkAddressed(const CompareSide &side, CompareTree &tree, const QList<qsizetype> &indexes)
{
    if (!side.inArchive() || indexes.isEmpty())
        return;
    QStringList names;
    QHash<QString, qsizetype> byName;
    for (const qsizetype i : indexes) {
        // A folder may have several stored names, and one that cannot be reached is enough to mark
        // the whole item.
        for (const QString &name : tree.items.at(i).names) {
            names << name;
            byName.insert(name, i);
        }
    }
    const QStringList missed = RowReach::unaddressed(side.archive, side.password, tree.members,
                                                     names);
    for (const QString &name : missed) {
        if (const auto found = byName.constFind(name); found != byName.cend())
            tree.items[*found].problem = Comparer::tr(
                "7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存储且首尾有"
                "空白），无法单独指明它。");
    }
}

} // namespace

// Can be continued: passing the last result as crc goes on where it stopped, so "ab" and then "c"
// give the same as "abc". Start with 0; an empty piece returns crc unchanged.
quint32 Comparer::crc32(quint32 crc, const char *data, qsizetype size)
{
    const CrcTables &tables = crcTables();
    const auto &t = tables.t;
    const auto *p = reinterpret_cast<const uchar *>(data);
    crc = ~crc;
    while (size >= 8) {
        // The first four bytes are put together by hand, so the result does not depend on the
        // machine's byte order or on how data is aligned.
        const quint32 a = crc
            ^ (quint32(p[0]) | quint32(p[1]) << 8 | quint32(p[2]) << 16 | quint32(p[3]) << 24);
        // The earlier a byte, the more bytes follow it in the group and the higher its table: the
        // first uses t[7], the eighth t[0].
        crc = t[7][a & 0xFF] ^ t[6][(a >> 8) & 0xFF] ^ t[5][(a >> 16) & 0xFF] ^ t[4][a >> 24]
            ^ t[3][p[4]] ^ t[2][p[5]] ^ t[1][p[6]] ^ t[0][p[7]];
        p += 8;
        size -= 8;
    }
    // The remaining zero to seven bytes go one at a time; nine bytes make one round above and one
    // here.
    while (size-- > 0)
        crc = t[0][(crc ^ *p++) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Gives "a", "a/b", "a.txt". By plain character order "." comes before "/", so "a.txt" would fall
// between the folder and its contents and pair() would lose track of the open folder.
bool Comparer::treeLess(QStringView a, QStringView b)
{
    const qsizetype n = qMin(a.size(), b.size());
    const QChar *x = a.data();
    const QChar *y = b.data();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t c = x[i].unicode();
        const char16_t d = y[i].unicode();
        if (c == d)
            continue;
        // The separator before every character: a folder's contents come
        // right after it.
        if (c == u'/')
            return true;
        if (d == u'/')
            return false;
        return c < d;
    }
    // One is the start of the other: the shorter goes first, which puts a folder ahead of what it
    // contains.
    return a.size() < b.size();
}

CompareTree Comparer::readFolder(const QString &folder, const CompareOptions &options,
                                 const std::atomic<bool> &stop)
{
    CompareTree tree;
    const int fd = ::open(QFile::encodeName(folder).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // If the folder itself cannot be opened the comparison has an error; folders below it are
    // merely counted as unreadable.
    if (fd < 0) {
        tree.error = fillPlaceholders(tr("无法读取「%@」：%@"),
                                      {folder, QString::fromLocal8Bit(std::strerror(errno))});
        return tree;
    }
    FolderWalk(options, stop, tree).walk(fd, QString());
    return tree;
}

// Builds the tree below inner from a flat listing. Folders may have no entry of their own, so they
// are created from the paths of their members. index maps a relative path to its position in items
// and holds until the sort at the end.
CompareTree Comparer::fromListing(QList<ArcItem> members, const NameDecoding &decoding,
                                  const QString &inner, const CompareOptions &options)
{
    CompareTree tree;
    tree.decoding = decoding;
    const QString prefix = inner.isEmpty() ? QString() : inner + u'/';
    const int innerDepth = depthOf(inner);
    QHash<QString, qsizetype> index;
    QList<CompareItem> &items = tree.items;
    bool minutesOnly = false;

    // A folder at path (relative), implied by the member stored as stored
    // or listed as it; its names gather every spelling of its level.
    const auto folderAt = [&](const QString &path, const QString &stored) -> CompareItem & {
        // With inner "docs" and a member stored as "./docs/a/b.txt", folder "a" is at depth 1 + 1,
        // so its stored name is "./docs/a".
        const QString name = storedPrefix(stored, innerDepth + depthOf(path));
        const auto found = index.constFind(path);
        if (found != index.cend()) {
            CompareItem &item = items[*found];
            if (item.isDir && !item.names.contains(name))
                item.names << name;
            // This can be a file of the same path, so the caller has to check isDir.
            return item;
        }
        CompareItem item;
        item.path = path;
        item.isDir = true;
        item.names << name;
        index.insert(path, items.size());
        items.append(std::move(item));
        return items.last();
    };

    for (qsizetype m = 0; m < members.size(); ++m) {
        const ArcItem &member = members.at(m);
        if (!ArchiveView::isSafePath(member.path))
            continue;
        QString shown = member.path;
        // The decoded name serves for display and matching, while member.path stays the name given
        // to the engine.
        if (member.legacyName) {
            if (std::optional<QString> read = decoding.decoded(member))
                shown = std::move(*read);
        }
        shown = cleaned(shown);
        if (shown.isEmpty())
            continue; // the archive's own folder
        QString rel;
        if (prefix.isEmpty())
            rel = shown;
        else if (shown.startsWith(prefix))
            rel = shown.sliced(prefix.size());
        else
            continue;
        if (!options.hidden && hasHiddenName(rel))
            continue;
        const qsizetype firstSlash = rel.indexOf(u'/');
        // Without recursion a deeper member still shows that its top folder exists: "a/b.txt" adds
        // "a" and nothing else.
        if (!options.recursive && firstSlash >= 0) {
            folderAt(rel.left(firstSlash), member.path);
            continue;
        }
        // The folders above it, from the nearest up to one already there.
        for (qsizetype slash = rel.lastIndexOf(u'/'); slash > 0;
             slash = rel.lastIndexOf(u'/', slash - 1)) {
            // A path already in index had its own parents added when it was entered, so the climb
            // can end there. This also has to come before item is set below, because appending may
            // move the list's storage.
            const QString parent = rel.left(slash);
            if (index.contains(parent))
                break;
            folderAt(parent, member.path);
        }
        const QString stored = trimmedSlashes(member.path);
        CompareItem *item = nullptr;
        if (member.isDir) {
            item = &folderAt(rel, member.path);
            if (!item->isDir)
                continue; // a file of that name came first
            // The folder's own entry may be spelled differently from the prefix taken above; its
            // exact stored name is put first.
            if (!item->names.contains(stored))
                item->names.prepend(stored);
        } else {
            const auto found = index.constFind(rel);
            if (found != index.cend()) {
                // Reset first, so nothing of the earlier member, such as its checksum or problem,
                // stays behind.
                item = &items[*found]; // a later member of the same path wins
                *item = CompareItem();
            } else {
                index.insert(rel, items.size());
                items.append(CompareItem());
                item = &items.last();
            }
            item->path = rel;
            item->names = QStringList{stored};
            item->size = member.size;
            item->crc = memberCrc(member);
        }
        item->time = memberTime(member);
        // The position in members, which are handed to the tree unchanged below. memberChecksums()
        // uses it to tell the member that counts from earlier ones of the same path.
        item->listed = m;
        if (!member.modified.isEmpty() && member.modifiedSeconds < 0)
            minutesOnly = true;
        if (!EngineCommands::nameable(stored))
            item->problem = tr("7-Zip 列出这个成员的名称与存储的不同（名称含有换行符，或以旧编码存"
                               "储且首尾有空白），无法单独指明它。");
    }
    std::sort(items.begin(), items.end(),
              [](const CompareItem &a, const CompareItem &b) { return treeLess(a.path, b.path); });
    // One dated member without seconds is enough to lower the whole tree to minutes, since the
    // tolerance applies to the comparison as a whole.
    tree.precision = minutesOnly ? 60 : 0;
    tree.members = std::move(members);
    return tree;
}

CompareTree Comparer::readArchive(const CompareSide &side, const CompareOptions &options,
                                  const std::atomic<bool> &stop)
{
    ListingParser parser;
    EngineProcess::Options run;
    run.keep = EngineProcess::Keep::Ends;
    // The listing is parsed as it arrives, so its text need not be held in full.
    run.onChunk = [&parser](QByteArrayView chunk) { parser.feed(chunk); };
    EngineProcess::Wait wait;
    wait.stop = &stop;
    // Without a password a bare "-p": the engine fails instead of asking.
    const EngineResult result = EngineProcess::run(
        EngineCommands::list(side.archive, side.password.value_or(QString())), run, wait);
    const EngineOutcome outcome = EngineOutcome::of(result);
    Listing listing = parser.finish();
    CompareTree tree;
    if (!outcome.ok()) {
        const QString name = side.shown.isEmpty() ? side.archive : side.shown;
        tree.error = outcome.wrongPassword()
            ? fillPlaceholders(tr("「%@」需要密码，请先在栏中打开它。"), {name})
            : fillPlaceholders(tr("无法列出「%@」的内容：%@"), {name, outcome.details()});
        return tree;
    }
    // The encoding carried by the side is used if there is one; otherwise the decoding is worked
    // out from all listed items, not just those below inner.
    const NameDecoding decoding = side.encoding ? NameDecoding(*side.encoding)
                                                : NameDecoding::of(NamePreference(), listing.items);
    tree = fromListing(std::move(listing.items), decoding, side.inner, options);
    // An empty result alone is no error: the folder may really be empty or hold hidden items only.
    // It is one when the archive has no such folder.
    if (!side.inner.isEmpty() && tree.items.isEmpty()
        && ArchiveView(tree.members, decoding).kindOf(side.inner) != ArchiveView::Kind::Folder)
        tree.error = fillPlaceholders(tr("压缩包中没有文件夹「%@」。"), {side.inner});
    return tree;
}

// How coarse a side's times are, in seconds. The format can raise the value found in the listing
// but not lower it, so 60 stays 60 for a zip.
int Comparer::precisionOf(const CompareSide &side, const CompareTree &tree)
{
    int precision = tree.precision;
    if (side.inArchive()) {
        const ArchiveTypes::Type *type = ArchiveTypes::of(side.archive);
        const QString format = type ? QString(type->format) : QString();
        if (format == u"7z")
            precision = qMax(precision, 0);
        else if (format == u"tar" || (type && type->tarball))
            precision = qMax(precision, 1);
        else
            precision = qMax(precision, 2); // a zip's even seconds, and the rest
    }
    return precision;
}

// A merge of two lists sorted by treeLess(): left "a", "a/b" and right "a", "c" give "a" on both
// sides, "a/b" on the left and "c" on the right. An index of -1 marks the missing side.
QList<CompareRow> Comparer::pair(const CompareTree &left, const CompareTree &right)
{
    QList<CompareRow> rows;
    rows.reserve(qMax(left.items.size(), right.items.size()));
    qsizetype i = 0, j = 0;
    const qsizetype n = left.items.size(), m = right.items.size();
    while (i < n || j < m) {
        CompareRow row;
        if (j >= m || (i < n && treeLess(left.items.at(i).path, right.items.at(j).path))) {
            row.left = i++;
        } else if (i >= n || treeLess(right.items.at(j).path, left.items.at(i).path)) {
            row.right = j++;
        } else {
            row.left = i++;
            row.right = j++;
        }
        row.path = row.left >= 0 ? left.items.at(row.left).path : right.items.at(row.right).path;
        if (row.left >= 0 && row.right >= 0)
            row.kindsDiffer = left.items.at(row.left).isDir != right.items.at(row.right).isDir;
        rows.append(std::move(row));
    }
    // Each row's folder, and the row whose choice it follows.
    std::vector<qsizetype> open; // the folders around the current row
    for (qsizetype r = 0; r < rows.size(); ++r) {
        CompareRow &row = rows[r];
        // Drops the folders that the current row is no longer in. The "/" is tested as well, so
        // "ab/x" does not count as inside "a".
        while (!open.empty()) {
            const QString &folder = rows.at(open.back()).path;
            if (row.path.size() > folder.size() && row.path.startsWith(folder)
                && row.path.at(folder.size()) == u'/')
                break;
            open.pop_back();
        }
        row.parent = open.empty() ? -1 : open.back();
        row.anchor = r;
        if (row.parent >= 0) {
            // The parent comes earlier, so its anchor is final. If "a" exists on one side only,
            // "a/b" follows "a", and "a/b/c" looks up the anchor of "a/b" and arrives at "a" too.
            // Below a folder present on both sides a row is its own anchor.
            const qsizetype above = rows.at(row.parent).anchor;
            const CompareRow &a = rows.at(above);
            if (a.left < 0 || a.right < 0 || a.kindsDiffer)
                row.anchor = above;
        }
        const bool folder = (row.left >= 0 && left.items.at(row.left).isDir)
            || (row.right >= 0 && right.items.at(row.right).isDir);
        if (folder)
            open.push_back(r);
    }
    return rows;
}

void Comparer::judge(Comparison &c)
{
    c.counts.fill(0);
    const CompareMethod method = c.options.method;
    for (CompareRow &row : c.rows) {
        const CompareItem *l = c.leftItem(row);
        const CompareItem *r = c.rightItem(row);
        CompareStatus status = CompareStatus::Equal;
        if (!r) {
            status = CompareStatus::LeftOnly;
        } else if (!l) {
            status = CompareStatus::RightOnly;
        } else if (row.kindsDiffer) {
            // A file facing a folder is different whatever the method, even when just names are
            // compared.
            status = CompareStatus::Different;
        } else if (l->isDir || method == CompareMethod::Name) {
            status = CompareStatus::Equal;
        } else {
            int newer = 0;
            if (l->time != CompareItem::noTime && r->time != CompareItem::noTime) {
                // With tolerance 2, a difference of 2 seconds still counts as the same time and 3
                // makes the later side newer. If either side has no time, newer stays 0.
                const qint64 d = l->time - r->time;
                newer = d > c.tolerance ? 1 : d < -c.tolerance ? -1 : 0;
            }
            bool same = l->size == r->size;
            // When both checksums are known they decide equality, and a differing date does not
            // matter. The date serves just to say which of two different contents is newer.
            if (method == CompareMethod::Content && same && l->crc && r->crc) {
                status = *l->crc == *r->crc ? CompareStatus::Equal
                    : newer > 0             ? CompareStatus::NewerLeft
                    : newer < 0             ? CompareStatus::NewerRight
                                            : CompareStatus::Different;
                row.status = status;
                ++c.counts[size_t(status)];
                continue;
            }
            // Also reached by content comparison when sizes differ or a checksum is missing. A
            // newer date outranks the size here, so equal sizes with clearly different times are
            // not equal.
            status = newer > 0 ? CompareStatus::NewerLeft
                : newer < 0    ? CompareStatus::NewerRight
                : !same        ? CompareStatus::Different
                               : CompareStatus::Equal;
        }
        row.status = status;
        ++c.counts[size_t(status)];
    }
}

Comparison Comparer::run(const CompareSide &left, const CompareSide &right,
                         const CompareOptions &options, const std::atomic<bool> &stop)
{
    Comparison c;
    c.left = left;
    c.right = right;
    c.options = options;
    const auto read = [&options, &stop](const CompareSide &side) {
        return side.inArchive() ? readArchive(side, options, stop)
                                : readFolder(side.folder, options, stop);
    };
    // The two sides at the same time: a listing mostly waits for the engine.
    std::thread other([&] { c.rightTree = read(right); });
    c.leftTree = read(left);
    other.join();
    // Checked before the errors: a stopped engine may look like a failed one, and half-read trees
    // must not be paired.
    if (stop.load()) {
        c.cancelled = true;
        return c;
    }
    c.error = !c.leftTree.error.isEmpty() ? c.leftTree.error : c.rightTree.error;
    if (!c.error.isEmpty())
        return c;
    // The coarser side sets the limit: a folder against a zip allows 2 seconds, so 10:00:01 on
    // disk matches 10:00:00 in the archive.
    c.tolerance = qMax(precisionOf(left, c.leftTree), precisionOf(right, c.rightTree));
    c.rows = pair(c.leftTree, c.rightTree);
    if (options.method == CompareMethod::Content)
        checksums(c, stop);
    if (stop.load()) {
        c.cancelled = true;
        return c;
    }
    judge(c);
    // What a synchronisation may act on is named to the engine: the rows
    // that are not equal.
    QList<qsizetype> leftDoubtful, rightDoubtful;
    for (const CompareRow &row : std::as_const(c.rows)) {
        // Equal rows are left out to keep the engine check small; it has to follow judge(), which
        // sets the status.
        if (row.status == CompareStatus::Equal || !row.path.contains(u'_'))
            continue;
        if (row.left >= 0)
            leftDoubtful << row.left;
        if (row.right >= 0)
            rightDoubtful << row.right;
    }
    checkAddressed(left, c.leftTree, leftDoubtful);
    checkAddressed(right, c.rightTree, rightDoubtful);
    return c;
}

QString Comparer::statusName(CompareStatus status)
{
    switch (status) {
    case CompareStatus::LeftOnly:
        return tr("仅在左侧");
    case CompareStatus::RightOnly:
        return tr("仅在右侧");
    case CompareStatus::NewerLeft:
        return tr("左侧较新");
    case CompareStatus::NewerRight:
        return tr("右侧较新");
    case CompareStatus::Different:
        return tr("不同");
    case CompareStatus::Equal:
        return tr("相同");
    }
    return {};
}

// Explains in words how the rows were judged. Name comparison returns at once, as neither times
// nor unreadable contents play a part in it.
QString Comparer::dateNote(const Comparison &c)
{
    QString text;
    switch (c.options.method) {
    case CompareMethod::Name:
        return tr("只按名称比较：两侧都有的项目视为相同。");
    case CompareMethod::SizeDate:
        text = tr("按大小和修改时间比较。");
        break;
    case CompareMethod::Content:
        text = tr("按内容比较：大小和 CRC32 校验和相同的文件视为相同，内容不同时再看修改时间。");
        break;
    }
    // Three ranges of the tolerance that run() worked out: exact seconds, a listing that gives
    // minutes, and the few seconds in between that come from the archive's format.
    if (c.tolerance == 0)
        text += tr("时间精确到秒。");
    else if (c.tolerance >= 60)
        text += tr("压缩包的列表只给出分钟，时间相差不到一分钟视为相同。");
    else
        text += tr("时间相差不超过 %n 秒视为相同：压缩包记录的时间只精确到 %n 秒。", nullptr,
                   c.tolerance);
    const int unreadable = c.leftTree.unreadable + c.rightTree.unreadable;
    if (unreadable > 0)
        text += u' ' + tr("%n 个项目无法读取，未能比较。", nullptr, unreadable);
    return text;
}

QString Comparer::shownPath(const QString &path)
{
    // Names holding raw bytes are made readable first, then passed through shownName() like the
    // rest.
    return shownName(RawNames::hasRawBytes(path) ? RawNames::readable(path) : path);
}

QString Comparer::timeText(qint64 time)
{
    if (time == CompareItem::noTime)
        return {};
    // Rounds down before 1970, so the seconds of the day are not negative: -1 gives day -1 and
    // 86399 seconds, shown as 1969-12-31 23:59:59. No zone is applied, as the value is already a
    // local clock reading.
    const qint64 days = time >= 0 ? time / 86400 : (time - 86399) / 86400;
    const qint64 secs = time - days * 86400;
    const CivilDate date = civilFromDays(days);
    return QStringLiteral("%1-%2-%3 %4:%5:%6")
        .arg(date.year, 4, 10, QChar(u'0'))
        .arg(date.month, 2, 10, QChar(u'0'))
        .arg(date.day, 2, 10, QChar(u'0'))
        .arg(secs / 3600, 2, 10, QChar(u'0'))
        .arg(secs / 60 % 60, 2, 10, QChar(u'0'))
        .arg(secs % 60, 2, 10, QChar(u'0'));
}
