#pragma once

// Shared set-up of the application-model tests: a throw-away settings store
// with its preferences, scripted dialogs, a recording platform and view, and
// the model with its two panes starting in the given folders.

#include "operations/AppModel.h"
#include "operations/AppView.h"

#include "core/Prefs.h"
#include "core/Runner.h"
#include "ScriptedQuestions.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/StreamJob.h"
#include "panes/Panel.h"
#include "RecordingPlatform.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

// Keeps what the model shows instead of opening windows.
struct RecordingView : AppView
{
    void focusPane(int) override {}
    void bringToFront() override {}
    void openTextWindow(const QString &title, const QString &text) override
    {
        texts << std::pair{title, text};
    }
    void openJobWindow(const QString &title, StreamJob *job) override
    {
        jobTitles << title;
        job->setParent(nullptr); // taken over, as a window does
        jobs.emplace_back(job);
    }

    QList<std::pair<QString, QString>> texts;
    QStringList jobTitles;
    std::vector<std::unique_ptr<StreamJob>> jobs;
};

struct ModelFixture
{
    /// pane0, pane1: where the panes start; work: the work folder setting;
    /// trash: where the recording platform puts trashed items.
    ModelFixture(const QString &pane0, const QString &pane1, const QString &storeFile,
                 const QString &work, const QString &trash)
        : store(SettingsStore::openStore(storeFile))
        , platform(trash)
    {
        store->setValue(SettingsKeys::paneDir(0), pane0);
        store->setValue(SettingsKeys::paneDir(1), pane1);
        store->setValue(SettingsKeys::workDir, work);
        prefs = std::make_unique<Prefs>(store.get());
        model = std::make_unique<AppModel>(prefs.get(), &questions, &platform);
        model->setView(&view);
        model->ensurePanels();
    }
    ~ModelFixture() { model.reset(); }

    /// Both panes in root; the settings in dir, the work folder and the
    /// trash below root.
    static std::unique_ptr<ModelFixture> inFolder(const QString &root, const QTemporaryDir &dir)
    {
        return std::make_unique<ModelFixture>(root, root, dir.filePath(QStringLiteral("store.json")),
                                              root + QStringLiteral("/.work-base"),
                                              root + QStringLiteral("/.trash"));
    }
    /// Two panes, the left one in left and active; the settings, the work
    /// folder and the trash in dir.
    static std::unique_ptr<ModelFixture> twoFolders(const QString &left, const QString &right,
                                                    const QTemporaryDir &dir)
    {
        auto f = std::make_unique<ModelFixture>(left, right, dir.filePath(QStringLiteral("store.json")),
                                                dir.filePath(QStringLiteral("work")),
                                                dir.filePath(QStringLiteral("trash")));
        f->twoPanes();
        return f;
    }

    Panel *pane() const { return model->activePanel(); }
    Panel *pane(int index) const { return model->panels().at(index); }
    void select(const QStringList &paths) { pane()->setSelection({paths.begin(), paths.end()}); }
    /// Two panes, the left one active.
    void twoPanes()
    {
        if (!prefs->dual())
            model->toggleDual();
        model->setActive(0);
    }

    /// Runs a command that starts tracked jobs (a retry starts another) and
    /// waits until that many have ended and none runs.
    bool jobs(const std::function<void()> &command, int count = 1)
    {
        QSignalSpy running(model->runner(), &Runner::runningChanged);
        command();
        return QTest::qWaitFor([&] { return running.size() >= 2 * count; }, 60000)
            && !model->runner()->running();
    }
    /// Runs a command and waits for the background file work it ends with.
    bool fileWork(const std::function<void()> &command)
    {
        QSignalSpy done(model.get(), &AppModel::fileWorkFinished);
        command();
        return done.wait(60000) || !done.isEmpty();
    }

    std::unique_ptr<QSettings> store;
    ScriptedQuestions questions;
    RecordingPlatform platform;
    RecordingView view;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<AppModel> model;
};
