#pragma once

#include "ArcItem.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QCoreApplication>
#include <QHash>
#include <QString>
#include <QStringList>

/// An extraction whose names the engine writes otherwise than the rows show
/// them: the engine writes a name stored in a code page as its stored bytes
/// (GBK bytes for "报告.txt"). Such an extraction runs into a staging folder
/// made inside its destination; place() then moves what the engine wrote
/// into the destination under the names shown, with the overwrite rules
/// applied to those names. Nothing of the destination is touched before the
/// engine has finished, and nothing is moved outside it: a folder is entered
/// only when it is a real folder (never a link), and a name that is not one
/// path component (empty, ".", "..", holding "/") is never given.
///
/// Usage: addMember() for each member whose name reads otherwise (relative
/// targets follow the parts the engine keeps: without empty, "." and ".."
/// parts, or only the last with flat), target() for where a member lands
/// (the conflict check), then makeStagingFolder(), the engine's run with
/// "-o" there, and place().
class StagedExtraction
{
    Q_DECLARE_TR_FUNCTIONS(StagedExtraction)

public:
    /// The parts of a member path the engine keeps when it extracts.
    static QByteArrayList keptParts(const QByteArray &memberPath);

    /// member (the stored path) lands under shown (a path as the rows show
    /// it) instead; flat: only its last part is kept ("e"). A part that no
    /// file name can be (empty, ".", "..", "/" or NUL inside, longer than a
    /// file system's 255 bytes) keeps the engine's name.
    void addMember(const QString &member, const QString &shown, bool flat);
    /// Whether the extraction needs no staging: no name changes, and no
    /// folder to leave out.
    bool isEmpty() const { return m_names.isEmpty() && m_dropParts == 0; }

    /// With root removal decided here: the one folder every member lies in
    /// is left out (the engine cannot tell when its names differ, nor past
    /// a "./" before the paths).
    void setDropRoot(bool drop) { m_dropParts = drop ? 1 : 0; }
    bool dropRoot() const { return m_dropParts > 0; }
    /// The first parts of every path are left out: those of the archive
    /// folder the members lie in, for paths relative to it (the engine
    /// knows no such thing). 1 is root removal.
    void setDropParts(qsizetype parts) { m_dropParts = parts; }
    qsizetype dropParts() const { return m_dropParts; }

    /// What place() does with the existing item at target (an absolute path
    /// in destination, as the file system's bytes): overwrite, instead of the
    /// run's, so each file may have its own answer.
    void setOverwrite(const QByteArray &target, const QString &overwrite)
    {
        m_overwrites.insert(target, overwrite);
    }

    /// Where the member whose kept parts are rawParts lands, relative to the
    /// destination (root removal included): the names shown.
    QByteArray target(const QByteArrayList &rawParts) const;

    /// A new empty folder ".ondrale-staging-XXXXXX" inside destination (made
    /// with its parents, private to the user); empty, with the reason in
    /// *error, when it cannot be made.
    static QString makeStagingFolder(const QString &destination, QString *error);

    /// Removes a staging folder with everything in it, whatever the names
    /// (Qt's file functions cannot name bytes that are not UTF-8).
    static void discard(const QString &staging);

    /// What place() could not do: one line per item, "name: reason". With
    /// kept, those items are still in the staging folder, which stays.
    struct Placed
    {
        QStringList problems;
        bool kept = false;
    };

    /// Moves everything in staging into destination under the names shown.
    /// An item whose target is free goes there; an existing one is treated
    /// by overwrite as the engine would: "-aoa" replaced, "-aos" kept (the
    /// new item dropped), "-aou" kept with the new item under the engine's
    /// next free name ("name_1.ext"), "-aot" renamed so ("-aoa" too when a
    /// file meets a folder, which cannot replace each other); an item given
    /// its own (setOverwrite()) is treated so, unless overwrite is "-aos",
    /// which keeps every existing item (what a failed run places). A file
    /// replaces another in one rename, never half written. Folders merge; a
    /// folder whose place is free moves whole.
    /// Two files of this extraction that read alike (a name in GBK and the
    /// same in UTF-8): the later keeps the engine's name, or takes the next
    /// free one. A name the file system refuses falls back to the engine's.
    /// The staging folder goes, unless something was kept.
    Placed place(const QString &staging, const QString &destination,
                 const QString &overwrite) const;

private:
    struct Mover;

    // The engine's relative path (kept parts joined by "/") -> the last part
    // of the target, for every part whose name changes.
    QHash<QByteArray, QByteArray> m_names;
    QHash<QByteArray, QString> m_overwrites; // target -> its own overwrite switch
    qsizetype m_dropParts = 0;
};
