#include "ServiceChannel.h"

#include "Launch.h"

#include <QDataStream>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include <unistd.h>

ServiceChannel::ServiceChannel(Handler handler, QObject *parent)
    : QObject(parent)
    , m_handler(std::move(handler))
{
}

std::optional<ServiceChannel::Request>
ServiceChannel::requestFromArguments(const QStringList &arguments)
{
    const qsizetype at = arguments.indexOf(QStringLiteral("--service"));
    if (at < 0 || at + 1 >= arguments.size())
        return std::nullopt;
    Request request{arguments.at(at + 1), {}};
    QStringList files = arguments.sliced(at + 2);
    // Scripts write "--" before the names, which may start with "-".
    if (!files.isEmpty() && files.first() == u"--")
        files.removeFirst();
    for (const QString &file : std::as_const(files))
        request.files << QDir::cleanPath(QDir::current().absoluteFilePath(file));
    return request;
}

QString ServiceChannel::serverName()
{
    return QStringLiteral("ondrale-service-%1").arg(::getuid());
}

bool ServiceChannel::handOver(const QStringList &arguments)
{
    if (const std::optional<Request> service = requestFromArguments(arguments))
        return sendToRunning(*service);
    return sendToRunning({openService(), Launch::filesFromArguments(arguments)});
}

bool ServiceChannel::sendToRunning(const Request &request, int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(serverName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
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
    // A running instance keeps its socket: listening with access options
    // would silently put a new socket in its place, and files meant for it
    // would come here. Only a socket nobody answers on (its instance ended
    // without closing it) may be replaced.
    QLocalSocket probe;
    probe.connectToServer(serverName());
    if (probe.waitForConnected(1000)) {
        probe.abort();
        return false;
    }
    m_server = new QLocalServer(this);
    // The socket file is the user's alone: no other account can hand files
    // to this instance.
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!m_server->listen(serverName())) {
        QLocalServer::removeServer(serverName());
        if (!m_server->listen(serverName()))
            return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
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
