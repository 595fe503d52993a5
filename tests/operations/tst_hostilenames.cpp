// The hostile-name table through every command of the application that
// names files or archive members, as the user gives them: each touches
// exactly the row chosen, and every neighbour (the name's decoy, another
// file, a named pipe beside them) stays byte for byte as it was. A new
// command that takes names joins this test.

#include "PaneWait.h"
#include "operations/AddFlow.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"
#include "operations/MemberSelection.h"
#include "options/AddOptions.h"

#include "ModelFixture.h"
#include "TestSupport.h"
#include "core/EngineCommands.h"
#include "core/EngineProcess.h"
#include "core/EngineResult.h"
#include "core/Listing.h"

#include <QDir>
#include <QProcess>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

QSet<QString> filesIn(const QString &folder)
{
    const QStringList names = QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::System
                                                     | QDir::NoDotAndDotDot | QDir::Hidden);
    return QSet<QString>(names.begin(), names.end());
}

// The text of the newest job window's job once it has ended.
QString finishedJobText(const ModelFixture &f)
{
    StreamJob *job = f.view.jobs.empty() ? nullptr : f.view.jobs.back().get();
    if (!job || !QTest::qWaitFor([job] { return !job->running(); }, 60000))
        return u"<no job>"_s;
    return job->text();
}

// The extract dialog of the active pane's selection, confirmed into dest;
// waits for the job.
bool extractSelectedTo(ModelFixture &f, const QString &dest)
{
    f.model->extractSelected();
    if (!f.model->extractReq())
        return false;
    const ExtractRequest req = *f.model->extractReq();
    ExtractOptions options;
    options.dest = dest;
    return f.jobs([&] { f.model->extraction().confirm(req, options, [](bool) {}); });
}

// What a member of archive holds, as the engine extracts it.
QByteArray engineRead(const QString &archive, const QString &member)
{
    QByteArray bytes;
    EngineProcess::Options options;
    options.output = EngineProcess::Output::Separate;
    options.onChunk = [&bytes](QByteArrayView chunk) { bytes.append(chunk); };
    const EngineResult r = EngineProcess::run(
        EngineCommands::streamMember(archive, member, std::nullopt), options);
    return r.ok() ? bytes : QByteArray("<failed>");
}

// The paths GNU tar lists in a tarball, as stored.
QSet<QString> tarPaths(const QString &archive)
{
    QProcess p;
    p.start(u"tar"_s, {u"--quoting-style=literal"_s, u"-tf"_s, archive});
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return {u"<failed>"_s};
    QSet<QString> paths;
    for (const QByteArray &line : p.readAllStandardOutput().split('\n')) {
        QString path = QString::fromUtf8(line);
        while (path.endsWith(u'/'))
            path.chop(1);
        if (!path.isEmpty())
            paths << path;
    }
    return paths;
}

} // namespace

class TestHostileNames : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void archiveCommands_data();
    void archiveCommands();
    void tarballCommands_data() { archiveCommands_data(); }
    void tarballCommands();
    void conflictAnswers_data() { archiveCommands_data(); }
    void conflictAnswers();
    void linksRootsAndAbsolutePaths_data() { archiveCommands_data(); }
    void linksRootsAndAbsolutePaths();
    void allRowsButOne_data() { archiveCommands_data(); }
    void allRowsButOne();
    void rewrittenChanges_data() { archiveCommands_data(); }
    void rewrittenChanges();

private:
    QTemporaryDir m_dir;
};

void TestHostileNames::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestHostileNames::archiveCommands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("decoy");
    for (const HostileName &h : hostileNames())
        if (h.reach == Reach::Everywhere)
            QTest::newRow(h.label) << h.name << h.decoy;
}

