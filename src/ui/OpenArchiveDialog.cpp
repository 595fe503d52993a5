/*
 * A file chooser whose open button can also return a folder: accept() chooses between that and the
 * base class's handling, and choose() runs the dialog and hands back the path kept in m_chosen.
 */
#include "OpenArchiveDialog.h"

#include "core/ArchiveTypes.h"
#include "core/Values.h"

#include <QFileInfo>

OpenArchiveDialog::OpenArchiveDialog(QWidget *parent, const QString &startFolder)
    : QFileDialog(parent, tr("打开压缩包…"), startFolder)
{
    // The desktop's own chooser cannot take a file or a folder alike.
    setOption(QFileDialog::DontUseNativeDialog, true);
    setFileMode(QFileDialog::ExistingFile);
    setAcceptMode(QFileDialog::AcceptOpen);
    setOption(QFileDialog::HideNameFilterDetails, true);
    setNameFilters({tr("压缩包") + QStringLiteral(" (") + archiveNamePatterns().join(u' ') + u')',
                    tr("所有文件") + QStringLiteral(" (*)")});
}

QString OpenArchiveDialog::choose(QWidget *parent, const QString &startFolder)
{
    OpenArchiveDialog dialog(parent, startFolder);
    return dialog.exec() == QDialog::Accepted ? dialog.m_chosen : QString();
}

// A single selected folder ends the dialog through QDialog::accept(), past QFileDialog, which
// would step into it instead. The folder on show itself goes the usual way.
void OpenArchiveDialog::accept()
{
    const QStringList chosen = selectedFiles();
    if (chosen.size() == 1 && QFileInfo(chosen.first()).isDir()
        && QFileInfo(chosen.first()) != QFileInfo(directory().absolutePath())) {
        // A highlighted folder is the answer, not a place to go.
        m_chosen = chosen.first();
        QDialog::accept();
        return;
    }
    QFileDialog::accept();
    // The base class may have refused the name or changed folder, so a path is stored only after a
    // real acceptance.
    if (result() == QDialog::Accepted && !chosen.isEmpty())
        m_chosen = selectedFiles().value(0);
}
