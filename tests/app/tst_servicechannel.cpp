// File-browser actions handed from a second start to the running instance,
// over a socket nobody but the user reaches.

#include "app/CommandLine.h"
#include "app/ServiceChannel.h"

#include <QCoreApplication>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Another account, for the sockets and folders of someone else.
constexpr uid_t nobody = 65534;

QByteArray encoded(const QString &path)
{
    return QFile::encodeName(path);
}

sockaddr_un socketAddress(const QByteArray &path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, path.constData(),
                std::min(size_t(path.size()), sizeof address.sun_path - 1));
    return address;
}

struct stat statOf(const QString &path)
{
    struct stat info = {};
    if (::lstat(encoded(path).constData(), &info) != 0)
        info.st_ino = 0;
    return info;
}

// The folders this test lives in: the runtime folder and the temporary
// folder of every start it makes are its own, so that no request reaches an
// Ondrale the user is running.
struct Home
{
    // Short names all the way down: a socket's path holds at most 107 bytes.
    QTemporaryDir base{QDir::tempPath() + QStringLiteral("/sc-XXXXXX")};
    QString runtime = base.filePath(QStringLiteral("runtime"));
    QString temporary = base.filePath(QStringLiteral("tmp"));

    Home()
    {
        ::mkdir(encoded(runtime).constData(), S_IRWXU);
        ::mkdir(encoded(temporary).constData(), S_IRWXU);
    }
    void use() const
    {
        qputenv("XDG_RUNTIME_DIR", encoded(runtime));
        qputenv("TMPDIR", encoded(temporary));
    }
};

// A process of another user, made by fork() from this one: body runs in it
// (only system calls from there on), in folder, and its result is the
// process's exit status.
template <class Body>
pid_t forkAsNobody(const QByteArray &folder, Body body)
{
    const pid_t pid = ::fork();
    if (pid != 0)
        return pid;
    // In the folder first: the way to it is closed to the other account.
    if (::chdir(folder.constData()) != 0 || ::setgroups(0, nullptr) != 0
        || ::setresgid(nobody, nobody, nobody) != 0 || ::setresuid(nobody, nobody, nobody) != 0)
        ::_exit(100);
    ::_exit(body());
}

// Waits for pid to end; its exit status, or -1.
int waitFor(pid_t pid)
{
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR)
            return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A socket another user planted: a process of that user listening on
// "<folder>/s" (or only bound there, nobody answering), writing a line to
// the report pipe for each connection with what it received, in hex.
class Planter
{
public:
    Planter(const QString &folder, bool answering)
    {
        if (::pipe(m_report) != 0)
            return;
        const int report = m_report[1];
        m_pid = forkAsNobody(encoded(folder), [report, answering] {
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            const sockaddr_un address = socketAddress("s");
            if (fd < 0 || ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address))
                return 101;
            if (!answering)
                return 0;
            if (::listen(fd, 8) != 0 || ::write(report, "ready\n", 6) != 6)
                return 102;
            static const char hex[] = "0123456789abcdef";
            for (;;) {
                const int connection = ::accept(fd, nullptr, nullptr);
                if (connection < 0)
                    return 103;
                char in[512];
                ssize_t got;
                while ((got = ::read(connection, in, sizeof in)) > 0) {
                    char out[2 * sizeof in];
                    for (ssize_t i = 0; i < got; ++i) {
                        out[2 * i] = hex[(in[i] >> 4) & 0xf];
                        out[2 * i + 1] = hex[in[i] & 0xf];
                    }
                    if (::write(report, out, size_t(2 * got)) != 2 * got)
                        return 104;
                }
                ::close(connection);
                if (::write(report, "\n", 1) != 1)
                    return 104;
            }
        });
        ::close(m_report[1]);
        m_report[1] = -1;
        if (!answering) {
            m_ready = waitFor(m_pid) == 0;
            m_pid = -1;
        } else {
            m_ready = readLine() == "ready";
        }
    }
    ~Planter()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGKILL);
            waitFor(m_pid);
        }
        ::close(m_report[0]);
    }
    bool ready() const { return m_ready; }

    // The next report line, waiting at most ten seconds for it.
    QByteArray readLine()
    {
        QByteArray line;
        char c;
        while (::poll(std::array<pollfd, 1>{{{m_report[0], POLLIN, 0}}}.data(), 1, 10000) > 0
               && ::read(m_report[0], &c, 1) == 1) {
            if (c == '\n')
                return line;
            line += c;
        }
        return "<no answer>";
    }

