#pragma once

#include <QWidget>

class Platform;
class QPlainTextEdit;
class StreamJob;
class QPushButton;

/// A report as text: monospaced, selectable, not editable, scrolling, with
/// the button "复制全部" under it, which puts the whole text on the
/// clipboard as plain text. Used by the text and job windows.
class TextView : public QWidget
{
    Q_OBJECT
public:
    TextView(Platform *platform, QWidget *parent = nullptr);

    QString text() const;
    void setText(const QString &text);
    /// Adds text at the end, as a job's output arrives.
    void append(const QString &piece);
    /// Shows a job's text from now on: appended pieces are added, any other
    /// change (a new launch emptying it, a start error) is shown whole.
    void follow(StreamJob *job);

    QPlainTextEdit *editor() const { return m_editor; }
    QPushButton *copyButton() const { return m_copy; }

private:
    Platform *m_platform;
    QPlainTextEdit *m_editor;
    QPushButton *m_copy;
    bool m_appended = false; // the job's last text change was an appended piece
};
