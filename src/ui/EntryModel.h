#pragma once

#include <QAbstractTableModel>
#include <QFont>

#include <functional>

class AppModel;
class Panel;
struct Entry;

/// The rows of one pane as a table for Qt's item views: one row per entry of
/// the pane, in its display order, and the ten columns of the details table
/// (name, size, packed, modified, created, attributes, CRC, method,
/// encrypted, comment). Column numbers are the pane's sort columns 0 to 9.
/// An eleventh, the folder a row is in, is filled for search results only
/// (sorted as the pane's column 11, the path). The list and grid views show
/// column 0.
///
/// Nothing is computed ahead: texts and icons are made in data(), which the
/// views call only for the rows they draw. reload() must be called when the
/// pane's entries changed (the pane view does so before it restores the
/// selection). Dragging rows hands over the files dragOutURL() gives them.
class EntryModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Column {
        Name,
        Size,
        Packed,
        Modified,
        Created,
        Attrs,
        Crc,
        Method,
        Encrypted,
        Comment,
        Folder,
        ColumnCount
    };
    /// Identifiers of the columns as the stored customization names them.
    static QString columnId(int column);
    static int columnOf(const QString &id);
    /// The header title of a column.
    static QString columnTitle(int column);
    /// Whether only archive members fill the column (a folder's rows leave
    /// it empty).
    static bool archiveOnly(int column);
    /// The pane's sort column for a column of the table, and back.
    static int sortColumn(int column) { return column == Folder ? 11 : column; }
    static int columnOfSort(int sortColumn);

    EntryModel(Panel *pane, AppModel *app, QObject *parent = nullptr);

    Panel *pane() const { return m_pane; }
    /// The entry of a row; null for a row out of range.
    const Entry *entryAt(int row) const;

    /// Takes the pane's current entries (a model reset).
    void reload();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    QStringList mimeTypes() const override;
    QMimeData *mimeData(const QModelIndexList &indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    /// Called with (row, role) for every icon and size asked of the model;
    /// lets tests and the benchmark see which rows the views touch.
    void setProbe(std::function<void(int row, int role)> probe) { m_probe = std::move(probe); }

private:
    Panel *m_pane;
    AppModel *m_app;
    int m_rows = 0;
    QFont m_fixedFont;
    std::function<void(int, int)> m_probe;
};
