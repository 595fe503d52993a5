#pragma once

// Shared set-up of the window tests: the application model of the shared
// fixture over a folder of files made for the test, with the settings in a
// folder of their own.

#include "core/Startup.h"

#include "ModelFixture.h"
#include "TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// The folders, made before the model that starts in them.
struct UiFolders
{
    UiFolders(const QString &pane0, const QString &pane1)
    {
        prepareProcess();
        QStandardPaths::setTestModeEnabled(true);
        for (const QString &sub : {pane0, pane1}) {
            if (!sub.isEmpty())
                QDir().mkpath(path(sub));
        }
    }

    QString path(const QString &relative) const { return root.filePath(relative); }
    /// A pane's folder: relative below the root, or the root itself.
    QString paneFolder(const QString &relative) const
    {
        return relative.isEmpty() ? root.path() : path(relative);
    }

    QTemporaryDir settingsDir;
    QTemporaryDir root;
};

struct UiFixture : UiFolders, ModelFixture
{
    /// pane0 and pane1: the folders the panes start in (made when missing);
    /// empty: the fixture's root folder.
    explicit UiFixture(const QString &pane0 = QString(), const QString &pane1 = QString())
        : UiFolders(pane0, pane1)
        , ModelFixture(paneFolder(pane0), paneFolder(pane1),
                       settingsDir.filePath(QStringLiteral("settings.json")), QString(),
                       settingsDir.filePath(QStringLiteral("trash")))
    {
    }

    /// Writes a file below the root folder.
    QString file(const QString &relative, const QByteArray &content = QByteArray("x"))
    {
        const QString p = path(relative);
        TestSupport::writeFile(p, content);
        return p;
    }
};

/// Shows a window and waits until it is the active one.
inline void activate(QWidget *window)
{
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QVERIFY(QTest::qWaitForWindowActive(window));
}

/// Runs what a shown window has queued (layouts, polish), so that a picture
/// of it shows it as the user would see it.
inline bool settled(QWidget *window)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QCoreApplication::processEvents();
    return true;
}
