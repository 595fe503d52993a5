// How engine output reads in reports: the cleaned text, the error in one
// line and the verdict of a test, as lines the engine prints with -bsp1;
// and what each real failure of the engine reads as in our words, from
// runs of the real 7zz on archives made here, damaged here, in places that
// refuse writing.

#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

// Commands are described by naming just the fields that matter.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

Q_DECLARE_METATYPE(EngineResult)

namespace {

// An exit status, or -n for a run killed by signal n.
EngineResult resultOf(int status, const QString &output)
{
    // One int column in the data tables can so carry both kinds of ending: a row's -9 becomes
    // killed(9, output), its 2 becomes exited(2, output), and 0 falls on the exit side.
    return status < 0 ? EngineResult::killed(-status, output)
                      : EngineResult::exited(status, output);
}

// Content the engine stores as it is (-mx=0): a flipped byte in it is a
// flipped byte of the member.
QByteArray block(char seed)
{
    // 65,536 bytes leave room for the damage at offset 30000 to land well inside the member, and
    // two such blocks fill more than three volumes of 40 KB.
    QByteArray bytes(64 * 1024, '\0');
    // The pattern repeats after 251 bytes, and the seed shifts it: block(1) begins 1, 8, 15 and
    // block(2) begins 2, 9, 16, so the two members differ in content and in checksum.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + seed) % 251);
    return bytes;
}

// Works on its own copy and inverts up to eight bytes from at on, so the size and the bytes around
// them stay as they were. The offset must not be negative; one past the end changes nothing.
QByteArray flipped(QByteArray bytes, qsizetype at)
{
    for (qsizetype i = at; i < at + 8 && i < bytes.size(); ++i)
        bytes[i] = char(~bytes.at(i));
    return bytes;
}

// A zip whose member says it was packed with method 17, which no program
// knows.
QByteArray unknownMethod(QByteArray zip)
{
    // The first match of each signature is taken, so the zip should hold a single member: then the
    // local header and the central directory entry found here describe the same one.
    const qsizetype local = zip.indexOf("PK\x03\x04");
    const qsizetype central = zip.indexOf("PK\x01\x02");
    // Without both headers there is nothing to patch, and an offset counted from -1 would hit an
    // unrelated byte; the caller gets an empty array instead.
    if (local < 0 || central < 0)
        return {};
    // The method is a 16-bit little-endian field, 8 bytes into the local header and 10 into the
    // central entry. Writing the low byte is enough, as the high one is 0 for stored and deflated
    // members. Both places change so that they still agree with each other.
    zip[local + 8] = 17;
    zip[central + 10] = 17;
    return zip;
}

// Gives no password, so it suits archives that open and unpack without one.
EngineCommand extracting(const QString &archive, const QString &destination)
{
    return EngineCommands::extract({.archives = {archive}, .destination = destination});
}

// Level 0 stores the files, which keeps these runs short. With update set, the command is aimed at
// an archive that is already there, as the a.xz row needs.
EngineCommand adding(const QString &archive, const QStringList &names, bool update = false)
{
    EngineCommand::Addition options;
    options.level = 0;
    return EngineCommands::add(
        {.update = update, .options = options, .archive = archive, .names = names});
}

} // namespace

// Qt Test calls the private slots in the order they are declared, and before a test its namesake
// ending in _data, whose rows it then goes through. What the tests share is m_dir: initTestCase
// fills it with whole and damaged archives, and realFailures_data runs the engine on them. The
// other tests work on text written in their rows and need neither the engine nor the files. A test
// turns output into an EngineOutcome, or calls one of its static functions, and compares the
// wording exactly where the wording matters.
class TestEngineOutcome : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void realFailures_data();
    void realFailures();
    void unknownFallsBack();
    void cleanText_data();
    void cleanText();
    void errorLine_data();
    void errorLine();
    void testVerdict_data();
    void testVerdict();
    void messageKeepsWholeLines();
    void causeComesFirst_data();
    void causeComesFirst();
    void dataAfterTheEnd_data();
    void dataAfterTheEnd();

private:
    // Only builds the name; the file need not exist, which the rows about absent.7z and gone.txt
    // rely on.
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // Removed with its contents when the test object goes, so the damaged archives need no
    // cleaning up.
    QTemporaryDir m_dir;
};

