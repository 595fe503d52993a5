#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <fcntl.h>
#include <unistd.h>

namespace TestSupport {

QString sevenZip()
{
    const QString found = QStandardPaths::findExecutable(QStringLiteral("7zz"));
    return found.isEmpty() ? QStringLiteral("/usr/bin/7zz") : found;
}

QByteArray run7zz(const QStringList &args, const QString &cwd, int *status)
{
    QProcess proc;
    proc.setProcessChannelMode(QProcess::MergedChannels);
    proc.setStandardInputFile(QProcess::nullDevice());
    if (!cwd.isEmpty())
        proc.setWorkingDirectory(cwd);
    proc.start(sevenZip(), args);
    proc.waitForFinished(-1);
    if (status)
        *status = proc.exitStatus() == QProcess::NormalExit ? proc.exitCode() : -1;
    return proc.readAll();
}

bool writeFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return file.write(content) == content.size();
}

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QString writeScript(const QString &path, const QByteArray &body)
{
    writeFile(path, body);
    QFile::setPermissions(path,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup);
    return path;
}

QString makeArchive(const QString &archive, const QString &source,
                    const QMap<QString, QByteArray> &members, const QStringList &switches)
{
    QDir(source).removeRecursively();
    QStringList names;
    for (auto it = members.begin(); it != members.end(); ++it) {
        writeFile(source + u'/' + it.key(), it.value());
        names << it.key();
    }
    int status = -1;
    const QByteArray out = run7zz(QStringList{QStringLiteral("a")}
                                      << switches << QStringLiteral("--") << archive << names,
                                  source, &status);
    if (status != 0)
        qWarning("%s", out.constData());
    return status == 0 ? archive : QString();
}

QList<HostileName> hostileNames()
{
    // 255 bytes: the most a file name holds on Linux file systems.
    const QString longest = QString(251, u'n') + QStringLiteral(".txt");
    const QByteArray notUtf8("bad\xff\xfe.txt");
    return {
        {"star", QStringLiteral("a*.txt"), QStringLiteral("abc.txt")},
        {"question mark", QStringLiteral("a?.txt"), QStringLiteral("ab.txt")},
        {"brackets", QStringLiteral("[ab].txt"), QStringLiteral("a.txt")},
        {"leading dash", QStringLiteral("-rf.txt"), QString()},
        {"password look-alike", QStringLiteral("-psecret"), QString()},
        {"double dash", QStringLiteral("--"), QString()},
        {"list-file marker", QStringLiteral("@names.txt"), QStringLiteral("names.txt")},
        {"exclusion look-alike", QStringLiteral("-x!keep.txt"), QStringLiteral("keep.txt")},
        {"blanks", QStringLiteral(" lead and trail .txt"), QString()},
        {"backslash", QStringLiteral("a\\b.txt"), QStringLiteral("b.txt")},
        {"ampersand", QStringLiteral("a&b.txt"), QStringLiteral("a")},
        {"non-ASCII", QStringLiteral("名字 ü.txt"), QString()},
        {"255 bytes", longest, QString()},
        {"line feed", QStringLiteral("l\nf.txt"), QStringLiteral("l_f.txt"), Reach::OnDisk},
        {"not UTF-8", QFile::decodeName(notUtf8), QString(), Reach::OnDisk, notUtf8},
        {"dot", QStringLiteral("."), QString(), Reach::Refused},
        {"dot dot", QStringLiteral(".."), QString(), Reach::Refused},
    };
}

bool writeHostile(const QString &folder, const HostileName &name, const QByteArray &content)
{
    // By descriptor: a QString path cannot carry bytes that are not UTF-8.
    QDir().mkpath(folder);
    const QByteArray path = QFile::encodeName(folder) + '/' + name.bytes();
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool ok = ::write(fd, content.constData(), size_t(content.size())) == content.size();
    ::close(fd);
    return ok;
}

} // namespace TestSupport