void TestHostileNames::archiveCommands()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(QString::fromLatin1(QTest::currentDataTag()));
    QMap<QString, QByteArray> content{{name, "hostile"}, {u"other.txt"_s, "other"}};
    if (!decoy.isEmpty())
        content.insert(decoy, "decoy");
    const QSet<QString> all(content.keyBegin(), content.keyEnd());
    const QSet<QString> rest = all - QSet<QString>{name};
    // What lies beside the named row stays as it was.
    const auto untouched = [&](const QString &folder, const QSet<QString> &names) {
        for (const QString &n : names)
            if (readFile(folder + u'/' + n) != content.value(n))
                return false;
        return true;
    };

    // A folder with the three files and a named pipe, and an archive of them.
    const QString src = work + u"/src"_s;
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        QVERIFY(writeFile(src + u'/' + it.key(), it.value()));
    QCOMPARE(::mkfifo(QFile::encodeName(src + u"/pipe"_s).constData(), 0600), 0);
    const QString archive = makeArchive(work + u"/a.7z"_s, work + u"/asrc"_s, content);
    QVERIFY(!archive.isEmpty());

    auto f = ModelFixture::twoFolders(src, work, m_dir);
    const auto select = [&](Panel *pane, const QString &row) {
        f->model->setActive(pane == f->pane(0) ? 0 : 1);
        pane->setSelection({row});
        return pane->selectedEntries().size() == 1;
    };

    // Add the one file.
    QVERIFY(select(f->pane(0), src + u'/' + name));
    f->model->addSelected();
    QVERIFY(f->model->addReq());
    const AddRequest addReq = *f->model->addReq();
    AddOptions addOptions;
    addOptions.applyRequest(addReq);
    addOptions.archivePath = work + u"/added.7z"_s;
    QVERIFY(f->jobs([&] { QVERIFY(f->model->adding().confirm(addReq, addOptions)); }));
    QCOMPARE(archiveMembers(addOptions.archivePath), QSet<QString>{name});
    QVERIFY(untouched(src, all));
    QCOMPARE(filesIn(src), all | QSet<QString>{u"pipe"_s});

    // Extract the one member.
    Panel *arc = f->pane(0);
    QVERIFY(goToListed(arc, archive));
    QVERIFY(arc->inArchive());
    QVERIFY(select(arc, name));
    const QString selected = work + u"/selected"_s;
    QVERIFY(extractSelectedTo(*f, selected));
    QCOMPARE(filesIn(selected), QSet<QString>{name});
    QVERIFY(untouched(selected, {name}));

    // Extract everything, answering "否" for the one that exists: it alone
    // is kept.
    const QString everything = work + u"/all"_s;
    QVERIFY(writeFile(everything + u'/' + name, "old"));
    arc->setSelection({});
    f->questions.answerButton(2); // "否"
    QVERIFY(extractSelectedTo(*f, everything));
    QCOMPARE(readFile(everything + u'/' + name), QByteArray("old"));
    QVERIFY(untouched(everything, rest));
    QCOMPARE(filesIn(everything), all);

    // Extract here and to subfolders, from a folder named like the member.
    const QString holder = work + u'/' + name.left(200) + u"-dir"_s;
    QVERIFY(QDir().mkpath(holder));
    QVERIFY(QFile::copy(archive, holder + u"/x.7z"_s));
    QVERIFY(f->jobs([&] { f->model->quickExtract({holder + u"/x.7z"_s}, false); }));
    QCOMPARE(filesIn(holder), all | QSet<QString>{u"x.7z"_s});
    QVERIFY(untouched(holder, all));
    QVERIFY(f->jobs([&] { f->model->quickExtract({holder + u"/x.7z"_s}, true); }));
    QCOMPARE(filesIn(holder + u"/x"_s), all);
    QVERIFY(untouched(holder + u"/x"_s, all));

    // Open, drag and copy the member out: one file, its own bytes.
    QVERIFY(select(arc, name));
    QVERIFY(f->jobs([&] { f->model->openMembers(arc, arc->selectedEntries()); }));
    QCOMPARE(f->platform.opened.size(), 1);
    QCOMPARE(QFileInfo(f->platform.opened.first()).fileName(), name);
    QCOMPARE(readFile(f->platform.opened.first()), QByteArray("hostile"));
    const std::optional<QString> dragged = f->model->dragOutURL(arc,
                                                                arc->selectedEntries().first());
    QVERIFY(dragged);
    QCOMPARE(filesIn(QFileInfo(*dragged).path()), QSet<QString>{name});
    QCOMPARE(readFile(*dragged), QByteArray("hostile"));
    const QString copied = work + u"/copied"_s;
    f->questions.answerText(copied);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));
    QCOMPARE(filesIn(copied), QSet<QString>{name});
    QVERIFY(untouched(copied, {name}));

    // Checksums of the one member.
    // The member extracted first, as a job of its own.
    QVERIFY(f->jobs([&] { f->model->checksumSelected(u"CRC32"_s); }));
    const QString sums = finishedJobText(*f);
    QVERIFY2(sums.contains(name) && !sums.contains(u"other.txt"), qPrintable(sums));
    if (!decoy.isEmpty())
        QVERIFY2(!sums.contains(u"  "_s + decoy + u'\n'), qPrintable(sums));

    // Test, then delete the one member.
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.first().first, u"测试完成：没有发现错误"_s);
    QVERIFY(select(arc, name));
    f->questions.answerButton(0); // "删除"
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    QCOMPARE(archiveMembers(archive), rest);

    QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const QStringList alerts = f->asked().filter(u"失败"_s) + f->asked().filter(u"出错"_s);
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

