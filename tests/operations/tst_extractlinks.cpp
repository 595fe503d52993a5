// Extracting what could write outside the chosen folder, with the real
// engine: links that stay inside come back as GNU tar and dpkg-deb make them,
// links that point outside (and members below a link) are left out and
// named; root removal of "./" tarballs; absolute member paths asked about.
// From the dialog, quick extraction and copying members out alike.

#include "PaneWait.h"
#include "operations/ExtractFlow.h"

#include "core/Runner.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using namespace TestSupport;
using namespace Qt::StringLiterals;

namespace {

struct Fixture : ModelFixture
{
    using ModelFixture::ModelFixture;

    // The dialog's OK and the job's end; false when nothing ran.
    bool extract(const ExtractRequest &req, const ExtractOptions &options)
    {
        model->presentExtract(req);
        QSignalSpy running(model->runner(), &Runner::runningChanged);
        std::optional<bool> started;
        model->extraction().confirm(req, options, [&](bool s) { started = s; });
        if (!QTest::qWaitFor([&] { return started.has_value(); }, 60000) || !*started)
            return false;
        return QTest::qWaitFor([&] { return running.size() >= 2 && !model->runner()->running(); },
                               60000);
    }

    // The alerts ("title|message") shown so far.
    QStringList alerts() const
    {
        QStringList list;
        for (const auto &q : questions.asked())
            if (q.buttons.size() == 1)
                list << q.title + u'|' + q.message;
        return list;
    }
};

// Runs a program to its end; its exit status (-1: it did not run or end).
int runTool(const QString &program, const QStringList &args, const QString &cwd = QString(),
            QByteArray *output = nullptr)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    if (!cwd.isEmpty())
        p.setWorkingDirectory(cwd);
    p.start(program, args);
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit)
        return -1;
    const QByteArray out = p.readAll();
    if (output)
        *output = out;
    if (p.exitCode() != 0)
        qWarning("%s %s: %s", qPrintable(program), qPrintable(args.join(u' ')), out.constData());
    return p.exitCode();
}

// Every item below folder as `find -printf '%p %y %l\n'` prints it from
// there (path, type, link target), sorted: two trees compare whole.
QStringList tree(const QString &folder)
{
    QByteArray out;
    if (runTool(u"find"_s, {u"."_s, u"-printf"_s, u"%p %y %l\\n"_s}, folder, &out) != 0)
        return {u"<find failed>"_s};
    QStringList lines = QString::fromUtf8(out).split(u'\n', Qt::SkipEmptyParts);
    lines.sort();
    return lines;
}

bool makeLink(const QString &target, const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    return ::symlink(QFile::encodeName(target).constData(), QFile::encodeName(path).constData())
        == 0;
}

} // namespace

class TestExtractLinks : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void inTreeLinksAsGnuTar_data();
    void inTreeLinksAsGnuTar();
    void debAsDpkgDeb();
    void escapingLinksLeftOut_data();
    void escapingLinksLeftOut();
    void copiedRowsLinksStayInTheirFolder();
    void rootRemovalOfDotTarballs_data();
    void rootRemovalOfDotTarballs();
    void absolutePathsAsked();

private:
    QString path(const QString &relative) const { return m_root + u'/' + relative; }
    std::unique_ptr<Fixture> make() { return ModelFixture::inFolder<Fixture>(m_root, *m_dir); }
    // The tree SDKs and node_modules have: links that climb but stay inside.
    QString makeLinkTree(const QString &folder);
    // Extracts archive into dest the way "how" says: "dialog", "quick" (a
    // folder of its own next to it, which dest must be), "copy" (F5 of every
    // row of the archive's root to dest).
    bool extractBy(Fixture &f, const QString &how, const QString &archive, const QString &dest);

    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_root;
};

void TestExtractLinks::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_root = m_dir->filePath(u"root"_s);
    QVERIFY(QDir().mkpath(m_root));
}

