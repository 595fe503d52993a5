#include "ModelFixture.h"

#include "core/Runner.h"
#include "core/Settings.h"
#include "core/SettingsStore.h"

#include "TestSupport.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

void RecordingView::openTextWindow(const QString &title, const QString &text,
                                   const QString &details)
{
    texts << std::pair{title, text};
    textDetails << details;
}

void RecordingView::openJobWindow(const QString &title, StreamJob *job)
{
    jobTitles << title;
    // Without this, the old parent could delete a job that the jobs vector still owns.
    job->setParent(nullptr); // taken over, as a window does
    jobs.emplace_back(job);
}

ModelFixture::ModelFixture(const QString &pane0, const QString &pane1, const QString &storeFile,
                           const QString &work, const QString &trash)
    : store(SettingsStore::openStore(storeFile))
    , platform(trash)
{
    store->setValue(Settings::paneDir(0).key, pane0);
    store->setValue(Settings::paneDir(1).key, pane1);
    // Where the panes start is the test's, not the tabs an earlier fixture
    // on the same store left.
    store->remove(Settings::paneTabs(0).key);
    store->remove(Settings::paneTabs(1).key);
    store->setValue(Settings::dual.key, false);
    if (!work.isEmpty())
        store->setValue(Settings::workDir.key, work);
    // Results are shown through the recording platform, which keeps them,
    // and no pane moves under a test; the tests of the panes' own showing
    // turn this off.
    store->setValue(Settings::revealInDesktop.key, true);
    restart();
}

ModelFixture::~ModelFixture()
{
    model.reset();
}

void ModelFixture::restart()
{
    model.reset();
    prefs = std::make_unique<Prefs>(store.get());
    model = std::make_unique<AppModel>(prefs.get(), &questions, &platform, &clock);
    model->setView(&view);
    model->ensurePanels();
    // The tabs shown at start open their archives once the event loop
    // turns: done before a test opens anything in them.
    QCoreApplication::processEvents();
    panesListing(60000);
}

void ModelFixture::twoPanes()
{
    // toggleDual() flips the state, so calling it with two panes already shown would leave one.
    if (!prefs->dual())
        model->toggleDual();
    model->setActive(0);
}

bool ModelFixture::writeUnwatched(const QString &path)
{
    pane()->folderWatcher()->watch(QString());
    return TestSupport::writeFile(path, QByteArray());
}

QStringList ModelFixture::asked() const
{
    QStringList list;
    for (const ScriptedQuestions::Question &q : questions.asked())
        list << q.title + u'|' + q.message;
    return list;
}

QString ModelFixture::rowPath(const QString &name) const
{
    for (const Entry &e : pane()->entries())
        if (e.name == name && !e.isParent)
            return e.path;
    return QString();
}

bool ModelFixture::panesListing(int timeoutMs)
{
    return !QTest::qWaitFor(
        [&] {
            for (const Panel *pane : model->panels()) {
                if (pane->listing())
                    return false;
            }
            return true;
        },
        timeoutMs);
}

bool ModelFixture::jobs(const std::function<void()> &command, int count)
{
    QSignalSpy running(model->runner(), &Runner::runningChanged);
    command();
    // A job may start another at its end (an extraction's placing of what
    // it staged): the wait is over when none runs.
    return QTest::qWaitFor(
               [&] { return running.size() >= 2 * count && !model->runner()->running(); },
               60000)
        && !panesListing(60000); // ...and the panes it changed are listed again
}

bool ModelFixture::fileWork(const std::function<void()> &command)
{
    QSignalSpy done(model.get(), &AppModel::fileWorkFinished);
    command();
    return (done.wait(60000) || !done.isEmpty()) && !panesListing(60000);
}

QStringList rowNames(const Panel *pane)
{
    QStringList names;
    for (const Entry &e : pane->entries())
        names << e.name;
    return names;
}
