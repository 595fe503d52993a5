// The multi-rename dialog driven offscreen: Ctrl+M opens it on the
// selection, the preview follows every control, rows with a problem are
// marked and keep "重命名" disabled, and OK renames, or stays open with the
// folder's new state when something changed since the preview.

#include "ui/AppMenus.h"
#include "ui/MainWindow.h"
#include "ui/RenameDialog.h"

#include "operations/AppModel.h"
#include "operations/RenameFlow.h"

#include "UiFixture.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// Gives null unless a descendant has both this type and this object name; the tests use the result
// directly, so a renamed control ends in a crash, not a failed check.
template <typename T>
T *child(QWidget *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

// The preview's rows as "old → new | problem", and whether each is marked.
QStringList previewRows(RenameDialog *dialog, QList<bool> *marked = nullptr)
{
    // Reads the model through the table view, so the rows come in the order the model lists them.
    const QAbstractItemModel *model = child<QTableView>(dialog, "preview")->model();
    QStringList rows;
    for (int r = 0; r < model->rowCount(); ++r) {
        rows << model->index(r, 0).data().toString() + u" → "_s
                + model->index(r, 1).data().toString() + u" | "_s
                + model->index(r, 2).data().toString();
        // Appends to the caller's list without emptying it, so a list used twice must be cleared
        // in between. A row counts as marked when its first column has a background.
        if (marked)
            *marked << model->index(r, 0).data(Qt::BackgroundRole).isValid();
    }
    return rows;
}

} // namespace

// The first test goes through the main window and its key; the others build the dialog themselves
// from the request that prepare() makes out of the pane's selection.
class TestRenameDialog : public QObject
{
    Q_OBJECT

private slots:
    void ctrlMOpensItOnTheSelection();
    void previewFollowsTheControls();
    void okRenames();
    void okRefusedAfterAChange();
};

void TestRenameDialog::ctrlMOpensItOnTheSelection()
{
    UiFixture f;
    f.file(u"a.txt"_s);
    f.file(u"b.txt"_s);
    MainWindow w(f.model.get());
    activate(&w);
    // The files were written to disk after the fixture was built, so the pane is refreshed before
    // they are selected in it.
    f.pane()->refresh();
    f.select({f.path(u"a.txt"_s), f.path(u"b.txt"_s)});
    // In the File menu with its key, which the keys list takes from there.
    QAction *item = w.menus()->action(u"批量重命名…"_s);
    QVERIFY(item);
    QCOMPARE(item->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_M));
    QVERIFY(w.menus()->action(u"撤销上次重命名"_s));
    QTest::keyClick(&w, Qt::Key_M, Qt::ControlModifier);
    RenameDialog *dialog = nullptr;
    // The assignment sits inside the retried condition, so the lookup is repeated until the dialog
    // exists. The extra parentheses mark the assignment as intended.
    QTRY_VERIFY((dialog = w.findChild<RenameDialog *>()));
    QTRY_VERIFY(dialog->isVisible());
    QCOMPARE(previewRows(dialog), QStringList({u"a.txt → a.txt | "_s, u"b.txt → b.txt | "_s}));
    QVERIFY(!child<QPushButton>(dialog, "ok")->isEnabled()); // nothing changes yet
    dialog->reject();
    // Waits with the event loop running, so a dialog deleted later rather than at once still
    // passes.
    QTRY_VERIFY(!w.findChild<RenameDialog *>());
}

