#pragma once

#include "operations/CompareFlow.h"

#include <QDialog>

#include <array>

class AppModel;
class CompareRows;
class QCheckBox;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTableView;

/// The comparison of the two panes' places: the method (by name, by size
/// and date, by content) and whether folders are compared to their depth,
/// the rows of both sides with how each compares, a filter for each kind
/// of row with its count, and the synchronisation choice of each row, set
/// for the selected rows from the context menu or the keys (Right: copy to
/// the right, Left: to the left, Shift+Right and Shift+Left: delete on
/// that side, "=": both ways, the newer over the older, Space: nothing),
/// or for every row shown with "全部设为". "同步…" opens the preview of
/// every action with the bytes it moves and runs it (CompareFlow); the
/// comparison then runs again and shows what is left.
///
/// Usage, after CompareFlow::requested():
///
///     CompareDialog::showFor(model, mainWindow);   // window-modal, deletes itself
///
/// Object names, for tests: "left", "right", "method", "recursive",
/// "compare", "stop", "filter0" to "filter5" (in CompareStatus order),
/// "rows", "note", "all", "sync", "close"; the preview: "syncPreview",
/// with "actions", "summary", "run", "cancel".
class CompareDialog : public QDialog
{
    Q_OBJECT

public:
    CompareDialog(AppModel *model, QWidget *parent = nullptr);
    ~CompareDialog() override;

    /// Opens the window-modal view on the flow's sides and starts the
    /// first comparison; it deletes itself when closed.
    static CompareDialog *showFor(AppModel *model, QWidget *parent);

    /// The choice of every row of the comparison shown.
    const QList<SyncChoice> &choices() const { return m_choices; }
    /// Sets the choice of rows (positions in the comparison's rows; a row
    /// below a folder only one side has sets that folder's).
    void choose(const QList<qsizetype> &rows, SyncChoice choice);
    /// The comparison's rows the filters show, in order.
    QList<qsizetype> shownRows() const;
    /// The rows selected in the view.
    QList<qsizetype> selectedRows() const;

    /// Opens the preview of the choices' plan (window-modal on this one).
    void openPreview();

private:
    CompareOptions options() const;
    void compare();
    void started();
    void compared();
    void refilter();
    void updateButtons();
    QMenu *choiceMenu(bool forAll);

    AppModel *m_model;
    CompareFlow &m_flow;
    QList<SyncChoice> m_choices;
    QString m_syncOutcome; // shown with the comparison after a synchronisation

    QLabel *m_left = nullptr;
    QLabel *m_right = nullptr;
    QComboBox *m_method = nullptr;
    QCheckBox *m_recursive = nullptr;
    QPushButton *m_compare = nullptr;
    QPushButton *m_stop = nullptr;
    std::array<QCheckBox *, compareStatusCount> m_filters{};
    QTableView *m_table = nullptr;
    CompareRows *m_rows = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_all = nullptr;
    QPushButton *m_sync = nullptr;
};
