#pragma once

// The application model over a throw-away settings store, for the tests of
// the operations layer and the layers above it: scripted dialogs, a
// recording platform and view, and the two panes starting in given folders.

#include "operations/AppModel.h"
#include "operations/AppView.h"

#include "RecordingPlatform.h"
#include "ScriptedQuestions.h"
#include "TestClock.h"
#include "core/Prefs.h"
#include "core/StreamJob.h"
#include "panes/Panel.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Keeps what the model shows instead of opening windows.
struct RecordingView : AppView
{
    void focusPane(int) override {}
    void bringToFront() override {}
    using AppView::openTextWindow;
    void openTextWindow(const QString &title, const QString &text, const QString &details) override;
    void openJobWindow(const QString &title, StreamJob *job) override;

    QList<std::pair<QString, QString>> texts;
    QStringList textDetails; // each text window's, in the same order
    QStringList jobTitles;
    std::vector<std::unique_ptr<StreamJob>> jobs;
};

/// The names of a pane's rows, in order (".." included).
QStringList rowNames(const Panel *pane);

struct ModelFixture
{
    /// pane0, pane1: where the panes start; storeFile: the settings; work:
    /// the work folder setting (empty: left unset); trash: where the
    /// recording platform puts trashed items (empty: trashing fails).
    /// The store holds the choice of one pane, as a user's (twoPanes()
    /// changes it); the first start's two panes are the tests' own.
    /// Results are revealed through the platform (Settings::revealInDesktop
    /// on). The model and its panes run on clock: dialogs and jobs follow a
    /// closed dialog at once (on the next pass of the event loop), and so do
    /// the panes' other delays; a test of a delay holds the clock.
    ModelFixture(const QString &pane0, const QString &pane1, const QString &storeFile,
                 const QString &work, const QString &trash);
    ~ModelFixture();

    /// Both panes in root; the settings in dir, the work folder and the
    /// trash below root. Fixture: ModelFixture or a test's own extension.
    template <typename Fixture = ModelFixture>
    static std::unique_ptr<Fixture> inFolder(const QString &root, const QTemporaryDir &dir)
    {
        return std::make_unique<Fixture>(root, root, dir.filePath(QStringLiteral("store.json")),
                                         root + QStringLiteral("/.work-base"),
                                         root + QStringLiteral("/.trash"));
    }
    /// Two panes, the left one in left and active; the settings, the work
    /// folder and the trash in dir.
    template <typename Fixture = ModelFixture>
    static std::unique_ptr<Fixture> twoFolders(const QString &left, const QString &right,
                                               const QTemporaryDir &dir)
    {
        auto f = std::make_unique<Fixture>(left, right, dir.filePath(QStringLiteral("store.json")),
                                           dir.filePath(QStringLiteral("work")),
                                           dir.filePath(QStringLiteral("trash")));
        f->twoPanes();
        return f;
    }

    /// New preferences and model over the same store, as after a restart.
    void restart();

    Panel *pane() const { return model->activePanel(); }
    Panel *pane(int index) const { return model->panels().at(index); }
    void select(const QStringList &paths) { pane()->setSelection({paths.begin(), paths.end()}); }
    /// The path of the active pane's row shown as name (empty: none), for a
    /// row whose path is not its file's (a name that is no text).
    QString rowPath(const QString &name) const;
    /// Two panes, the left one active.
    void twoPanes();

    /// Writes an empty file at path, in the active pane's folder, that the
    /// pane lists only when something refreshes it: the pane stops watching
    /// its folder until it lists it again.
    bool writeUnwatched(const QString &path);

    /// Each question asked so far, as "title|message".
    QStringList asked() const;

    /// Runs a command that starts tracked jobs (a retry starts another) and
    /// waits until that many have ended and none runs.
    bool jobs(const std::function<void()> &command, int count = 1);
    /// Runs a command and waits for the background file work it ends with.
    bool fileWork(const std::function<void()> &command);
    /// Whether a pane still reads an archive after waiting timeoutMs.
    bool panesListing(int timeoutMs);

    TestClock clock;
    std::unique_ptr<QSettings> store;
    ScriptedQuestions questions;
    RecordingPlatform platform;
    RecordingView view;
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<AppModel> model;
};