private:
    int m_report[2] = {-1, -1};
    pid_t m_pid = -1;
    bool m_ready = false;
};

// The other instance: listens, prints each request's service, and ends
// after the first one.
int runListener()
{
    ServiceChannel channel([](const ServiceChannel::Request &r) {
        std::printf("%s\n", qPrintable(r.service));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    if (!channel.listen())
        return 1;
    std::printf("listening\n");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

// A second start, as main() begins one: 0 when the running instance took
// it over, 1 when this start would go on by itself.
int runStart(const QStringList &arguments)
{
    return ServiceChannel::sendToRunning(CommandLine::parse(arguments).request()) ? 0 : 1;
}

} // namespace

class TestServiceChannel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void requestFromArguments();
    void handsOverToTheListener();
    void aRunningInstanceKeepsItsSocket();
    void startsHandOverToTheRunningInstance_data();
    void startsHandOverToTheRunningInstance();
    void theSocketIsInAPrivateFolder_data();
    void theSocketIsInAPrivateFolder();
    void aSocketOfAnotherUserIsRefused_data();
    void aSocketOfAnotherUserIsRefused();
    void anotherUserIsNotHeard();

private:
    Home m_home;
    QTemporaryDir m_dir{m_home.temporary
                        + QStringLiteral("/start-XXXXXX")}; // where second starts run
};

void TestServiceChannel::init()
{
    m_home.use();
}

void TestServiceChannel::requestFromArguments()
{
    const QString here = QDir::currentPath();
    const CommandLine line = CommandLine::parse(
        {QStringLiteral("ondrale"), QStringLiteral("--service"), QStringLiteral("zip"),
         QStringLiteral("a.txt"), QStringLiteral("/x/../y/b")});
    QCOMPARE(line.request().service, QStringLiteral("zip"));
    QCOMPARE(line.request().files,
             QStringList({here + QStringLiteral("/a.txt"), QStringLiteral("/y/b")}));
    QCOMPARE(
        CommandLine::parse({QStringLiteral("ondrale"), QStringLiteral("a.7z")}).request().service,
        ServiceChannel::openService());
    QCOMPARE(CommandLine::parse({QStringLiteral("ondrale"), QStringLiteral("--service")}).action,
             CommandLine::Action::Error);
}

void TestServiceChannel::handsOverToTheListener()
{
    QList<ServiceChannel::Request> received;
    {
        // Nobody listens yet: the start must go on by itself.
        QVERIFY(!ServiceChannel::sendToRunning({QStringLiteral("hash"), {}}, 300));
    }
    ServiceChannel channel([&received](const ServiceChannel::Request &r) { received << r; });
    QVERIFY(channel.listen());
    const ServiceChannel::Request sent{QStringLiteral("extract-to"),
                                       {QStringLiteral("/a b/x.7z"), QStringLiteral("/c/y.zip")}};
    QVERIFY(ServiceChannel::sendToRunning(sent));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().service, sent.service);
    QCOMPARE(received.first().files, sent.files);
}