void TestRenameDialog::previewFollowsTheControls()
{
    UiFixture f;
    for (const char *name : {"one.txt", "Two.JPG", "three"})
        f.file(QString::fromLatin1(name));
    f.pane()->refresh();
    f.select({f.path(u"one.txt"_s), f.path(u"Two.JPG"_s), f.path(u"three"_s)});
    const std::optional<RenameRequest> request = f.model->renaming().prepare(f.pane());
    // The request is optional and must be checked before it is dereferenced below.
    QVERIFY(request);
    RenameDialog dialog(f.model.get(), *request);
    auto *pattern = child<QLineEdit>(&dialog, "pattern");
    auto *ok = child<QPushButton>(&dialog, "ok");
    auto *summary = child<QLabel>(&dialog, "summary");

    // A placeholder button inserts at the cursor; the counter's controls apply.
    pattern->setText(u"x_"_s);
    child<QPushButton>(&dialog, "insertCounter")->click();
    // Goes in where the button left the cursor, right after "[C]", so the parts add up to
    // "x_[C].[E]".
    pattern->insert(u"."_s);
    child<QPushButton>(&dialog, "insertExtension")->click();
    QCOMPARE(pattern->text(), u"x_[C].[E]"_s);
    child<QSpinBox>(&dialog, "start")->setValue(8);
    child<QSpinBox>(&dialog, "width")->setValue(2);
    QList<bool> marked;
    // Counting from 8 with width 2 gives 08, 09 and 10 in the order of the rows, not of the
    // selection made above. "three" has no extension, so its new name is "x_09" without a trailing
    // dot.
    QCOMPARE(previewRows(&dialog, &marked),
             QStringList(
                 {u"one.txt → x_08.txt | "_s, u"three → x_09 | "_s, u"Two.JPG → x_10.JPG | "_s}));
    QCOMPARE(marked, QList<bool>({false, false, false}));
    QCOMPARE(summary->text(), u"3 个项目将重命名。"_s);
    QVERIFY(ok->isEnabled());

    // Case, then find and replace.
    child<QComboBox>(&dialog, "case")->setCurrentIndex(1); // 小写
    // The case setting covers the extension too: "JPG" becomes "jpg".
    QCOMPARE(previewRows(&dialog).last(), u"Two.JPG → x_10.jpg | "_s);
    // After C++ escaping the search is _(\d) and the replacement -\1, so as a regular expression
    // "_1" in "x_10" becomes "-1". Taken as plain text it is found nowhere in the name.
    child<QLineEdit>(&dialog, "find")->setText(u"_(\\d)"_s);
    child<QLineEdit>(&dialog, "replace")->setText(u"-\\1"_s);
    QCOMPARE(previewRows(&dialog).last(), u"Two.JPG → x_10.jpg | "_s); // plain: no match
    child<QCheckBox>(&dialog, "regex")->setChecked(true);
    QCOMPARE(previewRows(&dialog).last(), u"Two.JPG → x-10.jpg | "_s);

    // Two items given one name: both rows marked, OK blocked.
    child<QLineEdit>(&dialog, "find")->clear();
    pattern->setText(u"same"_s);
    // previewRows would otherwise add its three flags after the three from the earlier call.
    marked.clear();
    QCOMPARE(previewRows(&dialog, &marked),
             QStringList({u"one.txt → same | 与另一个选中项目的新名称相同。"_s,
                          u"three → same | 与另一个选中项目的新名称相同。"_s,
                          u"Two.JPG → same | 与另一个选中项目的新名称相同。"_s}));
    QCOMPARE(marked, QList<bool>({true, true, true}));
    // Rows with a problem are left out of the first count, so three clashing items give 0 and 3.
    QCOMPARE(summary->text(),
             u"0 个项目将重命名。3 个项目有问题（已标出），解决之前不能重命名。"_s);
    QVERIFY(!ok->isEnabled());

    // A pattern error: no new names, the reason below.
    pattern->setText(u"[N"_s);
    QVERIFY(summary->text().startsWith(u"模式中的「[」没有对应的「]」"_s));
    QVERIFY(!ok->isEnabled());
    child<QPushButton>(&dialog, "insertName")->click(); // "[N[N]": still unknown
    QVERIFY(!ok->isEnabled());
    pattern->setText(u"[N]-[Y]"_s);
    QVERIFY(ok->isEnabled());
    // Row 1 is "three". Only the start of what [Y] gives is compared, so the test is not tied to
    // one exact value.
    QVERIFY(previewRows(&dialog).at(1).startsWith(u"three → three-20"_s));
}

void TestRenameDialog::okRenames()
{
    UiFixture f;
    // Different contents show that each file went to its own new name, not merely that both names
    // exist.
    f.file(u"a.txt"_s, "a");
    f.file(u"b.txt"_s, "b");
    f.pane()->refresh();
    f.select({f.path(u"a.txt"_s), f.path(u"b.txt"_s)});
    const std::optional<RenameRequest> request = f.model->renaming().prepare(f.pane());
    QVERIFY(request);
    RenameDialog dialog(f.model.get(), *request);
    child<QLineEdit>(&dialog, "pattern")->setText(u"[N]-new.[E]"_s);
    // click() works on a dialog that was never shown, so result() can be read without exec().
    child<QPushButton>(&dialog, "ok")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(TestSupport::readFile(f.path(u"a-new.txt"_s)), QByteArray("a"));
    QCOMPARE(TestSupport::readFile(f.path(u"b-new.txt"_s)), QByteArray("b"));
    QVERIFY(!QFileInfo::exists(f.path(u"a.txt"_s)));
    // An empty list means the renaming raised no question or error message.
    QVERIFY(f.questions.asked().isEmpty());
}

void TestRenameDialog::okRefusedAfterAChange()
{
    UiFixture f;
    f.file(u"a.txt"_s, "a");
    f.pane()->refresh();
    f.select({f.path(u"a.txt"_s)});
    const std::optional<RenameRequest> request = f.model->renaming().prepare(f.pane());
    QVERIFY(request);
    RenameDialog dialog(f.model.get(), *request);
    // Shown here because the test later checks that a refused OK leaves the dialog visible.
    dialog.show();
    child<QLineEdit>(&dialog, "pattern")->setText(u"b.[E]"_s);
    QVERIFY(child<QPushButton>(&dialog, "ok")->isEnabled());
    // "b.txt" was free when the preview was built, so OK is still enabled although the name is now
    // taken.
    f.file(u"b.txt"_s, "b"); // meanwhile
    child<QPushButton>(&dialog, "ok")->click();
    QCOMPARE(f.questions.asked().size(), 1);
    QCOMPARE(f.questions.asked().first().title, u"无法重命名"_s);
    QVERIFY(dialog.isVisible());
    // The refused attempt has rebuilt the preview: the row now names the clash, and OK is disabled
    // in turn.
    QCOMPARE(previewRows(&dialog), QStringList{u"a.txt → b.txt | 文件夹中已有同名的项目。"_s});
    QVERIFY(!child<QPushButton>(&dialog, "ok")->isEnabled());
    // Both files keep their own contents, so nothing was renamed or overwritten.
    QCOMPARE(TestSupport::readFile(f.path(u"a.txt"_s)), QByteArray("a"));
    QCOMPARE(TestSupport::readFile(f.path(u"b.txt"_s)), QByteArray("b"));
}

QTEST_MAIN(TestRenameDialog)
#include "tst_renamedialog.moc"
