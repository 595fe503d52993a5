#pragma once

#include "ViewerWidget.h"

#include <QObject>
#include <QPointer>

class PaneView;

class AppModel;
class MainWindow;

/// Quick view (Ctrl+Q): the pane opposite the active one gives its place
/// to a viewer that shows whatever row the active pane's cursor is on,
/// following it as it moves. Each row shown stops the engine run of the one
/// before, so at most one runs; nothing asks for a password (F3 does). Tab
/// moves the keys between the pane and the viewer. Ctrl+Q again, or one
/// pane shown, brings the pane back.
class QuickView : public QObject
{
    Q_OBJECT

public:
    QuickView(MainWindow *window, AppModel *model);
    ~QuickView() override;

    bool active() const { return m_viewer != nullptr; }
    void toggle();
    /// The viewer while quick view is on.
    ViewerWidget *viewer() const { return m_viewer; }
    /// The pane whose cursor the viewer follows.
    int source() const { return m_source; }
    /// Whether the keys that were to go to the covered pane (Tab) went to
    /// the viewer instead; the main window then focuses nothing else.
    bool tookFocus();

private:
    void start();
    void stop();
    void follow();

    MainWindow *m_window;
    AppModel *m_model;
    QPointer<ViewerWidget> m_viewer;
    int m_source = 0;
    QPointer<PaneView> m_followed; // the source side's view whose cursor it follows
    bool m_focusViewer = false;
};
