#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <memory>

/// Tells when the items of one folder change, by this program or any other:
/// added, removed, renamed, written to or given other properties, and when
/// the folder itself goes. One watch on the folder, none per item, so a
/// folder of 100,000 items costs what an empty one does.
///
/// Changes come in bursts (a copy writes a file in many steps, an unpack
/// makes thousands of items): changed() follows the last change of a burst
/// after quietMs, and a steady stream of changes gives it at most once per
/// spacing. Main thread only.
///
/// On Linux through inotify, which also reports writes to the files inside;
/// elsewhere through QFileSystemWatcher, which reports items added, removed
/// and renamed only.
class FolderWatcher : public QObject
{
    Q_OBJECT
public:
    explicit FolderWatcher(QObject *parent = nullptr);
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

    std::unique_ptr<Source> m_source;
    QString m_folder;
    QTimer m_timer;
    QElapsedTimer m_firstPending; // invalid: nothing pending
    QElapsedTimer m_lastFired;
    int m_spacing = defaultSpacingMs;
};
