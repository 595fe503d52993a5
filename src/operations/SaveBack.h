#pragma once

#include "core/BackgroundWork.h"
#include "core/Nesting.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class AppModel;
class Panel;
class QFileSystemWatcher;
struct Entry;

/// Archive members edited outside and put back into their archive.
///
/// A member opened from an archive (Return, F4, open with: MemberFiles) is
/// a copy in a work folder. watch() follows that copy: the file and its
/// folder, since editors often save by writing a new file and renaming it
/// over the old one (the file is watched again then). Once its changes have
/// settled (settleMs on the model's clock) its size, time and content are
/// compared with what the archive holds; each save that changed it asks
/// "「plans.md」已修改。要更新压缩包「pw.zip」吗？" (更新 / 不更新). 更新 puts
/// the copy back as a tracked job (AppModel::updateMember()) with the
/// archive's own settings (its path inside, the password that opened it, a
/// 7z's hidden names, a zip member's method and encryption): in place for
/// an archive the engine changes, by a rewrite for a compressed tarball, an
/// archive inside another (level by level out to the file on disk) and a
/// member stored as "./x". The next save asks again.
///
/// A copy that cannot go back (a read-only archive, a volume set, a format
/// nothing here writes), or whose update failed, stays where it is, and the
/// alert says where.
///
/// A copy modified and not put back is asked about again when no pane shows
/// its archive any more, and at quit (更新 / 放弃修改 / 保留副本): the work
/// area goes at quit, so a copy kept then moves to keptFolder() first, and
/// the user is told where.
class SaveBack : public QObject
{
    Q_OBJECT

public:
    explicit SaveBack(AppModel *model);
    ~SaveBack() override;

    /// The archive a pane shows, as members extracted from it remember it:
    /// the pane may have moved on by the time the extraction ends.
    struct Source
    {
        QString archive; // the file the commands read (Panel::archive())
        QString shown;   // as addresses name it (Panel::shownArchive())
        bool nested = false;
        Nesting nesting; // the archives around a nested one (Panel::nesting())
        QString type;    // the listing's "Type"
    };
    static Source sourceOf(const Panel &pane);

    /// Follows file, the copy of row that an extraction from source into
    /// the work folder work (with password) made. Only a file standing for
    /// its member alone is followed: not a folder, a link or a file reached
    /// through one, nor a member the engine names otherwise than the row.
    void watch(const Source &source, const Entry &row, const QString &work, const QString &file,
               const std::optional<QString> &password);

    /// The copies followed, and those modified and not put back.
    QStringList watched() const;
    QStringList pending() const;
    /// Whether the content file had when it was extracted is known yet (it
    /// is read on a thread of its own); until then a new size or time
    /// counts as new content.
    bool knowsOriginal(const QString &file) const;

    /// At quit, before the window goes: asks about each copy modified and
    /// not put back, puts back those the user wants (jobs the quit waits
    /// for) and moves those to keep out of the work area (on a thread of
    /// their own), saying where.
    /// True when the window may close now; otherwise then() follows once
    /// all is done, unless a copy could not be kept (the user was told, and
    /// the application stays).
    bool settleBeforeQuit(std::function<void()> then);

    /// When the application ends without asking (the session ends): every
    /// copy modified and not put back moves out of the work area as it is.
    /// The places it went to (also written on standard error).
    QStringList keepUndecided();

    /// Where copies kept at quit go: "ondrale/kept" in the user's data
    /// folder, each below a folder named after its archive.
    static QString keptFolder();

    /// How long a copy's changes settle before it is looked at.
    static constexpr int settleMs = 300;

private:
    struct FileState
    {
        bool exists = false;
        qint64 size = -1;
        qint64 mtime = 0; // nanoseconds
        quint64 inode = 0;

        friend bool operator==(const FileState &, const FileState &) = default;
    };
    // A copy read whole: its state before and after, and its content's hash
    // (empty when it could not be read).
    struct Reading
    {
        FileState before;
        FileState after;
        QByteArray hash;
    };
    struct Copy
    {
        Source source;
        QString file;   // the work copy
        QString folder; // the folder it lies in
        QString name;   // the row's name
        QString member; // its path inside the archive
        QString method; // as the listing gives it
        bool encrypted = false;
        std::optional<QString> password;

        FileState base; // what the archive holds
        QByteArray baseHash;
        FileState seen; // the last state looked at
        QByteArray seenHash;
        bool modified = false;   // what was seen differs from what the archive holds
        bool toAsk = false;      // ...and nobody was asked about it yet
        bool leaveAsked = false; // ...and it was asked about as its archive was left
        int generation = 0;      // changes noticed
        int queued = 0;          // updates waiting or running
    };
    // An update of a copy to its state when it was asked for.
    struct Update
    {
        int id = 0;
        FileState state;
        QByteArray hash;
    };

    static FileState stateOf(const QString &path);
    static Reading read(const QString &path, const BackgroundWork::StopFlag &stop);
    void readLater(const QString &path, std::function<void(const Reading &)> then);

    void followPanes();
    void fileChanged(const QString &path);
    void folderChanged(const QString &folder);
    void settle(int id);
    void settled(int id, int generation);
    void looked(int id, int generation, const Reading &reading);
    bool modifiedNow(const Copy &copy) const;
    // Why the copy cannot go back; empty when it can.
    QString refusal(const Copy &copy) const;
    QString notPutBack(const Copy &copy, const QString &why) const;
    // The questions; others wait while one is open.
    int ask(const Copy &copy, bool again);
    void tell(const QString &title, const QString &message);
    void askAfterSave(int id);
    void askDeferred();
    void leftArchive();

    // A copy of the file under the member's path, ready to go back.
    struct Staged
    {
        QString error;
        FileState state;
        QByteArray hash;
        bool hiddenNames = false; // a 7z's, read from its header
    };

    void enqueue(const Update &update);
    void enqueueNow(int id);
    void startNext();
    void stagedCopy(Update update, const QString &staging, const Staged &staged);
    void finished(const Update &update, const QString &staging, bool ok, bool cancelled,
                  const QString &details);
    void forget(int id);
    // A copy moving out of the work area: where to, and what went wrong.
    struct Keeping
    {
        int id = 0;
        QString from;
        QString to;
        QString name;
        QString error;
    };
    QList<Keeping> placesToKeep(const QList<int> &ids) const;
    static void move(QList<Keeping> &places);
    // Forgets the copies moved: the places they went; what could not go is
    // told in failures.
    QStringList kept(const QList<Keeping> &places, QStringList *failures);
    bool finishQuit(std::function<void()> then);
    void keptAtQuit(const QList<Keeping> &places, const std::function<void()> &then);
    QList<int> ids() const;

    AppModel *m_model;
    QFileSystemWatcher *m_watcher;
    QHash<int, Copy> m_copies;
    int m_nextId = 1;
    bool m_asking = false;
    QSet<int> m_deferred;
    bool m_leaveDeferred = false;
    QList<Update> m_queue;
    bool m_updating = false;
    // At quit: the copies to keep, those sent back, and what follows once
    // the updates are done.
    bool m_quitting = false;
    QList<int> m_keepAtQuit;
    QSet<int> m_updatesAtQuit;
    std::function<void()> m_afterQuit;
    BackgroundWork::StopFlag m_stop;
};
