#pragma once

#include <QWidget>

class Platform;
class QPlainTextEdit;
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

    QPlainTextEdit *editor() const { return m_editor; }
    QPushButton *copyButton() const { return m_copy; }

private:
    Platform *m_platform;
    QPlainTextEdit *m_editor;
    QPushButton *m_copy;
};
