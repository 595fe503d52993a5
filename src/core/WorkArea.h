#pragma once

#include <QCoreApplication>
#include <QHash>
#include <QString>

/// One running instance's own work area: the folder where archive members
/// are extracted to be opened or dragged into other applications.
///
/// The areas of all instances share one root, "<base>/ondrale-work", a
/// private folder of the user (never a link or another account's folder).
/// An instance's area is "<root>/<id>", its id being the process id and a
/// random part; beside it the instance holds "<root>/<id>.lock" locked with
/// flock() for as long as it lives. The system drops the lock when the
/// process ends, however it ends, so a lock that can be taken marks an area
/// whose instance is gone: removeAbandoned() removes those, and so does
/// this object the first time it uses a root. A folder without a lock file
/// is left alone, as nothing proves its owner gone.
///
/// Used on one thread. Destroying the object lets go of the locks and
/// leaves the folders, for the next start to remove; remove() at quit
/// removes them at once.
class WorkArea
{
    Q_DECLARE_TR_FUNCTIONS(WorkArea)

public:
    WorkArea();
    ~WorkArea();
    WorkArea(const WorkArea &) = delete;
    WorkArea &operator=(const WorkArea &) = delete;

    /// Where the work goes when the user chose no folder: $XDG_RUNTIME_DIR
    /// when it names a folder of the user's own (not a link), else the
    /// system's temporary folder.
    static QString defaultBase();
    /// The root shared by the instances under base (defaultBase() when
    /// base is empty).
    static QString root(const QString &base);

    /// This instance's area in root, whether made yet or not.
    QString area(const QString &root) const;

    /// A fresh empty folder named by a new upper-case UUID in this
    /// instance's area in root, making root, the lock and the area first
    /// as far as they are missing. Empty, with the reason in *error, when
    /// that fails.
    QString newFolder(const QString &root, QString *error);

    /// Removes this instance's area and lock file in every root it used,
    /// then lets go of the locks. Failures are ignored.
    void remove();

    /// Removes the areas in root whose instances are gone (their lock can
    /// be taken), each with its lock file.
    static void removeAbandoned(const QString &root);

private:
    struct Lock
    {
        QString id;
        int fd = -1;
    };

    bool lock(const QString &root, QString *reason);

    QString m_id;                 // for the roots not used yet
    QHash<QString, Lock> m_locks; // by root
};
