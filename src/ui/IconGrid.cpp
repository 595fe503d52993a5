#include "IconGrid.h"

#include "GridDelegate.h"

#include <QMouseEvent>
#include <QScrollBar>

namespace {

constexpr int rowGap = 6;

} // namespace

IconGrid::IconGrid(int iconSize, int minWidth, QWidget *parent)
    : QListView(parent)
    , m_size(iconSize)
    , m_minWidth(minWidth)
    , m_delegate(new GridDelegate(iconSize, this))
{
    setObjectName(iconSize > 20 ? QStringLiteral("large") : QStringLiteral("small"));
    setViewMode(iconSize > 20 ? QListView::IconMode : QListView::ListMode);
    // IconMode turns on free movement of icons; cells stay in order here.
    setMovement(QListView::Static);
    setFlow(QListView::LeftToRight);
    setWrapping(true);
    setResizeMode(QListView::Adjust);
    setUniformItemSizes(true);
    setSpacing(0);
    setIconSize(QSize(iconSize, iconSize));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setItemDelegate(m_delegate);
    updateGrid();
}

void IconGrid::resizeEvent(QResizeEvent *event)
{
    updateGrid();
    QListView::resizeEvent(event);
}

void IconGrid::updateGrid()
{
    // The scroll bar's width is always set aside, so showing it does not
    // change the columns and lay the grid out again.
    const int available = qMax(
        m_minWidth, width() - 2 * frameWidth() - verticalScrollBar()->sizeHint().width() - 1);
    const int columns = qMax(1, available / m_minWidth);
    const int cellWidth = available / columns;
    int cellHeight;
    if (m_size > 20) {
        QFont caption = font();
        caption.setPointSizeF(caption.pointSizeF() * 0.9);
        cellHeight = 2 * GridDelegate::inset + m_size + 4 + 2 * QFontMetrics(caption).height();
    } else {
        cellHeight = 2 * GridDelegate::inset + qMax(m_size, fontMetrics().height());
    }
    const QSize cell(cellWidth, cellHeight + rowGap);
    if (cell == gridSize())
        return;
    m_delegate->setCellSize(cell);
    setGridSize(cell);
}

QItemSelectionModel::SelectionFlags IconGrid::selectionCommand(const QModelIndex &index,
                                                               const QEvent *event) const
{
    if (event
        && (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease
            || event->type() == QEvent::MouseMove)) {
        const auto *mouse = static_cast<const QMouseEvent *>(event);
        if (mouse->modifiers() & Qt::ShiftModifier) {
            const QMouseEvent plain(mouse->type(), mouse->position(), mouse->scenePosition(),
                                    mouse->globalPosition(), mouse->button(), mouse->buttons(),
                                    mouse->modifiers() & ~Qt::ShiftModifier,
                                    mouse->pointingDevice());
            return QListView::selectionCommand(index, &plain);
        }
    }
    return QListView::selectionCommand(index, event);
}

int IconGrid::firstRowBelow(int y, bool byTop) const
{
    // Cells are laid out in row order, line after line, so their edges grow
    // with the row number: a binary search finds the edge.
    int low = 0;
    int high = model() ? model()->rowCount(rootIndex()) : 0;
    while (low < high) {
        const int mid = low + (high - low) / 2;
        const QRect cell = visualRect(model()->index(mid, modelColumn(), rootIndex()));
        if ((byTop ? cell.top() : cell.bottom()) < y)
            low = mid + 1;
        else
            high = mid;
    }
    return low;
}

QRegion IconGrid::visualRegionForSelection(const QItemSelection &selection) const
{
    // QListView looks at every selected cell of a wrapping grid; only the
    // cells on screen matter, so selecting 200,000 rows costs what
    // selecting a screenful does.
    const QRect visible = viewport()->rect();
    const int first = firstRowBelow(visible.top(), false);
    const int last = firstRowBelow(visible.bottom() + 1, true) - 1;
    QRegion region;
    for (const QItemSelectionRange &range : selection) {
        if (!range.isValid() || range.parent() != rootIndex())
            continue;
        if (range.left() > modelColumn() || range.right() < modelColumn())
            continue;
        for (int row = qMax(range.top(), first); row <= qMin(range.bottom(), last); ++row) {
            const QRect cell = visualRect(model()->index(row, modelColumn(), rootIndex()));
            if (cell.intersects(visible))
                region += cell;
        }
    }
    return region;
}
