#pragma once

#include <QStyledItemDelegate>

/// Draws the cells of the details table and the list mode as Qt's own item
/// delegate does, pixel for pixel, with the text laid out once instead of
/// three times: the style measures a cell's text for its layout, again to
/// elide it, and a third time to draw it, and shaping text is most of what a
/// page of rows costs to paint. Only the common cell takes the short way: a
/// single line of text that fits, left to right, with the icon at its left,
/// under the Fusion style whose drawing it repeats. Every other cell (elided,
/// several lines, another style or direction) is drawn by the style itself.
class RowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
