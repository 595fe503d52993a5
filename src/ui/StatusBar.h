#pragma once

#include <QPointer>
#include <QWidget>

class AppModel;
class Panel;
class QLabel;

/// The line under the panes, describing the active pane: "选定 n / m 个项目",
/// the selected size (or the total when nothing is selected), the
/// modification time of a single selected row, how many items the listing
/// does not show (Panel::unlisted(), only when there are any, so a listing
/// never looks complete when it is not), and at the right edge the archive's
/// format inside an archive. The parent row never counts; sizes below 0
/// (folders) count 0. Follows the active pane as it changes.
class StatusBar : public QWidget
{
    Q_OBJECT
public:
    explicit StatusBar(AppModel *app, QWidget *parent = nullptr);

    QLabel *countLabel() const { return m_count; }
    QLabel *sizeLabel() const { return m_size; }
    QLabel *modifiedLabel() const { return m_modified; }
    QLabel *unlistedLabel() const { return m_unlisted; }
    QLabel *formatLabel() const { return m_format; }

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
    QLabel *m_format;
    bool m_scheduled = false;
};
