#pragma once

#include <QCoreApplication>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

/// The names a multi-rename gives, worked out from a pattern without
/// touching anything, and the order that carries them out without ever
/// putting an item where another still is.
///
/// The pattern makes each whole new name. Placeholders:
///  - [N]: the old name without its extension (the extension is what
///    follows the last ".", or a tarball's ".tar.gz"; a folder, and a name
///    whose only dot leads it (".bashrc"), have none);
///  - [E]: the extension without its dot; a "." written right before an
///    [E] that gives nothing is left out, so "[N].[E]" keeps "README" as it is;
///  - [N3], [N2-5], [N4-]: characters of [N] (the first is 1): the third,
///    the second to the fifth, the fourth to the end; [E] takes the same;
///  - [C]: the counter, start + index x step, padded with zeros to the
///    width; [C:3] pads this one to three digits;
///  - [Y] [M] [D] [h] [m] [s]: year, month, day, hour, minute and second
///    of the modification time (two digits each, the year four);
///  - "[[" is a literal "[". A "]" is always literal; any other "[" is an
///    error.
/// Then find is replaced by replace everywhere in the name (with regex, a
/// regular expression whose captures "\1" to "\9" name), then the case is
/// changed: lower, upper, or title (each word's first letter upper, the
/// rest lower, and the extension lower).
///
/// Example: "[N]_[C:3].[E]" with start 1 on "IMG.JPG", "b.png" gives
/// "IMG_001.JPG", "b_002.png"; with Case::Lower "img_001.jpg", "b_002.png".
struct RenameItem
{
    QString name; // as the pane shows it
    QDateTime modified;
    bool isDir = false;
};

struct RenameOptions
{
    enum class Case { Keep, Lower, Upper, Title };
    QString pattern = QStringLiteral("[N].[E]");
    int start = 1;
    int step = 1;
    int width = 1;
    QString find;
    QString replace;
    bool regex = false;
    Case letters = Case::Keep;
};

/// One item of a plan: its new name and, when it cannot be given, why.
struct RenameRow
{
    QString oldName;
    QString newName; // empty when the pattern has an error
    QString problem; // empty: none
    bool changes() const { return problem.isEmpty() && newName != oldName; }
};

struct RenamePlan
{
    Q_DECLARE_TR_FUNCTIONS(RenamePlan)

public:
    /// The pattern's or the regular expression's error: then no row has a
    /// new name.
    QString error;
    QList<RenameRow> rows;  // in the items' order
    qsizetype changes = 0;  // rows renamed
    qsizetype problems = 0; // rows with a problem
    /// Whether the plan may run: no error, no problem, something to do.
    bool runnable() const { return error.isEmpty() && problems == 0 && changes > 0; }

    /// Where the items are: a folder on disk, or a folder of an archive.
    /// existing: every name in that folder (the items' own among them).
    /// namesByList: the engine takes this rename's names only through a list
    /// file (a member stored in a code page is among them), whose lines
    /// cannot carry blanks at either end.
    struct Place
    {
        QSet<QString> existing;
        bool inArchive = false;
        bool namesByList = false;
    };

    /// The plan for items (their counter goes by their order). A row whose
    /// new name equals its old one is left as it is. Problems, each shown
    /// on its row: a name no file can bear or the engine cannot take (empty,
    /// ".", "..", "/", NUL, more than 255 bytes; in an archive a line feed
    /// or an unknown character), two items given one name, a name already
    /// in the folder that is not one of those renamed away.
    static RenamePlan make(const QList<RenameItem> &items, const RenameOptions &options,
                           const Place &place);

    /// The new name of one item at index, or nothing with *error set.
    static std::optional<QString> newName(const RenameItem &item, qsizetype index,
                                          const RenameOptions &options, QString *error);
};

/// One rename of an order: pair's item from its old name to its new one,
/// or (a cycle) first aside under a temporary name and back to its new
/// one last.
struct RenameStep
{
    enum Kind { Direct, Aside, Back };
    qsizetype pair = 0;
    Kind kind = Direct;
    /// Whether after this step every item is under its old name or its new
    /// one: a cancel or a failure stops only there (a cycle is undone to
    /// its start when one of its steps fails).
    bool settled = true;
};

/// The order of pairs (old name, new name; distinct new names, none of
/// them held by an item that stays) in which no rename meets an item in
/// its place: an item whose new name another one still has goes after
/// that one, and each cycle (a to b, b to a) sends one of its items aside
/// first. Pairs whose names are equal are left out.
QList<RenameStep> renameOrder(const QList<std::pair<QString, QString>> &pairs);