void TestServiceChannel::aRunningInstanceKeepsItsSocket()
{
    // A stale socket, as an instance that crashed leaves it: the file is
    // there, nobody listens. The other instance replaces it.
    QString path;
    {
        QLocalServer probe;
        QVERIFY(probe.listen(ServiceChannel::serverName()));
        path = probe.fullServerName();
    }
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const QByteArray name = encoded(path);
    QVERIFY(size_t(name.size()) < sizeof sockaddr_un::sun_path);
    const sockaddr_un address = socketAddress(name);
    QCOMPARE(::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    ::close(fd);
    QVERIFY(QFileInfo::exists(path));

    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--listen")});
    QVERIFY(other.waitForReadyRead(10000));
    QCOMPARE(other.readLine().trimmed(), QByteArray("listening"));

    // A second instance finds it running and leaves its socket alone.
    const ino_t running = statOf(path).st_ino;
    ServiceChannel second([](const ServiceChannel::Request &) {});
    QVERIFY(!second.listen());
    QCOMPARE(statOf(path).st_ino, running);
    QVERIFY(ServiceChannel::sendToRunning({QStringLiteral("zip"), {}}));
    QVERIFY(other.waitForFinished(10000));
    QCOMPARE(other.exitCode(), 0);
    QCOMPARE(other.readAll().trimmed(), QByteArray("zip"));
}

void TestServiceChannel::startsHandOverToTheRunningInstance_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("service");
    QTest::addColumn<QStringList>("files");
    const QString here = m_dir.path();
    for (const QString &name : {QStringLiteral("a b.7z"), QStringLiteral("-y.zip")})
        QVERIFY(QFile(here + u'/' + name).open(QIODevice::WriteOnly));
    QTest::newRow("alone") << QStringList() << ServiceChannel::openService() << QStringList();
    // A relative name is the second start's, and a name like an option is a
    // file when given as a path.
    QTest::newRow("files") << QStringList{QStringLiteral("a b.7z"),
                                          here + QStringLiteral("/-y.zip")}
                           << ServiceChannel::openService()
                           << QStringList{here + QStringLiteral("/a b.7z"),
                                          here + QStringLiteral("/-y.zip")};
    QTest::newRow("service") << QStringList{QStringLiteral("--service"), QStringLiteral("7z"),
                                            QStringLiteral("/d/f")}
                             << QStringLiteral("7z") << QStringList{QStringLiteral("/d/f")};
}

// Two real processes: the second start hands its request to this one,
// which listens, and ends; with nobody listening it would go on.
void TestServiceChannel::startsHandOverToTheRunningInstance()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, service);
    QFETCH(QStringList, files);
    const auto start = [this, &arguments] {
        QProcess second;
        second.setWorkingDirectory(m_dir.path());
        second.start(QCoreApplication::applicationFilePath(),
                     QStringList{QStringLiteral("--start")} + arguments);
        // This process answers while the other waits for it.
        if (!QTest::qWaitFor([&second] { return second.state() == QProcess::NotRunning; }, 10000))
            return -1;
        return second.exitStatus() == QProcess::NormalExit ? second.exitCode() : -1;
    };
    QCOMPARE(start(), 1);

    QList<ServiceChannel::Request> received;
    ServiceChannel channel([&received](const ServiceChannel::Request &r) { received << r; });
    QVERIFY(channel.listen());
    QCOMPARE(start(), 0);
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().service, service);
    QCOMPARE(received.first().files, files);
}

