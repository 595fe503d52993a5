#include "DetailsTable.h"

#include "EntryModel.h"
#include "RowDelegate.h"
#include "RowKeys.h"

#include "core/Prefs.h"
#include "panes/Panel.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QMenu>
#include <QScopedValueRollback>
#include <QStyle>

DetailsTable::DetailsTable(::Panel *pane, Prefs *prefs, EntryModel *model, QWidget *parent)
    : QTableView(parent)
    , m_pane(pane)
    , m_prefs(prefs)
{
    setModel(model);
    setItemDelegate(new RowDelegate(this));
    setObjectName(QStringLiteral("details"));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setWordWrap(false);
    setIconSize(QSize(16, 16));
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTabKeyNavigation(false);

    // Every row the same height, never measured: a table of 200,000 rows
    // asks only for what it draws.
    QHeaderView *rows = verticalHeader();
    rows->hide();
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    rows->setMinimumSectionSize(rowHeight);

    QHeaderView *head = horizontalHeader();
    head->setSectionsMovable(true);
    head->setSectionsClickable(true);
    head->setSortIndicatorShown(true);
    head->setHighlightSections(false);
    // The last column takes the width left over, so the header reaches the
    // edge; its stored width stays the fixed one.
    head->setStretchLastSection(true);
    head->setMinimumSectionSize(24);
    head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setContextMenuPolicy(Qt::CustomContextMenu);
    for (int c = 0; c < EntryModel::ColumnCount; ++c)
        head->setSectionResizeMode(
            c, c == EntryModel::Name ? QHeaderView::Interactive : QHeaderView::Fixed);

    m_cust = ColumnLayout::defaults();
    if (const auto stored = m_pane->loadColumns())
        m_cust = *stored;
    else
        m_fit = true;
    apply(m_cust);
    fitColumns();

    connect(head, &QHeaderView::sectionClicked, this,
            [this](int logical) { m_pane->setSortColumn(EntryModel::sortColumn(logical)); });
    connect(head, &QHeaderView::sectionMoved, this, [this] { captureAndSave(); });
    connect(head, &QHeaderView::sectionResized, this, [this](int logical, int, int newSize) {
        if (m_applying || logical != EntryModel::Name
            || horizontalHeader()->isSectionHidden(logical))
            return;
        if (newSize < nameMinWidth) {
            horizontalHeader()->resizeSection(logical, nameMinWidth);
            return;
        }
        captureAndSave();
    });
    connect(head, &QHeaderView::customContextMenuRequested, this, &DetailsTable::showHeaderMenu);
    connect(m_pane, &::Panel::archiveChanged, this, &DetailsTable::fitColumns);
    connect(m_pane, &::Panel::resultsChanged, this, &DetailsTable::showFolderColumn);
    connect(m_pane, &::Panel::sortOrderChanged, this, &DetailsTable::updateSortIndicator);
    connect(m_prefs, &Prefs::gridLinesChanged, this, &DetailsTable::applyGridLines);
    updateSortIndicator();
    applyGridLines();
}

void DetailsTable::setColumnLayout(const ColumnLayout &layout)
{
    apply(layout);
    captureAndSave();
}

void DetailsTable::setColumnVisible(int column, bool visible)
{
    if (column <= EntryModel::Name || column >= EntryModel::Folder)
        return;
    ColumnLayout layout = m_cust;
    for (ColumnLayout::Column &c : layout.columns) {
        if (c.id == EntryModel::columnId(column))
            c.visible = visible;
    }
    setColumnLayout(layout);
}

void DetailsTable::apply(const ColumnLayout &layout)
{
    QScopedValueRollback guard(m_applying, true);
    QHeaderView *head = horizontalHeader();
    int visual = 0;
    for (const ColumnLayout::Column &c : layout.columns) {
        const int logical = EntryModel::columnOf(c.id);
        if (logical < 0)
            continue;
        const int from = head->visualIndex(logical);
        if (from != visual)
            head->moveSection(from, visual);
        ++visual;
        const bool visible = c.visible || logical == EntryModel::Name;
        head->setSectionHidden(logical, !visible);
        int width = c.width > 0 ? c.width : 80;
        if (logical == EntryModel::Name)
            width = qMax(width, nameMinWidth);
        if (visible)
            head->resizeSection(logical, width);
    }
    m_cust = layout;
    showFolderColumn();
}

