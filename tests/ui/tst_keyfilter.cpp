/*
 * Sends real key events through an application-wide event filter and checks which ones turn into
 * model operations. One model and one bare window with a text field and a list are built once and
 * shared by the test functions, so the pane layout left by one carries into the next. Keys on the
 * list must act on the model, while keys in the text field, in another window or under a modal
 * dialog must leave it alone.
 */
#include "ui/KeyFilter.h"

#include "core/Prefs.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"

#include "UiFixture.h"

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QListView>
#include <QTest>
#include <QVBoxLayout>

class TestKeyFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void keysReachTheModel();
    void typingIsNeverIntercepted();
    void otherWindowsAndDialogsPassThrough();

private:
    std::unique_ptr<UiFixture> m_f;
    std::unique_ptr<QWidget> m_window; // stands in for the main window
    QListView *m_view = nullptr;
    QLineEdit *m_field = nullptr;
};

void TestKeyFilter::initTestCase()
{
    // The left pane two levels below the root, the right one in it.
    m_f = std::make_unique<UiFixture>(QStringLiteral("one/two"));
    // Installed on the application, the filter sees events for every widget, so it has to decide
    // by itself which ones concern the main window.
    qApp->installEventFilter(new KeyFilter(m_f->model.get(), this));

    m_window = std::make_unique<QWidget>();
    // The filter knows the main window by this object name, so a plain widget that bears it is
    // enough here.
    m_window->setObjectName(QLatin1StringView(KeyFilter::mainWindowName));
    auto *layout = new QVBoxLayout(m_window.get());
    m_field = new QLineEdit;
    m_view = new QListView;
    layout->addWidget(m_field);
    layout->addWidget(m_view);
    activate(m_window.get());
}

void TestKeyFilter::keysReachTheModel()
{
    m_view->setFocus();
    QVERIFY(!m_f->prefs->dual());
    QTest::keyClick(m_view, Qt::Key_F9);
    QVERIFY(m_f->prefs->dual());

    // Tab switches panes instead of moving the focus.
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(m_f->model->active(), 1);
    QCOMPARE(QApplication::focusWidget(), m_view);
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(m_f->model->active(), 0);

    // Backspace goes up; the folder that was left is selected.
    const QString start = m_f->model->activePanel()->dir();
    // From one/two the pane goes up to one, and two is then the selected entry.
    QTest::keyClick(m_view, Qt::Key_Backspace);
    QCOMPARE(m_f->model->activePanel()->dir(), QFileInfo(start).absolutePath());
    QVERIFY(m_f->model->activePanel()->selection().contains(start));

    QTest::keyClick(m_view, Qt::Key_F9);
    QVERIFY(!m_f->prefs->dual());
    // Tab in one-pane mode is consumed and changes nothing.
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_view);
    QCOMPARE(m_f->model->active(), 0);
}

void TestKeyFilter::typingIsNeverIntercepted()
{
    m_field->setFocus();
    m_field->clear();
    const bool dual = m_f->prefs->dual();
    QTest::keyClick(m_field, Qt::Key_F9);
    // Typing ab and then Backspace must leave a, which shows that the key deleted a letter and did
    // not move the pane up.
    QTest::keyClicks(m_field, QStringLiteral("ab"));
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(m_f->prefs->dual(), dual);
    QCOMPARE(m_field->text(), QStringLiteral("a"));
}

void TestKeyFilter::otherWindowsAndDialogsPassThrough()
{
    const bool dual = m_f->prefs->dual();
    QWidget other;
    // This window lacks the main window's object name, so F9 must do nothing even though the
    // window is active.
    activate(&other);
    QTest::keyClick(&other, Qt::Key_F9);
    QCOMPARE(m_f->prefs->dual(), dual);

    activate(m_window.get());
    QDialog dialog(m_window.get());
    dialog.setModal(true);
    dialog.show();
    // The key is sent only once the dialog really is the active modal one; sent earlier, it could
    // still count as a key for the main window.
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    QTest::keyClick(m_view, Qt::Key_F9);
    QCOMPARE(m_f->prefs->dual(), dual);
}

QTEST_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
