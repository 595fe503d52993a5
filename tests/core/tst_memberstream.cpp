// A member streamed from the real engine's standard output into memory:
// 7z, zip with a password, compressed tarballs; the limit stops the engine;
// a member that cannot be read says why; a cancel leaves no child.

#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/MemberStream.h"
#include "core/RawNames.h"

#include "TestSupport.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

// The results of one run, copied out so that they stay valid after the MemberStream is gone.
struct Streamed
{
    QByteArray bytes;
    QString failure;
    bool wrongPassword = false;
    bool truncated = false;
};

// Runs one member to its end. A run that does not finish within 60 seconds gives the bytes "<no
// end>" and no failure, which the tests' checks do not accept.
Streamed stream(const QString &archive, const QString &member,
                const std::optional<QString> &password = std::nullopt,
                qint64 limit = MemberStream::defaultLimit)
{
    MemberStream stream;
    QSignalSpy finished(&stream, &MemberStream::finished);
    const auto source = stream.start(archive, member, password, limit);
    // wait() runs the event loop and counts only signals sent after it was called, so this relies
    // on finished() not being sent from within start().
    if (!finished.wait(60000))
        return {"<no end>", QString(), false, false};
    // Bytes and truncation come from the source that start() returned, the failure and the
    // password flag from the stream itself.
    return {source->bytes(), stream.failure(), stream.wrongPassword(), source->truncated()};
}

} // namespace

class TestMemberStream : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void formats_data();
    void formats();
    void passwords();
    void failuresSayWhy();
    void limitStopsTheEngine();
    void cancelKillsAtOnce();
    void commandNamesTheMemberLiterally();

private:
    // Shared by all tests, so each one uses file names of its own.
    QTemporaryDir m_dir;
};

// Runs before the first data function, which already needs the directory and the engine to build
// its archives.
void TestMemberStream::initTestCase()
{
    QVERIFY(m_dir.isValid());
    setEnginePath(sevenZip());
}

void TestMemberStream::formats_data()
{
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QByteArray>("content");

    QByteArray big;
    // Grows the text to at least 3 MiB, so it cannot arrive in one small piece, and multi-byte
    // characters can fall on a boundary between pieces.
    for (int i = 0; big.size() < (3 << 20); ++i)
        big += "line " + QByteArray::number(i) + " 中文\n";
    const QMap<QString, QByteArray> members{
        {u"a.txt"_s, "alpha\n"}, {u"sub/big.txt"_s, big}, {u"empty.txt"_s, QByteArray()}};
    const QString src = m_dir.filePath(u"src"_s);
    for (const char *name : {"m.7z", "m.zip", "m.tar", "m.tar.gz", "m.tar.xz", "m.tar.bz2"}) {
        const QString archive = m_dir.filePath(QString::fromLatin1(name));
        const qsizetype tar = archive.indexOf(u".tar");
        if (tar < 0) {
            QVERIFY(!makeArchive(archive, src + QString::fromLatin1(name), members).isEmpty());
        } else {
            // Each tarball starts from a plain tar of its own: m.tar.gz is made from
            // m-m.tar.gz.tar.
            const QString plain = archive.left(tar) + u"-"_s + QString::fromLatin1(name)
                + u".tar"_s;
            QVERIFY(!makeArchive(plain, src + QString::fromLatin1(name), members, {u"-ttar"_s})
                         .isEmpty());
            // The tar, compressed by the engine into the tarball.
            const QString kind = archive.endsWith(u".gz") ? u"-tgzip"_s
                : archive.endsWith(u".xz")                ? u"-txz"_s
                : archive.endsWith(u".bz2")               ? u"-tbzip2"_s
                                                          : QString();
            // m.tar needs no compression, so the plain tar just takes its name.
            if (kind.isEmpty()) {
                QVERIFY(QFile::rename(plain, archive));
            } else {
                int status = -1;
                run7zz({u"a"_s, kind, archive, plain}, QString(), &status);
                QCOMPARE(status, 0);
            }
        }
        for (auto it = members.cbegin(); it != members.cend(); ++it)
            QTest::addRow("%s %s", name, qPrintable(it.key())) << archive << it.key() << it.value();
    }
}

