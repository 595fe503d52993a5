#include "DetailsTable.h"

#include "EntryModel.h"
#include "RowDelegate.h"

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
    // Every width is set here: the other columns' from the layout, the
    // name's (and the folder's) from the width those leave.
    head->setStretchLastSection(false);
    head->setMinimumSectionSize(24);
    head->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    head->setContextMenuPolicy(Qt::CustomContextMenu);
    head->setSectionResizeMode(QHeaderView::Fixed);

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
    // The user's own from now on: no fitting hides a column they chose.
    m_fit = false;
    apply(layout);
    m_pane->saveColumns(m_cust);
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
        const bool visible = logical == EntryModel::Name
            || (c.visible && (m_pane->inArchive() || !EntryModel::archiveOnly(logical)));
        head->setSectionHidden(logical, !visible);
        if (visible && logical != EntryModel::Name)
            head->resizeSection(logical, c.width > 0 ? c.width : 80);
    }
    m_cust = layout;
    showFolderColumn();
}

// Not part of the stored layout: shown right after the names while the
// pane shows search results, else hidden.
void DetailsTable::showFolderColumn()
{
    {
        QScopedValueRollback guard(m_applying, true);
        QHeaderView *head = horizontalHeader();
        const bool shown = m_pane->showsResults();
        head->setSectionHidden(EntryModel::Folder, !shown);
        const int after = head->visualIndex(EntryModel::Name) + 1;
        if (shown && head->visualIndex(EntryModel::Folder) != after)
            head->moveSection(head->visualIndex(EntryModel::Folder), after);
    }
    fitColumns();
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
    if (!m_fit || !model()) {
        showArchiveColumns();
        fillFreeWidth();
        return;
    }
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
    // Too little left for the names, which are what a user reads: the
    // columns least looked at go first, the user can show them again from
    // the header's menu.
    const int names = qMax(nameFitWidth, viewport()->width() * 2 / 5)
        + (m_pane->showsResults() ? folderMinWidth : 0);
    for (const int c : {EntryModel::Encrypted, EntryModel::Method, EntryModel::Crc,
                        EntryModel::Comment, EntryModel::Attrs, EntryModel::Created}) {
        if (others + names <= viewport()->width())
            break;
        if (!shownColumns.contains(c))
            continue;
        head->setSectionHidden(c, true);
        others -= neededWidth(c);
    }
    fillFreeWidth();
}

// A layout of the user's still leaves the archive columns out of a folder,
// where they would stay empty; shown again in an archive.
void DetailsTable::showArchiveColumns()
{
    QScopedValueRollback guard(m_applying, true);
    QHeaderView *head = horizontalHeader();
    for (const ColumnLayout::Column &col : std::as_const(m_cust.columns)) {
        const int c = EntryModel::columnOf(col.id);
        if (c < 0 || c == EntryModel::Name || !EntryModel::archiveOnly(c))
            continue;
        const bool shown = col.visible && m_pane->inArchive();
        head->setSectionHidden(c, !shown);
        if (shown)
            head->resizeSection(c, col.width > 0 ? col.width : 80);
    }
}

// The names take what the other columns leave, so no part of the pane is
// an empty column while names are cut; search results share it with their
// folders, which run longer.
void DetailsTable::fillFreeWidth()
{
    QScopedValueRollback guard(m_applying, true);
    QHeaderView *head = horizontalHeader();
    int free = viewport()->width();
    for (int c = 0; c < head->count(); ++c) {
        if (c != EntryModel::Name && c != EntryModel::Folder && !head->isSectionHidden(c))
            free -= head->sectionSize(c);
    }
    if (!head->isSectionHidden(EntryModel::Folder)) {
        const int folder = qMax(folderMinWidth, free * 3 / 5);
        head->resizeSection(EntryModel::Folder, folder);
        free -= folder;
    }
    head->resizeSection(EntryModel::Name, qMax(m_fit ? nameFitWidth : nameMinWidth, free));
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
        // The widths are the layout's (the name's follows the pane), not the
        // ones shown; hidden columns have none.
        for (const ColumnLayout::Column &old : std::as_const(m_cust.columns)) {
            if (old.id != column.id)
                continue;
            column.width = old.width;
            // Archive columns are hidden in a folder by us, not the user.
            if (m_fit || (!m_pane->inArchive() && EntryModel::archiveOnly(logical)))
                column.visible = old.visible;
        }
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
