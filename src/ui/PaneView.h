#pragma once

#include <QPersistentModelIndex>

#include <QWidget>

class AddressBar;
class AppModel;
class EntryModel;
struct Entry;
class Panel;
class Prefs;
class QAbstractItemView;
class QLabel;
class QMenu;
class QMimeData;
class QVBoxLayout;

/// The view of one pane: the address bar above the pane's rows, shown in the
/// mode the viewMode preference names ("large" and "small" icon grids,
/// "list", anything else the details table) and rebuilt when it changes.
///
/// The rows view and the pane share one selection: the view shows the pane's
/// selection and every change the user makes is written back to the pane.
/// Double-clicking a row opens it (Panel::openEntry). Any click in the pane
/// view, and a selection made in it while two panes are shown, makes the
/// pane the active one; the active pane is outlined in the accent colour at
/// half strength, a pane with files dragged over it in the full colour.
/// Rows drag out as the files AppModel::dragOutURL gives; dropped files go
/// to AppModel::dropFiles with this pane as the target, moved with Shift
/// held, copied with Ctrl, asked about with neither. A folder that is not
/// there or may not be read says so in the middle of the rows area, and so
/// does a filter or a search that finds nothing.
///
/// The mouse's back and forward buttons go back and forward in the history
/// of the pane under the pointer; the middle button on a folder opens it in
/// a new tab of the pane's side (AppModel::newTab).
///
/// The filter (openFilter()) shows its field in the address row; the rows
/// follow what is typed. closeFilter() (Escape) clears it, keeping what it
/// found current and selected (Panel::closeFilter()); a filter that found
/// nothing brings back the selection and the scroll position from before it.
class PaneView : public QWidget
{
    Q_OBJECT
public:
    PaneView(Panel *pane, AppModel *app, QWidget *parent = nullptr);

    enum class Outline { None, Active, Targeted };

    Panel *pane() const { return m_pane; }
    AddressBar *addressBar() const { return m_address; }
    EntryModel *model() const { return m_model; }
    /// The view showing the rows in the current mode.
    QAbstractItemView *rowsView() const { return m_rows; }
    /// "large", "small", "list" or "details".
    QString mode() const { return m_mode; }
    Outline outline() const;

    /// Keyboard focus to the rows, with a current row for the arrow keys.
    void focusRows();
    /// The row the cursor is on, if any (valid until the rows change).
    const Entry *currentEntry() const;
    /// The text in the middle of the rows area; empty when the rows show.
    QString placeholder() const;
    /// Opens the context menu at a global position and returns it (it
    /// deletes itself when closed).
    QMenu *openContextMenu(const QPoint &globalPos);
    /// The context menu from the keyboard (Shift+F10, the Menu key): beside
    /// the current row, which is chosen first when nothing is.
    QMenu *openContextMenuAtCurrentRow();
    /// Space and Insert: the current row marked, or unmarked when it was,
    /// and the row below it current; the other rows keep their marks.
    void toggleMarkAndMoveDown();
    /// Keyboard focus to the address field, its text selected. Return or
    /// Escape there brings the keys back to the rows.
    void focusAddress();
    void openFilter();
    void closeFilter();

    static constexpr int minWidth = 300;

signals:
    /// The cursor moved to another row, or the rows were listed again.
    void currentRowChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildRows();
    void reloadRows();
    void updatePlaceholder();
    void pushSelection();
    void pullSelection();
    void watchClicks(QWidget *widget);
    void activate();
    void openInNewTab(const QPoint &pos);
    void setTargeted(bool targeted);
    void drop(const QMimeData *data, Qt::KeyboardModifiers keys);

    Panel *m_pane;
    AppModel *m_app;
    Prefs *m_prefs;
    QVBoxLayout *m_layout;
    AddressBar *m_address;
    EntryModel *m_model;
    QAbstractItemView *m_rows = nullptr;
    QLabel *m_placeholder = nullptr;
    QString m_mode;
    QString m_shownLocation;
    QString m_currentPath;         // the current row's item, found again after a reload
    int m_scrollBeforeFilter = -1; // -1: no filter open
    bool m_targeted = false;
    bool m_syncing = false;
    bool m_keepCurrent = false; // a reload found the current row again
    // The row the last mark key acted on (toggleMarkAndMoveDown()).
    QPersistentModelIndex m_lastMarked;
};
