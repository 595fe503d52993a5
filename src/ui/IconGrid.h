#pragma once

#include <QListView>

class GridDelegate;

/// The icon modes of a pane: a grid of cells with adaptive columns at least
/// minWidth wide. Icon size above 20 gives large cells (icon above a name of
/// up to two lines), 20 or less small cells (icon beside the name). Cells
/// have one size, so a grid of 200,000 rows is laid out without asking for
/// any row. A plain click selects exactly the clicked cell and Ctrl+click
/// adds or removes it; Shift does not change a click here.
class IconGrid : public QListView
{
    Q_OBJECT
public:
    IconGrid(int iconSize, int minWidth, QWidget *parent = nullptr);

    int cellIconSize() const { return m_size; }
    int minCellWidth() const { return m_minWidth; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    QRegion visualRegionForSelection(const QItemSelection &selection) const override;

private:
    void updateGrid();
    /// The first row whose cell reaches below the top of the viewport, or
    /// the first row whose cell starts below its bottom.
    int firstRowBelow(int y, bool byTop) const;

    int m_size;
    int m_minWidth;
    GridDelegate *m_delegate;
};
