#pragma once

#include <QWidget>

class AppModel;
class Panel;
class ViewerWidget;
struct Entry;

/// The viewer in a window of its own (F3): a ViewerWidget under a menu bar
/// of its encodings, wrap, hex and find commands. Escape closes it, and so
/// does closing the main window it belongs to. It deletes itself when
/// closed, which stops the engine run of a member still arriving.
class ViewerWindow : public QWidget
{
    Q_OBJECT

public:
    /// Opens a window over main showing row of pane (see
    /// ViewerWidget::showEntry(); passwords are asked for).
    static ViewerWindow *open(QWidget *main, AppModel *model, Panel *pane, const Entry &row);

    ViewerWidget *viewer() const { return m_viewer; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    ViewerWindow(AppModel *model, QWidget *main);
    void retitle();

    ViewerWidget *m_viewer;
};
