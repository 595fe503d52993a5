/*
 * Serves a pane's entries to Qt's item views, looking each one up when a view asks for a cell
 * instead of keeping a copy. The views work from the row count in m_rows, which is taken at
 * construction and again in reload(), while data(), flags() and mimeData() read the pane's live
 * list through entryAt(). That function bridges the time in which the two disagree. A drag takes
 * the opposite way: selected cells become rows, then entries, then file URLs.
 */
#include "EntryModel.h"

#include "RowIcons.h"

#include "core/Values.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include <QFontDatabase>
#include <QMimeData>
#include <QUrl>

#include <set>

namespace {

// Indexed by Column, so the order must match the enum and a new column needs its string at the
// same position. Stored layouts use these strings: after a rename, columnOf() no longer finds the
// old ones.
const char *const columnIds[] = {"name", "size",   "packed", "mtime",   "ctime", "attrs",
                                 "crc",  "method", "enc",    "comment", "folder"};

} // namespace

QString EntryModel::columnId(int column)
{
    return column >= 0 && column < ColumnCount ? QLatin1StringView(columnIds[column]) : QString();
}

int EntryModel::columnOf(const QString &id)
{
    for (int c = 0; c < ColumnCount; ++c) {
        if (id == QLatin1StringView(columnIds[c]))
            return c;
    }
    return -1;
}

QString EntryModel::columnTitle(int column)
{
    switch (column) {
    case Name:
        return tr("名称");
    case Size:
        return tr("大小");
    case Packed:
        return tr("压缩后大小");
    case Modified:
        return tr("修改时间");
    case Created:
        return tr("创建时间");
    case Attrs:
        return tr("属性");
    case Crc:
        return QStringLiteral("CRC");
    case Method:
        return tr("方法");
    case Encrypted:
        return tr("加密");
    case Comment:
        return tr("注释");
    case Folder:
        return tr("所在文件夹");
    }
    return QString();
}

// Undoes sortColumn(): 3 gives 3 and 11 gives Folder, which is 10. Sort column 10 itself has no
// table column and gives -1.
int EntryModel::columnOfSort(int sortColumn)
{
    if (sortColumn == 11)
        return Folder;
    return sortColumn >= 0 && sortColumn < Folder ? sortColumn : -1;
}

// The pane must exist already, as its entries are counted here; app may be null, and then
// mimeData() finds no files.
EntryModel::EntryModel(Panel *pane, AppModel *app, QObject *parent)
    : QAbstractTableModel(parent)
    , m_pane(pane)
    , m_app(app)
    , m_rows(int(pane->entries().size()))
    , m_fixedFont(QFontDatabase::systemFont(QFontDatabase::FixedFont))
{
}

// Checks both counts because the pane's list can change before reload(): with m_rows at 50 and 20
// entries left, row 30 gives null. The pointer leads into the pane's own list, so don't keep it
// across a change of the entries.
const Entry *EntryModel::entryAt(int row) const
{
    const QList<Entry> &entries = m_pane->entries();
    if (row < 0 || row >= m_rows || row >= entries.size())
        return nullptr;
    return &entries.at(row);
}

void EntryModel::reload()
{
    // The count has to change between the two reset calls, so that the views drop their old
    // indexes before they ask for rows again.
    beginResetModel();
    m_rows = int(m_pane->entries().size());
    endResetModel();
}

int EntryModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int EntryModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

bool EntryModel::archiveOnly(int column)
{
    return column == Packed || column == Crc || column == Method || column == Encrypted
        || column == Comment;
}

QVariant EntryModel::data(const QModelIndex &index, int role) const
{
    const Entry *e = entryAt(index.row());
    if (!e)
        return QVariant();
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
        if (role == Qt::ToolTipRole && column != Name)
            return QVariant();
        switch (column) {
        case Name:
            // A result's tooltip names where it is.
            if (role == Qt::ToolTipRole && m_pane->showsResults() && !e->unreachable)
                return e->path;
            return shownName(e->name);
        case Folder: {
            if (!m_pane->showsResults())
                return QVariant();
            QStringView path = e->path;
            // With the slash left on, a folder would be named as its own parent: "/home/a/docs/"
            // must give "/home/a", not "/home/a/docs".
            while (path.endsWith(u'/'))
                path.chop(1);
            if (e->unreachable)
                path = path.sliced(1);
            const qsizetype slash = path.lastIndexOf(u'/');
            // On disk "/etc" has its last slash at 0, and cutting there would leave nothing, so
            // the root is named. In an archive "a/b.txt" gives "a", and a name without a slash
            // counts as lying at the root.
            if (!m_pane->inArchive())
                return slash <= 0 ? QStringLiteral("/") : path.first(slash).toString();
            return slash < 0 ? QStringLiteral("/") : path.first(slash).toString();
        }
        case Size:
            if (m_probe)
                m_probe(index.row(), role);
            return Entry::sizeText(e->size);
        case Packed:
            return Entry::sizeText(e->packed);
        case Modified:
            return e->modified;
        case Created:
            return e->created;
        case Attrs:
            return e->attrs;
        case Crc:
            return e->crc;
        case Method:
            return e->method;
        case Encrypted:
            // Only the encrypted ones marked: they are what the column is for.
            return e->encrypted == u"+" ? Entry::encryptedText(e->encrypted) : QString();
        case Comment:
            return e->comment;
        }
        return QVariant();
    case Qt::DecorationRole:
        if (column != Name)
            return QVariant();
        if (m_probe)
            m_probe(index.row(), role);
        return RowIcons::shared().icon(*e, m_pane->inArchive());
    case Qt::TextAlignmentRole:
        if (column == Size || column == Packed)
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        return QVariant();
    case Qt::FontRole:
        return column == Crc ? QVariant(m_fixedFont) : QVariant();
    }
    return QVariant();
}

QVariant EntryModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::DisplayRole)
        return columnTitle(section);
    if (role == Qt::TextAlignmentRole && (section == Size || section == Packed))
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    return QVariant();
}

// The parent row can be selected but not start a drag. It may still be part of a selection dragged
// by another row, so mimeData() leaves it out as well.
Qt::ItemFlags EntryModel::flags(const QModelIndex &index) const
{
    const Entry *e = entryAt(index.row());
    if (!e)
        return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
    if (!e->isParent)
        f |= Qt::ItemIsDragEnabled;
    return f;
}

QStringList EntryModel::mimeTypes() const
{
    return {QStringLiteral("text/uri-list")};
}

QMimeData *EntryModel::mimeData(const QModelIndexList &indexes) const
{
    // Views pass one index per selected cell, so a row comes up once for each column. The set
    // keeps it once and puts the files in row order.
    std::set<int> rows;
    for (const QModelIndex &index : indexes)
        rows.insert(index.row());
    QList<QUrl> urls;
    for (int row : rows) {
        const Entry *e = entryAt(row);
        if (!e || e->isParent || !m_app)
            continue;
        if (const auto file = m_app->dragOutURL(m_pane, *e))
            urls.append(QUrl::fromLocalFile(*file));
    }
    // Without data Qt's views start no drag. Otherwise the caller owns the object returned.
    if (urls.isEmpty())
        return nullptr;
    auto *mime = new QMimeData;
    mime->setUrls(urls);
    return mime;
}

Qt::DropActions EntryModel::supportedDragActions() const
{
    // With copying as the sole action, a finished drag never makes the view remove the dragged
    // rows.
    return Qt::CopyAction;
}
