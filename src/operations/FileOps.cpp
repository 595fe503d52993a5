#include "FileOps.h"

#include "RangeCopier.h"
#include "UniqueFd.h"

#include "core/Paths.h"
#include "core/SystemError.h"
#include "core/Values.h"
#include "core/WorkControl.h"

#include <QCoreApplication>
#include <QFile>
#include <QHash>
#include <QList>

#include <cerrno>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>

namespace FileOps {

namespace {

struct CloseFolder
{
    void operator()(DIR *dir) const { ::closedir(dir); }
};
using FolderStream = std::unique_ptr<DIR, CloseFolder>;

// Reads the folder name in dir (never through a link); null with errno set
// when it cannot be opened.
FolderStream openFolder(int dir, const char *name)
{
    const int fd = ::openat(dir, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    DIR *stream = ::fdopendir(fd);
    if (!stream) {
        const int error = errno;
        ::close(fd);
        errno = error;
    }
    return FolderStream(stream);
}

bool isDotOrDotDot(const char *name)
{
    return name[0] == '.' && (name[1] == 0 || (name[1] == '.' && name[2] == 0));
}

// The next entry other than "." and ".."; null at the end, with errno set
// when reading failed.
dirent *nextEntry(DIR *stream)
{
    for (;;) {
        errno = 0;
        dirent *entry = ::readdir(stream);
        if (!entry || !isDotOrDotDot(entry->d_name))
            return entry;
    }
}

bool exists(const QString &path)
{
    struct stat st
    {
    };
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0; // a dangling link too
}

Kind kindOfMode(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return Kind::File;
    case S_IFDIR:
        return Kind::Folder;
    case S_IFLNK:
        return Kind::Link;
    case S_IFIFO:
        return Kind::Pipe;
    case S_IFSOCK:
        return Kind::Socket;
    default:
        return Kind::Device;
    }
}

// "「name」是命名管道。" and the like, for an item that is there.
QString kindSentence(const QString &name, Kind kind)
{
    const char *what = "";
    switch (kind) {
    case Kind::File:
        what = QT_TRANSLATE_NOOP("FileOps", "普通文件");
        break;
    case Kind::Folder:
        what = QT_TRANSLATE_NOOP("FileOps", "文件夹");
        break;
    case Kind::Link:
        what = QT_TRANSLATE_NOOP("FileOps", "符号链接");
        break;
    case Kind::Pipe:
        what = QT_TRANSLATE_NOOP("FileOps", "命名管道");
        break;
    case Kind::Device:
        what = QT_TRANSLATE_NOOP("FileOps", "设备文件");
        break;
    case Kind::Socket:
        what = QT_TRANSLATE_NOOP("FileOps", "套接字");
        break;
    case Kind::Missing:
        break;
    }
    return fillPlaceholders(QCoreApplication::translate("FileOps", "「%@」是%@。"),
                            {name, QCoreApplication::translate("FileOps", what)});
}

QString notCopied(const QString &name, Kind kind)
{
    return kindSentence(name, kind)
        + QCoreApplication::translate("FileOps", "只能复制普通文件、文件夹和符号链接。");
}

QString cancelledText()
{
    return QCoreApplication::translate("FileOps", "已取消。");
}

// 0 or the errno of the failed rename.
int renameOrErrno(const QString &source, const QString &target)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
#if defined(Q_OS_LINUX) && defined(RENAME_NOREPLACE)
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return 0;
    if (errno != EINVAL && errno != ENOSYS) // else a file system without the flag
        return errno;
#endif
    if (exists(target))
        return EEXIST;
    return ::rename(from.constData(), to.constData()) == 0 ? 0 : errno;
}

// Removes name in dir and everything below it, whatever the names; 0 or the
// errno of the first failure (ECANCELED when the control said to stop). A
// folder of our own half copy may have been given a read-only mode
// already: ownCopy makes each writable first. A link is removed itself:
// unlinkat() does not follow one, and a folder is opened refusing links.
int removeAt(int dir, const char *name, bool ownCopy, WorkControl *control = nullptr)
{
    if (control && !control->proceed())
        return ECANCELED;
    if (::unlinkat(dir, name, 0) == 0) {
        if (control)
            control->itemFinished();
        return 0;
    }
    if (errno != EISDIR)
        return errno;
    int first = 0;
    {
        const FolderStream folder = openFolder(dir, name);
        if (!folder)
            return errno;
        if (ownCopy)
            ::fchmod(::dirfd(folder.get()), S_IRWXU);
        // All names first: removing while reading may skip entries.
        QList<QByteArray> names;
        while (const dirent *entry = nextEntry(folder.get()))
            names << QByteArray(entry->d_name);
        if (errno != 0)
            first = errno;
        for (const QByteArray &child : std::as_const(names)) {
            const int error = removeAt(::dirfd(folder.get()), child.constData(), ownCopy, control);
            if (error == ECANCELED && control && control->cancelled())
                return ECANCELED;
            if (first == 0)
                first = error;
        }
    }
    if (::unlinkat(dir, name, AT_REMOVEDIR) != 0) {
        if (first == 0)
            first = errno;
    } else if (control) {
        control->itemFinished();
    }
    return first;
}

// One copy of an item and all below it, as `cp -a` makes it: contents
// through the kernel's fast paths, links as links, and each item's mode,
// owner (where allowed) and times, a folder's once its contents are in.
// Goes on past a failing item and keeps the first failure; stops at the
// first checkpoint the control refuses.
class TreeCopy
{
public:
    TreeCopy(const QString &source, WorkControl *control)
        : m_control(control)
        , m_bytes(control)
        , m_topName(lastComponent(source))
        , m_topLength(source.size())
    {
    }

