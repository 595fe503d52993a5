/*
 * Turns the options of the Add dialog into engine arguments and compares the complete list, order
 * included. The table in cases() drives this: for each row, arguments() takes the base request
 * into AddOptions, lets the row change both, and renders what AddFlow::command() returns. A row
 * may also expect that no command comes out at all. The other tests cover the ground around that
 * path: switching formats, taking over a request, the lists of choices, reading sizes, the memory
 * estimate and the warning for formats that hold a single file.
 */
#include "operations/AddFlow.h"
#include "options/AddChoices.h"
#include "options/AddOptions.h"

#include <QTest>

#include <functional>
#include <vector>

namespace {

using Setup = std::function<void(AddRequest &, AddOptions &)>;

// One row of the argument table. The setup runs on a request and options that already hold the
// usual example, so it states only what differs from the defaults.
struct Case
{
    // Also the name of the test row, so it must be a string that outlives the table, as a literal
    // does.
    const char *name;
    Setup setup;
    std::optional<QStringList> expected; // nothing: the command must not run
};

// Read as UTF-8, since one row expects Chinese file names.
QStringList L(std::initializer_list<const char *> items)
{
    QStringList list;
    for (const char *item : items)
        list << QString::fromUtf8(item);
    return list;
}

// The request of the usual example: two items of /tmp/w into /tmp/w/w.7z.
AddRequest baseRequest()
{
    // Both items lie directly in cwd, so the rows expect them as "a.txt" and "docs", while the
    // archive keeps its full path. Only the path modes that store full or absolute paths, and
    // tarballs using them, list the items in full.
    AddRequest req;
    req.files = QStringList{QStringLiteral("/tmp/w/a.txt"), QStringLiteral("/tmp/w/docs")};
    req.cwd = QStringLiteral("/tmp/w");
    req.archivePath = QStringLiteral("/tmp/w/w.7z");
    return req;
}

// Options as a shown dialog holds them, then switched to format the way the
// pop-up does it.
void useFormat(AddRequest &req, AddOptions &o, const char *format)
{
    // This also exchanges the extension of the archive path, which is why the tar row expects
    // /tmp/w/w.tar. Call it before setting a method or an encryption method, as it can reset both.
    o.changeFormat(QString::fromLatin1(format), req);
}

// Built once, on the first call, and never changed, so a reference to a row stays valid for the
// whole run.
const std::vector<Case> &cases()
{
    const QString A = AddOptions::autoChoice();
    // A plain command ends in "-spd", "--", the archive and the items. "-spd" keeps the engine
    // from reading wildcards in file names, and "--" ends the switches, so that a name with a
    // leading "-" is taken as a name.
    static const std::vector<Case> table = {
        {"defaults", [](AddRequest &, AddOptions &) {},
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"tar ignores level and threads",
         [](AddRequest &r, AddOptions &o) { useFormat(r, o, "tar"); o.level = 9; o.threads = QStringLiteral("8"); },
         L({"a", "-ttar", "-snl", "-spd", "--", "/tmp/w/w.tar", "a.txt", "docs"})},
        {"wim ignores level and threads",
         [](AddRequest &r, AddOptions &o) { useFormat(r, o, "wim"); o.level = 1; o.threads = QStringLiteral("2"); },
         L({"a", "-twim", "-snl", "-spd", "--", "/tmp/w/w.wim", "a.txt", "docs"})},
        // A compressed tarball: the tar writer, "|", the compressor.
        {"tar.xz: compressor switches apart from the tar's",
         [](AddRequest &r, AddOptions &o) {
             // Expected as two commands. The first writes a tar to standard output ("-so") without
             // an archive name ("-an"); the second reads it from standard input ("-si") and writes
             // the .tar.xz.
             useFormat(r, o, "tar.xz");
             // Level, dictionary and threads belong to the compressor, so they appear only after
             // the "|".
             o.level = 9;
             o.dict = QStringLiteral("64m");
             o.threads = QStringLiteral("4");
             // Paths are the tar writer's concern: "-spf2" and the full item paths stand before
             // the "|".
             o.pathMode = 1;
             // Free parameters are divided between the two commands: "-mtc=on" goes to the
             // compressor, and "-x!*.o", which picks files, to the tar writer, the only one that
             // sees them.
             o.params = QStringLiteral("-mtc=on -x!*.o");
         },
         L({"a", "-ttar", "-so", "-an", "-spf2", "-x!*.o", "-snl", "-spd", "--", "/tmp/w/a.txt",
            "/tmp/w/docs", "|", "a", "-si", "-txz", "-mx=9", "-md=64m", "-mmt=4", "-mtc=on", "--",
            "/tmp/w/w.tar.xz"})},
        {"tar.gz: no update, no password, volumes",
         [](AddRequest &r, AddOptions &o) {
             useFormat(r, o, "tar.gz");
             // No "u" and no "-up" switch is expected: a piped tarball is written anew.
             o.update = 1;
             // The pair matches, so the command is not refused, but neither half gets a "-p".
             o.password = o.password2 = QStringLiteral("pw");
             // Volumes cut the finished output, so the switch belongs to the compressor.
             o.volume = QStringLiteral("10M");
         },
         L({"a", "-ttar", "-so", "-an", "-snl", "-spd", "--", "a.txt", "docs", "|", "a", "-si", "-tgzip",
            "-mx=5", "-v10m", "--", "/tmp/w/w.tar.gz"})},
        {"tar.bz2: passwords that differ stop it",
         [](AddRequest &r, AddOptions &o) {
             useFormat(r, o, "tar.bz2");
             // Refused although a tarball would not use the password: the two entries are compared
             // before the format matters.
             o.password = QStringLiteral("a");
             o.password2 = QStringLiteral("b");
         },
         std::nullopt},
        {"gzip level 9, single method",
         [](AddRequest &r, AddOptions &o) { useFormat(r, o, "gzip"); o.level = 9; },
         L({"a", "-tgzip", "-mx=9", "-snl", "-spd", "--", "/tmp/w/w.gz", "a.txt", "docs"})},
        {"bzip2 ignores dictionary and solid",
         [](AddRequest &r, AddOptions &o) {
             // The format is set first and the unusable values after it. They stay in the options,
             // and it is the command that leaves out "-md" and "-ms".
             useFormat(r, o, "bzip2");
             o.dict = QStringLiteral("64m");
             o.solid = AddOptions::solidChoice();
         },
         L({"a", "-tbzip2", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.bz2", "a.txt", "docs"})},
        {"zip Deflate64",
         [](AddRequest &r, AddOptions &o) { useFormat(r, o, "zip"); o.method = QStringLiteral("Deflate64"); },
         L({"a", "-tzip", "-mx=5", "-mm=Deflate64", "-snl", "-spd", "--", "/tmp/w/w.zip", "a.txt", "docs"})},
        {"7z PPMd", [](AddRequest &, AddOptions &o) { o.method = QStringLiteral("PPMd"); },
         L({"a", "-t7z", "-mx=5", "-m0=PPMd", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"xz dictionary and word, no solid",
         [](AddRequest &r, AddOptions &o) {
             // Of the three values set here, dictionary and word reach the command as "-md" and
             // "-mfb". The solid size does not, as xz holds a single stream.
             useFormat(r, o, "xz");
             o.dict = QStringLiteral("64m");
             o.word = QStringLiteral("273");
             o.solid = QStringLiteral("1g");
         },
         L({"a", "-txz", "-mx=5", "-md=64m", "-mfb=273", "-snl", "-spd", "--", "/tmp/w/w.xz", "a.txt", "docs"})},
        {"solid on", [](AddRequest &, AddOptions &o) { o.solid = AddOptions::solidChoice(); },
         L({"a", "-t7z", "-mx=5", "-ms=on", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"solid off", [](AddRequest &, AddOptions &o) { o.solid = AddOptions::nonSolidChoice(); },
         L({"a", "-t7z", "-mx=5", "-ms=off", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"solid 16g", [](AddRequest &, AddOptions &o) { o.solid = QStringLiteral("16g"); },
         L({"a", "-t7z", "-mx=5", "-ms=16g", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"threads", [](AddRequest &, AddOptions &o) { o.threads = QStringLiteral("4"); },
         L({"a", "-t7z", "-mx=5", "-mmt=4", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"password unused by tar",
         [](AddRequest &r, AddOptions &o) {
             useFormat(r, o, "tar");
             // Both entries are equal, so only the format keeps "-p" away, and standard input must
             // then be empty too.
             o.password = o.password2 = QStringLiteral("pw");
         },
         L({"a", "-ttar", "-snl", "-spd", "--", "/tmp/w/w.tar", "a.txt", "docs"})},
        {"zip ZipCrypto",
         [](AddRequest &r, AddOptions &o) {
             useFormat(r, o, "zip");
             o.password = o.password2 = QStringLiteral("pw");
             // The method gets its own switch, "-mem". The 7z rows with a password have none.
             o.encMethod = QStringLiteral("ZipCrypto");
         },
         L({"a", "-tzip", "-mx=5", "-mem=ZipCrypto", "-p", "-snl", "-spd", "--", "/tmp/w/w.zip", "a.txt", "docs"})},
        {"zip AES-256",
         [](AddRequest &r, AddOptions &o) {
             // No encryption method is chosen here: the default applies, and its name "AES-256"
             // loses the hyphen in the switch.
             useFormat(r, o, "zip");
             o.password = o.password2 = QStringLiteral("pw");
         },
         L({"a", "-tzip", "-mx=5", "-mem=AES256", "-p", "-snl", "-spd", "--", "/tmp/w/w.zip", "a.txt", "docs"})},
        {"7z encrypted names",
         [](AddRequest &, AddOptions &o) {
             o.password = o.password2 = QStringLiteral("pw");
             // Takes effect only with a password, as the row after this one shows: without one,
             // "-mhe=on" is left out together with "-p".
             o.encryptNames = true;
         },
         L({"a", "-t7z", "-mx=5", "-mhe=on", "-p", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"encrypted names need a password",
         [](AddRequest &, AddOptions &o) { o.encryptNames = true; },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"passwords differ",
         [](AddRequest &, AddOptions &o) { o.password = QStringLiteral("pw"); o.password2 = QStringLiteral("pW"); },
         std::nullopt},
        {"second password empty",
         [](AddRequest &, AddOptions &o) { o.password = QStringLiteral("pw"); },
         std::nullopt},
        {"passwords checked whatever the format",
         [](AddRequest &r, AddOptions &o) { useFormat(r, o, "tar"); o.password2 = QStringLiteral("x"); },
         std::nullopt},
        {"shown password needs no repeat",
         [](AddRequest &, AddOptions &o) {
             // With the password in plain view the second entry is not compared, so "other" does
             // not stop the command.
             o.showPw = true;
             o.password = QStringLiteral("pw");
             o.password2 = QStringLiteral("other");
         },
         L({"a", "-t7z", "-mx=5", "-p", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"volume 650M", [](AddRequest &, AddOptions &o) { o.volume = QStringLiteral("650M"); },
         L({"a", "-t7z", "-mx=5", "-v650m", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"volume 100MB", [](AddRequest &, AddOptions &o) { o.volume = QStringLiteral("100MB"); },
         L({"a", "-t7z", "-mx=5", "-v100m", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"volume 2GB", [](AddRequest &, AddOptions &o) { o.volume = QStringLiteral("\t2GB "); },
         L({"a", "-t7z", "-mx=5", "-v2g", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"volume typed with its label",
         [](AddRequest &, AddOptions &o) { o.volume = QStringLiteral("  700M - CD "); },
         L({"a", "-t7z", "-mx=5", "-v700m - cd", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"volume of blanks", [](AddRequest &, AddOptions &o) { o.volume = QStringLiteral(" \t "); },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"full paths", [](AddRequest &, AddOptions &o) { o.pathMode = 1; },
         L({"a", "-t7z", "-mx=5", "-spf2", "-snl", "-spd", "--", "/tmp/w/w.7z", "/tmp/w/a.txt", "/tmp/w/docs"})},
        {"absolute paths", [](AddRequest &, AddOptions &o) { o.pathMode = 2; },
         L({"a", "-t7z", "-mx=5", "-spf", "-snl", "-spd", "--", "/tmp/w/w.7z", "/tmp/w/a.txt", "/tmp/w/docs"})},
        {"names instead of files",
         [](AddRequest &r, AddOptions &) { r.names = QStringList{QStringLiteral("in/a.txt"), QStringLiteral("in/docs")}; },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "in/a.txt", "in/docs"})},
        // Links are stored as links ("-snl"), unless followed.
        {"links followed", [](AddRequest &, AddOptions &o) { o.followLinks = true; },
         L({"a", "-t7z", "-mx=5", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"tar.gz: links followed",
         [](AddRequest &r, AddOptions &o) {
             useFormat(r, o, "tar.gz");
             // Only the tar writer loses its "-snl". The compressor has none in either case, since
             // it reads a stream and no files.
             o.followLinks = true;
         },
         L({"a", "-ttar", "-so", "-an", "-spd", "--", "a.txt", "docs", "|", "a", "-si", "-tgzip",
            "-mx=5", "--", "/tmp/w/w.tar.gz"})},
        {"delete after: the engine never deletes", [](AddRequest &, AddOptions &o) { o.deleteAfter = true; },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"delete after: originals go to the trash",
         [](AddRequest &r, AddOptions &o) {
             // Neither the wish to delete nor the originals show in the arguments: the expected
             // list is that of the defaults row.
             o.deleteAfter = true;
             r.originals = QStringList{QStringLiteral("/home/u/a.txt")};
         },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"free parameters", [](AddRequest &, AddOptions &o) { o.params = QStringLiteral(" -mf=off   -mqs=on "); },
         L({"a", "-t7z", "-mx=5", "-mf=off", "-mqs=on", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"free parameter that is no switch",
         [](AddRequest &, AddOptions &o) { o.params = QStringLiteral("-mf=off mx=9"); }, std::nullopt},
        {"free parameter ending the switches",
         [](AddRequest &, AddOptions &o) { o.params = QStringLiteral("--"); }, std::nullopt},
        {"update 1", [](AddRequest &, AddOptions &o) { o.update = 1; },
         L({"u", "-t7z", "-up1q0r2x1y2z1w2", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"update 3", [](AddRequest &, AddOptions &o) { o.update = 3; },
         L({"u", "-t7z", "-up0q0r2x1y2z1w2", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"existing archive, freshen",
         [](AddRequest &r, AddOptions &o) { r.existing = true; o.update = 2; },
         L({"u", "-up1q0r0x1y2z1w2", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "a.txt", "docs"})},
        {"relative archive starting with -",
         [](AddRequest &, AddOptions &o) { o.archivePath = QStringLiteral("-w.7z"); },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "-w.7z", "a.txt", "docs"})},
        {"items with blanks and a leading -",
         [](AddRequest &r, AddOptions &) {
             // Each item is one list element, so the blank needs no quoting, and the leading "-"
             // is harmless behind the "--".
             r.files = QStringList{QStringLiteral("/tmp/w/-n a.txt"), QStringLiteral("/tmp/w/文件 夹")};
         },
         L({"a", "-t7z", "-mx=5", "-snl", "-spd", "--", "/tmp/w/w.7z", "-n a.txt", "文件 夹"})},
        {"every switch in its place",
         [](AddRequest &, AddOptions &o) {
             // Sets nearly everything at once to pin the order: update, level, method, dictionary,
             // word, solid, threads, encrypted names, volume, path mode, free parameters, "-p",
             // then the usual end. An update turns "a" into "u" and adds its action string. Modes
             // 1 and 3 differ in the digit after "p" (1 or 0), and mode 2 differs from mode 1 in
             // the digit after "r" (0 instead of 2), so that files the archive lacks are not
             // added.
             o.update = 1;
             o.level = 9;
             // The method switch depends on the format: "-m0=" for 7z, as here, and "-mm=" for
             // zip.
             o.method = QStringLiteral("LZMA2");
             o.dict = QStringLiteral("64m");
             o.word = QStringLiteral("273");
             o.solid = QStringLiteral("1g");
             o.threads = QStringLiteral("2");
             // The blank does no harm, because the password travels on standard input and not in
             // the arguments.
             o.password = o.password2 = QStringLiteral("p w");
             o.encryptNames = true;
             // Volume sizes are trimmed and put in lower case, and "MB" or "GB" loses its B:
             // "\t2GB " in a row above becomes "-v2g". Nothing but blanks means no volumes.
             o.volume = QStringLiteral("10M");
             o.pathMode = 1;
             o.deleteAfter = true;
             // Placed after the generated switches but before "-p". A word without a leading "-",
             // or a bare "--", makes the whole command fail, as rows above show.
             o.params = QStringLiteral("-mf=off");
         },
         L({"u", "-t7z", "-up1q0r2x1y2z1w2", "-mx=9", "-m0=LZMA2", "-md=64m", "-mfb=273", "-ms=1g", "-mmt=2", "-mhe=on", "-v10m", "-spf2", "-mf=off", "-p", "-snl", "-spd", "--", "/tmp/w/w.7z", "/tmp/w/a.txt", "/tmp/w/docs"})},
    };
    Q_UNUSED(A);
    return table;
}

} // namespace

// The tests share only the constant table; each one builds its own request and options, so no row
// sees what another has changed.
class TestAddArguments : public QObject
{
    Q_OBJECT

private slots:
    void arguments_data();
    void arguments();
    void changeFormat_data();
    void changeFormat();
    void applyRequest();
    void choiceTables();
    void parseSize_data();
    void parseSize();
    void memoryEstimate_data();
    void memoryEstimate();
    void singleFileWarning();
};

void TestAddArguments::arguments_data()
{
    QTest::addColumn<int>("index");
    // The column holds an index instead of the row itself, as a setup function is no handy type
    // for a test column.
    for (int i = 0; i < int(cases().size()); ++i)
        QTest::newRow(cases().at(size_t(i)).name) << i;
}

void TestAddArguments::arguments()
{
    QFETCH(int, index);
    const Case &c = cases().at(size_t(index));
    AddRequest req = baseRequest();
    AddOptions o;
    // Has to come before the setup: the options take the archive path from the request, and a
    // change of format in the setup then renames it. The other way round, the request would
    // overwrite what the row has set.
    o.applyRequest(req);
    c.setup(req, o);
    // Stands in for a refused command on both sides, so that a refusal is compared, and printed on
    // failure, like any other list.
    const QStringList none{QStringLiteral("(none)")};
    std::optional<QStringList> actual;
    // Nothing comes back when the password entries differ or a free parameter is not accepted.
    // Rows that expect this carry std::nullopt.
    if (const std::optional<EngineCommand> command = AddFlow::command(req, o)) {
        // The items are relative in most path settings, so the engine would miss them in any other
        // folder.
        QCOMPARE(command->cwd, req.cwd);
        // A tarball: the tar writer, "|", the compressor.
        const EngineLaunch launch = command->render();
        // An empty feeder list means a single process. The "|" is put in by this test, to show
        // both argument lists as one, and is not part of either.
        actual = launch.feederArgs.isEmpty()
            ? launch.args
            : launch.feederArgs + QStringList{QStringLiteral("|")} + launch.args;
        // The secret never among the arguments: on standard input, for the
        // bare "-p" that makes the engine encrypt.
        const QByteArray secret = (o.password + u'\n').toUtf8();
        // The password is given twice, once for the prompt and once for its repetition: "pw"
        // becomes "pw\npw\n". The check looks for a list element equal to "-p", so "-spd" does not
        // count. Without it the input must be empty, even if a password was typed.
        QCOMPARE(launch.input,
                 actual->contains(QStringLiteral("-p")) ? secret + secret : QByteArray());
    }
    QCOMPARE(actual.value_or(none), c.expected.value_or(none));
}

void TestAddArguments::changeFormat_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("existing");
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expectedPath");
    QTest::addColumn<QString>("expectedMethod");

    // Each row starts with the method PPMd, so the last column shows whether that was replaced.
    QTest::newRow("7z to zip") << "/tmp/a.7z" << false << "zip"
                               << "/tmp/a.zip" << AddOptions::autoChoice();
    // The method returns to automatic even for 7z, which does know PPMd: a change of format resets
    // it instead of carrying it over.
    QTest::newRow("only the last extension") << "/tmp/a.b.zip" << false << "7z"
                                             << "/tmp/a.b.7z" << AddOptions::autoChoice();
    // Taking off only the last extension would leave /tmp/a.tar.7z.
    QTest::newRow("a tarball's whole suffix") << "/tmp/a.tar.gz" << false << "7z"
                                              << "/tmp/a.7z" << AddOptions::autoChoice();
    // A format with just one method selects that method instead of the automatic choice.
    QTest::newRow("to a tarball") << "/tmp/a.7z" << false << "tar.xz"
                                  << "/tmp/a.tar.xz"
                                  << "LZMA2";
    QTest::newRow("tarball to tarball") << "/tmp/a.tar.xz" << false << "tar.bz2"
                                        << "/tmp/a.tar.bz2"
                                        << "BZip2";
    // The extension is not always the name of the format: gzip gives .gz, and bzip2 below gives
    // .bz2.
    QTest::newRow("gzip") << "/tmp/a.7z" << false << "gzip"
                          << "/tmp/a.gz"
                          << "Deflate";
    QTest::newRow("bzip2") << "/tmp/a.7z" << false << "bzip2"
                           << "/tmp/a.bz2"
                           << "BZip2";
    QTest::newRow("xz") << "/tmp/a.7z" << false << "xz"
                        << "/tmp/a.xz"
                        << "LZMA2";
    // The dash is the entry shown for a format without a choice of methods.
    QTest::newRow("tar") << "/tmp/a.7z" << false << "tar"
                         << "/tmp/a.tar" << QStringLiteral("\u2014");
    // The dot in the folder name must not be taken for an extension, or the path would be cut to
    // /tmp/v1. With none in the file name, the new one is added.
    QTest::newRow("no dot in the name") << "/tmp/v1.2/name" << false << "wim"
                                        << "/tmp/v1.2/name.wim" << QStringLiteral("\u2014");
    // Path and method stay as they were, so an archive on disk is not renamed. The format itself
    // is still set to zip, as the test compares it for this row as well.
    QTest::newRow("existing keeps everything") << "/tmp/a.7z" << true << "zip"
                                               << "/tmp/a.7z"
                                               << "PPMd";
}

void TestAddArguments::changeFormat()
{
    QFETCH(QString, path);
    QFETCH(bool, existing);
    QFETCH(QString, format);
    QFETCH(QString, expectedPath);
    QFETCH(QString, expectedMethod);

    AddRequest req;
    req.existing = existing;
    AddOptions o;
    o.archivePath = path;
    o.method = QStringLiteral("PPMd");
    o.dict = QStringLiteral("64m");
    o.threads = QStringLiteral("3");
    // Comes after the fields are filled, so that the checks below show which of them it replaces
    // and which it leaves.
    o.changeFormat(format, req);
    QCOMPARE(o.format, format);
    QCOMPARE(o.archivePath, expectedPath);
    QCOMPARE(o.method, expectedMethod);
    // Dictionary and threads stay; the command line ignores what a format cannot use.
    QCOMPARE(o.dict, QStringLiteral("64m"));
    QCOMPARE(o.threads, QStringLiteral("3"));

    // ZipCrypto is a zip method only, and does not come back with zip.
    AddRequest fresh;
    AddOptions e;
    e.changeFormat(QStringLiteral("zip"), fresh);
    e.encMethod = QStringLiteral("ZipCrypto");
    // Choosing the same format again must not reset the encryption method; only a format that
    // lacks it does, as the change to 7z below shows.
    e.changeFormat(QStringLiteral("zip"), fresh);
    QCOMPARE(e.encMethod, QStringLiteral("ZipCrypto"));
    e.changeFormat(QStringLiteral("7z"), fresh);
    QCOMPARE(e.encMethod, QStringLiteral("AES-256"));
    e.changeFormat(QStringLiteral("zip"), fresh);
    QCOMPARE(e.encMethod, QStringLiteral("AES-256"));
}

void TestAddArguments::applyRequest()
{
    AddRequest req = baseRequest();
    req.format = QStringLiteral("zip");
    req.archivePath = QStringLiteral("/tmp/w/w.zip");
    req.password = QStringLiteral("secret");
    // The request's wish to delete its source ends up as the deleteAfter option.
    req.deleteSource = true;
    AddOptions o;
    o.applyRequest(req);
    QCOMPARE(o.format, QStringLiteral("zip"));
    QCOMPARE(o.archivePath, QStringLiteral("/tmp/w/w.zip"));
    QCOMPARE(o.method, AddOptions::autoChoice());
    QVERIFY(o.deleteAfter);
    // A proposed password needs no retyping.
    QCOMPARE(o.password2, QStringLiteral("secret"));
    QVERIFY(!o.passwordsDiffer());

    // An existing archive keeps the name it came with, whatever its extension.
    AddRequest existing = baseRequest();
    // The format is zip but the name ends in .jar. Making the extension fit would point the
    // command at another file.
    existing.existing = true;
    existing.format = QStringLiteral("zip");
    existing.archivePath = QStringLiteral("/tmp/w/w.jar");
    AddOptions e;
    e.applyRequest(existing);
    QCOMPARE(e.archivePath, QStringLiteral("/tmp/w/w.jar"));
}

void TestAddArguments::choiceTables()
{
    QCOMPARE(AddChoices::methodChoices(QStringLiteral("7z")).size(), 8);
    QCOMPARE(AddChoices::methodChoices(QStringLiteral("zip")).at(1), QStringLiteral("Deflate"));
    QCOMPARE(AddChoices::methodChoices(QStringLiteral("gzip")),
             QStringList{QStringLiteral("Deflate")});
    QCOMPARE(AddChoices::methodChoices(QStringLiteral("wim")),
             QStringList{QStringLiteral("\u2014")});

    // For 8 processors the list runs to twice that number: the automatic entry and 1 to 16 make
    // 17.
    const QStringList threads = AddChoices::threadChoices(8);
    QCOMPARE(threads.size(), 17);
    QCOMPARE(threads.first(), AddOptions::autoChoice());
    QCOMPARE(threads.at(1), QStringLiteral("1"));
    QCOMPARE(threads.last(), QStringLiteral("16"));

    // In the order of AddChoices::formats(), since both lists are compared by position. A format
    // added or moved there needs the same change here.
    const QStringList exts{QStringLiteral("7z"),     QStringLiteral("zip"),
                           QStringLiteral("tar"),    QStringLiteral("gz"),
                           QStringLiteral("bz2"),    QStringLiteral("xz"),
                           QStringLiteral("wim"),    QStringLiteral("tar.gz"),
                           QStringLiteral("tar.xz"), QStringLiteral("tar.bz2")};
    QCOMPARE(AddChoices::formats().size(), exts.size());
    for (int i = 0; i < AddChoices::formats().size(); ++i)
        QCOMPARE(AddChoices::formatExtension(AddChoices::formats().at(i)), exts.at(i));

    // The outer parentheses are needed: the preprocessor would otherwise split the macro's
    // argument at the comma inside the braces.
    QCOMPARE(AddChoices::encryptionMethods(QStringLiteral("zip")),
             (QStringList{QStringLiteral("ZipCrypto"), QStringLiteral("AES-256")}));
    QCOMPARE(AddChoices::encryptionMethods(QStringLiteral("7z")),
             QStringList{QStringLiteral("AES-256")});

    // The label after the size is dropped, and a preset without a label is returned unchanged.
    QCOMPARE(AddChoices::volumePresetValue(QStringLiteral("8128M - DVD DL")),
             QStringLiteral("8128M"));
    QCOMPARE(AddChoices::volumePresetValue(QStringLiteral("10M")), QStringLiteral("10M"));
    // The unit is shown in upper case, while words such as "Auto" pass through untouched.
    QCOMPARE(AddChoices::sizeDisplay(QStringLiteral("1536m")), QStringLiteral("1536M"));
    QCOMPARE(AddChoices::sizeDisplay(AddOptions::nonSolidChoice()), AddOptions::nonSolidChoice());
    QCOMPARE(AddChoices::sizeDisplay(QStringLiteral("Auto")), QStringLiteral("Auto"));
    // Every dictionary offered is a size the estimate can read.
    for (const QString &d : AddChoices::dicts().mid(1))
        QVERIFY2(AddChoices::parseSize(d) > 0, qPrintable(d));
}

void TestAddArguments::parseSize_data()
{
    QTest::addColumn<QString>("text");
    // A double, because a size may be typed with a fraction.
    QTest::addColumn<double>("bytes");
    // Units are powers of 1024: 64 * 1048576 = 67108864.
    QTest::newRow("64m") << "64m" << 67108864.0;
    QTest::newRow("1536m") << "1536m" << 1610612736.0;
    QTest::newRow("upper case") << "64K" << 65536.0;
    QTest::newRow("g") << "1g" << 1073741824.0;
    // A number without a unit counts bytes.
    QTest::newRow("plain") << "273" << 273.0;
    // The fraction is multiplied before any rounding: 1.5 * 1024 = 1536.
    QTest::newRow("fraction") << "1.5k" << 1536.0;
    // From here on the rows are not sizes, and 0 is how that is reported. Blanks are not trimmed:
    // " 64m" is refused too.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("suffix only") << "m" << 0.0;
    QTest::newRow("leading blank") << " 64m" << 0.0;
    QTest::newRow("not a number") << "big" << 0.0;
    QTest::newRow("auto") << AddOptions::autoChoice() << 0.0;
}

void TestAddArguments::parseSize()
{
    QFETCH(QString, text);
    QFETCH(double, bytes);
    // For doubles QCOMPARE accepts a tiny relative difference, but where 0 is expected only 0
    // passes.
    QCOMPARE(AddChoices::parseSize(text), bytes);
}

void TestAddArguments::memoryEstimate_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QString>("dict");
    QTest::addColumn<QString>("threads");
    QTest::addColumn<qint64>("compress");
    QTest::addColumn<qint64>("decompress");

    const QString A = AddOptions::autoChoice();
    // With 8 processors, level 5 works out as a 16 MiB dictionary and 8 threads. Compressing takes
    // (11.5 * 16 + 6) MiB = 190 MiB for every two threads, so 4 * 190 = 760 MiB, which is
    // 796917760 bytes. Decompressing takes the dictionary and 2 MiB more, 18 MiB.
    QTest::newRow("level 5, all automatic")
        << "7z" << 5 << A << A << A << qint64(796917760) << qint64(18874368);
    // One thread counts as a full pair, not as half of one: 11.5 * 64 + 6 = 742 MiB for the 64 MiB
    // dictionary of level 9.
    QTest::newRow("level 9, one thread")
        << "7z" << 9 << A << A << "1" << qint64(778043392) << qint64(69206016);
    // Works out at 10 MiB a thread for compressing and 7 MiB for decompressing, so here the thread
    // count weighs on both figures.
    QTest::newRow("BZip2, 4 threads")
        << "7z" << 5 << "BZip2" << A << "4" << qint64(41943040) << qint64(29360128);
    QTest::newRow("Deflate, 4 threads")
        << "7z" << 5 << "Deflate" << A << "4" << qint64(8388608) << qint64(2097152);
    // The same figures as in the row above, reached without naming the method.
    QTest::newRow("zip automatic is Deflate")
        << "zip" << 5 << A << A << "4" << qint64(8388608) << qint64(2097152);
    // Eight threads would give four times as much by the rule of the first row, but a single 742
    // MiB is expected.
    QTest::newRow("LZMA ignores threads")
        << "7z" << 5 << "LZMA"
        << "64m"
        << "8" << qint64(11.5 * 64 * 1048576 + 6 * 1048576) << qint64(66 * 1048576);
    // The same amount both ways: the 1 MiB given as dictionary and 2 MiB more.
    QTest::newRow("PPMd") << "7z" << 5 << "PPMd"
                          << "1m" << A << qint64(3 * 1048576) << qint64(3 * 1048576);
    // Three threads count as one and a half pairs, so the result is not rounded to whole pairs.
    // The dictionary of level 1 is 262144 bytes, 256 KiB.
    QTest::newRow("odd thread count")
        << "7z" << 1 << A << A << "3" << qint64((11.5 * 262144 + 6 * 1048576) * 1.5)
        << qint64(262144 + 2097152);
    // Level 0 leaves no dictionary to count, and only the fixed parts remain: 6 MiB and 2 MiB.
    QTest::newRow("store only") << "7z" << 0 << A << A << "2" << qint64(6 * 1048576)
                                << qint64(2097152);
    QTest::newRow("tar") << "tar" << 5 << QStringLiteral("\u2014") << A << "2" << qint64(4194304)
                         << qint64(2097152);
}

void TestAddArguments::memoryEstimate()
{
    QFETCH(QString, format);
    QFETCH(int, level);
    QFETCH(QString, method);
    QFETCH(QString, dict);
    QFETCH(QString, threads);
    QFETCH(qint64, compress);
    QFETCH(qint64, decompress);

    AddOptions o;
    // Set directly and not through changeFormat(), which would replace the row's method with its
    // own.
    o.format = format;
    o.level = level;
    o.method = method;
    o.dict = dict;
    o.threads = threads;
    // The 8 is the number of processors, which counts only where a row leaves the threads
    // automatic.
    const AddChoices::MemoryEstimate m = AddChoices::memoryEstimate(o, 8);
    QCOMPARE(m.compress, compress);
    QCOMPARE(m.decompress, decompress);
}

void TestAddArguments::singleFileWarning()
{
    // Passes even if the compiled-in path cannot be resolved from the current folder, because a
    // missing item raises no warning either, as the last check shows.
    const QString file = QStringLiteral(__FILE__);
    const QString folder = QStringLiteral(".");
    QVERIFY(!AddChoices::singleFileWarning(QStringLiteral("gzip"), {file}));
    // A single item is not enough by itself: these formats hold one file, so a folder must warn.
    QVERIFY(AddChoices::singleFileWarning(QStringLiteral("gzip"), {folder}));
    // Items are counted, not compared: the same file given twice still makes two.
    QVERIFY(AddChoices::singleFileWarning(QStringLiteral("xz"), {file, file}));
    // An empty list warns as well, since the condition is exactly one item and not at most one.
    QVERIFY(AddChoices::singleFileWarning(QStringLiteral("bzip2"), {}));
    QVERIFY(!AddChoices::singleFileWarning(QStringLiteral("7z"), {file, file}));
    // One item that does not exist is not a folder: no warning.
    QVERIFY(
        !AddChoices::singleFileWarning(QStringLiteral("xz"), {QStringLiteral("/nonexistent/x")}));
}

// Runs with a QCoreApplication, so no display is needed: the options are filled in by code and no
// dialog is opened.
QTEST_GUILESS_MAIN(TestAddArguments)
#include "tst_addarguments.moc"