// Runs before any data function, so the archives are there when realFailures_data uses them. A
// failed check here ends the whole test program's run, since rows built on a missing archive would
// report the wrong failure.
void TestEngineOutcome::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // The source tree is used again after the archives are made: tar packs it below, and several
    // rows add src/a.txt from it.
    const QString src = path(u"src"_s);
    // Stored members keep their bytes as they are in the archive, so that a cut or a flipped byte
    // hits a place that can be worked out in advance.
    const QStringList stored{u"-mx=0"_s};
    const QMap<QString, QByteArray> two{
        {u"a.txt"_s, "alpha"}, {u"d/f1"_s, block(1)}, {u"d/f2"_s, block(2)}};
    QVERIFY(!makeArchive(path(u"good.7z"_s), src, two, stored).isEmpty());
    QVERIFY(!makeArchive(path(u"good.zip"_s), src, two, stored).isEmpty());
    const QByteArray good7z = readFile(path(u"good.7z"_s));
    // A 7z keeps its list of members at the end, so half a file has lost it: the engine can name
    // the archive but no member, and the expected message has one sentence.
    QVERIFY(writeFile(path(u"cut.7z"_s), good7z.first(good7z.size() / 2)));
    const QByteArray goodZip = readFile(path(u"good.zip"_s));
    // A zip has a header before each member, so the engine can still read one that lost its
    // directory at the end. Of about 131 KB some 98 KB remain: a.txt and d/f1 are whole, and the
    // cut falls within d/f2, the member the message names.
    QVERIFY(writeFile(path(u"cut.zip"_s), goodZip.first(goodZip.size() * 3 / 4)));
    QVERIFY(!makeArchive(path(u"one.7z"_s), src, {{u"d/f1"_s, block(1)}}, stored).isEmpty());
    // With one stored member of 65,536 bytes, offset 30000 is sure to be file data. The headers
    // stay intact, so the archive opens and just the checksum fails.
    QVERIFY(writeFile(path(u"crc.7z"_s), flipped(readFile(path(u"one.7z"_s)), 30000)));
    QVERIFY(!makeArchive(path(u"one.zip"_s), src, {{u"d/f1"_s, block(1)}}, stored).isEmpty());
    QVERIFY(writeFile(path(u"crc.zip"_s), flipped(readFile(path(u"one.zip"_s)), 30000)));
    // This file and plain.bin have the same content and differ in extension alone, yet two
    // different sentences are expected: not a valid 7z for this one, not an archive or an unknown
    // format for the other.
    QVERIFY(writeFile(path(u"text.7z"_s), "plain text, no archive\n"));
    QVERIFY(writeFile(path(u"plain.bin"_s), "plain text, no archive\n"));
    // -mhe=on encrypts the names too, so the archive does not even open without the password.
    QVERIFY(!makeArchive(path(u"locked.7z"_s), src, {{u"a.txt"_s, "alpha"}},
                         {u"-psecret"_s, u"-mhe=on"_s})
                 .isEmpty());
    // With -ms=off each file is packed on its own, so a wrong password fails twice, for a.txt and
    // for b.txt. That gives the row its second line, which counts one more problem.
    QVERIFY(!makeArchive(path(u"sealed.7z"_s), src, {{u"a.txt"_s, "alpha"}, {u"b.txt"_s, "beta"}},
                         {u"-psecret"_s, u"-ms=off"_s})
                 .isEmpty());
    QVERIFY(!makeArchive(path(u"sealed.zip"_s), src, {{u"a.txt"_s, "alpha"}}, {u"-psecret"_s})
                 .isEmpty());
    // One member alone, as unknownMethod patches the first headers it finds.
    QVERIFY(!makeArchive(path(u"plainone.zip"_s), src, {{u"a.txt"_s, "alpha"}}).isEmpty());
    QVERIFY(writeFile(path(u"method.zip"_s), unknownMethod(readFile(path(u"plainone.zip"_s)))));
    // A tar whose second header no longer matches its checksum.
    QVERIFY(!makeTar(path(u"broken.tar"_s),
                     {{u"a.txt"_s, TarMember::File, QByteArray(600, 'a')},
                      {u"b.txt"_s, TarMember::File, QByteArray(600, 'b')},
                      {u"c.txt"_s, TarMember::File, QByteArray(600, 'c')}})
                 .isEmpty());
    QByteArray tar = readFile(path(u"broken.tar"_s));
    // Each member takes a 512-byte header and 600 bytes padded to 1,024, so 3 * 512 in all, and
    // the second header starts at 1,536. Its checksum field is 148 bytes in; X is no octal digit,
    // so the field cannot match whatever the header adds up to.
    tar.replace(3 * 512 + 148, 7, "XXXXXXX");
    QVERIFY(writeFile(path(u"broken.tar"_s), tar));
    // A volume set without its last volume.
    QVERIFY(!makeArchive(path(u"vol.7z"_s), src, {{u"d/f1"_s, block(1)}, {u"d/f2"_s, block(2)}},
                         {u"-mx=0"_s, u"-v40k"_s})
                 .isEmpty());
    // Two stored blocks make 131,072 bytes: three volumes of 40,960 hold 122,880, and the rest
    // goes into the fourth. Checking that it exists proves the split came out as planned before
    // the volume is taken away.
    QVERIFY(QFile::exists(path(u"vol.7z.004"_s)));
    QVERIFY(QFile::remove(path(u"vol.7z.004"_s)));
    // Three cases in one archive: a points to b and stays inside, b points above the folder, and c
    // points to a/x, a path that leads through the link a. The row expects sentences about b and c
    // and none about a.
    QVERIFY(!makeTar(path(u"links.tar"_s),
                     {{u"a"_s, TarMember::Symlink, {}, u"b"_s},
                      {u"b"_s, TarMember::Symlink, {}, u".."_s},
                      {u"c"_s, TarMember::Symlink, {}, u"a/x"_s}})
                 .isEmpty());
    // The order matters: d has to be unpacked as a file before d/x asks for a folder of that name.
    QVERIFY(
        !makeTar(path(u"notdir.tar"_s),
                 {{u"d"_s, TarMember::File, "a file"}, {u"d/x"_s, TarMember::File, "below a file"}})
             .isEmpty());
    // Packing "." from within src gives names that begin with "./", which is why the expected
    // message speaks of ./d/f1.
    QVERIFY(QProcess::execute(u"tar"_s, {u"-czf"_s, path(u"whole.tgz"_s), u"-C"_s, src, u"."_s})
            == 0);
    const QByteArray tgz = readFile(path(u"whole.tgz"_s));
    // Half of the compressed stream is gone, so the tar inside ends early. The message names
    // cut.tar, the inner archive, and not the cut.tgz on disk.
    QVERIFY(writeFile(path(u"cut.tgz"_s), tgz.first(tgz.size() / 2)));
    // An xz file holds one compressed stream and no list of members, so adding a file to it is
    // something the engine has to refuse.
    QVERIFY(!makeArchive(path(u"a.xz"_s), src, {{u"a.txt"_s, "alpha"}}, {u"-txz"_s}).isEmpty());
}

