#include "FileSplit.h"

#include "FileOps.h"

#include "core/Values.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace FileSplit {

namespace {

// Opens path for reading only when it is a regular file (or a link to one).
// Opened without waiting, so a named pipe cannot block, and judged on what
// was opened, so nothing can be swapped in between.
QString openRegular(QFile &file, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fillPlaceholders(QCoreApplication::translate("FileSplit", "「%@」：%@"),
                                {FileOps::lastComponent(path), qt_error_string(errno)});
    struct stat st
    {
    };
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        const QString refused = FileOps::wrongKind(path, {FileOps::Kind::File}, true);
        return (refused.isEmpty() ? fillPlaceholders(
                    QCoreApplication::translate("FileSplit", "「%@」不是普通文件。"),
                    {FileOps::lastComponent(path)})
                                  : refused)
            + QCoreApplication::translate("FileSplit", "只能读取普通文件。");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    return {};
}

// Opens a part for writing, replacing a regular file of that name: never
// through a link, and never into a pipe or device (opening one would wait
// for a reader, or write where no file is).
QString openPart(QFile &file, const QString &path)
{
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(),
                          O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    struct stat st
    {
    };
    if (fd < 0 || ::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int error = errno;
        if (fd >= 0)
            ::close(fd);
        const QString refused = FileOps::wrongKind(path, {FileOps::Kind::File}, false);
        return refused.isEmpty()
            ? fillPlaceholders(QCoreApplication::translate("FileSplit", "「%@」：%@"),
                               {FileOps::lastComponent(path), qt_error_string(error)})
            : refused + QCoreApplication::translate("FileSplit", "不会写入它。");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    if (::ftruncate(fd, 0) != 0
        || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        const int error = errno;
        ::close(fd);
        return qt_error_string(error);
    }
    return {};
}

} // namespace

std::optional<qint64> parseVolumeSize(const QString &text)
{
    QString t = text.trimmed().toUpper().remove(u'B');
    if (t.isEmpty())
        return std::nullopt;
    double multiplier = 1;
    switch (t.back().unicode()) {
    case u'K':
        multiplier = 1024.0;
        break;
    case u'M':
        multiplier = 1048576.0;
        break;
    case u'G':
        multiplier = 1073741824.0;
        break;
    default:
        break;
    }
    if (multiplier != 1)
        t.chop(1);
    // toDouble() would forgive blanks around the number; a blank left inside
    // the text ("10 M") means it does not read.
    if (std::any_of(t.cbegin(), t.cend(), [](QChar c) { return c.isSpace(); }))
        return 0;
    bool ok = false;
    const double number = t.toDouble(&ok);
    if (!ok)
        return 0;
    const double bytes = number * multiplier;
    if (!std::isfinite(bytes) || bytes >= 9.2e18 || bytes <= -9.2e18)
        return std::nullopt;
    return qint64(bytes);
}

QString partName(const QString &fileName, int n)
{
    return fileName + u'.' + QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0'));
}

Outcome splitFile(const QString &source, const QString &destination, qint64 size,
                  WorkControl *control)
{
    Q_UNUSED(control) // reported and checked once the copy loop is rewritten
    QFile in;
    if (const QString error = openRegular(in, source); !error.isEmpty())
        return {0, error};
    // Made as a copy makes its destination, once the source is known good.
    if (!QDir().mkpath(destination))
        return {0,
                fillPlaceholders(QCoreApplication::translate("FileSplit", "无法创建文件夹「%@」。"),
                                 {destination})};
    const QString name = QFileInfo(source).fileName();
    const std::unique_ptr<char[]> buffer(new char[size_t(chunkBytes)]);
    Outcome outcome;
    QFile part;
    qint64 inPart = 0;
    for (;;) {
        const qint64 want = qMin(chunkBytes, size - inPart);
        const qint64 got = in.read(buffer.get(), want);
        if (got < 0)
            return {outcome.parts, in.errorString()};
        if (got == 0)
            break;
        if (!part.isOpen()) {
            const QString error = openPart(part,
                                           destination + u'/' + partName(name, outcome.parts + 1));
            if (!error.isEmpty())
                return {outcome.parts, error};
            ++outcome.parts;
            inPart = 0;
        }
        if (part.write(buffer.get(), got) != got)
            return {outcome.parts, part.errorString()};
        inPart += got;
        if (inPart == size) {
            if (!part.flush())
                return {outcome.parts, part.errorString()};
            part.close();
            inPart = 0;
        }
    }
    if (part.isOpen()) {
        if (!part.flush())
            return {outcome.parts, part.errorString()};
        part.close();
    }
    return outcome;
}

QStringList findVolumes(const QString &first)
{
    const QFileInfo info(first);
    const QString extension = info.suffix();
    const QString stem = first.chopped(extension.size() + 1);
    QStringList parts;
    for (int n = 1;; ++n) {
        const QString candidate = stem + u'.'
            + QStringLiteral("%1").arg(n, int(extension.size()), 10, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            break;
        parts << candidate;
    }
    return parts;
}

QString mergeFiles(const QStringList &parts, const QString &output, WorkControl *control)
{
    Q_UNUSED(control) // reported and checked once the copy loop is rewritten
    if (parts.isEmpty())
        return QCoreApplication::translate("FileSplit", "没有找到分卷，没有合并任何内容。");
    if (const QString refused = outputProblem(output); !refused.isEmpty())
        return refused;
    // Its folder made as a split makes its own.
    const QString folder = QFileInfo(output).absolutePath();
    if (!QDir().mkpath(folder))
        return fillPlaceholders(QCoreApplication::translate("FileSplit", "无法创建文件夹「%@」。"),
                                {folder});
    // Written beside the output and put in its place only when complete, so
    // a failure leaves an existing file of that name as it was.
    QSaveFile out(output);
    if (!out.open(QIODevice::WriteOnly))
        return out.errorString();
    const std::unique_ptr<char[]> buffer(new char[size_t(chunkBytes)]);
    for (const QString &path : parts) {
        QFile in;
        if (const QString error = openRegular(in, path); !error.isEmpty())
            return error;
        for (;;) {
            const qint64 got = in.read(buffer.get(), chunkBytes);
            if (got < 0)
                return in.errorString();
            if (got == 0)
                break;
            if (out.write(buffer.get(), got) != got)
                return out.errorString();
        }
    }
    if (!out.commit())
        return out.errorString();
    return {};
}

QString outputProblem(const QString &output)
{
    switch (FileOps::kindOf(output, true)) {
    case FileOps::Kind::File:
        return {};
    case FileOps::Kind::Missing:
        // A dangling link would have the file made wherever it points.
        if (FileOps::kindOf(output, false) != FileOps::Kind::Link)
            return {};
        return FileOps::wrongKind(output, {}, true)
            + QCoreApplication::translate("FileSplit", "不会通过它写入。");
    default:
        return FileOps::wrongKind(output, {FileOps::Kind::File}, true)
            + QCoreApplication::translate("FileSplit", "只能覆盖普通文件。");
    }
}

} // namespace FileSplit