QString TestExtractLinks::makeLinkTree(const QString &folder)
{
    const QString top = folder + u"/top"_s;
    if (!writeFile(top + u"/c.txt"_s, "see") || !writeFile(top + u"/share/tool/run.sh"_s, "run")
        || !writeFile(top + u"/a/b/plain.txt"_s, "plain")
        || !makeLink(u"../../c.txt"_s, top + u"/a/b/link"_s)
        || !makeLink(u"../share/tool/run.sh"_s, top + u"/bin/tool"_s)
        || !makeLink(u"a/b"_s, top + u"/ab"_s) || !makeLink(u"ab/link"_s, top + u"/chain"_s)
        || !makeLink(u"../../lib/x/main.js"_s, top + u"/node_modules/.bin/x"_s)
        || !writeFile(top + u"/node_modules/lib/x/main.js"_s, "js")
        || !makeLink(u"missing.txt"_s, top + u"/dangling"_s))
        return {};
    return top;
}

bool TestExtractLinks::extractBy(Fixture &f, const QString &how, const QString &archive,
                                 const QString &dest)
{
    if (how == u"dialog") {
        ExtractRequest req;
        req.archives = {archive};
        ExtractOptions options;
        options.dest = dest;
        return f.extract(req, options);
    }
    if (how == u"quick")
        return f.jobs([&] { f.model->quickExtract({archive}, true); });
    // F5 out of the archive's root to the other pane's folder.
    f.twoPanes();
    Panel *arc = f.pane(0);
    if (!goToListed(arc, archive))
        return false;
    if (!arc->inArchive())
        return false;
    QStringList rows;
    for (const Entry &e : arc->entries())
        if (!e.isParent)
            rows << e.name;
    arc->setSelection({rows.begin(), rows.end()});
    f.questions.answerText(dest);
    return f.fileWork([&] { f.model->copyOrMoveSelected(false, false); });
}

void TestExtractLinks::inTreeLinksAsGnuTar_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("compression"); // tar's switch
    QTest::newRow("dialog, tar.gz") << u"dialog"_s << u"-z"_s;
    QTest::newRow("dialog, tar") << u"dialog"_s << QString();
    QTest::newRow("quick, tar.xz") << u"quick"_s << u"-J"_s;
    QTest::newRow("copy out, tar") << u"copy"_s << QString();
}

// Links that climb but stay inside come back as links, exactly as GNU tar
// makes them, and nothing is reported.
void TestExtractLinks::inTreeLinksAsGnuTar()
{
    QFETCH(QString, how);
    QFETCH(QString, compression);
    const QString src = m_dir->filePath(u"src"_s);
    QVERIFY(!makeLinkTree(src).isEmpty());
    const QString suffix = compression == u"-z" ? u".tar.gz"_s
        : compression == u"-J"                  ? u".tar.xz"_s
                                                : u".tar"_s;
    const QString archive = path(u"sdk"_s + suffix);
    QStringList args{u"-C"_s, src, u"-cf"_s, archive, u"top"_s};
    if (!compression.isEmpty())
        args.prepend(compression);
    QCOMPARE(runTool(u"tar"_s, args), 0);

    const QString reference = m_dir->filePath(u"reference"_s);
    QVERIFY(QDir().mkpath(reference));
    QCOMPARE(runTool(u"tar"_s, {u"-C"_s, reference, u"-xf"_s, archive}), 0);
    QVERIFY(tree(reference).contains(u"./top/a/b/link l ../../c.txt"_s));

    auto f = make();
    const QString dest = how == u"quick" ? path(u"sdk"_s) : path(u"out"_s);
    QVERIFY(extractBy(*f, how, archive, dest));
    QCOMPARE(tree(dest), tree(reference));
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->alerts().join(u'\n')));
    QCOMPARE(readFile(dest + u"/top/chain"_s), QByteArray("see"));
}

