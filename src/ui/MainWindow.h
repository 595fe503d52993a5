#pragma once

#include "operations/AppView.h"

#include <QMainWindow>
#include <QPointer>

class AddDialog;
class AppMenus;
class AppModel;
class ExtractDialog;
class PaneTabs;
class PaneView;
class ProgressWindow;
class QSplitter;
class QuickView;
class StatusBar;
class ToolbarRow;

/// The application's main window (object name "main-ondrale", which the key
/// filter looks for): the toolbar row, one or two pane views side by side
/// in a splitter (the second only while the dual preference is on), the
/// function keys under two panes (FunctionKeyBar), and the status line of
/// the active pane; at least 760 × 460. Its position and size are kept in
/// the settings store (Settings::mainWindow). Each side holds its tabs
/// (PaneTabs), whose views are kept while the tabs live. The title names the active
/// pane's place: "<folder name> — Ondrale", in an archive "<archive
/// name>/<inner path> — Ondrale".
///
/// It is the model's AppView (focus a pane, come to the front) and owns the
/// runner's progress window. While the model holds an add or extract
/// request, the matching dialog is open on this window (window-modal). The
/// menu bar (AppMenus) offers every command with its key.
class MainWindow : public QMainWindow, public AppView
{
    Q_OBJECT
public:
    explicit MainWindow(AppModel *model, QWidget *parent = nullptr);
    ~MainWindow() override;

    AppModel *model() const { return m_model; }
    AppMenus *menus() const { return m_menus; }
    /// The view of pane index (0 left, 1 right): that of its current tab;
    /// null before the panes exist.
    PaneView *paneView(int index) const;
    /// Side index with its tab bar, which the splitter holds.
    PaneTabs *paneSide(int index) const;
    ToolbarRow *toolbar() const { return m_toolbar; }
    StatusBar *statusLine() const { return m_status; }
    QSplitter *splitter() const { return m_splitter; }
    ProgressWindow *progressWindow() const { return m_progress; }

    /// F3: the current row of the active pane in a viewer window.
    void openViewer();
    /// Ctrl+Q: quick view in the other pane, on or off.
    void toggleQuickView();
    QuickView *quickView() const { return m_quickView; }

    void focusPane(int index) override;
    void bringToFront() override;
    using AppView::openTextWindow;
    void openTextWindow(const QString &title, const QString &text, const QString &details) override;
    void openJobWindow(const QString &title, StreamJob *job) override;
    void openFilter(int index) override;
    void closeFilter(int index) override;

    static constexpr int minWidth = 760;
    static constexpr int minHeight = 460;

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildPanes();
    void showDual();
    void updateTitle();
    void saveGeometryToStore();
    void openAddDialog();
    void returnFocus();
    void reclaimKeys();
    void openExtractDialog();

    AppMenus *m_menus = nullptr;
    AppModel *m_model;
    ToolbarRow *m_toolbar;
    QSplitter *m_splitter;
    StatusBar *m_status;
    ProgressWindow *m_progress;
    QList<PaneTabs *> m_panes;
    QuickView *m_quickView = nullptr;
    QPointer<AddDialog> m_addDialog;
    QPointer<ExtractDialog> m_extractDialog;
    bool m_shown = false;
};