// An empty member must end without a failure too. After each run no child may be left, including
// the second process that a compressed tarball needs.
void TestMemberStream::formats()
{
    QFETCH(QString, archive);
    QFETCH(QString, member);
    QFETCH(QByteArray, content);
    const Streamed s = stream(archive, member);
    QCOMPARE(s.failure, QString());
    QVERIFY(s.bytes == content);
    QVERIFY(!s.truncated);
    QCOMPARE(childProcesses(), QList<qint64>());
}

void TestMemberStream::passwords()
{
    // The zip encrypts the content but leaves the names readable. The 7z below also encrypts its
    // headers with -mhe=on, so there a wrong password already fails when the archive is opened.
    const QString zip = makeArchive(m_dir.filePath(u"secret.zip"_s), m_dir.filePath(u"zsrc"_s),
                                    {{u"s.txt"_s, "secret text\n"}},
                                    {u"-tzip"_s, u"-psecret"_s, u"-mem=AES256"_s});
    QVERIFY(!zip.isEmpty());
    const QString sevenZ = makeArchive(m_dir.filePath(u"secret.7z"_s), m_dir.filePath(u"ssrc"_s),
                                       {{u"s.txt"_s, "secret text\n"}},
                                       {u"-psecret"_s, u"-mhe=on"_s});
    QVERIFY(!sevenZ.isEmpty());
    for (const QString &archive : {zip, sevenZ}) {
        const Streamed right = stream(archive, u"s.txt"_s, u"secret"_s);
        QCOMPARE(right.failure, QString());
        QCOMPARE(right.bytes, "secret text\n"_ba);
        // A missing password must be reported in the same way as a wrong one, so that a caller can
        // ask for it.
        for (const std::optional<QString> &wrong :
             {std::optional<QString>(), std::optional<QString>(u"wrong"_s)}) {
            const Streamed s = stream(archive, u"s.txt"_s, wrong);
            QVERIFY2(s.wrongPassword, qPrintable(archive + u": "_s + s.failure));
            QVERIFY(s.failure.contains(u"密码"_s));
            // Some undecipherable output may have arrived before the error, but never the real
            // content.
            QVERIFY(s.bytes.isEmpty() || s.bytes != "secret text\n");
        }
    }
    // The password never shows among the children's arguments: it went
    // through standard input (the launcher's rule for every command).
    const EngineLaunch launch = EngineCommands::streamMember(zip, u"s.txt"_s, u"secret"_s).render();
    QVERIFY(!launch.args.contains(u"-psecret"_s));
    QCOMPARE(launch.input, "secret\nsecret\n"_ba);
}

void TestMemberStream::failuresSayWhy()
{
    const QString archive = makeArchive(m_dir.filePath(u"f.7z"_s), m_dir.filePath(u"fsrc"_s),
                                        {{u"there.txt"_s, "here\n"}});
    QVERIFY(!archive.isEmpty());
    // The archive itself is fine, so the message has to name the member that was not found.
    const Streamed missing = stream(archive, u"gone.txt"_s);
    QVERIFY2(missing.failure.contains(u"gone.txt"_s), qPrintable(missing.failure));
    // Damaged: cut in half.
    const QString cut = m_dir.filePath(u"cut.tar.gz"_s);
    {
        const QString tar = makeArchive(m_dir.filePath(u"cut.tar"_s), m_dir.filePath(u"csrc"_s),
                                        {{u"c.bin"_s, QByteArray(1 << 20, 'c') + "end"}},
                                        {u"-ttar"_s});
        int status = -1;
        run7zz({u"a"_s, u"-tgzip"_s, cut + u".whole"_s, tar}, QString(), &status);
        QCOMPARE(status, 0);
        const QByteArray whole = readFile(cut + u".whole"_s);
        // Half of the compressed data is missing, so decompression starts normally and then runs
        // out of input. The bytes received up to then must not pass for a whole member.
        QVERIFY(writeFile(cut, whole.left(whole.size() / 2)));
    }
    const Streamed damaged = stream(cut, u"c.bin"_s);
    QVERIFY2(!damaged.failure.isEmpty(), damaged.bytes.right(20).constData());
    const Streamed notArchive = stream(m_dir.filePath(u"f.7z"_s) + u"-none"_s, u"x"_s);
    QVERIFY(!notArchive.failure.isEmpty());
    QCOMPARE(childProcesses(), QList<qint64>());
}

