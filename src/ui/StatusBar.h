#pragma once

#include <QPointer>
#include <QWidget>

class AppModel;
class Panel;
class QLabel;
class QPushButton;

/// The line under the panes, describing the active pane: "选定 n / m 个项目",
/// the selected size (or the total when nothing is selected), the
/// modification time of a single selected row, how many items the listing
/// does not show (Panel::unlisted(), only when there are any, so a listing
/// never looks complete when it is not), what the pane says of how the open
/// archive was read (Panel::note()), and at the right edge the archive's
/// format inside an archive. The parent row never counts; sizes below 0
/// (folders) count 0. Follows the active pane as it changes.
///
/// With a filter, how many rows it shows of how many ("显示 n / m 个项目");
/// with search results, how many were found, whether the search still runs
/// (with a button that stops it) and how many folders it could not read.
/// While the pane reads an archive, which one and how many of its members
/// have come so far, with a button that stops the reading (as Escape does).
class StatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBar(AppModel *app, QWidget *parent = nullptr);

    QLabel *countLabel() const { return m_count; }
    QLabel *sizeLabel() const { return m_size; }
    QLabel *modifiedLabel() const { return m_modified; }
    QLabel *unlistedLabel() const { return m_unlisted; }
    QLabel *noteLabel() const { return m_note; }
    QLabel *formatLabel() const { return m_format; }
    QLabel *filterLabel() const { return m_filter; }
    QLabel *searchLabel() const { return m_search; }
    QPushButton *stopButton() const { return m_stop; }
    QLabel *readingLabel() const { return m_reading; }
    QPushButton *stopReadingButton() const { return m_stopReading; }

    /// Redraws from the active pane now; changes of the pane are redrawn
    /// once per turn of the event loop.
    void refresh();

private:
    void follow(Panel *pane);
    void scheduleRefresh();

    AppModel *m_app;
    QPointer<Panel> m_pane;
    QLabel *m_count;
    QLabel *m_size;
    QLabel *m_modified;
    QLabel *m_unlisted;
    QLabel *m_note;
    QLabel *m_format;
    QLabel *m_filter;
    QLabel *m_search;
    QPushButton *m_stop;
    QLabel *m_reading;
    QPushButton *m_stopReading;
    bool m_scheduled = false;
    // The pane's rows counted once per change of rows, not per selection.
    bool m_countsStale = true;
    qint64 m_items = 0;
    qint64 m_total = 0;
};
