#pragma once

// Shared set-up of the window tests: a throw-away settings store with its
// preferences, scripted dialogs, a recording platform and the application
// model with its two panes, over a folder of files made for the test.

#include "core/Prefs.h"
#include "ScriptedQuestions.h"
#include "core/SettingsKeys.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"
#include "operations/AppModel.h"
#include "panes/Panel.h"
#include "RecordingPlatform.h"

#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

#include <memory>

struct UiFixture
{
    /// pane0 and pane1: the folders the panes start in (made when missing);
    /// empty: the fixture's root folder.
    explicit UiFixture(const QString &pane0 = QString(), const QString &pane1 = QString())
    {
        prepareProcess();
        QStandardPaths::setTestModeEnabled(true);
        store = SettingsStore::openStore(settingsDir.filePath(QStringLiteral("settings.json")));
        for (const QString &sub : {pane0, pane1}) {
            if (!sub.isEmpty())
                QDir().mkpath(path(sub));
        }
        store->setValue(SettingsKeys::paneDir(0), pane0.isEmpty() ? root.path() : path(pane0));
        store->setValue(SettingsKeys::paneDir(1), pane1.isEmpty() ? root.path() : path(pane1));
        restart();
    }

    /// A new model and preferences over the same store, as after a restart.
    void restart()
    {
        model.reset();
        prefs = std::make_unique<Prefs>(store.get());
        model = std::make_unique<AppModel>(prefs.get(), &questions, &platform);
        model->ensurePanels();
    }

    QString path(const QString &relative) const { return root.filePath(relative); }
    Panel *pane(int index) const { return model->panels().at(index); }

    /// Writes a file below the root folder.
    QString file(const QString &relative, const QByteArray &content = QByteArray("x"))
    {
        const QString p = path(relative);
        TestSupport::writeFile(p, content);
        return p;
    }

    QTemporaryDir settingsDir;
    QTemporaryDir root;
    std::unique_ptr<QSettings> store;
    ScriptedQuestions questions;
    RecordingPlatform platform{settingsDir.filePath(QStringLiteral("trash"))};
    std::unique_ptr<Prefs> prefs;
    std::unique_ptr<AppModel> model;
};

/// Shows a window and waits until it is the active one.
inline void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}
