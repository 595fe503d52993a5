#include "WorkArea.h"

#include "SystemError.h"
#include "Values.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QUuid>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1StringView rootName("ondrale-work");
const QLatin1StringView lockSuffix(".lock");

QString systemError(int error)
{
    return SystemError::text(error);
}

// A real folder (not a link to one) that belongs to this user. The root may
// sit in a folder every user can write to (/tmp), where another account
// could have made "ondrale-work" first, or a link of that name, to read what
// we extract or to make us delete its target.
bool isOwnFolder(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid();
}

// Folders an archive marked read-only or unreadable would stop the removal
// of what is inside them.
void makeRemovable(const QString &folder)
{
    ::chmod(QFile::encodeName(folder).constData(), S_IRWXU);
    QDirIterator it(folder, QDir::Dirs | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        const QFileInfo entry = it.nextFileInfo();
        if (!entry.isSymLink())
            makeRemovable(entry.filePath());
    }
}

// Removes an area with its contents; never through a link (removal below
// it does not follow links either).
void removeArea(const QString &area)
{
    if (!isOwnFolder(area))
        return;
    makeRemovable(area);
    QDir(area).removeRecursively();
}

QString newId()
{
    return QStringLiteral("%1-%2")
        .arg(::getpid())
        .arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
}

QString lockPath(const QString &root, const QString &id)
{
    return QDir(root).filePath(id + lockSuffix);
}

// Whether path still names the file open as fd: between the opening and
// the locking, the file may have been removed and another made under its
// name.
bool namesFile(int fd, const QString &path)
{
    struct stat open;
    struct stat named;
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0
        && open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

} // namespace

WorkArea::WorkArea()
    : m_id(newId())
{
}

WorkArea::~WorkArea()
{
    for (const Lock &held : std::as_const(m_locks))
        ::close(held.fd);
}

QString WorkArea::defaultBase()
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isOwnFolder(runtime))
        return QDir::cleanPath(runtime);
    return QDir::tempPath();
}

QString WorkArea::root(const QString &base)
{
    return QDir(base.isEmpty() ? defaultBase() : base).filePath(rootName);
}

QString WorkArea::area(const QString &root) const
{
    const auto held = m_locks.constFind(root);
    return QDir(root).filePath(held != m_locks.cend() ? held->id : m_id);
}

QString WorkArea::newFolder(const QString &root, QString *error)
{
    const auto fail = [&](const QString &text, const QString &path, const QString &reason) {
        if (error)
            *error = fillPlaceholders(text, {path, reason});
        return QString();
    };
    const QString cannotMake = tr("无法创建文件夹「%@」：%@");
    const QString inTheWay = tr("已有同名的链接、文件或其他用户的文件夹。");

    const QString base = QFileInfo(root).path();
    if (!QDir().mkpath(base))
        return fail(cannotMake, base,
                    QFileInfo(base).exists() ? tr("不是文件夹。") : tr("无法创建。"));
    // Private to the user: extracted members may be secret.
    if (::mkdir(QFile::encodeName(root).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return fail(cannotMake, root, systemError(errno));
    if (!isOwnFolder(root))
        return fail(cannotMake, root, inTheWay);
    ::chmod(QFile::encodeName(root).constData(), S_IRWXU);

    const auto held = m_locks.find(root);
    if (held != m_locks.end() && !namesFile(held->fd, lockPath(root, held->id))) {
        // The lock file went (a cleaner of old temporary files): the area
        // is locked anew under its name.
        m_id = held->id;
        ::close(held->fd);
        m_locks.erase(held);
    }
    if (!m_locks.contains(root)) {
        removeAbandoned(root);
        QString reason;
        if (!lock(root, &reason))
            return fail(tr("无法创建文件「%@」：%@"), lockPath(root, m_id), reason);
    }

    const QString area = this->area(root);
    if (::mkdir(QFile::encodeName(area).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return fail(cannotMake, area, systemError(errno));
    if (!isOwnFolder(area))
        return fail(cannotMake, area, inTheWay);

    const QString name = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    const QString folder = QDir(area).filePath(name);
    if (::mkdir(QFile::encodeName(folder).constData(), S_IRWXU) != 0)
        return fail(cannotMake, folder, systemError(errno));
    if (error)
        error->clear();
    return folder;
}

bool WorkArea::lock(const QString &root, QString *reason)
{
    // Each clash (below) costs a try under a new name; it takes another
    // instance cleaning up in the same instant.
    for (int attempt = 0; attempt < 10; ++attempt, m_id = newId()) {
        const QString path = lockPath(root, m_id);
        const QByteArray name = QFile::encodeName(path);
        const int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                              S_IRUSR | S_IWUSR);
        if (fd < 0 && errno == EEXIST)
            continue;
        if (fd < 0) {
            *reason = systemError(errno);
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            ::close(fd);
            // Locked already: another instance's clean-up took the fresh
            // file for a dead instance's, and removes it.
            if (failure == EWOULDBLOCK)
                continue;
            ::unlink(name.constData());
            *reason = systemError(failure);
            return false;
        }
        // Such a clean-up may also have come and gone before the lock.
        if (namesFile(fd, path)) {
            m_locks.insert(root, {m_id, fd});
            return true;
        }
        ::close(fd);
    }
    *reason = systemError(EWOULDBLOCK);
    return false;
}

void WorkArea::remove()
{
    for (auto held = m_locks.cbegin(); held != m_locks.cend(); ++held) {
        const QString &root = held.key();
        // Never through a link planted under the root's name since.
        if (isOwnFolder(root)) {
            removeArea(QDir(root).filePath(held->id));
            // Removed while still locked, so no clean-up takes it for a
            // dead instance's meanwhile.
            const QString path = lockPath(root, held->id);
            if (namesFile(held->fd, path))
                ::unlink(QFile::encodeName(path).constData());
        }
        ::close(held->fd);
    }
    m_locks.clear();
}

void WorkArea::removeAbandoned(const QString &root)
{
    if (!isOwnFolder(root))
        return;
    // Only names this class makes: a name such as "..lock" must never lead
    // to the root or above.
    static const QRegularExpression lockName(QStringLiteral("^([0-9]+-[0-9a-f]{16})\\.lock$"));
    const QDir dir(root);
    const QStringList names = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString &name : names) {
        const QRegularExpressionMatch match = lockName.match(name);
        if (!match.hasMatch())
            continue;
        const QString path = dir.filePath(name);
        const QByteArray encoded = QFile::encodeName(path);
        struct stat info;
        if (::lstat(encoded.constData(), &info) != 0 || !S_ISREG(info.st_mode)
            || info.st_uid != ::getuid())
            continue;
        const int fd = ::open(encoded.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        // A lock that can be taken has no live owner. The area goes first,
        // under the lock, so a clean-up cut short leaves its lock file for
        // the next one.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && namesFile(fd, path)) {
            removeArea(dir.filePath(match.captured(1)));
            ::unlink(encoded.constData());
        }
        ::close(fd);
    }
}