    // Copies the item name of folder from (st: what lstat says of it) to
    // toName in folder to; path and toPath name the two for reports and
    // hard links. The top item comes with AT_FDCWD and whole paths.
    void item(int from, const char *name, const struct stat &st, int to, const char *toName,
              const QString &path, const QByteArray &toPath);

    bool stopped() const { return m_stopped; }
    bool madeTop() const { return m_madeTop; }
    const QString &error() const { return m_error; }

private:
    void file(int from, const char *name, int to, const char *toName, const QString &path,
              const QByteArray &toPath);
    int contents(int in, int out, const struct stat &st);
    void folder(int from, const char *name, const struct stat &st, int to, const char *toName,
                const QString &path, const QByteArray &toPath);
    void link(int from, const char *name, const struct stat &st, int to, const char *toName,
              const QString &path);
    bool linkedAgain(const struct stat &st, int to, const char *toName);

    void made(int to)
    {
        if (to == AT_FDCWD)
            m_madeTop = true;
    }
    void fail(const QString &path, int error)
    {
        if (!m_error.isEmpty())
            return;
        // The top item is named by the caller; one below it by its place.
        m_error = path.size() == m_topLength
            ? SystemError::text(error)
            : fillPlaceholders(QCoreApplication::translate("FileOps", "「%@」：%@"),
                               {m_topName + path.sliced(m_topLength), SystemError::text(error)});
    }
    void fail(const QString &text)
    {
        if (m_error.isEmpty())
            m_error = text;
    }
    bool checkpoint()
    {
        if (m_control && !m_control->proceed())
            m_stopped = true;
        return !m_stopped;
    }

