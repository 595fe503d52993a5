/*
 * Sets up a QListView entirely in its constructor; the delegate is parented to the view because
 * setItemDelegate() takes no ownership.
 */
#include "ListMode.h"

#include "RowDelegate.h"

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
