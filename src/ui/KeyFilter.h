#pragma once

#include <QObject>

class AppModel;

/// The main window's keyboard commands (F5 copy, Tab switch pane, Alt+digit
/// favorites...), handled before menus and controls see the key. Installed on
/// the application; it acts only while the main window (object name
/// mainWindowName) is the active window, no modal dialog is open and the
/// keyboard focus is not in a text field, so typing is never intercepted.
class KeyFilter : public QObject
{
    Q_OBJECT
public:
    static constexpr const char *mainWindowName = "main-ondrale";

    explicit KeyFilter(AppModel *model, QObject *parent = nullptr);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AppModel *m_model;
};
