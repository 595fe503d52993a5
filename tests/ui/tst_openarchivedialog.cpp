// The chooser of "打开压缩包…": a file or a folder, archives filtered.

#include "ui/OpenArchiveDialog.h"

#include "TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace TestSupport;
using namespace Qt::StringLiterals;

// Both tests work on real files in a temporary directory and read the dialog's state directly,
// without simulated mouse or key input.
class TestOpenArchiveDialog : public QObject
{
    Q_OBJECT

private slots:
    void takesAFileOrAFolder_data();
    void takesAFileOrAFolder();
    void filtersArchives();
};

void TestOpenArchiveDialog::takesAFileOrAFolder_data()
{
    QTest::addColumn<QString>("item");
    // Both rows run against the same two items on disk; the column just names the one to choose.
    QTest::newRow("archive") << "a.7z";
    QTest::newRow("folder") << "sub";
}

void TestOpenArchiveDialog::takesAFileOrAFolder()
{
    QFETCH(QString, item);
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath(u"a.7z"_s), "x"));
    QVERIFY(QDir(dir.path()).mkdir(u"sub"_s));
    OpenArchiveDialog dialog(nullptr, dir.path());
    dialog.show();
    dialog.selectFile(dir.filePath(item));
    dialog.accept();
    // The result is checked before the path: a stock file dialog enters an accepted folder instead
    // of finishing, which would leave the result at Rejected.
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.chosen(), dir.filePath(item));
}

void TestOpenArchiveDialog::filtersArchives()
{
    QTemporaryDir dir;
    for (const char *name : {"a.7z", "b.tar.gz", "c.tzst", "d.7z.001", "notes.txt", "e.deb"})
        QVERIFY(writeFile(dir.filePath(QString::fromLatin1(name)), "x"));
    OpenArchiveDialog dialog(nullptr, dir.path());
    const QString filter = dialog.nameFilters().constFirst();
    // Cuts the glob patterns out of the filter's text: "X (*.7z *.zip)" gives "*.7z" and "*.zip".
    const QStringList patterns = filter.sliced(filter.indexOf(u'(') + 1).chopped(1).split(u' ');
    // entryList() sorts by name, so the expected list is alphabetical; notes.txt is the one file
    // the patterns must leave out.
    QCOMPARE(QDir(dir.path()).entryList(patterns, QDir::Files),
             (QStringList{u"a.7z"_s, u"b.tar.gz"_s, u"c.tzst"_s, u"d.7z.001"_s, u"e.deb"_s}));
    QCOMPARE(dialog.nameFilters().constLast(), u"所有文件 (*)"_s);
}

QTEST_MAIN(TestOpenArchiveDialog)
#include "tst_openarchivedialog.moc"