// Not part of the stored layout: shown right after the names while the
// pane shows search results, else hidden.
void DetailsTable::showFolderColumn()
{
    QScopedValueRollback guard(m_applying, true);
    QHeaderView *head = horizontalHeader();
    const bool shown = m_pane->showsResults();
    head->setSectionHidden(EntryModel::Folder, !shown);
    if (!shown)
        return;
    head->setSectionResizeMode(EntryModel::Folder, QHeaderView::Interactive);
    const int after = head->visualIndex(EntryModel::Name) + 1;
    if (head->visualIndex(EntryModel::Folder) != after)
        head->moveSection(head->visualIndex(EntryModel::Folder), after);
    head->resizeSection(EntryModel::Folder, qMax(120, viewport()->width() / 4));
}

void DetailsTable::setSelectionModel(QItemSelectionModel *selectionModel)
{
    QTableView::setSelectionModel(selectionModel);
    // The header draws a section differently when its whole column is
    // selected, and finding out asks the model about every row of the
    // columns it draws: 2,000,000 calls after selecting all of 200,000 rows.
    // Only rows are ever selected here, so the header gets a selection of
    // its own that stays empty.
    if (!selectionModel)
        return;
    if (!m_headerSelection || m_headerSelection->model() != selectionModel->model()) {
        delete m_headerSelection;
        m_headerSelection = new QItemSelectionModel(selectionModel->model(), this);
    }
    horizontalHeader()->setSelectionModel(m_headerSelection);
}

void DetailsTable::resizeEvent(QResizeEvent *event)
{
    QTableView::resizeEvent(event);
    fitColumns();
}

void DetailsTable::changeEvent(QEvent *event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitColumns();
}

int DetailsTable::neededWidth(int column) const
{
    // The widest texts the column usually shows; the date is the widest a
    // date can be in this font (every digit an 8 rarely differs).
    QString sample;
    switch (column) {
    case EntryModel::Size:
    case EntryModel::Packed:
        sample = QStringLiteral("8888 bytes");
        break;
    case EntryModel::Modified:
    case EntryModel::Created:
        sample = QStringLiteral("8888-88-88 88:88");
        break;
    case EntryModel::Attrs:
        sample = QStringLiteral("D 8888");
        break;
    case EntryModel::Method:
        sample = QStringLiteral("LZMA2:24");
        break;
    case EntryModel::Encrypted:
        sample = QStringLiteral("+");
        break;
    default:
        break;
    }
    QFont cellFont = font();
    if (column == EntryModel::Crc) {
        sample = QStringLiteral("88888888");
        cellFont = QFontDatabase::systemFont(QFontDatabase::FixedFont); // as EntryModel draws it
    }
    const QStyle *s = style();
    const int cell = QFontMetrics(cellFont).horizontalAdvance(sample)
        + 2 * (s->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1) + 2;
    // A title with room for the sort indicator, which any column may show.
    const QHeaderView *head = horizontalHeader();
    const int title = head->fontMetrics().horizontalAdvance(EntryModel::columnTitle(column))
        + 2 * s->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head)
        + s->pixelMetric(QStyle::PM_HeaderMarkSize, nullptr, head) + 2;
    const int comment = column == EntryModel::Comment ? 100 : 0;
    return std::max({cell, title, comment});
}

