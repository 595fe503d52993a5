/*
 * Decides whether folders can be reached inside a sandbox and gets the user's consent for those
 * that cannot. Stored grants are loaded into m_granted at startup; later checks consult the
 * platform first, then that list, then m_asked, and only then open the panel. A folder chosen
 * there goes into both m_granted and the settings store, so it counts at once and after a restart.
 * Commands that write are reduced to the folders they touch, each put through the same check.
 */
#include "FolderAccess.h"

#include "core/Paths.h"
#include "core/Questions.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"
#include "core/Values.h"
#include "platform/Platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QThread>

#include <algorithm>

namespace {

// Works on the text only: a relative path is taken from the current directory and "." and ".." are
// folded, so "/a/b/../c/" gives "/a/c", but links are not resolved.
QString standardised(const QString &path)
{
    return QDir::cleanPath(QDir(path).absolutePath());
}

} // namespace

FolderAccess::FolderAccess(Platform *platform, Questions *questions, QSettings *store,
                           std::function<void()> bringToFront)
    : m_platform(platform)
    , m_questions(questions)
    , m_store(store)
    , m_bringToFront(std::move(bringToFront))
{
}

void FolderAccess::restoreGrants()
{
    if (!m_platform->sandboxed())
        return;
    // A grant is its folder's path; one that cannot be used any more is
    // dropped from the stored list.
    const QStringList paths = Settings::read(*m_store, Settings::grantedFolders);
    QStringList kept;
    for (const QString &path : paths) {
        if (path.isEmpty() || !QDir::isAbsolutePath(path) || !m_platform->startAccess(path))
            continue;
        // Appended without clearing, so a second call would list each folder twice.
        m_granted << path;
        kept << path;
    }
    Settings::write(*m_store, Settings::grantedFolders, kept);
    SettingsStore::save(*m_store);
}

bool FolderAccess::isGranted(const QString &path) const
{
    const QString target = standardised(path);
    return std::any_of(m_granted.cbegin(), m_granted.cend(), [&](const QString &granted) {
        return Paths::sameOrInside(target, granted);
    });
}

bool FolderAccess::ensureFolderAccess(const QString &folder, bool write)
{
    if (!m_platform->sandboxed())
        return true;
    // With only "/a" existing, "/a/b" and "/a/c" both become "/a" and so share one question.
    const QString path = Paths::nearestExisting(standardised(folder));
    if (m_platform->canAccess(path, write))
        return true;
    // A grant that does not help, or a question already answered in this
    // run: the user is not asked again.
    if (isGranted(path) || m_asked.contains(path))
        return false;
    // The panel is a window: shown from the main thread only, never waited
    // for from another.
    auto *app = QCoreApplication::instance();
    if (app && QThread::currentThread() != app->thread())
        return false;
    // Noted before the panel opens, so a refusal counts as an answer too. The return for other
    // threads comes earlier, which leaves the question open for the main thread.
    m_asked.insert(path);
    return askAccess(path);
}

bool FolderAccess::askAccess(const QString &path)
{
    if (m_bringToFront)
        m_bringToFront();
    const QString message = fillPlaceholders(
        tr("Ondrale 需要访问「%@」才能继续。请点「授权访问」（选择上层文件夹，例如个人文件夹，"
           "可一次授权全部）。"),
        {path});
    // The panel is given the parent as its folder: for "/home/u/docs" that is "/home/u".
    const std::optional<QString> chosen = m_questions->askFolderAccess(message,
                                                                       QFileInfo(path).path());
    qInfo("Ondrale access panel result=%ld url=%s", chosen ? 1L : 0L,
          chosen ? qUtf8Printable(*chosen) : "nil");
    if (!chosen)
        return false;
    saveGrant(standardised(*chosen));
    return true;
}

void FolderAccess::saveGrant(const QString &folder)
{
    m_platform->startAccess(folder);
    m_granted << folder;
    QStringList stored = Settings::read(*m_store, Settings::grantedFolders);
    stored << folder;
    Settings::write(*m_store, Settings::grantedFolders, stored);
    SettingsStore::save(*m_store);
}

void FolderAccess::ensureCommandAccess(const EngineCommand &command)
{
    if (!m_platform->sandboxed() || !command.writesFiles())
        return;
    if (!command.cwd.isEmpty())
        ensureFolderAccess(command.cwd, true);
    const QString &out = command.extraction.outputFolder;
    if (command.action == EngineCommand::Action::Extract && out.startsWith(u'/'))
        ensureFolderAccess(out, true);
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const QString temporary = QDir::tempPath();
    for (const QString &path : command.archives + command.names) {
        // Our own folder and the temporary folder need no grant; a sibling
        // whose name merely begins like them ("/tmp-x") does.
        if (!path.startsWith(u'/') || Paths::sameOrInside(path, ownFolder)
            || Paths::sameOrInside(path, temporary))
            continue;
        // An item that is readable in a writable folder raises no question. Otherwise a folder is
        // asked for itself and anything else by its parent: a missing "/data/a.zip" leads to
        // "/data".
        const QFileInfo info(path);
        if (info.exists() && info.isReadable() && QFileInfo(info.path()).isWritable())
            continue;
        ensureFolderAccess(info.isDir() ? path : info.path(), true);
    }
}