// A compressed tarball made by the add dialog of the selected file, then read
// through the engine's stream pipeline by every command that reads one.
void TestHostileNames::tarballCommands()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(u"tarball-"_s
                                        + QString::fromLatin1(QTest::currentDataTag()));
    QMap<QString, QByteArray> content{{name, "hostile"}, {u"other.txt"_s, "other"}};
    if (!decoy.isEmpty())
        content.insert(decoy, "decoy");
    const QSet<QString> all(content.keyBegin(), content.keyEnd());
    const QString src = work + u"/src"_s;
    for (auto it = content.cbegin(); it != content.cend(); ++it)
        QVERIFY(writeFile(src + u'/' + it.key(), it.value()));
    QCOMPARE(::mkfifo(QFile::encodeName(src + u"/pipe"_s).constData(), 0600), 0);
    auto f = ModelFixture::twoFolders(src, work, m_dir);

    // Made of everything but the pipe, as tar.gz.
    QStringList files;
    for (const QString &n : all)
        files << src + u'/' + n;
    f->pane(0)->setSelection({files.begin(), files.end()});
    f->model->addSelected();
    QVERIFY(f->model->addReq());
    const AddRequest addReq = *f->model->addReq();
    AddOptions addOptions;
    addOptions.applyRequest(addReq);
    addOptions.changeFormat(u"tar.gz"_s, addReq);
    addOptions.archivePath = work + u"/t.tar.gz"_s;
    QVERIFY(f->jobs([&] { QVERIFY(f->model->adding().confirm(addReq, addOptions)); }));
    const QString archive = addOptions.archivePath;

    // Browsed as its files, one member extracted, then all with "否" for it.
    Panel *arc = f->pane(0);
    QVERIFY(goToListed(arc, archive));
    QVERIFY(arc->inArchive());
    QStringList rows;
    for (const Entry &e : arc->entries())
        rows << e.name;
    rows.removeOne(u".."_s);
    QCOMPARE(QSet<QString>(rows.begin(), rows.end()), all);
    f->model->setActive(0);
    arc->setSelection({name});
    QCOMPARE(arc->selectedEntries().size(), 1);
    const QString selected = work + u"/selected"_s;
    QVERIFY(extractSelectedTo(*f, selected));
    QCOMPARE(filesIn(selected), QSet<QString>{name});
    QCOMPARE(readFile(selected + u'/' + name), QByteArray("hostile"));
    const QString everything = work + u"/all"_s;
    QVERIFY(writeFile(everything + u'/' + name, "old"));
    arc->setSelection({});
    f->questions.answerButton(2); // "否"
    QVERIFY(extractSelectedTo(*f, everything));
    QCOMPARE(filesIn(everything), all);
    for (const QString &n : all)
        QCOMPARE(readFile(everything + u'/' + n), n == name ? "old" : content.value(n));

    // Opened, summed and tested.
    arc->setSelection({name});
    QVERIFY(f->jobs([&] { f->model->openMembers(arc, arc->selectedEntries()); }));
    QCOMPARE(f->platform.opened.size(), 1);
    QCOMPARE(readFile(f->platform.opened.first()), QByteArray("hostile"));
    // The member extracted first, as a job of its own.
    QVERIFY(f->jobs([&] { f->model->checksumSelected(u"CRC32"_s); }));
    const QString sums = finishedJobText(*f);
    QVERIFY2(sums.contains(name) && !sums.contains(u"other.txt"), qPrintable(sums));
    QVERIFY(f->jobs([&] { f->model->testSelected(); }));
    QCOMPARE(f->view.texts.size(), 1);
    QCOMPARE(f->view.texts.first().first, u"测试完成：没有发现错误"_s);

    QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const QStringList alerts = f->asked().filter(u"失败"_s) + f->asked().filter(u"出错"_s);
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

