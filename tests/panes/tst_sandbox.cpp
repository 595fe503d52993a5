// Inside a sandbox a folder that cannot be read may only lack a grant: the
// pane asks for access a moment later and lists again when it gets it.

#include "PaneFixture.h"
#include "TestClock.h"

using namespace Qt::StringLiterals;

using namespace TestSupport;

namespace {

class GrantingHooks : public PanelHooks
{
public:
    bool grantsAccess() const override { return true; }
    bool ensureFolderAccess(const QString &folder, bool write) override
    {
        asked.append(folder);
        wantedWrite = wantedWrite || write;
        if (!folder.endsWith(u"/granted"_qs))
            return false;
        // "Granting" makes the folder readable: here, it makes it exist.
        QDir().mkpath(folder);
        writeFile(folder + u"/now.txt"_qs, "x");
        return true;
    }
    QStringList asked;
    bool wantedWrite = false;
};

} // namespace

class TestSandbox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void grantedFolderListedAgain();
    void refusedGrantLeavesPane();
    void paneGoneBeforeTheQuestion();

private:
    QTemporaryDir m_dir;
};

void TestSandbox::initTestCase()
{
    QVERIFY(m_dir.isValid());
}

void TestSandbox::grantedFolderListedAgain()
{
    PaneFixture fx;
    GrantingHooks hooks;
    TestClock clock;
    clock.hold();
    Panel pane(0, &fx.prefs, &fx.questions, &hooks, nullptr, &clock);
    const QString folder = m_dir.filePath(u"granted"_qs);
    pane.openFolder(folder);
    QCOMPARE(rowNames(pane.entries()), QStringList{u".."_qs});
    clock.advance(Panel::accessPromptMs - 1);
    QVERIFY(hooks.asked.isEmpty()); // not during the listing, a moment later
    clock.advance(1);
    QCOMPARE(hooks.asked, QStringList{folder});
    QVERIFY(!hooks.wantedWrite);
    QCOMPARE(rowNames(pane.entries()), (QStringList{u".."_qs, u"now.txt"_qs}));
}

void TestSandbox::refusedGrantLeavesPane()
{
    PaneFixture fx;
    GrantingHooks hooks;
    TestClock clock;
    clock.hold();
    Panel pane(0, &fx.prefs, &fx.questions, &hooks, nullptr, &clock);
    const QString folder = m_dir.filePath(u"refused"_qs);
    pane.openFolder(folder);
    clock.advance(Panel::accessPromptMs); // the question, and any listing it brings
    QCOMPARE(hooks.asked, QStringList{folder});
    QCOMPARE(rowNames(pane.entries()), QStringList{u".."_s});
    QCOMPARE(pane.dir(), folder);
}

void TestSandbox::paneGoneBeforeTheQuestion()
{
    PaneFixture fx;
    GrantingHooks hooks;
    TestClock clock;
    clock.hold();
    {
        Panel pane(0, &fx.prefs, &fx.questions, &hooks, nullptr, &clock);
        pane.openFolder(m_dir.filePath(u"gone/granted"_qs));
    }
    clock.advance(Panel::accessPromptMs); // past the moment a live pane would have asked
    QVERIFY(hooks.asked.isEmpty());
}

QTEST_GUILESS_MAIN(TestSandbox)
#include "tst_sandbox.moc"
