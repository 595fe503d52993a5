#pragma once

#include <QStyledItemDelegate>

/// Draws one cell of an icon grid. Large cells (icon above 20 points): the
/// icon centred at the top, the name below in the caption size, at most two
/// lines. Small cells: the icon and the name side by side. A selected cell
/// gets a rounded background of the accent colour at 30 % opacity.
class GridDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    GridDelegate(int iconSize, QObject *parent = nullptr);

    void setCellSize(const QSize &size) { m_cell = size; }
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

    static constexpr int inset = 4;

private:
    int m_iconSize;
    QSize m_cell;
};