// Existing files answered one by one, the name stored twice in a tar (as
// "tar -r" appends a file again): "是" replaces the name's file with the
// later member, "否" keeps the decoy's, "自动重命名" puts other.txt beside
// the one there. One question a file; nothing else is left.
void TestHostileNames::conflictAnswers()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(u"conflicts-"_s
                                        + QString::fromLatin1(QTest::currentDataTag()));
    const QString src = work + u"/src"_s;
    const QString archive = work + u"/t.tar"_s;
    // GNU tar takes the names from its input, each literally.
    const auto tar = [&](const char *command, const QStringList &names) {
        QByteArray list;
        for (const QString &n : names)
            list += QFile::encodeName(n) + '\0';
        QProcess p;
        p.setWorkingDirectory(src);
        p.start(u"tar"_s,
                {QString::fromLatin1(command), u"-f"_s, archive, u"--null"_s,
                 u"--verbatim-files-from"_s, u"-T"_s, u"-"_s});
        p.write(list);
        p.closeWriteChannel();
        return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit
            && p.exitCode() == 0;
    };
    QStringList asked{name, u"other.txt"_s}; // in the listing's order
    if (!decoy.isEmpty())
        asked.insert(1, decoy);
    QVERIFY(writeFile(src + u'/' + name, "first"));
    if (!decoy.isEmpty())
        QVERIFY(writeFile(src + u'/' + decoy, "decoy"));
    QVERIFY(writeFile(src + u"/other.txt"_s, "other"));
    QVERIFY(tar("-c", asked));
    QVERIFY(writeFile(src + u'/' + name, "hostile"));
    QVERIFY(tar("-r", {name}));

    const QString dest = work + u"/out"_s;
    for (const QString &n : asked)
        QVERIFY(writeFile(dest + u'/' + n, "old"));
    auto f = ModelFixture::inFolder(work, m_dir);
    for (const QString &n : asked)
        f->questions.answerButton(n == name ? 0 : n == decoy ? 2 : 4); // 是, 否, 自动重命名
    ExtractRequest req;
    req.archives = {archive};
    req.dest = dest;
    ExtractOptions options;
    options.dest = dest;
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));

    QCOMPARE(f->questions.asked().size(), asked.size());
    for (const ScriptedQuestions::Question &q : f->questions.asked())
        QCOMPARE(q.title, u"确认文件替换"_s);
    QCOMPARE(f->questions.pendingAnswers(), 0);
    QCOMPARE(readFile(dest + u'/' + name), QByteArray("hostile"));
    if (!decoy.isEmpty())
        QCOMPARE(readFile(dest + u'/' + decoy), QByteArray("old"));
    QCOMPARE(readFile(dest + u"/other.txt"_s), QByteArray("old"));
    QCOMPARE(readFile(dest + u"/other_1.txt"_s), QByteArray("other"));
    QCOMPARE(filesIn(dest),
             QSet<QString>(asked.begin(), asked.end()) | QSet<QString>{u"other_1.txt"_s});
}

