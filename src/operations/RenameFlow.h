#pragma once

#include "RenamePlan.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class AppModel;
class Panel;
class WorkControl;

/// What a multi-rename acts on: the selected rows of one folder, or of one
/// folder of an open archive, as they were when the dialog opened.
struct RenameRequest
{
    QString folder;  // the folder pane's folder; in an archive the folder inside it ("": root)
    QString archive; // empty: a folder on disk
    std::optional<QString> password;
    QList<RenameItem> items;
    /// In an archive, for each item, its members: the stored path and the
    /// rest of each member's path below the item ("" for the item itself),
    /// which follows the new name.
    QList<QList<std::pair<QString, QString>>> members;
    RenamePlan::Place place;
    Panel *pane = nullptr;

    bool inArchive() const { return !archive.isEmpty(); }
};

/// The multi-rename: the selection's new names from a pattern
/// (RenamePlan), shown by the dialog, then carried out without ever
/// replacing anything.
///
/// In a folder each item is renamed with rename(2) and RENAME_NOREPLACE,
/// in an order that never meets an item still in place (renameOrder(),
/// cycles through a temporary name in the folder); a selection of more
/// than syncLimit items runs as file work on the runner's thread, with its
/// progress and cancel, fewer at once. A cancel or a failure stops between
/// two items, every item then under its old name or its new one, and the
/// alert says which were renamed and which were not. The last run that
/// renamed everything can be undone while the folder still holds what it
/// left (the same files under the new names, nothing under the old ones).
///
/// In an archive all pairs go to the engine as one "rn" (each member below
/// a folder with it), as one tracked job; the listing afterwards tells
/// whether each item has its new name. Members no name reaches are left
/// out first, with RowReach's alert.
class RenameFlow : public QObject
{
    Q_OBJECT

public:
    explicit RenameFlow(AppModel *model);

    /// The active pane's selection as a request (alerts for the rows left
    /// out, and when nothing can be renamed), emitting requested().
    void start();
    /// The request of the last start(), for the dialog.
    const std::optional<RenameRequest> &request() const { return m_request; }
    /// The request for pane's selected rows, after the alerts; nothing when
    /// none can be renamed.
    std::optional<RenameRequest> prepare(Panel *pane);

    /// request with what its folder holds now (the names the plan must not
    /// take), instead of what it held when the request was made.
    static RenameRequest current(const RenameRequest &request);
    /// The plan of the request with options, as the dialog previews it.
    static RenamePlan plan(const RenameRequest &request, const RenameOptions &options);
    /// Runs the plan of the request, its folder read again first: false,
    /// after an alert naming the first problems, when the plan cannot run
    /// (something changed since the preview), or when it needs the runner
    /// and a job is running (the runner says so).
    bool run(const RenameRequest &request, const RenameOptions &options);

    /// Whether there is a rename to undo.
    bool canUndo() const { return m_undo.has_value(); }
    /// Undoes the last rename in a folder that renamed every item, after a
    /// confirmation; refused (with the names) when the folder changed since.
    void undoLast();

    /// Items at or below this count are renamed at once, on the main thread.
    static constexpr qsizetype syncLimit = 64;

    /// What renaming pairs (old name, new name) in folder did: the pairs
    /// renamed, in the order done; with a failure, the pair that failed and
    /// the system's reason; the temporary name an item was left under when
    /// even undoing its cycle failed (empty: none).
    struct Outcome
    {
        QList<qsizetype> done;
        qsizetype failed = -1;
        QString error;
        bool cancelled = false;
        QString stranded;
        qsizetype strandedPair = -1;
    };
    /// Renames pairs in folder in renameOrder(), never replacing; stops at
    /// a failure or, between settled steps, when control is cancelled.
    static Outcome renameInFolder(const QString &folder,
                                  const QList<std::pair<QString, QString>> &pairs,
                                  WorkControl *control = nullptr);

signals:
    /// start() made a request.
    void requested();

private:
    struct Undo
    {
        QString folder;
        QList<std::pair<QString, QString>> pairs; // as run: old, new
        QList<std::pair<quint64, quint64>> ids;   // device and inode under each new name
    };

    // Whether the rename ran or started.
    bool runInFolder(const QString &folder, const QList<std::pair<QString, QString>> &pairs,
                     bool undoing);
    void finishFolder(const QString &folder, const QList<std::pair<QString, QString>> &pairs,
                      const Outcome &outcome, bool undoing);
    bool runInArchive(const RenameRequest &request, const RenamePlan &plan);

    AppModel *m_model;
    std::optional<RenameRequest> m_request;
    std::optional<Undo> m_undo;
};
