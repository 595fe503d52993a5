#include "ui/KeyFilter.h"

#include "core/Prefs.h"
#include "ScriptedQuestions.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"
#include "RecordingPlatform.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QListView>
#include <QTemporaryDir>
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
    void activate(QWidget *w);

    QTemporaryDir m_dir;
    std::unique_ptr<QSettings> m_store;
    std::unique_ptr<Prefs> m_prefs;
    ScriptedQuestions m_questions;
    RecordingPlatform m_platform;
    std::unique_ptr<AppModel> m_model;
    std::unique_ptr<QWidget> m_window; // stands in for the main window
    QListView *m_view = nullptr;
    QLineEdit *m_field = nullptr;
};

void TestKeyFilter::initTestCase()
{
    m_store = SettingsStore::openStore(m_dir.filePath(QStringLiteral("store.json")));
    QDir().mkpath(m_dir.filePath(QStringLiteral("one/two")));
    m_store->setValue(SettingsKeys::paneDir(0), m_dir.filePath(QStringLiteral("one/two")));
    m_store->setValue(SettingsKeys::paneDir(1), m_dir.path());
    m_prefs = std::make_unique<Prefs>(m_store.get());
    m_model = std::make_unique<AppModel>(m_prefs.get(), &m_questions, &m_platform);
    m_model->ensurePanels();
    qApp->installEventFilter(new KeyFilter(m_model.get(), this));

    m_window = std::make_unique<QWidget>();
    m_window->setObjectName(QLatin1StringView(KeyFilter::mainWindowName));
    auto *layout = new QVBoxLayout(m_window.get());
    m_field = new QLineEdit;
    m_view = new QListView;
    layout->addWidget(m_field);
    layout->addWidget(m_view);
    activate(m_window.get());
}

void TestKeyFilter::activate(QWidget *w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
}

void TestKeyFilter::keysReachTheModel()
{
    m_view->setFocus();
    QVERIFY(!m_prefs->dual());
    QTest::keyClick(m_view, Qt::Key_F9);
    QVERIFY(m_prefs->dual());

    // Tab switches panes instead of moving the focus.
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(m_model->active(), 1);
    QCOMPARE(QApplication::focusWidget(), m_view);
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(m_model->active(), 0);

    // Backspace goes up; the folder that was left is selected.
    const QString start = m_model->activePanel()->dir();
    QTest::keyClick(m_view, Qt::Key_Backspace);
    QCOMPARE(m_model->activePanel()->dir(), QFileInfo(start).absolutePath());
    QVERIFY(m_model->activePanel()->selection().contains(start));

    QTest::keyClick(m_view, Qt::Key_F9);
    QVERIFY(!m_prefs->dual());
    // Tab in one-pane mode is consumed and changes nothing.
    QTest::keyClick(m_view, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), m_view);
    QCOMPARE(m_model->active(), 0);
}

void TestKeyFilter::typingIsNeverIntercepted()
{
    m_field->setFocus();
    m_field->clear();
    const bool dual = m_prefs->dual();
    QTest::keyClick(m_field, Qt::Key_F9);
    QTest::keyClicks(m_field, QStringLiteral("ab"));
    QTest::keyClick(m_field, Qt::Key_Backspace);
    QCOMPARE(m_prefs->dual(), dual);
    QCOMPARE(m_field->text(), QStringLiteral("a"));
}

void TestKeyFilter::otherWindowsAndDialogsPassThrough()
{
    const bool dual = m_prefs->dual();
    QWidget other;
    activate(&other);
    QTest::keyClick(&other, Qt::Key_F9);
    QCOMPARE(m_prefs->dual(), dual);

    activate(m_window.get());
    QDialog dialog(m_window.get());
    dialog.setModal(true);
    dialog.show();
    QTRY_VERIFY(QApplication::activeModalWidget() == &dialog);
    QTest::keyClick(m_view, Qt::Key_F9);
    QCOMPARE(m_prefs->dual(), dual);
}

QTEST_MAIN(TestKeyFilter)
#include "tst_keyfilter.moc"
