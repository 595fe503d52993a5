#pragma once

#include <QWidget>

class Platform;
class Questions;

/// The settings window's "Ondrale" tab: which actions the file browser's
/// context menu offers, where to find them, and a button that writes them
/// (and the application entry) for the user again.
class ServicesInfo : public QWidget
{
    Q_OBJECT

public:
    ServicesInfo(Platform *platform, Questions *questions, QWidget *parent = nullptr);

    /// The actions' names as the menus show them, in order.
    static QStringList serviceNames();

private:
    void refreshServices();

    Platform *m_platform;
    Questions *m_questions;
};