// A "./" tarball whose members, links and refused links bear the name:
// root removal, the links kept and left out (named in the alert), and the
// absolute paths question, from the dialog and quick extraction.
void TestHostileNames::linksRootsAndAbsolutePaths()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(u"links-"_s + QString::fromLatin1(QTest::currentDataTag()));
    using M = TarMember;
    QList<TarMember> members{{u"./"_s, M::Folder},
                             {u"./top/"_s, M::Folder},
                             {u"./top/"_s + name, M::File, "hostile"},
                             {u"./top/other.txt"_s, M::File, "other"},
                             {u"./top/sub/"_s + name, M::Symlink, {}, u"../"_s + name},
                             {u"./top/out/"_s + name, M::Symlink, {}, u"../../../"_s + name},
                             {u"./top/out/keep.txt"_s, M::File, "keep"}};
    if (!decoy.isEmpty())
        members << TarMember{u"./top/"_s + decoy, M::File, "decoy"};
    const QString archive = makeTar(work + u"/top.tar"_s, members);
    QVERIFY(!archive.isEmpty());
    auto f = ModelFixture::twoFolders(work, work, m_dir);

    // Into "top" without the root: the in-tree link kept, the one that
    // climbs out left out and named.
    const auto check = [&](const QString &top) {
        QCOMPARE(readFile(top + u'/' + name), QByteArray("hostile"));
        QCOMPARE(readFile(top + u"/other.txt"_s), QByteArray("other"));
        QCOMPARE(QFileInfo(top + u"/sub/"_s + name).symLinkTarget(),
                 QFileInfo(top + u'/' + name).absoluteFilePath());
        QCOMPARE(filesIn(top + u"/out"_s), QSet<QString>{u"keep.txt"_s});
        if (!decoy.isEmpty())
            QCOMPARE(readFile(top + u'/' + decoy), QByteArray("decoy"));
        const QStringList alerts = f->asked();
        QCOMPARE(alerts.size(), 1);
        QVERIFY2(alerts.first().endsWith(u"\n./top/out/"_s + name + u" → ../../../"_s + name),
                 qPrintable(alerts.first()));
        f->questions.clear();
    };
    ExtractRequest req;
    req.archives = {archive};
    ExtractOptions options;
    options.dest = work + u"/top"_s;
    options.elimRoot = true;
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    check(work + u"/top"_s);
    QCOMPARE(filesIn(work + u"/top"_s),
             QSet<QString>({name, u"other.txt"_s, u"sub"_s, u"out"_s})
                 | (decoy.isEmpty() ? QSet<QString>() : QSet<QString>{decoy}));
    // Quick extraction keeps the root.
    QVERIFY(QDir().mkpath(work + u"/quick"_s));
    QVERIFY(QFile::copy(archive, work + u"/quick/top.tar"_s));
    QVERIFY(f->jobs([&] { f->model->quickExtract({work + u"/quick/top.tar"_s}, true); }));
    check(work + u"/quick/top/top"_s);

    // A member at an absolute path bearing the name: asked about, named.
    const QString elsewhere = work + u"/elsewhere/"_s + name;
    const QString absolute = makeTar(work + u"/abs.tar"_s, {{elsewhere, M::File, "abs"}});
    QVERIFY(!absolute.isEmpty());
    req.archives = {absolute};
    options.dest = work + u"/absolute"_s;
    options.elimRoot = false;
    options.pathMode = 2;
    f->questions.answerButton(1); // "取消"
    std::optional<bool> started;
    f->model->extraction().confirm(req, options, [&](bool s) { started = s; });
    QTRY_VERIFY_WITH_TIMEOUT(started.has_value(), 60000);
    QVERIFY(!*started);
    QCOMPARE(f->asked(),
             QStringList{u"写到所选文件夹之外|以下项目将写到所选文件夹之外：\n"_s + elsewhere});
    QVERIFY(!QFileInfo::exists(work + u"/elsewhere"_s));
    QVERIFY(!QFileInfo::exists(options.dest));
    QVERIFY(f->questions.unanswered().isEmpty());
}

