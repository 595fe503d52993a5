#pragma once

// Shared set-up of the pane tests: a throw-away settings store with its
// preferences, scripted dialogs and hooks that record what the pane asked
// of later layers.

#include "panes/Panel.h"
#include "panes/PanelHooks.h"

#include "ScriptedQuestions.h"
#include "core/Prefs.h"
#include "core/SettingsStore.h"
#include "core/Startup.h"

#include "TestSupport.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

class RecordingHooks : public PanelHooks
{
public:
    void addHistory(const QString &location) override { history.append(location); }
    void openMembers(Panel *, const QList<Entry> &members) override
    {
        for (const Entry &e : members)
            openedMembers.append(e.path);
    }
    void openFile(const QString &path) override { openedFiles.append(path); }
    bool canListFolder(const QString &folder) override { return !refused.contains(folder); }

    QStringList refused; // folders the pane may not list, as a sandbox refuses them
    QStringList history;
    QStringList openedMembers;
    QStringList openedFiles;
};

struct PaneFixture
{
    PaneFixture()
        : store(SettingsStore::openStore(settingsDir.filePath(QStringLiteral("settings.json"))))
        , prefs(store.get())
    {
        prepareProcess();
    }

    /// A pane over this fixture's store, dialogs and hooks, its delays on
    /// clock.
    std::unique_ptr<Panel> pane(int idx = 0, Clock *clock = Clock::system())
    {
        return std::make_unique<Panel>(idx, &prefs, &questions, &hooks, nullptr, clock);
    }

    QTemporaryDir settingsDir;
    std::unique_ptr<QSettings> store;
    Prefs prefs;
    ScriptedQuestions questions;
    RecordingHooks hooks;
};

/// Row names of a pane in display order ("/" after folder names).
inline QStringList rowNames(const QList<Entry> &rows)
{
    QStringList names;
    for (const Entry &e : rows)
        names.append(e.isDir && !e.isParent ? e.name + u'/' : e.name);
    return names;
}

inline const Entry *findRow(const QList<Entry> &rows, const QString &name)
{
    for (const Entry &e : rows) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}
