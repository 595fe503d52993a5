#pragma once

#include "panes/ColumnLayout.h"

#include <QTableView>

class EntryModel;
class Panel;
class Prefs;

/// The details mode of a pane: a table of the pane's rows with the ten
/// columns of EntryModel. Clicking a header sorts the pane by that column
/// (again: the other direction); the sort indicator follows the pane's sort
/// order. Columns can be shown and hidden from the header's context menu
/// (the name column always stays) and dragged into another order. The
/// customization is read from the pane's stored layout when the table is
/// made and stored again on every change. The other columns keep their
/// widths and the name column takes the width they leave (at least
/// nameMinWidth), in a folder and in an archive alike; with search results
/// the folder column, right after the names, shares that width with them.
/// Until the user changes the columns, the columns fit the pane: every other
/// column is as wide as its title and its widest usual text (a size, a
/// date, a CRC) need, the columns only an archive fills are left out in a
/// folder, then the columns least looked at (encryption, method, CRC) while
/// the name column would get less than two fifths of the pane (and
/// nameFitWidth), so a pane of half a window shows its columns whole and
/// names that can be read.
/// Grid lines follow the gridLines preference.
class DetailsTable : public QTableView
{
    Q_OBJECT
public:
    DetailsTable(::Panel *pane, Prefs *prefs, EntryModel *model, QWidget *parent = nullptr);

    /// The customization shown (order, visibility, widths).
    const ColumnLayout &columnLayout() const { return m_cust; }
    /// Shows a customization and stores it.
    void setColumnLayout(const ColumnLayout &layout);
    /// Shows or hides a column (not the name column) and stores the change.
    void setColumnVisible(int column, bool visible);
    /// The width column (not the name column) needs for its title and its
    /// widest usual text, in the table's fonts.
    int neededWidth(int column) const;

    static constexpr int nameMinWidth = 160;
    static constexpr int nameFitWidth = 120;
    static constexpr int folderMinWidth = 120;
    static constexpr int rowHeight = 22;

    void setSelectionModel(QItemSelectionModel *selectionModel) override;

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void apply(const ColumnLayout &layout);
    void fitColumns();
    void showArchiveColumns();
    void fillFreeWidth();
    void captureAndSave();
    void updateSortIndicator();
    void applyGridLines();
    void showHeaderMenu(const QPoint &pos);
    void showFolderColumn();

    ::Panel *m_pane; // QFrame::Panel would hide the class
    Prefs *m_prefs;
    ColumnLayout m_cust;
    bool m_applying = false;
    bool m_fit = false; // no customization of the user's yet
    QItemSelectionModel *m_headerSelection = nullptr;
};
