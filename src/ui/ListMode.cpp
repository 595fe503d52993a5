#include "ListMode.h"

#include "RowDelegate.h"
#include "RowKeys.h"

ListMode::ListMode(QWidget *parent)
    : QListView(parent)
{
    setObjectName(QStringLiteral("list"));
    setItemDelegate(new RowDelegate(this));
    setViewMode(QListView::ListMode);
    setFlow(QListView::TopToBottom);
    setWrapping(false);
    setMovement(QListView::Static);
    setUniformItemSizes(true);
    setIconSize(QSize(16, 16));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

QItemSelectionModel::SelectionFlags ListMode::selectionCommand(const QModelIndex &index,
                                                               const QEvent *event) const
{
    if (isCtrlMove(event))
        return QItemSelectionModel::ClearAndSelect;
    return QListView::selectionCommand(index, event);
}