namespace {

// What a folder is before the channel looks at it.
enum class Folder {
    Unset,   // no such folder named (XDG_RUNTIME_DIR unset), or none there yet
    Private, // the user's, mode 0700
    Open,    // the user's, mode 0755
    Foreign, // another user's, mode 0700
    Link,    // a link to a private folder of the user's
};

// Makes path as kind says; false on failure.
bool makeFolder(const QString &path, Folder kind)
{
    const QByteArray name = encoded(path);
    switch (kind) {
    case Folder::Unset:
        return true;
    case Folder::Private:
        return ::mkdir(name.constData(), S_IRWXU) == 0;
    case Folder::Open:
        return ::mkdir(name.constData(), S_IRWXU) == 0 && ::chmod(name.constData(), 0755) == 0;
    case Folder::Foreign:
        return ::mkdir(name.constData(), S_IRWXU) == 0
            && ::chown(name.constData(), nobody, nobody) == 0;
    case Folder::Link: {
        const QByteArray target = name + ".target";
        return ::mkdir(target.constData(), S_IRWXU) == 0
            && ::symlink(target.constData(), name.constData()) == 0;
    }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Folder)

void TestServiceChannel::theSocketIsInAPrivateFolder_data()
{
    QTest::addColumn<Folder>("runtime");
    QTest::addColumn<Folder>("fallback");
    QTest::addColumn<QString>("used"); // "runtime", "fallback", or "" for none
    const QString runtime = QStringLiteral("runtime");
    const QString fallback = QStringLiteral("fallback");
    QTest::newRow("runtime folder") << Folder::Private << Folder::Unset << runtime;
    QTest::newRow("no runtime folder: one of ours made")
        << Folder::Unset << Folder::Unset << fallback;
    QTest::newRow("no runtime folder: ours kept") << Folder::Unset << Folder::Private << fallback;
    QTest::newRow("runtime folder open to others") << Folder::Open << Folder::Unset << fallback;
    QTest::newRow("runtime folder of another user") << Folder::Foreign << Folder::Unset << fallback;
    QTest::newRow("runtime folder a link") << Folder::Link << Folder::Unset << fallback;
    // Planted in the shared temporary folder before our first start, or
    // opened up since: never used, never repaired.
    QTest::newRow("fallback open to others") << Folder::Unset << Folder::Open << QString();
    QTest::newRow("fallback of another user") << Folder::Unset << Folder::Foreign << QString();
    QTest::newRow("fallback a link") << Folder::Unset << Folder::Link << QString();
}

void TestServiceChannel::theSocketIsInAPrivateFolder()
{
    QFETCH(Folder, runtime);
    QFETCH(Folder, fallback);
    QFETCH(QString, used);
    if ((runtime == Folder::Foreign || fallback == Folder::Foreign) && ::getuid() != 0)
        QSKIP("making a folder of another user takes root");

    const QTemporaryDir here(m_home.temporary + QStringLiteral("/case-XXXXXX"));
    const QString runtimePath = here.filePath(QStringLiteral("runtime"));
    const QString temporary = here.filePath(QStringLiteral("tmp"));
    const QString fallbackPath = temporary + QStringLiteral("/ondrale-%1").arg(::getuid());
    QVERIFY(::mkdir(encoded(temporary).constData(), S_IRWXU) == 0);
    QVERIFY(makeFolder(runtimePath, runtime));
    QVERIFY(makeFolder(fallbackPath, fallback));
    if (runtime == Folder::Unset)
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", encoded(runtimePath));
    qputenv("TMPDIR", encoded(temporary));
    const struct stat fallbackBefore = statOf(fallbackPath);

    QList<ServiceChannel::Request> received;
    ServiceChannel channel([&received](const ServiceChannel::Request &r) { received << r; });
    const ServiceChannel::Request sent{QStringLiteral("hash"), {QStringLiteral("/a/secret")}};
    if (used.isEmpty()) {
        QVERIFY(!channel.listen());
        QCOMPARE(ServiceChannel::serverName(), QString());
        QVERIFY(!ServiceChannel::sendToRunning(sent));
        // Left as it was, with nothing of ours inside.
        const struct stat after = statOf(fallbackPath);
        QCOMPARE(after.st_mode, fallbackBefore.st_mode);
        QCOMPARE(after.st_uid, fallbackBefore.st_uid);
        const QString inside = fallback == Folder::Link ? fallbackPath + QStringLiteral(".target")
                                                        : fallbackPath;
        QCOMPARE(QDir(inside).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                 QStringList());
        return;
    }

    QVERIFY(channel.listen());
    const QString folder = used == u"runtime" ? runtimePath : fallbackPath;
    const QString path = ServiceChannel::serverName();
    QCOMPARE(QFileInfo(path).path(), folder);
    QVERIFY(S_ISSOCK(statOf(path).st_mode));
    const struct stat info = statOf(folder);
    QVERIFY(S_ISDIR(info.st_mode));
    QCOMPARE(info.st_uid, ::getuid());
    QCOMPARE(info.st_mode & ACCESSPERMS, mode_t(S_IRWXU));
    QVERIFY(ServiceChannel::sendToRunning(sent));
    QTRY_COMPARE(received.size(), 1);
    QCOMPARE(received.first().files, sent.files);
}

void TestServiceChannel::aSocketOfAnotherUserIsRefused_data()
{
    QTest::addColumn<bool>("answering");
    QTest::addColumn<QString>("placed"); // how it is put in the channel's place
    QTest::newRow("socket of another user") << true << QStringLiteral("moved");
    // The file made the user's, the listener another user's.
    QTest::newRow("answering as another user") << true << QStringLiteral("made ours");
    QTest::newRow("link to another user's socket") << true << QStringLiteral("linked");
    // Nobody answers, but the socket is not ours to remove.
    QTest::newRow("stale socket of another user") << false << QStringLiteral("moved");
}

// Sockets that only a user's mistake or the administrator can put in the
// private folder; still a start hands nothing to them, and no instance
// takes their place.
void TestServiceChannel::aSocketOfAnotherUserIsRefused()
{
    QFETCH(bool, answering);
    QFETCH(QString, placed);
    if (::getuid() != 0)
        QSKIP("running a program as another user takes root");

    const QTemporaryDir planterHome(m_home.temporary + QStringLiteral("/planter-XXXXXX"));
    QCOMPARE(::chown(encoded(planterHome.path()).constData(), nobody, nobody), 0);
    Planter planter(planterHome.path(), answering);
    QVERIFY(planter.ready());
    QString planted = planterHome.filePath(QStringLiteral("s"));
    const QString path = ServiceChannel::serverName();
    QCOMPARE(QFileInfo(path).path(), m_home.runtime);
    if (placed == u"linked") {
        QCOMPARE(::symlink(encoded(planted).constData(), encoded(path).constData()), 0);
    } else {
        QCOMPARE(::rename(encoded(planted).constData(), encoded(path).constData()), 0);
        planted = path;
        if (placed == u"made ours")
            QCOMPARE(::chown(encoded(path).constData(), ::getuid(), ::getgid()), 0);
    }
    const auto unplant = qScopeGuard([&path] { ::unlink(encoded(path).constData()); });
    const struct stat before = statOf(path);

    QVERIFY(QFile(m_dir.filePath(QStringLiteral("secret.txt"))).open(QIODevice::WriteOnly));
    QProcess second;
    second.setWorkingDirectory(m_dir.path());
    second.start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--start"), QStringLiteral("--service"), QStringLiteral("hash"),
                  QStringLiteral("secret.txt")});
    QVERIFY(second.waitForFinished(10000));
    // It goes on by itself, and says why.
    QCOMPARE(second.exitCode(), 1);
    QVERIFY2(second.readAllStandardError().contains("nothing handed over"), qPrintable(placed));