// The engine runs here, while the table is being built, and the rows carry finished results;
// realFailures itself starts no process. A new row therefore needs its archive made in
// initTestCase or just before its run.
void TestEngineOutcome::realFailures_data()
{
    QTest::addColumn<EngineResult>("result");
    QTest::addColumn<QString>("message"); // ours, in full
    QTest::addColumn<QString>("said");    // what the details keep of the engine's

    const auto run = [](const EngineCommand &command) { return EngineProcess::run(command); };
    // Leaving the password out passes none at all, which is a different case from passing a wrong
    // one: locked.7z is tested the first way, the sealed archives the second.
    const auto test = [&run](const QString &archive, const std::optional<QString> &password = {}) {
        return run(EngineCommands::test({archive}, password));
    };
    // Both extracting rows unpack into this one folder. Their member names do not overlap (a, b
    // and c against d and d/x), so what one run leaves behind cannot change the other's failure.
    const QString out = path(u"out"_s);

    QTest::newRow("a member's checksum (7z)")
        << test(path(u"crc.7z"_s)) << u"「d/f1」的数据已损坏（校验和不符）。"_s << u"CRC Failed"_s;
    QTest::newRow("a member's checksum (zip)")
        << test(path(u"crc.zip"_s)) << u"「d/f1」的数据已损坏（校验和不符）。"_s << u"CRC Failed"_s;
    QTest::newRow("a 7z cut short")
        << test(path(u"cut.7z"_s)) << u"「cut.7z」不完整：数据提前结束。"_s
        << u"Unexpected end of archive"_s;
    QTest::newRow("a zip cut short")
        << test(path(u"cut.zip"_s))
        << u"「cut.zip」不完整：数据提前结束。\n「d/f2」的数据已损坏（校验和不符）。"_s
        << u"Unexpected end of archive"_s;
    QTest::newRow("a tarball cut short")
        << test(path(u"cut.tgz"_s))
        << u"「cut.tar」不完整：数据提前结束。\n「./d/f1」的数据已损坏。"_s
        << u"Unexpected end of data"_s;
    QTest::newRow("no 7z") << test(path(u"text.7z"_s)) << u"「text.7z」不是有效的 7z 压缩包。"_s
                           << u"Is not archive"_s;
    QTest::newRow("no archive") << test(path(u"plain.bin"_s))
                                << u"「plain.bin」不是压缩包，或者是 7zz 不认识的格式。"_s
                                << u"Cannot open the file as archive"_s;
    // Listing the same file as the row above must give the same sentence, although the text looked
    // for in the details is another one.
    QTest::newRow("no archive, listed")
        << run(EngineCommands::list(path(u"plain.bin"_s), std::nullopt, false))
        << u"「plain.bin」不是压缩包，或者是 7zz 不认识的格式。"_s << u"Errors: 1"_s;
    // The engine cannot tell a wrong password from damage when the names are encrypted, so the
    // sentence has to leave both open.
    QTest::newRow("encrypted names, no password")
        << test(path(u"locked.7z"_s)) << u"无法打开「locked.7z」：密码不对，或压缩包已损坏。"_s
        << u"Wrong password?"_s;
    QTest::newRow("encrypted data, a wrong password")
        << test(path(u"sealed.7z"_s), u"wrong"_s)
        << u"「a.txt」无法解开：密码不对，或数据已损坏。\n另有 1 处问题，详见详细信息。"_s
        << u"Data Error in encrypted file"_s;
    // ZipCrypto checks a password with one byte: one wrong password in 256
    // passes it, and the data's CRC then fails instead.
    QTest::newRow("a zip's wrong password")
        << test(path(u"sealed.zip"_s), u"wrong"_s)
        << u"「a.txt」的密码不对。|「a.txt」无法解开：密码不对，或数据已损坏。"_s
        << u"Wrong password"_s;
    QTest::newRow("an unknown method")
        << test(path(u"method.zip"_s)) << u"「a.txt」使用了 7zz 不支持的压缩方法。"_s
        << u"Unsupported Method"_s;
    QTest::newRow("a damaged header")
        << test(path(u"broken.tar"_s))
        << u"「broken.tar」的文件头已损坏。\n另有 1 处问题，详见详细信息。"_s << u"Headers Error"_s;
    // The engine's phrase is the same as for cut.7z, but the sentence must speak of volumes. It
    // names the volume that was opened, .001, and not the one that is gone.
    QTest::newRow("a missing volume")
        << test(path(u"vol.7z.001"_s))
        << u"「vol.7z.001」所在的分卷不全：缺少后面的分卷，或某一卷不完整。"_s
        << u"Unexpected end of archive"_s;
    QTest::newRow("links that climb")
        << run(extracting(path(u"links.tar"_s), out))
        << u"链接「b」指向「..」，会写到解压位置之外，已跳过。\n"
           u"链接「c」（指向「a/x」）要经由另一个链接写入，可能写到解压位置之外，已跳过。"_s
        << u"Dangerous link via another link was ignored"_s;
    // The system's cause stands on the first line and the path it concerns on the second; the rows
    // below with an errno cause have the same shape.
    QTest::newRow("a file where a folder goes")
        << run(extracting(path(u"notdir.tar"_s), out))
        << u"路径中的某一项不是文件夹\n无法写入「%1/d/x」。"_s.arg(out) << u"Not a directory"_s;
    QTest::newRow("no such archive")
        << test(path(u"absent.7z"_s))
        << u"文件或文件夹不存在\n无法打开「%1」。"_s.arg(path(u"absent.7z"_s))
        << u"No such file or directory"_s;
    QTest::newRow("a file to add that is gone")
        << run(adding(path(u"new.7z"_s), {path(u"src/a.txt"_s), path(u"gone.txt"_s)}))
        << u"文件或文件夹不存在\n无法读取「%1」。"_s.arg(path(u"gone.txt"_s))
        << u"No such file or directory"_s;
    QTest::newRow("an archive that takes no update")
        << run(adding(path(u"a.xz"_s), {path(u"src/a.txt"_s)}, true))
        << u"7zz 不能对「a.xz」这种压缩包执行这项操作。"_s << u"E_INVALIDARG"_s;

    // Places that refuse writing, where the system lets this test make
    // them (root only).
    const auto refusing = [this](const QString &name, const QString &kind) {
        // A null result stands for a system that would not make the place refuse, and the if
        // around each row then leaves the row out instead of failing. The shared pointer lives as
        // long as that if, so the place still exists while the engine runs.
        auto place = std::make_shared<RefusingPlace>(path(name), kind);
        return place->refuses() ? place : nullptr;
    };
    if (const auto full = refusing(u"full"_s, u"full"_s)) {
        QTest::newRow("a full disk") << run(extracting(path(u"good.7z"_s), path(u"full"_s)))
                                     << u"磁盘空间不足"_s << u"No space left on device"_s;
    }
    if (const auto readOnly = refusing(u"ro"_s, u"read-only"_s)) {
        QTest::newRow("a read-only place")
            << run(adding(path(u"ro/new.7z"_s), {path(u"src/a.txt"_s)}))
            << u"目标位置只读\n无法创建文件「%1」。"_s.arg(path(u"ro/new.7z"_s))
            << u"Read-only file system"_s;
    }
    // The copy is what decides here; the result of mkpath is not looked at, as copying fails
    // anyway without the folder. Both must come before the folder is made immutable, since nothing
    // can be put into it afterwards.
    if (QDir().mkpath(path(u"locked/in"_s));
        QFile::copy(path(u"good.7z"_s), path(u"locked/in/good.7z"_s))) {
        if (const auto immutable = refusing(u"locked/in"_s, u"immutable"_s)) {
            QTest::newRow("no new archive in a locked folder")
                << run(adding(path(u"locked/in/new.7z"_s), {path(u"src/a.txt"_s)}))
                << u"没有权限\n无法创建文件「%1」。"_s.arg(path(u"locked/in/new.7z"_s))
                << u"Operation not permitted"_s;
            // Deleting a member makes the engine write a new archive beside the old one, so the
            // file that cannot be created is good.7z.tmp, and the message names that.
            QTest::newRow("no deleting in a locked folder")
                << run(EngineCommands::remove(path(u"locked/in/good.7z"_s), {u"a.txt"_s},
                                              std::nullopt))
                << u"没有权限\n无法创建文件「%1.tmp」。"_s.arg(path(u"locked/in/good.7z"_s))
                << u"Operation not permitted"_s;
        }
    }
}

