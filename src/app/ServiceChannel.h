#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

class QLocalServer;

/// The file browser's actions reach the application as a start with
/// "--service NAME FILE…". A start that finds the application running hands
/// its request over a local socket of the user's own and ends; the running
/// instance listens on that socket.
///
/// The socket sits in a folder only the user can enter: $XDG_RUNTIME_DIR when
/// it is a real folder of the user's with mode 0700, else "ondrale-<uid>" in
/// the temporary folder, made with mode 0700 and used only while it stays a
/// real folder of the user's closed to everybody else. Both ends also ask the
/// system who is at the other end: a start hands nothing to a socket that is
/// not the user's or whose listener runs as another user (it goes on by
/// itself and says why on standard error), and the instance drops
/// connections from other users.
class ServiceChannel : public QObject
{
    Q_OBJECT
public:
    struct Request
    {
        QString service;
        QStringList files;
    };
    using Handler = std::function<void(const Request &request)>;

    explicit ServiceChannel(Handler handler, QObject *parent = nullptr);

    /// The request of a plain start (files named on the command line, or
    /// none): the running instance opens them and comes forward.
    static QString openService() { return QStringLiteral("open"); }

    /// Hands a request to a running instance; false when none answered, or
    /// when what answered is not the user's (nothing is written to it then).
    static bool sendToRunning(const Request &request, int timeoutMs = 2000);

    /// Starts taking requests of later starts; false when another instance
    /// is listening already (its socket is left alone: only a socket of the
    /// user's whose instance is gone is replaced), when something not the
    /// user's is in the socket's place, or when the socket could not be made
    /// (the application then works without it).
    bool listen();
    /// Stops taking requests and removes the socket, so that a new instance
    /// can listen.
    void close();

    /// The socket's path: one per user, in the user's private folder
    /// (above); empty when there is no such folder. Makes nothing.
    static QString serverName();

private:
    Handler m_handler;
    QLocalServer *m_server = nullptr;
};