    ServiceChannel channel([](const ServiceChannel::Request &) {});
    QVERIFY(!channel.listen());
    const struct stat after = statOf(path);
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);

    if (!answering)
        return;
    // The last connection tells when the planter has seen all before it:
    // those may have connected, but they wrote nothing.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const sockaddr_un address = socketAddress(encoded(planted));
    QCOMPARE(::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address), 0);
    QCOMPARE(::write(fd, "END", 3), 3);
    ::close(fd);
    QByteArray line;
    while ((line = planter.readLine()) != QByteArray("END").toHex())
        QCOMPARE(line, QByteArray());
}

// A program of another user that got to the socket (the folder opened up
// after the instance began listening) is not heard.
void TestServiceChannel::anotherUserIsNotHeard()
{
    if (::getuid() != 0)
        QSKIP("running a program as another user takes root");
    QList<ServiceChannel::Request> received;
    ServiceChannel channel([&received](const ServiceChannel::Request &r) { received << r; });
    QVERIFY(channel.listen());
    const QString path = ServiceChannel::serverName();
    // Only ever the test's own folder is opened up.
    QCOMPARE(QFileInfo(path).path(), m_home.runtime);
    const QByteArray folder = encoded(m_home.runtime);
    QCOMPARE(::chmod(folder.constData(), 0711), 0);
    const auto close = qScopeGuard([&folder] { ::chmod(folder.constData(), S_IRWXU); });
    QCOMPARE(::chmod(encoded(path).constData(), 0777), 0);

    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << QStringList{QStringLiteral("hash"), QStringLiteral("/planted")};
    const QByteArray name = encoded(QFileInfo(path).fileName());
    const pid_t other = forkAsNobody(folder, [&message, &name] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const sockaddr_un address = socketAddress(name);
        if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0)
            return 101;
        return ::write(fd, message.constData(), size_t(message.size())) == message.size() ? 0 : 102;
    });
    const int status = waitFor(other);
    QCOMPARE(::chmod(folder.constData(), S_IRWXU), 0);
    QCOMPARE(status, 0); // it did reach the socket and write

    // Taken in the order they came: the other user's first.
    const ServiceChannel::Request own{QStringLiteral("zip"), {QStringLiteral("/own")}};
    QVERIFY(ServiceChannel::sendToRunning(own));
    QTRY_VERIFY(!received.isEmpty());
    QCOMPARE(received.size(), 1);
    QCOMPARE(received.first().files, own.files);
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], "--listen") == 0)
        return runListener();
    if (argc >= 2 && qstrcmp(argv[1], "--start") == 0) {
        QStringList arguments = QCoreApplication::arguments();
        arguments.removeAt(1);
        return runStart(arguments);
    }
    TestServiceChannel test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_servicechannel.moc"