// Each failure reads as sentences of ours, naming what the engine names,
// without a word of the engine's English; the engine's text stays behind
// them in the details.
void TestEngineOutcome::realFailures()
{
    QFETCH(EngineResult, result);
    QFETCH(QString, message);
    QFETCH(QString, said);
    // The checks run from the verdict to the wording to the details; each prints the text it
    // looked at, so a failed row shows what the engine really said.
    const EngineOutcome outcome = EngineOutcome::of(result);
    QVERIFY2(outcome.failed(), qPrintable(result.output()));
    // "|" between the sentences a row accepts.
    QVERIFY2(message.split(u'|').contains(outcome.message()),
             qPrintable(outcome.message() + u"\n---\n"_s + outcome.details()));
    // Checked apart from the exact match above, so that an English phrase copied into a row's
    // expected text is caught as well.
    QVERIFY2(engineWords(outcome.message()).isEmpty(), qPrintable(outcome.message()));
    QVERIFY2(outcome.details().contains(said), qPrintable(outcome.details()));
}

// A message the table does not know is no sentence of ours: a general one,
// with the engine's text behind it.
void TestEngineOutcome::unknownFallsBack()
{
    // The line has the usual form of reason and name, so what is unknown is the reason alone. Even
    // so the message must not guess: it stays general and does not mention a.7z.
    const EngineOutcome outcome = EngineOutcome::of(
        EngineResult::exited(2, u"Testing archive: a.7z\nERROR: No more files : a.7z\n"_s));
    QCOMPARE(outcome.message(), u"7zz 报告了错误。"_s);
    QVERIFY(outcome.details().contains(u"No more files"_s));
}

