#include "ServiceChannel.h"

#include "Launch.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>

#include <cerrno>
#include <cstdio>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QLatin1StringView socketName("ondrale-service");

// Only the user can enter it: a real folder (a link could be turned to
// another place), the user's own, and closed to everybody else. Nobody else
// can then put a socket of theirs in the channel's place, or connect to ours.
bool isPrivateFolder(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0 && S_ISDIR(info.st_mode)
        && info.st_uid == ::getuid() && (info.st_mode & ACCESSPERMS) == S_IRWXU;
}

// Ours in the temporary folder, for when there is no runtime folder.
QString fallbackFolder()
{
    return QDir(QDir::tempPath()).filePath(QStringLiteral("ondrale-%1").arg(::getuid()));
}

// The folder of the socket, made first when make says so; empty when none
// is safe. The temporary folder is shared by all users, so the folder of
// ours there may have been made by another, or be a link: it is refused
// then, never taken over or repaired.
QString channelFolder(bool make)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (QDir::isAbsolutePath(runtime) && isPrivateFolder(runtime))
        return QDir::cleanPath(runtime);
    const QString own = fallbackFolder();
    if (make && ::mkdir(QFile::encodeName(own).constData(), S_IRWXU) != 0 && errno != EEXIST)
        return QString();
    return isPrivateFolder(own) ? own : QString();
}

enum class InPlace { Nothing, OwnSocket, Other };

// What is in the socket's place, without following a link.
InPlace inPlace(const QString &path)
{
    struct stat info;
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return errno == ENOENT ? InPlace::Nothing : InPlace::Other;
    return S_ISSOCK(info.st_mode) && info.st_uid == ::getuid() ? InPlace::OwnSocket
                                                               : InPlace::Other;
}

// Whether the process at the other end of a connected socket runs as this
// user (as the system saw it when that end connected or began listening).
bool peerIsUser(const QLocalSocket &socket)
{
    ucred peer = {};
    socklen_t size = sizeof peer;
    return ::getsockopt(int(socket.socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0
        && size == sizeof peer && peer.uid == ::getuid();
}

void warn(const char *what, const QString &path)
{
    std::fprintf(stderr, "ondrale: %s: %s\n", QFile::encodeName(path).constData(), what);
}

} // namespace

ServiceChannel::ServiceChannel(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

QString ServiceChannel::serverName()
{
    const QString folder = channelFolder(false);
    return folder.isEmpty() ? QString() : QDir(folder).filePath(socketName);
}

bool ServiceChannel::sendToRunning(const Request &request, int timeoutMs)
{
    const QString path = serverName();
    if (path.isEmpty())
        return false; // no folder of ours, so no instance listening in it
    // The files named may be private: they go only to this user's instance.
    // What else is in the socket's place is left alone, and this start goes
    // on by itself, as the user asked for the files to be dealt with.
    switch (inPlace(path)) {
    case InPlace::Nothing:
        return false;
    case InPlace::Other:
        warn("not a socket of this user; nothing handed over to it", path);
        return false;
    case InPlace::OwnSocket:
        break;
    }
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    if (!peerIsUser(socket)) {
        socket.abort();
        warn("answered by a program of another user; nothing handed over to it", path);
        return false;
    }
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << (QStringList{request.service} + request.files);
    socket.write(message);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

bool ServiceChannel::listen()
{
    const QString folder = channelFolder(true);
    if (folder.isEmpty()) {
        warn("not a private folder of this user; later starts will not reach this instance",
             fallbackFolder());
        return false;
    }
    const QString path = QDir(folder).filePath(socketName);
    // No access options: the folder keeps others out, and with options Qt
    // would put the new socket in place by renaming, silently replacing a
    // running instance's. Without them listening fails on anything there.
    m_server = new QLocalServer(this);
    if (!m_server->listen(path)) {
        if (m_server->serverError() != QAbstractSocket::AddressInUseError)
            return false;
        // Only a socket of ours that nobody answers on (its instance ended
        // without closing it) may be replaced; a running instance keeps it.
        switch (inPlace(path)) {
        case InPlace::Other:
            warn("not a socket of this user; later starts will not reach this instance", path);
            return false;
        case InPlace::OwnSocket: {
            QLocalSocket probe;
            probe.connectToServer(path);
            if (probe.waitForConnected(1000)) {
                if (!peerIsUser(probe))
                    warn("answered by a program of another user; later starts will not reach "
                         "this instance",
                         path);
                probe.abort();
                return false;
            }
            QLocalServer::removeServer(path);
            break;
        }
        case InPlace::Nothing:
            break; // gone meanwhile
        }
        if (!m_server->listen(path))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            // A program of another user got past the folder (one run by
            // the administrator, or the folder opened up since): it hands
            // nothing to this instance.
            if (!peerIsUser(*socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::disconnected, this, [this, socket] {
                QDataStream in(socket->readAll());
                QStringList parts;
                in >> parts;
                socket->deleteLater();
                if (in.status() == QDataStream::Ok && !parts.isEmpty())
                    m_handler({parts.first(), parts.sliced(1)});
            });
        }
    });
    return true;
}

void ServiceChannel::close()
{
    if (m_server)
        m_server->close();
}
