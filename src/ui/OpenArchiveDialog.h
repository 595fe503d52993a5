#pragma once

#include <QFileDialog>

/// The chooser of "打开压缩包…": an archive or a folder, with a filter for
/// the archives the engine reads beside every file. The open button takes
/// the highlighted item, a folder too; double-clicking a folder enters it.
class OpenArchiveDialog : public QFileDialog
{
    Q_OBJECT

public:
    OpenArchiveDialog(QWidget *parent, const QString &startFolder);

    /// The dialog's answer: the chosen file or folder, empty when cancelled.
    static QString choose(QWidget *parent, const QString &startFolder);

    /// The chosen file or folder once accepted.
    QString chosen() const { return m_chosen; }

    void accept() override;

private:
    QString m_chosen;
};
