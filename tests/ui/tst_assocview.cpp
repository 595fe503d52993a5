// The "系统" tab over a desktop that answers from memory: the boxes show
// what the desktop reports, a change the desktop refuses is said in red and
// undone, and the bulk buttons ask for every type that has one.

#include "ui/AssocView.h"

#include "FakeAssociations.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

const QString own = MimeAssociations::ownApp;

QCheckBox *box(AssocView &view, const QString &ext)
{
    return view.findChild<QCheckBox *>(ext);
}

QPushButton *button(AssocView &view, const QString &text)
{
    for (QPushButton *b : view.findChildren<QPushButton *>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// The extensions whose boxes are ticked, and those Ondrale holds by state().
QStringList ticked(AssocView &view)
{
    QStringList exts;
    for (const QString &ext : AssocView::extensions())
        if (box(view, ext)->isChecked())
            exts << ext;
    return exts;
}

QStringList held(const AssocView &view)
{
    QStringList exts;
    for (const QString &ext : AssocView::extensions())
        if (view.state().value(ext))
            exts << ext;
    return exts;
}

} // namespace

class TestAssocView : public QObject
{
    Q_OBJECT

private slots:
    void showingReadsTheDesktop();
    void refusedChangeIsUndone();
    void allOnAllOffAndRefresh();
    void columnsFitTheWidth_data();
    void columnsFitTheWidth();
};

void TestAssocView::showingReadsTheDesktop()
{
    FakeAssociations desktop;
    desktop.defaults.insert(u"test/zip"_s, own);
    desktop.defaults.insert(u"test/7z"_s, u"other.desktop"_s);
    AssocView view(&desktop);
    QStringList labels;
    for (const QString &ext : AssocView::extensions())
        labels << box(view, ext)->text();
    QCOMPARE(labels,
             (QStringList{u".7z"_s,   u".zip"_s, u".rar"_s, u".tar"_s, u".gz"_s,   u".tgz"_s,
                          u".bz2"_s,  u".xz"_s,  u".txz"_s, u".iso"_s, u".wim"_s,  u".cab"_s,
                          u".lzma"_s, u".zst"_s, u".001"_s, u".arj"_s, u".cpio"_s, u".rpm"_s,
                          u".deb"_s,  u".z"_s,   u".lzh"_s}));
    QVERIFY(ticked(view).isEmpty()); // nothing asked before the tab shows

    view.show();
    QTRY_COMPARE(ticked(view), QStringList{u"zip"_s});
    QCOMPARE(held(view), QStringList{u"zip"_s});
    QVERIFY(desktop.changes.isEmpty());
}

void TestAssocView::refusedChangeIsUndone()
{
    FakeAssociations desktop;
    desktop.refusals.insert(u"test/7z"_s, u"拒绝了"_s);
    AssocView view(&desktop);
    view.show();
    auto *msg = view.findChild<QLabel *>(u"msg"_s);
    QVERIFY(!msg->isVisible());

    box(view, u"7z"_s)->click();
    QCOMPARE(held(view), QStringList{u"7z"_s}); // at once, before the desktop answers
    QCOMPARE(desktop.changes, (QList<std::pair<QString, QString>>{{u"test/7z"_s, own}}));
    QTRY_COMPARE(view.msg(), u".7z：拒绝了"_s);
    QTRY_VERIFY(!box(view, u"7z"_s)->isChecked());
    QVERIFY(held(view).isEmpty());
    QVERIFY(msg->isVisible());
    QCOMPARE(msg->text(), u".7z：拒绝了"_s);
}

void TestAssocView::allOnAllOffAndRefresh()
{
    FakeAssociations desktop;
    desktop.untyped.insert(u"001"_s);
    AssocView view(&desktop);
    view.show();
    QStringList typed = AssocView::extensions();
    typed.removeOne(u"001"_s);

    // Every box at once; every type asked for Ondrale, the untyped one not.
    button(view, u"全部选中"_s)->click();
    QCOMPARE(ticked(view), AssocView::extensions());
    QCOMPARE(desktop.changes.size(), typed.size());
    for (const auto &[type, app] : std::as_const(desktop.changes))
        QVERIFY2(app == own && type != u"test/001"_s, qPrintable(type));
    QTRY_COMPARE(desktop.unanswered, 0); // the answers keep them
    QCOMPARE(ticked(view), AssocView::extensions());

    // Refreshing shows what the desktop has: the untyped one is nobody's.
    button(view, u"刷新"_s)->click();
    QTRY_COMPARE(ticked(view), typed);

    desktop.changes.clear();
    button(view, u"全部取消"_s)->click();
    QVERIFY(ticked(view).isEmpty());
    QCOMPARE(desktop.changes.size(), typed.size());
    for (const auto &[type, app] : std::as_const(desktop.changes))
        QCOMPARE(app, FakeAssociations::archiver);
    button(view, u"刷新"_s)->click();
    QTRY_COMPARE(desktop.unanswered, 0);
    QVERIFY(ticked(view).isEmpty());
    QVERIFY(held(view).isEmpty());
    QVERIFY(view.msg().isEmpty());
}

void TestAssocView::columnsFitTheWidth_data()
{
    QTest::addColumn<int>("width");
    QTest::newRow("narrow") << 150;
    QTest::newRow("settings window") << 560;
    QTest::newRow("wide") << 1200;
}

void TestAssocView::columnsFitTheWidth()
{
    QFETCH(int, width);
    FakeAssociations desktop;
    AssocView view(&desktop);
    view.resize(width, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // As many columns as fit, each at least 90 pixels wide, filled row by row.
    const QStringList exts = AssocView::extensions();
    QList<int> lefts;
    for (const QString &ext : exts) {
        const int x = box(view, ext)->geometry().x();
        if (!lefts.contains(x))
            lefts << x;
    }
    const int columns = int(lefts.size());
    QVERIFY(columns > 1);
    for (int c = 1; c < columns; ++c)
        QVERIFY(lefts.at(c) - lefts.at(c - 1) >= 90);
    // One more column of 90 pixels (and some spacing) would not fit.
    const int step = lefts.at(1) - lefts.at(0);
    QVERIFY2(columns * step < (columns + 1) * (90 + 10), qPrintable(QString::number(step)));
    QCOMPARE(box(view, exts.at(columns))->geometry().x(), lefts.first());
    QVERIFY(box(view, exts.at(columns))->geometry().y() > box(view, exts.first())->geometry().y());
}

QTEST_MAIN(TestAssocView)
#include "tst_assocview.moc"