void TestEngineOutcome::causeComesFirst_data()
{
    QTest::addColumn<int>("status"); // a signal for killed
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("first"); // the first line of the alert

    // The cause sits in the middle of the line, between what the engine was doing and the file,
    // and has to be found there.
    QTest::newRow("disk full") << 2
                               << u"ERROR: Failure to write block : errno=28 : No space left on "
                                  "device : proj/sub/big2.bin"_s
                               << u"磁盘空间不足"_s;
    QTest::newRow("read-only") << 2 << u"ERROR: errno=30 : Read-only file system : out/a.txt"_s
                               << u"目标位置只读"_s;
    QTest::newRow("no permission")
        << 2 << u"System ERROR:\nerrno=13 : Permission denied"_s << u"没有权限"_s;
    QTest::newRow("killed") << -9 << u" 7% + big/r1.bin"_s << u"7zz 已被终止（信号 9）"_s;
    // With no errno in the text, the sentence about the member moves up to the first line.
    QTest::newRow("no cause given")
        << 2 << u"ERROR: CRC Failed : a.txt"_s << u"「a.txt」的数据已损坏（校验和不符）。"_s;
    // A stream's reader reports "errno=1" when the stream ends early.
    QTest::newRow("a stream cut short") << 2
                                        << u"System ERROR:\nerrno=1 : Operation not permitted\n"
                                           u"ERROR: Unexpected end of data : x.tar"_s
                                        << u"「x.tar」不完整：数据提前结束。"_s;
    // The same errno=1 as in the row above, but inside an ERROR line about creating a folder: here
    // it is a real refusal and must be reported as one.
    QTest::newRow("a real missing permission")
        << 2 << u"ERROR: Cannot create folder : errno=1 : Operation not permitted : o/d"_s
        << u"没有权限"_s;
}

