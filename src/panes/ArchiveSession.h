#pragma once

#include "ArchiveView.h"
#include "Entry.h"

#include "core/ArcItem.h"
#include "core/NameDecoding.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <optional>
#include <vector>

/// The archive a pane shows, with the archives around it when it is nested
/// (a member of another one, extracted to a work folder): its members as
/// listed (ArchiveView), its header, the password it was listed with, and
/// what the pane says of how it was read. The members come in batches while
/// the listing runs (append()); the rows of the folder shown are kept up to
/// date with them (rows()). A value: a pane keeps one per place, moves it
/// aside while another archive opens, and takes it back when that fails.
class ArchiveSession
{
public:
    // An outer archive of the one shown, as it was when its member was opened.
    struct Level
    {
        QString archive;
        QString shown;
        QString inner;
        QString member; // the row opened
        QString stored; // its path as the archive stores it
        ArchiveView view;
        QHash<QString, QString> header;
        std::optional<QString> password;
        int unlisted = 0;
        QString note;
    };
    bool isOpen() const { return !m_archive.isEmpty(); }
    /// The file the engine reads: for a nested archive, the extracted member.
    const QString &archive() const { return m_archive; }
    /// As addresses name it: a nested one through the outer ones.
    const QString &shown() const { return m_shown; }
    bool nested() const { return !m_outer.empty(); }
    /// The outer archives, outermost first.
    const std::vector<Level> &outer() const { return m_outer; }
    const ArchiveView &view() const { return m_view; }
    const QHash<QString, QString> &header() const { return m_header; }
    const std::optional<QString> &password() const { return m_password; }
    void setPassword(const std::optional<QString> &password) { m_password = password; }
    int unlisted() const { return m_unlisted; }
    const QString &note() const { return m_note; }
    void setNote(const QString &note) { m_note = note; }

    /// file becomes the outermost archive shown, with no members yet.
    void open(const QString &file, const QString &shown, const std::optional<QString> &password,
              const NameDecoding &decoding);
    /// The member at path member of the archive shown, extracted to file,
    /// is shown instead; the archive shown now, at its folder inner, becomes
    /// the innermost outer level.
    void enter(const QString &member, const QString &stored, const QString &file,
               const QString &inner, const std::optional<QString> &password,
               const NameDecoding &decoding);
    /// Back to the outer archive at index level (0: the outermost), which
    /// is returned as it was kept.
    Level leave(size_t level);
    /// No archive shown (folder mode). The extracted members stay known.
    void close();

    /// The header as the listing gives it; for a compressed tarball its
    /// "Type" names both levels ("gzip + tar").
    void setHeader(const QHash<QString, QString> &header);
    /// Members listed after those held, as they arrive.
    void append(QList<ArcItem> items);
    /// A whole new member list (listed again, or its names read anew).
    void setView(ArchiveView view);

    /// The rows of the folder inner from the members held so far, hidden
    /// names only with showHidden. *changed (when given): whether they
    /// differ from the last call's for the same folder; only the members
    /// appended since are read then.
    QList<Entry> rows(const QString &inner, bool showHidden, bool *changed = nullptr);

private:
    QString m_archive;
    QString m_shown;
    std::vector<Level> m_outer;
    ArchiveView m_view;
    QHash<QString, QString> m_header;
    std::optional<QString> m_password;
    int m_unlisted = 0;
    QString m_note;
    ArchiveView::FolderRows m_folder; // of the folder shown, as the view grows
};

/// The members a pane extracted to open them as nested archives, each with
/// the password its own listing took: opened again, the same member of an
/// unchanged archive file is not extracted again.
class ExtractedMembers
{
public:
    struct Member
    {
        QString file;
        QDateTime sourceModified;
        qint64 sourceSize = 0;
        std::optional<QString> password;
    };

    /// The member at path of archive extracted earlier, while the file of
    /// archive is unchanged and the member's file is there.
    std::optional<Member> find(const QString &archive, const QString &path) const;
    void keep(const QString &archive, const QString &path, const Member &member);

private:
    QHash<QString, Member> m_members;
};
