#pragma once

#include <QMainWindow>

class AppModel;

// The application's main window. For now a frame with its title; the panes,
// toolbar and status bar move in as they are built.
class MainWindow : public QMainWindow
{
    Q_OBJECT
public:
    explicit MainWindow(AppModel *model, QWidget *parent = nullptr);

private:
    AppModel *m_model;
};
