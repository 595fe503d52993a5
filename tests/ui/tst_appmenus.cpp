// The menu bar: items reach their operations by title and key, keys serve a
// focused text field first, and the changing items follow the model.

#include "core/Version.h"
#include "ui/AddressBar.h"
#include "ui/AppIcon.h"
#include "ui/AppMenus.h"
#include "ui/MainWindow.h"
#include "ui/MenuText.h"
#include "ui/PaneView.h"

#include "UiFixture.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

class TestAppMenus : public QObject
{
    Q_OBJECT

private slots:
    void keysServeTheTextFieldFirst();
    void itemsFollowTheModel();
    void oneModeActsOnTheLeftPane();
    void aboutShowsTheVersion();
};

void TestAppMenus::keysServeTheTextFieldFirst()
{
    UiFixture f;
    const QString file = f.file(QStringLiteral("keep.txt"));
    f.pane(0)->refresh();
    MainWindow window(f.model.get());
    activate(&window);
    f.pane(0)->setSelection({file});

    QLineEdit *field = window.paneView(0)->addressBar()->field();
    field->setFocus();
    QVERIFY(QTest::qWaitFor([field] { return field->hasFocus(); }));
    // Ctrl+Backspace deletes the word before the caret, as in any field of
    // the desktop.
    field->setText(QStringLiteral("/some/typed/path"));
    field->setCursorPosition(11);
    QTest::keyClick(&window, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(field->text(), QStringLiteral("/some//path"));
    QCOMPARE(field->cursorPosition(), 6);
    QVERIFY(f.questions.asked().isEmpty()); // no deletion was asked about
    QVERIFY(QFileInfo::exists(file));
    // Ctrl+Down is no command: it opens nothing.
    QTest::keyClick(&window, Qt::Key_Down, Qt::ControlModifier);
    QVERIFY(f.platform.opened.isEmpty());

    // Without a text field the keys act on the files: copy, then delete.
    window.paneView(0)->focusRows();
    QTest::keyClick(&window, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(f.platform.clipboardPaths, QStringList{file});
    f.questions.answerButton(0);
    QTest::keyClick(&window, Qt::Key_Backspace, Qt::ControlModifier);
    QCOMPARE(f.questions.asked().size(), 1);
    QCOMPARE(f.questions.asked().at(0).title, QStringLiteral("确认删除"));
    QCOMPARE(f.platform.trashed, QStringList{file});
}

void TestAppMenus::itemsFollowTheModel()
{
    UiFixture f;
    if (f.prefs->dual())
        f.model->toggleDual();
    MainWindow window(f.model.get());
    AppMenus *menus = window.menus();

    QAction *dual = menus->action(QStringLiteral("显示双栏"));
    QVERIFY(dual);
    dual->trigger();
    QVERIFY(f.prefs->dual());
    QCOMPARE(plainMenuText(dual->text()), QStringLiteral("隐藏双栏"));

    // Favorites: an item (with its key) only for a slot that holds a place.
    f.pane(0)->openFolder(QStringLiteral("/"));
    f.model->setFavorite(5);
    QAction *five = menus->action(QStringLiteral("/"));
    QVERIFY(five);
    QCOMPARE(five->text(), QStringLiteral("/\tAlt+5"));
    int favoriteItems = 0;
    for (QAction *a : window.menuBar()->findChildren<QAction *>())
        favoriteItems += plainMenuText(a->text()) == u"/";
    QCOMPARE(favoriteItems, 1);

    // Recent folders: the newest 15 of the history.
    for (int i = 0; i < 20; ++i)
        f.model->addHistory(QStringLiteral("/place/%1").arg(i));
    QMenu *recent = nullptr;
    for (QMenu *menu : window.menuBar()->findChildren<QMenu *>()) {
        if (plainMenuText(menu->title()) == u"最近使用的文件夹")
            recent = menu;
    }
    QVERIFY(recent);
    emit recent->aboutToShow();
    QCOMPARE(recent->actions().size(), 15);
    QCOMPARE(recent->actions().first()->text(), QStringLiteral("/place/19"));
}

void TestAppMenus::oneModeActsOnTheLeftPane()
{
    UiFixture f;
    if (f.prefs->dual())
        f.model->toggleDual();
    f.model->setActive(1);
    MainWindow window(f.model.get());
    QVERIFY(f.pane(0)->sortOrder().first().column != 1);
    window.menus()->action(QStringLiteral("大小"))->trigger();
    QCOMPARE(f.pane(0)->sortOrder().first().column, 1);

    window.menus()->action(QStringLiteral("为列表"))->trigger();
    QCOMPARE(f.prefs->viewMode(), QStringLiteral("list"));
}

void TestAppMenus::aboutShowsTheVersion()
{
    // The version is the project's, filled in by CMake.
    const QString version = QStringLiteral(ONDRALE_VERSION);
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d+\\.\\d+\\.\\d+$")).match(version).hasMatch(),
             qPrintable(version));

    UiFixture f;
    MainWindow window(f.model.get());
    QAction *about = window.menus()->action(QStringLiteral("关于 Ondrale"));
    QVERIFY(about);

    // The about box is modal: its text is read and the box closed from
    // inside its own event loop. It shows at once, and the engine's banner
    // line joins it once the engine has said it.
    QString first;
    QString shown;
    QPixmap icon; // Ondrale's own, rendered at build time
    QTimer poll;
    QElapsedTimer open;
    connect(&poll, &QTimer::timeout, this, [&] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            if (!open.isValid()) {
                open.start();
                first = box->text();
            }
            shown = box->text();
            icon = box->iconPixmap();
            if (shown.contains(u"Igor Pavlov") || open.hasExpired(30000)) {
                poll.stop();
                box->accept();
            }
        }
    });
    poll.start(20);
    about->trigger();
    QVERIFY2(first.contains(u"版本 " + version), qPrintable(first));
    QVERIFY2(shown.contains(u"版本 " + version), qPrintable(shown));
    QVERIFY2(shown.contains(u"7-Zip (z) ") && shown.contains(u"Igor Pavlov"), qPrintable(shown));
    QCOMPARE(icon.size(), QSize(64, 64));
    QCOMPARE(icon.toImage(), appIcon().pixmap(64).toImage());
}

QTEST_MAIN(TestAppMenus)
#include "tst_appmenus.moc"