void TestEngineOutcome::dataAfterTheEnd_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("ok"); // a success with the warning

    const QString trailing =
        u"ERROR: There are some data after the end of the payload data : x.tar"_s;
    // Status 2 is normally a failure; it counts as a success here because the one error reported
    // is the trailing data.
    QTest::newRow("only that, from the stream's unpacking")
        << 2 << u"Everything is Ok\n\nFiles: 3\n"_s + trailing << true;
    QTest::newRow("only that, as a warning") << 1 << u"WARNING:\n"_s + trailing << true;
    QTest::newRow("a member damaged as well")
        << 2 << u"ERROR: CRC Failed : a.txt\n"_s + trailing << false;
    // The phrase stands where a member's name goes, after "CRC Failed", so a plain search of the
    // output for it would turn real damage into a success.
    QTest::newRow("a member named like the phrase")
        << 2 << u"ERROR: CRC Failed : There are some data after the end of the payload data"_s
        << false;
    QTest::newRow("the engine killed") << -9 << trailing << false;
    // The leniency depends on the phrase being there: status 2 without it stays a failure, even
    // after "Everything is Ok".
    QTest::newRow("nothing said") << 2 << u"Everything is Ok"_s << false;
}

// Data after an archive's end is a warning: the members are whole.
void TestEngineOutcome::dataAfterTheEnd()
{
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(bool, ok);
    const EngineOutcome outcome = EngineOutcome::of(resultOf(status, output));
    QCOMPARE(outcome.ok(), ok);
    // A warning text must come with a success and be absent from a failure, so the two can be
    // checked against the one column.
    QCOMPARE(outcome.warning().isEmpty(), !ok);
}

// The cause the system gives, in words of our own, opens the message; the
// engine's text stays in the details.
void TestEngineOutcome::causeComesFirst()
{
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, first);
    const EngineOutcome outcome = EngineOutcome::of(resultOf(status, output));
    QCOMPARE(outcome.message().section(u'\n', 0, 0), first);
    // The last line of the cleaned output is compared, not the raw one, as the details hold text
    // without counters.
    QVERIFY(outcome.details().contains(EngineOutcome::cleanText(output).section(u'\n', -1)));
}