// A package whose usr/bin links climb into usr/share extracts from its
// data.tar.xz, opened in the pane, exactly as `dpkg-deb -x` extracts it.
void TestExtractLinks::debAsDpkgDeb()
{
    const QString pkg = m_dir->filePath(u"pkg"_s);
    QVERIFY(writeFile(pkg + u"/DEBIAN/control"_s,
                      "Package: tiny\nVersion: 1.0\nArchitecture: all\n"
                      "Maintainer: Test <test@example.org>\nDescription: tiny test package\n"));
    QVERIFY(writeFile(pkg + u"/usr/share/tiny/tiny.sh"_s, "#!/bin/sh\n"));
    QVERIFY(writeFile(pkg + u"/usr/share/doc/tiny/README"_s, "read me"));
    QVERIFY(makeLink(u"../share/tiny/tiny.sh"_s, pkg + u"/usr/bin/tiny"_s));
    QVERIFY(makeLink(u"../../share/doc/tiny"_s, pkg + u"/usr/lib/tiny/doc"_s));
    QVERIFY(makeLink(u"tiny"_s, pkg + u"/usr/bin/tiny-alias"_s));
    const QString deb = path(u"tiny.deb"_s);
    QCOMPARE(runTool(u"dpkg-deb"_s, {u"-Zxz"_s, u"--root-owner-group"_s, u"--build"_s, pkg, deb}),
             0);
    const QString reference = m_dir->filePath(u"reference"_s);
    QCOMPARE(runTool(u"dpkg-deb"_s, {u"-x"_s, deb, reference}), 0);
    QVERIFY(tree(reference).contains(u"./usr/bin/tiny l ../share/tiny/tiny.sh"_s));

    auto f = make();
    Panel *pane = f->pane();
    QVERIFY(goToListed(pane, deb + u"/data.tar.xz"_s));
    QVERIFY(pane->nested());
    f->model->extractSelected();
    QVERIFY(f->model->extractReq());
    ExtractOptions options;
    options.dest = path(u"out"_s);
    QVERIFY(f->extract(*f->model->extractReq(), options));
    QCOMPARE(tree(path(u"out"_s)), tree(reference));
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->alerts().join(u'\n')));
}

void TestExtractLinks::escapingLinksLeftOut_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("dialog") << u"dialog"_s;
    QTest::newRow("quick") << u"quick"_s;
    QTest::newRow("copy out") << u"copy"_s;
}

// Links pointing outside (absolute, climbing above the destination, or
// through another link) and members below a link are left out and named;
// everything else is extracted, the links inside as links; nothing outside
// is touched.
void TestExtractLinks::escapingLinksLeftOut()
{
    QFETCH(QString, how);
    const QString outside = m_dir->filePath(u"outside"_s);
    QVERIFY(writeFile(outside + u"/victim.txt"_s, "victim"));
    const QString archive = path(u"mixed.tar"_s);
    using M = TarMember;
    QVERIFY(!makeTar(archive,
                     {{u"top"_s, M::Folder},
                      {u"top/c.txt"_s, M::File, "see"},
                      {u"top/a/b/link"_s, M::Symlink, {}, u"../../c.txt"_s},
                      {u"top/climb"_s, M::Symlink, {}, u"../../outside/victim.txt"_s},
                      {u"top/abs"_s, M::Symlink, {}, outside + u"/victim.txt"_s},
                      {u"top/up"_s, M::Symlink, {}, u".."_s},
                      {u"top/via"_s, M::Symlink, {}, u"up/../outside"_s},
                      {u"top/evil"_s, M::Symlink, {}, outside},
                      {u"top/evil/pwn.txt"_s, M::File, "pwned"},
                      {u"top/hard"_s, M::HardLink, {}, u"../outside/victim.txt"_s},
                      {u"top/fine"_s, M::HardLink, {}, u"top/c.txt"_s},
                      {u"top/last.txt"_s, M::File, "last"}})
                 .isEmpty());
    const QByteArray before = readFile(outside + u"/victim.txt"_s);

    auto f = make();
    const QString dest = how == u"quick" ? path(u"mixed"_s) : path(u"out"_s);
    // A file there under a refused link's name is no conflict: it stays,
    // unasked.
    const bool mine = how == u"dialog";
    if (mine)
        QVERIFY(writeFile(dest + u"/top/climb"_s, "mine"));
    QVERIFY(extractBy(*f, how, archive, dest));
    QStringList expected{u". d "_s,
                         u"./top d "_s,
                         u"./top/a d "_s,
                         u"./top/a/b d "_s,
                         u"./top/a/b/link l ../../c.txt"_s,
                         u"./top/c.txt f "_s,
                         u"./top/fine f "_s,
                         u"./top/last.txt f "_s,
                         u"./top/up l .."_s};
    if (mine) {
        expected.insert(6, u"./top/climb f "_s);
        QCOMPARE(readFile(dest + u"/top/climb"_s), QByteArray("mine"));
    }
    QCOMPARE(tree(dest), expected);
    QCOMPARE(readFile(dest + u"/top/fine"_s), QByteArray("see"));
    QCOMPARE(readFile(outside + u"/victim.txt"_s), before);
    QCOMPARE(tree(outside), (QStringList{u". d "_s, u"./victim.txt f "_s}));

    // Copying out reports it with the run's other problems.
    const QStringList alerts = f->alerts();
    QCOMPARE(alerts.size(), 1);
    const QString alert = alerts.first().section(u'|', 1);
    QCOMPARE(alerts.first().section(u'|', 0, 0),
             how == u"copy" ? u"解压未全部完成"_s : u"部分项目未解压"_s);
    QVERIFY2(alert.startsWith(u"以下链接指向目标文件夹之外，未解压：\n"), qPrintable(alert));
    for (const QString &refused :
         QStringList{u"top/climb → ../../outside/victim.txt"_s,
                     u"top/abs → "_s + outside + u"/victim.txt"_s, u"top/via → up/../outside"_s,
                     u"top/evil → "_s + outside, u"top/hard → ../outside/victim.txt"_s})
        QVERIFY2(alert.contains(u'\n' + refused + u'\n'), qPrintable(refused + u"\n\n" + alert));
    QVERIFY2(alert.endsWith(u"以下项目的路径经过压缩包中的链接，未解压：\ntop/evil/pwn.txt"_s),
             qPrintable(alert));
}

