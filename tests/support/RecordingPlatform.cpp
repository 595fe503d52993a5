/*
 * Calls are answered from public fields that a test sets beforehand and noted in other fields that
 * it reads afterwards. Calls turned down by openWithApp(), moveToTrash(), compareFiles() and
 * startAccess() leave no entry in the lists, while openWithDefaultApp() notes the path even when
 * it will answer false. moveToTrash() really renames items on disk, and it alone takes the lock.
 */
#include "RecordingPlatform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>

RecordingPlatform::RecordingPlatform(const QString &trashDir)
    : m_trashDir(trashDir)
{
}

void RecordingPlatform::openWithDefaultApp(const QString &path, std::function<void(bool)> then)
{
    opened << path;
    const bool found = !noDefaultApp.contains(path);
    // found is settled at the time of the call, so changing noDefaultApp before the event loop
    // runs no longer alters this answer.
    QTimer::singleShot(0, &m_answers, [this, then, found] {
        ++openAnswers;
        then(found);
    });
}

QList<Platform::Application> RecordingPlatform::applicationsFor(const QString &)
{
    return applications;
}

bool RecordingPlatform::openWithApp(const QString &path, const QString &desktopId, QString *error)
{
    if (refuseStart) {
        if (error)
            *error = QStringLiteral("refused");
        return false;
    }
    openedWith.append({path, desktopId});
    return true;
}

void RecordingPlatform::reveal(const QStringList &paths)
{
    revealed << paths;
}

bool RecordingPlatform::moveToTrash(const QString &path, QString *error)
{
    const QMutexLocker lock(&m_trashLock);
    if (refuseTrash || m_trashDir.isEmpty() || !QDir().mkpath(m_trashDir)) {
        if (error)
            *error = QStringLiteral("no trash");
        return false;
    }
    // The count in front keeps items of the same name apart: two files called a.txt become 0-a.txt
    // and 1-a.txt. It grows only after a move that worked, so the lock must cover everything from
    // here to the append.
    const QString target = QDir(m_trashDir)
                               .filePath(QString::number(trashed.size()) + u'-'
                                         + QFileInfo(path).fileName());
    if (!QFile::rename(path, target) && !QDir().rename(path, target)) {
        if (error)
            *error = QStringLiteral("cannot move %1").arg(path);
        return false;
    }
    trashed << path;
    return true;
}

void RecordingPlatform::setClipboardFiles(const QStringList &paths)
{
    // Files and text replace each other, so at most one of the two fields is filled by these
    // setters.
    clipboardPaths = paths;
    clipboardText.clear();
}

QStringList RecordingPlatform::clipboardFiles() const
{
    return clipboardPaths;
}

void RecordingPlatform::setClipboardText(const QString &text)
{
    clipboardText = text;
    clipboardPaths.clear();
}

bool RecordingPlatform::compareFiles(const QString &first, const QString &second)
{
    if (!hasComparisonTool)
        return false;
    compared << QStringList{first, second};
    return true;
}

void RecordingPlatform::relaunch()
{
    ++relaunched;
}

bool RecordingPlatform::canAccess(const QString &folder, bool write) const
{
    Q_UNUSED(write);
    const auto holds = [](const QString &outer, const QString &path) {
        // The added slash keeps /a/b from holding /a/bc; an outer that already ends in one, such
        // as /, gets no second.
        return path == outer || path.startsWith(outer.endsWith(u'/') ? outer : outer + u'/');
    };
    for (const QString &locked : unreadable) {
        if (!holds(locked, folder))
            continue;
        for (const QString &open : accessStarted) {
            if (holds(open, folder))
                return true;
        }
        return false;
    }
    return true;
}

bool RecordingPlatform::startAccess(const QString &folder)
{
    if (!QFileInfo(folder).isDir())
        return false;
    accessStarted << folder;
    return true;
}

MimeAssociations *RecordingPlatform::associations()
{
    return &fileTypes;
}

bool RecordingPlatform::refreshServices(QString *error)
{
    ++servicesRefreshed;
    // error is written on success too, then with an empty string.
    if (error)
        *error = refreshError;
    return refreshError.isEmpty();
}

bool RecordingPlatform::openShortcutSettings()
{
    ++shortcutSettingsOpened;
    return true;
}