void DetailsTable::fitColumns()
{
    if (!m_fit || !model())
        return;
    QScopedValueRollback guard(m_applying, true);
    QHeaderView *head = horizontalHeader();
    int others = 0;
    QList<int> shownColumns;
    for (ColumnLayout::Column &col : m_cust.columns) {
        const int c = EntryModel::columnOf(col.id);
        if (c < 0 || c == EntryModel::Name)
            continue;
        // Kept in the layout, so a first change of the user's stores the
        // widths shown.
        col.width = neededWidth(c);
        // A folder's rows leave the archive columns empty: room for names.
        const bool shown = col.visible && (m_pane->inArchive() || !EntryModel::archiveOnly(c));
        head->setSectionHidden(c, !shown);
        if (!shown)
            continue;
        head->resizeSection(c, col.width);
        others += col.width;
        shownColumns.append(c);
    }
    // Still too wide: the columns least looked at go first, the user can
    // show them again from the header's menu.
    for (const int c : {EntryModel::Encrypted, EntryModel::Method, EntryModel::Crc,
                        EntryModel::Comment, EntryModel::Attrs, EntryModel::Created}) {
        if (others + nameFitWidth <= viewport()->width())
            break;
        if (!shownColumns.contains(c))
            continue;
        head->setSectionHidden(c, true);
        others -= neededWidth(c);
    }
    const int width = qBound(nameFitWidth, viewport()->width() - others, nameIdealWidth);
    head->resizeSection(EntryModel::Name, width);
}

void DetailsTable::captureAndSave()
{
    if (m_applying)
        return;
    QHeaderView *head = horizontalHeader();
    ColumnLayout layout;
    for (int visual = 0; visual < head->count(); ++visual) {
        const int logical = head->logicalIndex(visual);
        if (logical == EntryModel::Folder)
            continue;
        ColumnLayout::Column column;
        column.id = EntryModel::columnId(logical);
        column.visible = !head->isSectionHidden(logical);
        // Only the name column's width is the user's; the others are fixed
        // (and the last one stretched, hidden ones have none).
        for (const ColumnLayout::Column &old : std::as_const(m_cust.columns)) {
            if (old.id != column.id)
                continue;
            column.width = old.width;
            // The fitting hides archive columns in a folder; not the user.
            if (m_fit)
                column.visible = old.visible;
        }
        if (logical == EntryModel::Name)
            column.width = head->sectionSize(logical);
        layout.columns.append(column);
    }
    if (layout == m_cust)
        return;
    const bool fitted = m_fit;
    m_fit = false;
    m_cust = layout;
    m_pane->saveColumns(m_cust);
    if (fitted)
        apply(m_cust);
}

void DetailsTable::updateSortIndicator()
{
    const QList<SortComparator> &order = m_pane->sortOrder();
    QHeaderView *head = horizontalHeader();
    if (order.isEmpty() || EntryModel::columnOfSort(order.first().column) < 0) {
        // The kind column is not in the table: no header shows the order.
        head->setSortIndicator(-1, Qt::AscendingOrder);
        return;
    }
    head->setSortIndicator(EntryModel::columnOfSort(order.first().column),
                           order.first().ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void DetailsTable::applyGridLines()
{
    const bool grid = m_prefs->gridLines();
    setShowGrid(grid);
    setAlternatingRowColors(grid);
    setFrameShape(grid ? QFrame::StyledPanel : QFrame::NoFrame);
}

void DetailsTable::showHeaderMenu(const QPoint &pos)
{
    auto *menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int c = EntryModel::Name + 1; c < EntryModel::Folder; ++c) {
        QAction *action = menu->addAction(EntryModel::columnTitle(c));
        action->setCheckable(true);
        action->setChecked(!horizontalHeader()->isSectionHidden(c));
        connect(action, &QAction::toggled, this, [this, c](bool on) { setColumnVisible(c, on); });
    }
    menu->popup(horizontalHeader()->viewport()->mapToGlobal(pos));
}

QModelIndex DetailsTable::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    // A table's Home and End go along the row; in a file list they go to
    // the first and the last row, whatever the modifiers, in the name
    // column, so the view does not scroll sideways to another one.
    if ((action == MoveHome || action == MoveEnd) && model() && model()->rowCount() > 0) {
        const int row = action == MoveHome ? 0 : model()->rowCount() - 1;
        return model()->index(row, horizontalHeader()->logicalIndex(0));
    }
    return QTableView::moveCursor(action, modifiers);
}

QItemSelectionModel::SelectionFlags DetailsTable::selectionCommand(const QModelIndex &index,
                                                                   const QEvent *event) const
{
    if (isCtrlMove(event))
        return QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    return QTableView::selectionCommand(index, event);
}
