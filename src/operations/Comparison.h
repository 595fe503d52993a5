#pragma once

#include "core/ArcItem.h"
#include "core/NameDecoding.h"

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <atomic>
#include <optional>

/// One side of a comparison: a folder on disk, or a folder inside an
/// archive, which is listed once and compared in memory.
struct CompareSide
{
    QString folder;  // a folder on disk, absolute; empty for an archive
    QString archive; // the archive file the engine reads (a nested one: its extracted copy)
    QString shown;   // the archive as addresses name it; empty: archive
    QString inner;   // the folder inside the archive, "" for its root
    std::optional<QString> password;
    /// The code page the pane reads the archive's names in; none: the
    /// usual guess (NameDecoding::of()).
    std::optional<NameEncoding> encoding;
    bool nested = false; // a member of another archive, which nothing changes

    bool inArchive() const { return !archive.isEmpty(); }
    /// Where the side is, as an address names it.
    QString location() const;
};

/// An item of one side. path is relative to the side's folder, "/"
/// separated: on disk the file system's names, a byte that is not UTF-8
/// kept as RawNames keeps it (so a file and the member made from it meet);
/// in an archive the member's path cleaned of "." and empty parts, read in
/// its code page where the side's decoding reads it, else as stored.
struct CompareItem
{
    QString path;
    /// In an archive: the member paths commands name the item by (the
    /// stored paths; for a folder only deeper members imply, the stored
    /// path of its level in each spelling). Empty on disk.
    QStringList names;
    bool isDir = false;
    qint64 size = -1; // -1: none given (folders)
    /// Modification time as the local clock read it, in seconds since
    /// 1970-01-01 00:00 of that clock; noTime when none is known.
    qint64 time = noTime;
    std::optional<quint32> crc;
    /// Why no command can take the item (a name no path text or engine
    /// command reaches, a pipe or device); empty when one can.
    QString problem;
    qsizetype listed = -1; // in an archive: its index in the listing

    static constexpr qint64 noTime = std::numeric_limits<qint64>::min();
};

/// What one side holds, read once.
struct CompareTree
{
    QList<CompareItem> items; // in tree order (Comparer::treeLess)
    /// How many seconds its dates may be off: a zip keeps even seconds
    /// only, a tar whole ones; a listing without seconds, the minute.
    int precision = 0;
    QString error;      // why the side could not be read; empty when it was
    int unreadable = 0; // folders below that could not be read
    /// An archive's listing and how its names read, for the extractions
    /// a synchronisation runs.
    QList<ArcItem> members;
    NameDecoding decoding;
};

enum class CompareMethod { Name, SizeDate, Content };

/// How a row compares; the order is that of the view's filters.
enum class CompareStatus { LeftOnly, RightOnly, NewerLeft, NewerRight, Different, Equal };
constexpr int compareStatusCount = 6;

struct CompareOptions
{
    CompareMethod method = CompareMethod::SizeDate;
    bool recursive = true;
    bool hidden = false; // items with names starting with "." too

    friend bool operator==(const CompareOptions &, const CompareOptions &) = default;
};

/// One path of either side or both.
struct CompareRow
{
    QString path;
    qsizetype left = -1; // index into the left tree's items; -1: not there
    qsizetype right = -1;
    CompareStatus status = CompareStatus::Equal;
    /// A file on one side, a folder of the same name on the other.
    bool kindsDiffer = false;
    /// The row of the folder holding this one; -1 at the top.
    qsizetype parent = -1;
    /// The row whose synchronisation choice this one follows: itself, or
    /// for what lies below a folder that only one side has (or that is a
    /// file on the other side), that folder's row, whose copy or deletion
    /// takes all below it along.
    qsizetype anchor = -1;
};

/// The outcome of comparing two sides.
struct Comparison
{
    CompareSide left, right;
    CompareOptions options;
    CompareTree leftTree, rightTree;
    QList<CompareRow> rows; // in tree order
    std::array<qsizetype, compareStatusCount> counts{};
    int tolerance = 0; // seconds two dates may differ and still be the same
    QString error;     // why there are no rows; empty when there are
    bool cancelled = false;

    const CompareItem *leftItem(const CompareRow &row) const
    {
        return row.left < 0 ? nullptr : &leftTree.items.at(row.left);
    }
    const CompareItem *rightItem(const CompareRow &row) const
    {
        return row.right < 0 ? nullptr : &rightTree.items.at(row.right);
    }
    qsizetype count(CompareStatus status) const { return counts.at(size_t(status)); }
};

/// The comparison itself, without any window: each side read once (a
/// folder walked, an archive listed by the engine, never extracted), the
/// two trees matched by path, each row given its status.
///
/// By name, items of the same path are equal. By size and date, a date
/// later by more than the tolerance makes the row newer on that side,
/// else different sizes make it different. By content, equal sizes and
/// checksums make it equal (dates aside); else newer by date, or
/// different. Checksums come from the listing where the archive stores
/// them (7z, zip), else are computed: a file's by reading it, members' by
/// one engine run writing them all to a stream. Folders on both sides are
/// equal; their contents are rows of their own when recursive.
///
/// Dates are compared as the local clock shows them, to the second, with
/// the tolerance the coarser side needs (a zip's 2 s, a tar's 1 s; 60 s
/// for a listing without seconds).
class Comparer
{
    Q_DECLARE_TR_FUNCTIONS(Comparer)

public:
    /// Whole comparison, synchronous, any thread: both sides read at the
    /// same time (one on a thread of its own). Stops early, cancelled, once
    /// stop is true.
    static Comparison run(const CompareSide &left, const CompareSide &right,
                          const CompareOptions &options, const std::atomic<bool> &stop);

    /// A folder's items (below it, with recursive), symbolic links as
    /// themselves, never followed.
    static CompareTree readFolder(const QString &folder, const CompareOptions &options,
                                  const std::atomic<bool> &stop);
    /// An archive folder's items, from the engine's listing.
    static CompareTree readArchive(const CompareSide &side, const CompareOptions &options,
                                   const std::atomic<bool> &stop);
    /// The items of a listing below inner; members whose paths lead out of
    /// the archive's tree are left out, as the panes leave them out.
    static CompareTree fromListing(QList<ArcItem> items, const NameDecoding &decoding,
                                   const QString &inner, const CompareOptions &options);

    /// The rows of two trees, each item where its path puts it, statuses
    /// not yet given.
    static QList<CompareRow> pair(const CompareTree &left, const CompareTree &right);
    /// Gives each row its status and counts them.
    static void judge(Comparison &comparison);

    /// The seconds a side's dates may be off (0 on disk).
    static int precisionOf(const CompareSide &side, const CompareTree &tree);

    /// Path order of a tree: component by component, so what lies below a
    /// folder follows it directly ("a", "a/b", "a b").
    static bool treeLess(QStringView a, QStringView b);

    /// A sentence on how dates were compared, for the result's note.
    static QString dateNote(const Comparison &comparison);
    /// The status as the view names it.
    static QString statusName(CompareStatus status);
    /// path as shown to the user: kept bytes as U+FFFD, a line feed as "↵".
    static QString shownPath(const QString &path);

    /// An item's time as "yyyy-MM-dd HH:mm:ss"; empty without one.
    static QString timeText(qint64 time);

    /// The CRC-32 of data, continuing from crc (0 for a start).
    static quint32 crc32(quint32 crc, const char *data, qsizetype size);
};