// Every row of a thousand but the hostile one: the folder is named and the
// one row excluded (a literal name, never a pattern), or, where the engine's
// deletion cannot take it so, each row named. Either way the one row alone
// stays out, and its decoy goes with the others.
void TestHostileNames::allRowsButOne()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(u"allbutone-"_s
                                        + QString::fromLatin1(QTest::currentDataTag()));
    QMap<QString, QByteArray> content{{u"d/"_s + name, "hostile"}, {u"top.txt"_s, "top"}};
    if (!decoy.isEmpty())
        content.insert(u"d/"_s + decoy, "decoy");
    for (int i = 0; i < 1000; ++i)
        content.insert(u"d/f%1.txt"_s.arg(i), "f");
    const QString archive = makeArchive(work + u"/a.7z"_s, work + u"/src"_s, content);
    QVERIFY(!archive.isEmpty());

    auto f = ModelFixture::inFolder(work, m_dir);
    Panel *arc = f->pane();
    QVERIFY(goToListed(arc, archive + u"/d"_s));
    QVERIFY(arc->inArchive());
    QStringList rows;
    for (const Entry &e : arc->entries())
        if (!e.isParent && e.name != name)
            rows << e.path;
    QCOMPARE(rows.size(), content.size() - 2);
    f->select(rows);
    QVERIFY(MemberSelection::of(*arc).wholeFolder);

    const QString out = work + u"/out"_s;
    QVERIFY(extractSelectedTo(*f, out));
    QSet<QString> expected;
    for (const QString &row : std::as_const(rows))
        expected << row.sliced(2);
    QCOMPARE(filesIn(out + u"/d"_s), expected);
    QVERIFY(!QFileInfo::exists(out + u"/top.txt"_s));

    f->select(rows);
    f->questions.answerButton(0); // "删除"
    QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
    QCOMPARE(archiveMembers(archive), (QSet<QString>{u"d/"_s + name, u"top.txt"_s}));
    QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
    const QStringList alerts = f->asked().filter(u"失败"_s) + f->asked().filter(u"出错"_s);
    QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
}