    WorkControl *m_control;
    RangeCopier m_bytes;
    QString m_topName;
    qsizetype m_topLength;
    QString m_error;
    bool m_stopped = false;
    bool m_madeTop = false;
    // Files with more than one name, by device and inode, to the path of
    // their copy: their other names become links to it, as with `cp -a`.
    QHash<std::pair<dev_t, ino_t>, QByteArray> m_linked;
};

// Owner and group where the system allows it (only the superuser may give
// files away), then the mode: setuid and setgid only on a file that kept
// its owner, which is what they are about.
void keepOwnerAndMode(int fd, const struct stat &st)
{
    const bool owned = ::fchown(fd, st.st_uid, st.st_gid) == 0;
    ::fchmod(fd, st.st_mode & (owned ? 07777 : 01777));
}

void TreeCopy::item(int from, const char *name, const struct stat &st, int to, const char *toName,
                    const QString &path, const QByteArray &toPath)
{
    switch (st.st_mode & S_IFMT) {
    case S_IFREG:
        file(from, name, to, toName, path, toPath);
        break;
    case S_IFDIR:
        folder(from, name, st, to, toName, path, toPath);
        break;
    case S_IFLNK:
        link(from, name, st, to, toName, path);
        break;
    default:
        // Reading a pipe waits for a writer, a device may never end.
        fail(notCopied(lastComponent(path), kindOfMode(st.st_mode)));
        break;
    }
    if (m_stopped || !checkpoint())
        return;
    if (m_control)
        m_control->itemFinished();
}

void TreeCopy::file(int from, const char *name, int to, const char *toName, const QString &path,
                    const QByteArray &toPath)
{
    if (m_control)
        m_control->setCurrent(path);
    // Without waiting, so a pipe swapped in since the listing cannot block,
    // and judged on what was opened.
    const UniqueFd in(::openat(from, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat st
    {
    };
    if (!in.valid() || ::fstat(in.get(), &st) != 0)
        return fail(path, errno);
    if (!S_ISREG(st.st_mode))
        return fail(notCopied(lastComponent(path), kindOfMode(st.st_mode)));
    ::fcntl(in.get(), F_SETFL, 0); // blocking reads, whatever the file system
    if (st.st_nlink > 1 && linkedAgain(st, to, toName))
        return;
    // Private until its owner and mode are set; never through anything
    // already there.
    UniqueFd out(::openat(to, toName, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!out.valid())
        return fail(path, errno);
    made(to);
    int error = contents(in.get(), out.get(), st);
    if (error == 0) {
        keepOwnerAndMode(out.get(), st);
        const timespec times[2] = {st.st_atim, st.st_mtim};
        ::futimens(out.get(), times);
        // Some file systems (NFS) report a failed write only here.
        error = out.close();
    }
    if (error != 0) {
        // No truncated file is left for a whole one.
        ::unlinkat(to, toName, 0);
        if (to == AT_FDCWD)
            m_madeTop = false;
        if (error == ECANCELED)
            m_stopped = true;
        else
            fail(path, error);
        return;
    }
    if (st.st_nlink > 1)
        m_linked.insert({st.st_dev, st.st_ino},
                        to == AT_FDCWD ? toPath : toPath + '/' + QByteArray(toName));
}

int TreeCopy::contents(int in, int out, const struct stat &st)
{
    if (st.st_size == 0)
        return m_bytes.copy(in, 0, out, 0, -1);
    if (m_bytes.clone(in, out, st.st_size))
        return 0;
    if (qint64(st.st_blocks) * 512 >= st.st_size)
        return m_bytes.copy(in, 0, out, 0, st.st_size);
    // Fewer blocks than bytes: holes, which stay holes in the copy (a disk
    // image would otherwise grow to its full size).
    const qint64 size = st.st_size;
    for (qint64 at = 0; at < size;) {
        qint64 data = ::lseek(in, at, SEEK_DATA);
        if (data < 0 && errno != ENXIO) // a file system that cannot tell
            return m_bytes.copy(in, at, out, at, size - at);
        data = data < 0 ? size : qMin<qint64>(data, size);
        const qint64 hole = data < size ? qMin<qint64>(::lseek(in, data, SEEK_HOLE), size) : size;
        const qint64 end = hole > data ? hole : size;
        if (m_control && data > at)
            m_control->addDone(data - at);
        if (const int error = m_bytes.copy(in, data, out, data, end - data); error != 0)
            return error;
        at = end;
    }
    return ::ftruncate(out, size) == 0 ? 0 : errno;
}

// Another name of a file already copied becomes another name of its copy.
bool TreeCopy::linkedAgain(const struct stat &st, int to, const char *toName)
{
    const auto copy = m_linked.constFind({st.st_dev, st.st_ino});
    if (copy == m_linked.cend() || ::linkat(AT_FDCWD, copy->constData(), to, toName, 0) != 0)
        return false;
    made(to);
    if (m_control)
        m_control->addDone(st.st_size);
    return true;
}

void TreeCopy::folder(int from, const char *name, const struct stat &st, int to, const char *toName,
                      const QString &path, const QByteArray &toPath)
{
    if (m_control)
        m_control->setCurrent(path);
    // Opened before the copy is made, so an unreadable folder leaves no
    // empty one behind.
    const FolderStream source = openFolder(from, name);
    if (!source)
        return fail(path, errno);
    if (::mkdirat(to, toName, S_IRWXU) != 0)
        return fail(path, errno);
    made(to);
    const UniqueFd copy(::openat(to, toName, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!copy.valid())
        return fail(path, errno);
    const QByteArray copyPath = to == AT_FDCWD ? toPath : toPath + '/' + QByteArray(toName);
    const int fd = ::dirfd(source.get());
    while (const dirent *entry = nextEntry(source.get())) {
        struct stat child
        {
        };
        const QString childPath = path + u'/' + QFile::decodeName(entry->d_name);
        if (::fstatat(fd, entry->d_name, &child, AT_SYMLINK_NOFOLLOW) != 0) {
            fail(childPath, errno);
            continue;
        }
        item(fd, entry->d_name, child, copy.get(), entry->d_name, childPath, copyPath);
        if (m_stopped)
            return;
    }
    if (errno != 0)
        fail(path, errno);
    keepOwnerAndMode(copy.get(), st);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::futimens(copy.get(), times);
}

void TreeCopy::link(int from, const char *name, const struct stat &st, int to, const char *toName,
                    const QString &path)
{
    // A link's size is the length of what it holds, where the file system
    // says (not in /proc): grown until the text fits.
    QByteArray target(qMax<qsizetype>(qsizetype(st.st_size) + 1, 256), Qt::Uninitialized);
    for (;;) {
        const ssize_t length = ::readlinkat(from, name, target.data(), size_t(target.size()));
        if (length < 0)
            return fail(path, errno);
        if (length < target.size()) {
            target.truncate(length);
            break;
        }
        target.resize(target.size() * 2);
    }
    if (::symlinkat(target.constData(), to, toName) != 0)
        return fail(path, errno);
    made(to);
    ::fchownat(to, toName, st.st_uid, st.st_gid, AT_SYMLINK_NOFOLLOW);
    const timespec times[2] = {st.st_atim, st.st_mtim};
    ::utimensat(to, toName, times, AT_SYMLINK_NOFOLLOW);
}

// What copying source to target made: copied, failed (anything written
// stays) or cancelled (all written is removed again).
struct Copied
{
    QString error;
    bool made = false; // target is the copy, whole or in part
};

Copied copyItem(const QString &source, const QString &target, WorkControl *control)
{
    const QByteArray from = QFile::encodeName(source);
    const QByteArray to = QFile::encodeName(target);
    struct stat st
    {
    };
    const bool there = ::lstat(from.constData(), &st) == 0;
    // Its own copy would turn up among the items still to copy, without end.
    if (there && S_ISDIR(st.st_mode)
        && Paths::sameOrInside(Paths::containingFolder(target), source))
        return {QCoreApplication::translate("FileOps", "目标文件夹在它自己之内。")};
    if (exists(target))
        return {SystemError::text(EEXIST)};
    if (!there)
        return {wrongKind(source, {}, false)};
    if (const Kind kind = kindOfMode(st.st_mode);
        kind != Kind::File && kind != Kind::Folder && kind != Kind::Link)
        return {notCopied(lastComponent(source), kind)};

    TreeCopy copy(source, control);
    copy.item(AT_FDCWD, from.constData(), st, AT_FDCWD, to.constData(), source, to);
    if (copy.stopped()) {
        if (copy.madeTop())
            removeAt(AT_FDCWD, to.constData(), true);
        return {cancelledText()};
    }
    return {copy.error(), copy.madeTop()};
}

// What measure() counts below the folder name of dir.
void measureFolder(int dir, const char *name, Measure &m)
{
    const FolderStream folder = openFolder(dir, name);
    if (!folder)
        return;
    const int fd = ::dirfd(folder.get());
    while (const dirent *entry = nextEntry(folder.get())) {
        ++m.items;
        unsigned char type = entry->d_type;
        struct stat st
        {
        };
        // Only a file's size needs a stat; most file systems give the type.
        if (type == DT_REG || type == DT_UNKNOWN) {
            if (::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
                continue;
            type = S_ISREG(st.st_mode) ? DT_REG : S_ISDIR(st.st_mode) ? DT_DIR : DT_UNKNOWN;
        }
        if (type == DT_REG)
            m.bytes += st.st_size;
        else if (type == DT_DIR)
            measureFolder(fd, entry->d_name, m);
    }
}

} // namespace

Kind kindOf(const QString &path, bool follow)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st
    {
    };
    if ((follow ? ::stat(native.constData(), &st) : ::lstat(native.constData(), &st)) != 0)
        return Kind::Missing;
    return kindOfMode(st.st_mode);
}

QString wrongKind(const QString &path, std::initializer_list<Kind> accepted, bool follow)
{
    const Kind kind = kindOf(path, follow);
    if (std::find(accepted.begin(), accepted.end(), kind) != accepted.end())
        return {};
    const QString name = lastComponent(path);
    if (kind == Kind::Missing) {
        return fillPlaceholders(
            kindOf(path, false) == Kind::Link
                ? QCoreApplication::translate("FileOps", "「%@」是失效的符号链接。")
                : QCoreApplication::translate("FileOps", "「%@」不存在。"),
            {name});
    }
    return kindSentence(name, kind);
}

QString renameNoReplace(const QString &source, const QString &target)
{
    const int error = renameOrErrno(source, target);
    return error == 0 ? QString() : SystemError::text(error);
}

QString copyTree(const QString &source, const QString &target, WorkControl *control)
{
    return copyItem(source, target, control).error;
}

QString moveItem(const QString &source, const QString &target, WorkControl *control)
{
    const int renamed = renameOrErrno(source, target);
    if (renamed != EXDEV)
        return renamed == 0 ? QString() : SystemError::text(renamed);
    // Another file system: copy, and remove the source only when nothing
    // failed; a partial copy is removed again so no half item remains.
    const Copied copied = copyItem(source, target, control);
    if (!copied.error.isEmpty()) {
        if (copied.made)
            removeAt(AT_FDCWD, QFile::encodeName(target).constData(), true);
        return copied.error;
    }
    const int error = removeAt(AT_FDCWD, QFile::encodeName(source).constData(), false);
    return error == 0 ? QString() : SystemError::text(error);
}

QString removeTree(const QString &path, WorkControl *control)
{
    QString p = path;
    // "link/" would name what the link leads to.
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    if (control)
        control->setCurrent(p);
    const int error = removeAt(AT_FDCWD, QFile::encodeName(p).constData(), false, control);
    if (error == ECANCELED && control && control->cancelled())
        return cancelledText();
    return error == 0 ? QString() : SystemError::text(error);
}

Measure measure(const QStringList &paths)
{
    Measure m;
    for (const QString &path : paths) {
        ++m.items;
        const QByteArray native = QFile::encodeName(path);
        struct stat st
        {
        };
        if (::lstat(native.constData(), &st) != 0)
            continue;
        if (S_ISREG(st.st_mode))
            m.bytes += st.st_size;
        else if (S_ISDIR(st.st_mode))
            measureFolder(AT_FDCWD, native.constData(), m);
    }
    return m;
}

QString lastComponent(const QString &path)
{
    QString p = path;
    while (p.size() > 1 && p.endsWith(u'/'))
        p.chop(1);
    return p.sliced(p.lastIndexOf(u'/') + 1);
}

} // namespace FileOps
