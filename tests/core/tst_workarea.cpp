#include "core/WorkArea.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

const char otherInstanceArgument[] = "--other-instance";

// Another running instance in a process of its own (this test binary,
// started with otherInstanceArgument and a root): makes a folder with a file
// in its area, prints the folder and waits; at the end of its input it
// quits as the application does.
int runOtherInstance(const QString &root)
{
    WorkArea area;
    QString error;
    const QString folder = area.newFolder(root, &error);
    QFile member(folder + QStringLiteral("/member.txt"));
    if (folder.isEmpty() || !member.open(QIODevice::WriteOnly) || member.write("x") != 1) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    member.close();
    QFile out;
    QFile in;
    if (!out.open(stdout, QIODevice::WriteOnly) || !in.open(stdin, QIODevice::ReadOnly))
        return 1;
    out.write(QFile::encodeName(folder) + '\n');
    out.flush();
    in.readAll();
    area.remove();
    return 0;
}

bool exists(const QString &path)
{
    struct stat info;
    return ::lstat(QFile::encodeName(path).constData(), &info) == 0;
}

} // namespace

class TstWorkArea : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void instancesKeepToTheirOwnAreas();
    void cleanupRemovesOnlyAreasOfGoneInstances_data();
    void cleanupRemovesOnlyAreasOfGoneInstances();

private:
    struct Other
    {
        QProcess *process = nullptr;
        QString folder; // made by the instance, holding member.txt
        QString area() const { return QFileInfo(folder).path(); }
        QString member() const { return folder + QStringLiteral("/member.txt"); }
    };
    Other startOther();

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
    std::vector<std::unique_ptr<QProcess>> m_processes;
};

void TstWorkArea::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = WorkArea::root(m_dir->path());
}

void TstWorkArea::cleanup()
{
    // Killed, as a test that failed midway may leave them waiting.
    m_processes.clear();
}

TstWorkArea::Other TstWorkArea::startOther()
{
    auto &process = m_processes.emplace_back(std::make_unique<QProcess>());
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QCoreApplication::applicationFilePath(),
                   {QString::fromLatin1(otherInstanceArgument), m_root});
    while (!process->canReadLine() && process->waitForReadyRead(10000)) {
    }
    return {process.get(), QFile::decodeName(process->readLine().trimmed())};
}

void TstWorkArea::instancesKeepToTheirOwnAreas()
{
    const Other b = startOther();
    QVERIFY(QFileInfo::exists(b.member()));
    QVERIFY(
        QFileInfo(b.area()).fileName().startsWith(QString::number(b.process->processId()) + u'-'));
    // A lock beside the area, taken before the area was made.
    QVERIFY(QFileInfo(b.area() + QStringLiteral(".lock")).isFile());

    WorkArea a;
    const QString folder = a.newFolder(m_root, nullptr);
    QVERIFY(QFile(folder + QStringLiteral("/mine.txt")).open(QIODevice::WriteOnly));
    QCOMPARE(QFileInfo(folder).path(), a.area(m_root));
    QCOMPARE(QFileInfo(a.area(m_root)).path(), m_root);
    QVERIFY(a.area(m_root) != b.area());
    QVERIFY(a.area(m_root) != WorkArea().area(m_root));

    // The other quits first: this area stays whole.
    b.process->closeWriteChannel();
    QVERIFY(b.process->waitForFinished(10000));
    QCOMPARE(b.process->exitCode(), 0);
    QVERIFY(!exists(b.area()));
    QVERIFY(!exists(b.area() + QStringLiteral(".lock")));
    QVERIFY(QFileInfo::exists(folder + QStringLiteral("/mine.txt")));

    // This one quits first: the other's area stays whole.
    const Other c = startOther();
    QVERIFY(QFileInfo::exists(c.member()));
    a.remove();
    QVERIFY(!exists(a.area(m_root)));
    QVERIFY(!exists(a.area(m_root) + QStringLiteral(".lock")));
    QVERIFY(QFileInfo::exists(c.member()));
    QVERIFY(c.process->state() == QProcess::Running);
}

void TstWorkArea::cleanupRemovesOnlyAreasOfGoneInstances_data()
{
    QTest::addColumn<bool>("atFirstUse");
    QTest::newRow("at start") << false;
    QTest::newRow("at a root's first use") << true;
}

void TstWorkArea::cleanupRemovesOnlyAreasOfGoneInstances()
{
    QFETCH(bool, atFirstUse);

    const Other dead = startOther();
    QVERIFY(QFileInfo::exists(dead.member()));
    // Extracted content may hold read-only folders.
    const QString locked = dead.folder + QStringLiteral("/locked");
    QVERIFY(QDir().mkpath(locked + QStringLiteral("/deeper")));
    QVERIFY(QFile(locked + QStringLiteral("/deeper/x")).open(QIODevice::WriteOnly));
    QCOMPARE(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    dead.process->kill();
    QVERIFY(dead.process->waitForFinished(10000));
    QVERIFY(QFileInfo::exists(dead.member())); // nothing ran at its end

    const Other live = startOther();
    QVERIFY(QFileInfo::exists(live.member()));
    WorkArea own;
    const QString ownFolder = own.newFolder(m_root, nullptr);
    QVERIFY(!ownFolder.isEmpty());
    // No lock file: nothing proves its owner gone.
    const QString unlocked = m_root + QStringLiteral("/1-00000000000000ff");
    QVERIFY(QDir().mkpath(unlocked));

    WorkArea next;
    if (atFirstUse)
        QVERIFY(!next.newFolder(m_root, nullptr).isEmpty());
    else
        WorkArea::removeAbandoned(m_root);

    QVERIFY(!exists(dead.area()));
    QVERIFY(!exists(dead.area() + QStringLiteral(".lock")));
    QVERIFY(QFileInfo::exists(live.member()));
    QVERIFY(QFileInfo::exists(live.area() + QStringLiteral(".lock")));
    QVERIFY(QFileInfo(ownFolder).isDir());
    QVERIFY(QFileInfo(unlocked).isDir());
}

int main(int argc, char *argv[])
{
    if (argc == 3 && qstrcmp(argv[1], otherInstanceArgument) == 0)
        return runOtherInstance(QFile::decodeName(argv[2]));
    QCoreApplication app(argc, argv);
    TstWorkArea test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_workarea.moc"