// A row copied out of a folder of the archive lands in the folder chosen:
// a link climbing above the row's own folder would point outside it there.
void TestExtractLinks::copiedRowsLinksStayInTheirFolder()
{
    const QString src = m_dir->filePath(u"src"_s);
    QVERIFY(!makeLinkTree(src).isEmpty());
    const QString archive = path(u"sdk.tar"_s);
    QCOMPARE(runTool(u"tar"_s, {u"-C"_s, src, u"-cf"_s, archive, u"top"_s}), 0);

    auto f = make();
    f->twoPanes();
    Panel *arc = f->pane(0);
    QVERIFY(goToListed(arc, archive + u"/top/a"_s));
    QVERIFY(arc->inArchive());
    arc->setSelection({u"top/a/b"_s});
    QCOMPARE(arc->selectedEntries().size(), 1);
    const QString dest = path(u"copied"_s);
    f->questions.answerText(dest);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));
    QCOMPARE(tree(dest), (QStringList{u". d "_s, u"./b d "_s, u"./b/plain.txt f "_s}));
    QCOMPARE(f->alerts(),
             QStringList{u"解压未全部完成|以下链接指向目标文件夹之外，未解压：\n"
                         u"top/a/b/link → ../../c.txt"_s});
}

void TestExtractLinks::rootRemovalOfDotTarballs_data()
{
    QTest::addColumn<QString>("folder"); // what tar is given: "-C <src>/<folder> <members>"
    QTest::addColumn<QString>("members");
    QTest::addColumn<QString>("archive");
    QTest::addColumn<QStringList>("expected");

    const QStringList dropped{u". d "_s, u"./a.txt f "_s, u"./sub d "_s, u"./sub/b.txt f "_s,
                              u"./sub/l l ../a.txt"_s};
    // `tar -C dir -czf x.tgz .` of a folder holding the one folder x.
    QTest::newRow("./x/ in x.tgz") << QString() << u"."_s << u"x.tgz"_s << dropped;
    QTest::newRow("./x/ in x.tar") << QString() << u"."_s << u"x.tar"_s << dropped;
    QTest::newRow("x/ in x.tgz") << QString() << u"x"_s << u"x.tgz"_s << dropped;
    // The archive's top level is the content: there is no root to drop.
    QTest::newRow("./ content in x.tgz") << u"x"_s << u"."_s << u"x.tgz"_s << dropped;
}

