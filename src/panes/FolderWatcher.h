#pragma once

#include "core/Clock.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

/// Tells when the items of one folder change, by this program or any other:
/// added, removed, renamed, written to or given other properties, and when
/// the folder itself goes. One watch on the folder, none per item, so a
/// folder of 100,000 items costs what an empty one does.
///
/// Changes come in bursts (a copy writes a file in many steps, an unpack
/// makes thousands of items): changed() follows the last change of a burst
/// after quietMs, and a steady stream of changes gives it at most once per
/// spacing, both measured on the clock it is given. Main thread only.
///
/// On Linux through inotify, which also reports writes to the files inside;
/// elsewhere through QFileSystemWatcher, which reports items added, removed
/// and renamed only.
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatcher(Clock *clock = Clock::system(), QObject *parent = nullptr);
    ~FolderWatcher() override;

    /// Watches folder (an absolute path) instead of the one watched before;
    /// an empty path watches nothing. Changes still pending are dropped.
    void watch(const QString &folder);
    QString folder() const { return m_folder; }
    /// The least time between two changed() signals, in milliseconds.
    void setSpacing(int ms) { m_spacing = ms; }
    int spacing() const { return m_spacing; }

    static constexpr int quietMs = 300;
    static constexpr int defaultSpacingMs = 1000;

    class Source;

signals:
    void changed();

private:
    void noteChange();
    void fire();

    Clock *m_clock;
    std::unique_ptr<Source> m_source;
    QString m_folder;
    // The one signal to come: each change or watch() makes the one before
    // it stale.
    quint64 m_due = 0;
    std::optional<qint64> m_firstPending; // none: nothing pending
    std::optional<qint64> m_lastFired;
    int m_spacing = defaultSpacingMs;
};