void TestMemberStream::limitStopsTheEngine()
{
    // 6 MiB stored without compression, against a limit of 1 MiB. The result must hold exactly
    // 1048576 bytes, and stopping the engine at the limit is no failure.
    QByteArray big(6 << 20, 'z');
    const QString archive = makeArchive(m_dir.filePath(u"l.7z"_s), m_dir.filePath(u"lsrc"_s),
                                        {{u"big.txt"_s, big}}, {u"-mx=0"_s});
    QVERIFY(!archive.isEmpty());
    const Streamed s = stream(archive, u"big.txt"_s, std::nullopt, 1 << 20);
    QVERIFY(s.truncated);
    QCOMPARE(s.bytes.size(), 1 << 20);
    QCOMPARE(s.failure, QString());
    QCOMPARE(childProcesses(), QList<qint64>());
}

// An engine held open (a fake that waits for a file) is killed and
// reaped by cancel(), and by a new start, at once.
void TestMemberStream::cancelKillsAtOnce()
{
    // This file is never created, so the fake engine loops until it is killed and cannot end by
    // itself during the test.
    const QString hold = m_dir.filePath(u"hold"_s);
    const QString fake = writeScript(m_dir.filePath(u"fake7zz"_s),
                                     "#!/bin/sh\nprintf 'begin\\n'\nwhile [ ! -e '" + hold.toUtf8()
                                         + "' ]; do sleep 0.05; done\n");
    setEnginePath(fake);
    // The 7z needs one process. The tar.gz needs two, one feeding the other, and both are the
    // fake.
    for (const QString &archive : {m_dir.filePath(u"x.7z"_s), m_dir.filePath(u"x.tar.gz"_s)}) {
        QVERIFY(writeFile(archive, "x"));
        MemberStream stream;
        QSignalSpy received(&stream, &MemberStream::received);
        QSignalSpy finished(&stream, &MemberStream::finished);
        const auto source = stream.start(archive, u"a.txt"_s, std::nullopt);
        // Waits for the first output, which proves that the engine is running before the test
        // replaces it.
        QTRY_VERIFY(!received.isEmpty());
        QCOMPARE(source->bytes(), "begin\n"_ba);
        QCOMPARE(childProcesses().size(), archive.endsWith(u".gz") ? 2 : 1);
        // Without the first run being stopped, the count below would be 2 or 4 instead of 1 or 2.
        stream.start(archive, u"b.txt"_s, std::nullopt); // the first run goes
        QCOMPARE(childProcesses().size(), archive.endsWith(u".gz") ? 2 : 1);
        // No event loop runs between this call and the checks, so cancel() itself must have reaped
        // the children when it returns.
        stream.cancel();
        QCOMPARE(childProcesses(), QList<qint64>());
        QVERIFY(!stream.running());
        // Neither the replaced run nor the cancelled one may report an end.
        QVERIFY(finished.isEmpty());
    }
    // The engine path is shared state, so the real engine is put back for whatever runs next.
    setEnginePath(sevenZip());
}

void TestMemberStream::commandNamesTheMemberLiterally()
{
    // -spd turns off wildcard matching and -- ends the switches, so a* stays a plain name and
    // "-x!a*.txt" is a member, not an exclusion. -so sends the content to standard output, while
    // -bso2 and -bsp0 keep messages and progress out of it.
    QCOMPARE(
        EngineCommands::streamMember(u"/t/a*.7z"_s, u"-x!a*.txt"_s, std::nullopt).render().args,
        (QStringList{u"e"_s, u"-so"_s, u"-bso2"_s, u"-bsp0"_s, u"-p"_s, u"-spd"_s, u"--"_s,
                     u"/t/a*.7z"_s, u"-x!a*.txt"_s}));
    const EngineLaunch piped =
        EngineCommands::streamMember(u"/t/b.tar.gz"_s, u"@list"_s, u"pw"_s).render();
    // Feeder arguments mean that a second process unpacks the outer compression. "@list" would
    // name a list file if it did not follow the -- directly.
    QVERIFY(!piped.feederArgs.isEmpty());
    QCOMPARE(piped.args.last(), u"@list"_s);
    QCOMPARE(piped.args.at(piped.args.size() - 2), u"--"_s);
    QCOMPARE(piped.input, "pw\npw\n"_ba); // to the feeder, which opens the tarball
    QVERIFY(!piped.args.join(u' ').contains(u"pw"_s));
}

QTEST_GUILESS_MAIN(TestMemberStream)
#include "tst_memberstream.moc"
