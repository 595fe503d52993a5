#pragma once

#include <QString>

class StreamJob;

/// What the application model asks of the windows. The widget layer supplies
/// it; without one (tests, before the window exists) the calls do nothing.
class AppView
{
public:
    virtual ~AppView() = default;
    /// Keyboard focus to the view of pane index (0 left, 1 right).
    virtual void focusPane(int index) = 0;
    /// The application and its main window to the front.
    virtual void bringToFront() = 0;
    /// Opens a window showing a fixed text (test reports, properties);
    /// details, when given, wait behind a button "详细信息" (the engine's
    /// own report below our words).
    virtual void openTextWindow(const QString &title, const QString &text,
                                const QString &details) = 0;
    void openTextWindow(const QString &title, const QString &text)
    {
        openTextWindow(title, text, QString());
    }
    /// Opens a window following a launched job, which the window takes over.
    virtual void openJobWindow(const QString &title, StreamJob *job) = 0;
    /// Opens the filter field of pane index with the keyboard focus in it.
    virtual void openFilter(int index) { (void)index; }
    /// Clears the filter of pane index, keeping what it found current
    /// (Panel::closeFilter()).
    virtual void closeFilter(int index) { (void)index; }
};