// Every change of a compressed tarball and of a zip inside a 7z, which are
// rewritten: the member put back, renamed away and back, deleted, made
// again as a folder, and added from a file. Each touches the one member:
// the engine (and GNU tar, for the tarball) then lists exactly what is
// expected, and the decoy and the other file keep their bytes.
void TestHostileNames::rewrittenChanges()
{
    QFETCH(QString, name);
    QFETCH(QString, decoy);
    const QString work = m_dir.filePath(u"rewrite-"_s
                                        + QString::fromLatin1(QTest::currentDataTag()));
    QMap<QString, QByteArray> content{{name, "hostile"}, {u"other.txt"_s, "other"}};
    if (!decoy.isEmpty())
        content.insert(decoy, "decoy");
    const QSet<QString> all(content.keyBegin(), content.keyEnd());
    const QSet<QString> rest = all - QSet<QString>{name};
    QVERIFY(writeFile(work + u"/files/"_s + name, "hostile"));

    const QString tar = makeArchive(work + u"/t.tar"_s, work + u"/tsrc"_s, content, {u"-ttar"_s});
    QVERIFY(!tar.isEmpty());
    QCOMPARE(QProcess::execute(u"gzip"_s, {u"-n"_s, tar}), 0);
    const QString inner = makeArchive(work + u"/inner.zip"_s, work + u"/zsrc"_s, content);
    QVERIFY(!inner.isEmpty());
    const QString outer = makeArchive(work + u"/outer.7z"_s, work + u"/osrc"_s,
                                      {{u"inner.zip"_s, readFile(inner)}});
    QVERIFY(!outer.isEmpty());

    for (const bool nested : {false, true}) {
        auto f = ModelFixture::twoFolders(work, work, m_dir);
        Panel *arc = f->pane(0);
        QVERIFY(goToListed(arc, nested ? outer + u"/inner.zip"_s : tar + u".gz"_s));
        QVERIFY(arc->inArchive());
        QCOMPARE(arc->nested(), nested);
        // The changed archive as it is on disk now: the tarball itself, or
        // the zip as the 7z holds it.
        int reads = 0;
        const auto now = [&]() -> QString {
            if (!nested)
                return tar + u".gz"_s;
            const QString file = work + u"/read-"_s + QString::number(reads++) + u"/inner.zip"_s;
            writeFile(file, engineRead(outer, u"inner.zip"_s));
            return file;
        };
        const auto check = [&](const QSet<QString> &expected, const QByteArray &named,
                               const char *step) -> QString {
            const QString file = now();
            const QString where = QString::fromLatin1(step) + (nested ? u" (nested)"_s : u""_s);
            if (archiveMembers(file) != expected)
                return u"the engine lists "_s
                    + QStringList(archiveMembers(file).values()).join(u" | ") + u" after "_s
                    + where;
            if (!nested && tarPaths(file) != expected)
                return u"GNU tar lists "_s + QStringList(tarPaths(file).values()).join(u" | ")
                    + u" after "_s + where;
            for (const QString &n : rest) {
                if (engineRead(file, n) != content.value(n))
                    return n + u" changed after "_s + where;
            }
            if (!named.isEmpty() && engineRead(file, name) != named)
                return u"the member holds "_s + QString::fromUtf8(engineRead(file, name))
                    + u" after "_s + where;
            return QString();
        };
        f->model->setActive(0);
        const auto select = [&](const QString &row) {
            arc->setSelection({f->rowPath(row)});
            return arc->selectedEntries().size() == 1;
        };

        // Put back.
        QVERIFY(writeFile(work + u"/edited/"_s + name, "HOSTILE"));
        MemberUpdate update;
        update.archive = arc->archive();
        update.nesting = arc->nesting();
        update.member = name;
        update.file = work + u"/edited/"_s + name;
        std::optional<EngineResult> result;
        QVERIFY(f->jobs([&] {
            QVERIFY(f->model->updateMember(update, [&](const EngineResult &r) { result = r; }));
        }));
        QVERIFY(result && result->ok());
        QCOMPARE(check(all, "HOSTILE", "put back"), QString());

        // Renamed away and back.
        QVERIFY(select(name));
        f->questions.answerText(u"renamed.txt"_s);
        QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
        QCOMPARE(check(rest | QSet<QString>{u"renamed.txt"_s}, {}, "rename"), QString());
        QVERIFY(select(u"renamed.txt"_s));
        f->questions.answerText(name);
        QVERIFY(f->jobs([&] { f->model->renameSelected(); }));
        QCOMPARE(check(all, "HOSTILE", "rename back"), QString());

        // Deleted, made as a folder, deleted again.
        QVERIFY(select(name));
        f->questions.answerButton(0); // 删除
        QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
        QCOMPARE(check(rest, {}, "delete"), QString());
        f->questions.answerText(name);
        QVERIFY(f->jobs([&] { f->model->newItem(true); }));
        QCOMPARE(check(all, {}, "new folder"), QString());
        QVERIFY(select(name));
        f->questions.answerButton(0); // 删除
        QVERIFY(f->jobs([&] { f->model->deleteSelected(); }));
        QCOMPARE(check(rest, {}, "delete the folder"), QString());

        // Added from its file.
        f->model->dropFiles({work + u"/files/"_s + name}, arc);
        QVERIFY(f->model->addReq());
        const AddRequest req = *f->model->addReq();
        AddOptions options;
        options.applyRequest(req);
        QVERIFY(f->jobs([&] { QVERIFY(f->model->adding().confirm(req, options)); }));
        f->model->setAddReq(std::nullopt);
        QCOMPARE(check(all, "hostile", "add"), QString());

        QVERIFY2(f->questions.unanswered().isEmpty(), qPrintable(f->asked().join(u'\n')));
        const QStringList alerts = f->asked().filter(u"失败"_s) + f->asked().filter(u"出错"_s)
            + f->asked().filter(u"不能"_s);
        QVERIFY2(alerts.isEmpty(), qPrintable(alerts.join(u'\n')));
    }
}

QTEST_MAIN(TestHostileNames)
#include "tst_hostilenames.moc"