// "删除重复的根文件夹" on tarballs whose paths start with "./": the root
// folder named like the destination is left out, a "." root is no root.
void TestExtractLinks::rootRemovalOfDotTarballs()
{
    QFETCH(QString, folder);
    QFETCH(QString, members);
    QFETCH(QString, archive);
    const QString src = m_dir->filePath(u"src"_s);
    QVERIFY(writeFile(src + u"/x/a.txt"_s, "alpha"));
    QVERIFY(writeFile(src + u"/x/sub/b.txt"_s, "beta"));
    QVERIFY(makeLink(u"../a.txt"_s, src + u"/x/sub/l"_s));
    const QString file = path(archive);
    QCOMPARE(runTool(u"tar"_s,
                     {u"-C"_s, src + u'/' + folder,
                      archive.endsWith(u".tgz") ? u"-czf"_s : u"-cf"_s, file, members}),
             0);

    auto f = make();
    ExtractRequest req;
    req.archives = {file};
    ExtractOptions options;
    options.dest = path(u"x"_s);
    options.elimRoot = true;
    QVERIFY(f->extract(req, options));
    QTEST(tree(path(u"x"_s)), "expected");
    QCOMPARE(readFile(path(u"x/sub/b.txt"_s)), QByteArray("beta"));
    QVERIFY2(f->alerts().isEmpty(), qPrintable(f->alerts().join(u'\n')));
    // Nothing but the archive and the folder beside it.
    QCOMPARE(QDir(m_root).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             (QStringList{u"x"_s, archive}));

    // Extracted again with "-aou" the files already there stay, the new ones
    // are renamed beside them, below the same folder.
    options.mode = u"-aou"_s;
    QVERIFY(f->extract(req, options));
    QCOMPARE(readFile(path(u"x/a_1.txt"_s)), QByteArray("alpha"));
    QCOMPARE(readFile(path(u"x/sub/b_1.txt"_s)), QByteArray("beta"));
}

// With absolute paths, members that would land outside the chosen folder
// are listed and asked about first, "取消" the default; cancelled, nothing
// is written anywhere; confirmed, they land where their paths say.
void TestExtractLinks::absolutePathsAsked()
{
    const QString home = m_dir->filePath(u"home/user"_s);
    const QString dest = path(u"out"_s);
    const QString archive = path(u"abs.tar"_s);
    QVERIFY(!makeTar(archive,
                     {{home + u"/.bashrc"_s, TarMember::File, "evil"},
                      {home + u"/.config/x.conf"_s, TarMember::File, "conf"},
                      {dest + u"/inside.txt"_s, TarMember::File, "in"},
                      {u"rel.txt"_s, TarMember::File, "rel"}})
                 .isEmpty());

    auto f = make();
    ExtractRequest req;
    req.archives = {archive};
    ExtractOptions options;
    options.dest = dest;
    options.pathMode = 2;
    f->questions.answerButton(1); // "取消"
    QVERIFY(!f->extract(req, options));
    QCOMPARE(f->questions.asked().size(), 1);
    const ScriptedQuestions::Question q = f->questions.asked().first();
    QCOMPARE(q.title, u"写到所选文件夹之外"_s);
    QCOMPARE(q.message,
             u"以下项目将写到所选文件夹之外：\n"_s + home + u"/.bashrc\n"_s + home
                 + u"/.config/x.conf"_s);
    QCOMPARE(q.buttons, (QStringList{u"仍然解压"_s, u"取消"_s}));
    QCOMPARE(q.defaultButton, 1);
    QVERIFY(!QFileInfo::exists(m_dir->filePath(u"home"_s)));
    QVERIFY(!QFileInfo::exists(dest));

    f->questions.clear();
    f->questions.answerButton(0); // "仍然解压"
    QVERIFY(f->extract(req, options));
    QCOMPARE(readFile(home + u"/.bashrc"_s), QByteArray("evil"));
    QCOMPARE(readFile(dest + u"/inside.txt"_s), QByteArray("in"));
    QCOMPARE(readFile(dest + u"/rel.txt"_s), QByteArray("rel"));
    QVERIFY(f->questions.unanswered().isEmpty());

    // Full paths keep every member below the folder: nothing to ask.
    f->questions.clear();
    options.pathMode = 0;
    options.mode = u"-aoa"_s;
    QVERIFY(f->extract(req, options));
    QVERIFY(f->questions.asked().isEmpty());
    QCOMPARE(readFile(dest + home + u"/.bashrc"_s), QByteArray("evil"));
}

QTEST_MAIN(TestExtractLinks)
#include "tst_extractlinks.moc"
