// Commands on search results: extraction, checksums and copies act on the
// result rows selected (full paths from anywhere below the place searched),
// and a result gone before the command says so instead of acting on
// something else.

#include "ModelFixture.h"
#include "PaneWait.h"
#include "TestSupport.h"

#include "core/StreamJob.h"
#include "operations/AppModel.h"
#include "operations/ExtractFlow.h"
#include "options/ExtractOptions.h"
#include "panes/Panel.h"

#include <QCryptographicHash>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

class TestFindResults : public QObject
{
    Q_OBJECT

private slots:
    void archiveResults();
    void diskResults();
};

void TestFindResults::archiveResults()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"root"_s);
    QDir().mkpath(root);
    const QString arc = makeArchive(root + u"/a.7z"_s, dir.filePath(u"src"_s),
                                    {{u"one/hit-a.txt"_s, "alpha"},
                                     {u"two/deep/hit-b.txt"_s, "beta"},
                                     {u"two/miss.txt"_s, "gamma"}});
    QVERIFY(!arc.isEmpty());
    auto f = ModelFixture::inFolder(root, dir);
    Panel *pane = f->pane();
    QVERIFY(openListed(pane, arc, false));
    SearchQuery query;
    query.pattern = u"hit"_s;
    f->questions.answerSearch(query);
    f->model->searchHere();
    QVERIFY(pane->showsResults());
    QCOMPARE(pane->entries().size(), 2);

    // Every result selected is those two members, not the whole archive.
    f->model->selectAll();
    f->model->extractSelected();
    const ExtractRequest req = *f->model->extractReq();
    ExtractOptions options;
    options.dest = dir.filePath(u"out"_s);
    options.mode = u"-aoa"_s;
    QVERIFY(f->jobs([&] { f->model->extraction().confirm(req, options, [](bool) {}); }));
    QCOMPARE(readFile(dir.filePath(u"out/one/hit-a.txt"_s)), QByteArray("alpha"));
    QCOMPARE(readFile(dir.filePath(u"out/two/deep/hit-b.txt"_s)), QByteArray("beta"));
    QVERIFY(!QFile::exists(dir.filePath(u"out/two/miss.txt"_s)));

    // A checksum of one deep result.
    f->select({u"two/deep/hit-b.txt"_s});
    // Extracted first as a job of its own: the window never waits.
    f->model->checksumSelected(u"SHA256"_s);
    QTRY_COMPARE_WITH_TIMEOUT(f->view.jobs.size(), size_t(1), 60000);
    StreamJob *job = f->view.jobs.back().get();
    QVERIFY(QTest::qWaitFor([job] { return !job->running(); }, 60000));
    const QByteArray sha = QCryptographicHash::hash("beta", QCryptographicHash::Sha256).toHex();
    QVERIFY2(job->text().contains(QString::fromLatin1(sha)), qPrintable(job->text()));
    QVERIFY(f->questions.unanswered().isEmpty());
}

void TestFindResults::diskResults()
{
    QTemporaryDir dir;
    const QString root = dir.filePath(u"root"_s);
    QVERIFY(writeFile(root + u"/a/hit-1.txt"_s, "one"));
    QVERIFY(writeFile(root + u"/b/c/hit-2.txt"_s, "two"));
    QVERIFY(writeFile(root + u"/b/other.txt"_s, "other"));
    auto f = ModelFixture::inFolder(root, dir);
    Panel *pane = f->pane();
    pane->openFolder(root);
    SearchQuery query;
    query.pattern = u"hit-"_s;
    f->questions.answerSearch(query);
    f->model->searchHere();
    QTRY_VERIFY(!pane->searching());
    QCOMPARE(pane->entries().size(), 2);

    // Copied from their folders into one.
    f->model->selectAll();
    const QString out = dir.filePath(u"out"_s);
    QDir().mkpath(out);
    f->questions.answerText(out);
    QVERIFY(f->fileWork([&] { f->model->copyOrMoveSelected(false, false); }));
    QCOMPARE(readFile(out + u"/hit-1.txt"_s), QByteArray("one"));
    QCOMPARE(readFile(out + u"/hit-2.txt"_s), QByteArray("two"));

    // A result removed behind the pane's back: the checksum refuses it
    // rather than reporting on nothing.
    f->select({root + u"/a/hit-1.txt"_s});
    QVERIFY(QFile::remove(root + u"/a/hit-1.txt"_s));
    const auto jobsBefore = f->view.jobs.size();
    f->model->checksumSelected(u"SHA256"_s);
    QCOMPARE(f->view.jobs.size(), jobsBefore);
    QCOMPARE(f->questions.asked().last().title, u"CRC SHA"_s);
    // A refresh drops it from the results.
    pane->refresh();
    QCOMPARE(pane->entries().size(), 1);
    QVERIFY(pane->selection().isEmpty());
}

QTEST_MAIN(TestFindResults)
#include "tst_findresults.moc"