void TestEngineOutcome::cleanText_data()
{
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("cleaned");

    QTest::newRow("banner") << u"\n7-Zip (z) 26.02 (x64) : Copyright\n 64-bit locale=C.UTF-8 "
                               u"Threads:2\n\nTesting archive: a.7z"_s
                            << u"Testing archive: a.7z"_s;
    // The counter is 9 characters long, followed by 9 backspaces, 9 spaces and 9 more backspaces;
    // the real text then starts in the first column again.
    QTest::newRow("scan counter drawn over")
        << u"  0M Scan\b\b\b\b\b\b\b\b\b         \b\b\b\b\b\b\b\b\b1 file, 98 bytes"_s
        << u"1 file, 98 bytes"_s;
    // A line that held nothing but a wiped counter goes altogether. It does not stay behind as a
    // blank line between the error and "Sub items".
    QTest::newRow("percent drawn over by an error")
        << u"  0%\b\b\b\b    \b\b\b\bERROR: CRC Failed : d/f1\n100% 1 T d/f2\b\b\b\b\b\b\b\b\b\b"
           u"\b\b\b             \b\b\b\b\b\b\b\b\b\b\b\b\b\nSub items Errors: 1"_s
        << u"ERROR: CRC Failed : d/f1\nSub items Errors: 1"_s;
    // A carriage return starts the line over: " 55% b" is covered by six spaces, then "Done" is
    // written in their place.
    QTest::newRow("carriage returns") << u" 10% a\r 55% b\r      \rDone\r\n"_s << u"Done"_s;
    // Killed in the middle, the engine wiped nothing, so the last line has to be recognised as a
    // counter by its form.
    QTest::newRow("counter left by a stopped run")
        << u"Extracting\n 45% 3 - d/f3"_s << u"Extracting"_s;
    QTest::newRow("password prompt")
        << u"Testing\n  0%\b\b\b\b    \b\b\b\b\nEnter password (will not be echoed):\n\n\n\n"
           u"Break signaled"_s
        << u"Testing\n\nBreak signaled"_s;
    // Blank lines at both ends go and the three in the middle become one, while the spaces that
    // align the number stay.
    QTest::newRow("blank runs, indentation kept")
        << u"\n\nA\n\n\n\nSize:       5\n\n"_s << u"A\n\nSize:       5"_s;
    // The opposite of the counter rows: a percentage further along in a line is part of a file
    // name and must survive.
    QTest::newRow("a percent in a name's line stays")
        << u"ERROR: CRC Failed : 100% sure.txt"_s << u"ERROR: CRC Failed : 100% sure.txt"_s;
}

void TestEngineOutcome::cleanText()
{
    QFETCH(QString, output);
    QFETCH(QString, cleaned);
    // The table also serves the second check below, which cleans the expected text again, so a
    // row's cleaned column must itself be in final form.
    QCOMPARE(EngineOutcome::cleanText(output), cleaned);
    // Cleaning what is clean changes nothing.
    QCOMPARE(EngineOutcome::cleanText(cleaned), cleaned);
}

void TestEngineOutcome::errorLine_data()
{
    QTest::addColumn<QString>("cleaned");
    QTest::addColumn<QString>("error");

    // With several errors the first is taken; the count at the end is no error line.
    QTest::newRow("member") << u"Testing archive: a.7z\nERROR: CRC Failed : d/f1\n"
                               u"ERROR: CRC Failed : d/f2\nSub items Errors: 2"_s
                            << u"CRC Failed : d/f1"_s;
    // The first ERROR line gives just the archive's name, which says nothing, so the reason is put
    // together from the "Open ERROR" line and the entry under "ERRORS:".
    QTest::newRow("archive that does not open")
        << u"Testing archive: t.7z\nERROR: t.7z\nt.7z\nOpen ERROR: Cannot open the file as [7z] "
           u"archive\n\nERRORS:\nUnexpected end of archive\nCan't open as archive: 1"_s
        << u"Cannot open the file as [7z] archive: Unexpected end of archive"_s;
    // A bare "ERROR:" has its text on the next line, and that text is preferred to the shorter
    // system error after it.
    QTest::newRow("error on the next line")
        << u"ERROR:\nCannot create output directory : errno=17 : File exists : /o/\n\n"
           u"System ERROR:\nerrno=17 : File exists"_s
        << u"Cannot create output directory : errno=17 : File exists : /o/"_s;
    // The name comes first in the output and the reason after it; the result turns them round, so
    // that it reads like the member errors, reason before name.
    QTest::newRow("archive, then the reason")
        << u"Testing archive: /d/x.txt\nFiles: 0\nERROR: /d/x.txt\nCannot open the file as archive"_s
        << u"Cannot open the file as archive : /d/x.txt"_s;
    QTest::newRow("reason, then the archive")
        << u"ERROR: errno=2 : No such file or directory\nnone.7z\n\nSystem ERROR:"_s
        << u"errno=2 : No such file or directory"_s;
    QTest::newRow("system error") << u"Scanning\n\nSystem ERROR:\nerrno=2 : No such file"_s
                                  << u"errno=2 : No such file"_s;
    // An ERROR line wins even when the system error was printed before it, so position alone does
    // not decide.
    QTest::newRow("an error line before a system error")
        << u"System ERROR:\nerrno=1 : Operation not permitted\n"
           u"ERROR: Unexpected end of data : x.tar"_s
        << u"Unexpected end of data : x.tar"_s;
    QTest::newRow("an archive read with errors")
        << u"Scanning the drive for archives:\n1 file, 9 bytes\n\nListing archive: z.zip\n\n--\n"
           u"Path = z.zip\nType = zip\nERRORS:\nUnexpected end of archive\nPhysical Size = 9"_s
        << u"Unexpected end of archive"_s;
    QTest::newRow("none") << u"Everything is Ok\nFiles: 3"_s << QString();
}

