// The compare view driven offscreen: Ctrl+F9 (the Go menu's item) opens it
// on the two panes' folders and compares at once; each kind of row has a
// filter with its count; the keys set a row's choice; the preview lists
// every action with the bytes it copies, and running it leaves the two
// sides equal in the comparison made again afterwards.

#include "ui/AppMenus.h"
#include "ui/CompareDialog.h"
#include "ui/MainWindow.h"

#include "core/Values.h"
#include "operations/AppModel.h"

#include "UiFixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fcntl.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {

template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// A table's rows, the columns given joined by "|".
QStringList rowsOf(QTableView *table, const QList<int> &columns)
{
    const QAbstractItemModel *model = table->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        QStringList cells;
        for (const int c : columns)
            cells << model->index(r, c).data().toString();
        rows << cells.join(u'|');
    }
    return rows;
}

// The shown rows: name, status and what the choice does.
QStringList shown(CompareDialog *dialog)
{
    return rowsOf(child<QTableView>(dialog, "rows"), {0, 3, 4});
}

QStringList filterTexts(CompareDialog *dialog)
{
    QStringList texts;
    for (int s = 0; s < compareStatusCount; ++s)
        texts << child<QCheckBox>(dialog, qPrintable(u"filter%1"_s.arg(s)))->text();
    return texts;
}

bool setTime(const QString &path, qint64 time)
{
    const timespec times[2] = {{time, 0}, {time, 0}};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

// left: a.txt only, same.txt; right: same.txt, b.txt only, old.txt older.
void writeSides(UiFixture &f)
{
    const qint64 t = 1700000000;
    f.file(u"left/a.txt"_s, "aaa");
    f.file(u"left/same.txt"_s, "s");
    f.file(u"left/old.txt"_s, "newer");
    f.file(u"right/same.txt"_s, "s");
    f.file(u"right/b.txt"_s, "bb");
    f.file(u"right/old.txt"_s, "older");
    for (const char *path : {"left/a.txt", "left/same.txt", "right/same.txt", "right/b.txt"})
        setTime(f.path(QString::fromLatin1(path)), t);
    setTime(f.path(u"left/old.txt"_s), t);
    setTime(f.path(u"right/old.txt"_s), t - 100);
}

} // namespace

class TestCompareDialog : public QObject
{
    Q_OBJECT

private slots:
    void ctrlF9ComparesThePanes();
    void keysChooseAndThePreviewRuns();
};

void TestCompareDialog::ctrlF9ComparesThePanes()
{
    UiFixture f(u"left"_s, u"right"_s);
    f.twoPanes();
    writeSides(f);
    MainWindow w(f.model.get());
    activate(&w);
    QAction *item = w.menus()->action(u"比较文件夹…"_s);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_F9));
    QTest::keyClick(&w, Qt::Key_F9, Qt::ControlModifier);
    CompareDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = w.findChild<CompareDialog *>()));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(child<QLabel>(dialog, "left")->text(), u"左侧："_s + f.path(u"left"_s));
    QCOMPARE(child<QLabel>(dialog, "right")->text(), u"右侧："_s + f.path(u"right"_s));
    // Equal rows are not shown at first; every kind has its count.
    QTRY_COMPARE(
        shown(dialog),
        QStringList({u"a.txt|仅在左侧|→"_s, u"b.txt|仅在右侧|←"_s, u"old.txt|左侧较新|→"_s}));
    QCOMPARE(filterTexts(dialog),
             QStringList({u"仅在左侧 (1)"_s, u"仅在右侧 (1)"_s, u"左侧较新 (1)"_s,
                          u"右侧较新 (0)"_s, u"不同 (0)"_s, u"相同 (1)"_s}));
    child<QCheckBox>(dialog, "filter5")->setChecked(true);
    child<QCheckBox>(dialog, "filter0")->setChecked(false);
    QCOMPARE(shown(dialog),
             QStringList({u"b.txt|仅在右侧|←"_s, u"old.txt|左侧较新|→"_s, u"same.txt|相同|"_s}));
    // By name, what both sides have is the same.
    child<QComboBox>(dialog, "method")->setCurrentIndex(0);
    QTRY_COMPARE(filterTexts(dialog).last(), u"相同 (2)"_s);
    QCOMPARE(shown(dialog),
             QStringList({u"b.txt|仅在右侧|←"_s, u"old.txt|相同|"_s, u"same.txt|相同|"_s}));
    child<QPushButton>(dialog, "close")->click();
    QTRY_VERIFY(!w.findChild<CompareDialog *>());
}

void TestCompareDialog::keysChooseAndThePreviewRuns()
{
    UiFixture f(u"left"_s, u"right"_s);
    f.twoPanes();
    writeSides(f);
    MainWindow w(f.model.get());
    activate(&w);
    f.model->compareFolders();
    CompareDialog *dialog = nullptr;
    QTRY_VERIFY((dialog = w.findChild<CompareDialog *>()));
    QTRY_COMPARE(shown(dialog).size(), 3);
    // b.txt deleted on the right instead of copied to the left.
    auto *table = child<QTableView>(dialog, "rows");
    table->setFocus();
    table->selectRow(1);
    QTest::keyClick(table, Qt::Key_Right, Qt::ShiftModifier);
    QCOMPARE(shown(dialog),
             QStringList(
                 {u"a.txt|仅在左侧|→"_s, u"b.txt|仅在右侧|删除右侧"_s, u"old.txt|左侧较新|→"_s}));

    child<QPushButton>(dialog, "sync")->click();
    QDialog *preview = nullptr;
    QTRY_VERIFY((preview = dialog->findChild<QDialog *>(u"syncPreview"_s)));
    QCOMPARE(rowsOf(child<QTableView>(preview, "actions"), {0, 1, 2}),
             QStringList({u"复制到右侧|a.txt|"_s + fileSizeText(3),
                          u"替换右侧|old.txt|"_s + fileSizeText(5), u"删除右侧|b.txt|"_s}));
    child<QPushButton>(preview, "run")->click();
    // Compared again afterwards: nothing left but equal rows.
    QTRY_COMPARE_WITH_TIMEOUT(filterTexts(dialog),
                              QStringList({u"仅在左侧 (0)"_s, u"仅在右侧 (0)"_s, u"左侧较新 (0)"_s,
                                           u"右侧较新 (0)"_s, u"不同 (0)"_s, u"相同 (3)"_s}),
                              60000);
    QVERIFY(child<QLabel>(dialog, "note")->text().startsWith(u"同步已完成。"_s));
    QCOMPARE(TestSupport::readFile(f.path(u"right/old.txt"_s)), "newer");
    QCOMPARE(TestSupport::readFile(f.path(u"right/a.txt"_s)), "aaa");
    QVERIFY(!QFile::exists(f.path(u"right/b.txt"_s)));
    QStringList trashed = f.platform.trashed;
    trashed.sort();
    QCOMPARE(trashed, QStringList({f.path(u"right/b.txt"_s), f.path(u"right/old.txt"_s)}));
}

QTEST_MAIN(TestCompareDialog)
#include "tst_comparedialog.moc"