void TestEngineOutcome::errorLine()
{
    QFETCH(QString, cleaned);
    QFETCH(QString, error);
    QCOMPARE(EngineOutcome::errorLine(cleaned), error);
}

void TestEngineOutcome::testVerdict_data()
{
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("verdict");

    QTest::newRow("one archive") << 0 << u"Everything is Ok\n\nFolders: 1\nFiles: 7"_s
                                 << u"压缩包没有错误：7 个文件。"_s;
    // The number of archives comes from the output and changes the sentence; one archive is not
    // counted in words.
    QTest::newRow("several") << 0 << u"Archives: 2\nOK archives: 2\nFiles: 14"_s
                             << u"2 个压缩包都没有错误：14 个文件。"_s;
    // Without a "Files" line the number is left out, and the size must not be taken for it.
    QTest::newRow("no count") << 0 << u"Everything is Ok\n\nSize:       5"_s
                              << u"压缩包没有错误。"_s;
    // The engine prints the warning twice, once on opening and once with the archive's properties;
    // the verdict gives it a single line.
    QTest::newRow("with a warning")
        << 0
        << u"Testing archive: t.7z\nWARNINGS:\nThere are data after the end of archive\n--\n"
           u"Path = t.7z\nType = 7z\nWARNINGS:\nThere are data after the end of archive\n"
           u"Everything is Ok\nFiles: 4"_s
        << u"压缩包没有错误：4 个文件。\n警告：「t.7z」的数据之后还有多余的内容。"_s;
    QTest::newRow("failed") << 2 << u"ERROR: CRC Failed : d/f1\nFiles: 7"_s
                            << u"压缩包有错误：「d/f1」的数据已损坏（校验和不符）。"_s;
    QTest::newRow("failed, unnamed") << 2 << u"Killed"_s << u"压缩包有错误：7zz 报告了错误。"_s;
}

void TestEngineOutcome::testVerdict()
{
    QFETCH(int, status);
    QFETCH(QString, output);
    QFETCH(QString, verdict);
    QCOMPARE(EngineOutcome::testVerdict(EngineResult::exited(status, output)), verdict);
}

void TestEngineOutcome::messageKeepsWholeLines()
{
    QString output = u"ERROR: CRC Failed : first\n"_s;
    // A cleaned line such as the last has 28 characters and a line feed, so ten take 289 and
    // eleven would pass the limit of 300. A hundred lines make sure that the error at the top
    // falls outside the tail.
    for (int i = 0; i < 100; ++i)
        output += u"  0%\b\b\b\b    \b\b\b\bline number %1 of the report\n"_s.arg(i);
    const EngineOutcome outcome = EngineOutcome::of(EngineResult::exited(2, output), 300);
    QCOMPARE(outcome.summary(), u"CRC Failed : first"_s);
    QVERIFY(outcome.tail().size() <= 300);
    // Starting with "line number" shows that the cut was moved to the start of a line and did not
    // leave half of one.
    QVERIFY(outcome.tail().startsWith(u"line number"));
    QVERIFY(outcome.tail().endsWith(u"line number 99 of the report"));
    // The error the tail lost heads the details; the message names it.
    QCOMPARE(outcome.details(), outcome.summary() + u"\n\n"_s + outcome.tail());
    QCOMPARE(outcome.message(), u"「first」的数据已损坏（校验和不符）。"_s);
}

// No display is needed, as just a QCoreApplication is created. The .moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestEngineOutcome)
#include "tst_engineoutcome.moc"
