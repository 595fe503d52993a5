/*
 * Holds the archive shown in plain members and the archives around it as a stack of Level values.
 * enter() pushes the current state and starts empty; leave() moves one level back in and drops
 * those nested deeper. Members arrive through append() or setView(), and rows() reads them into
 * cached folder rows. ExtractedMembers stands apart, mapping an archive and member path to the
 * extracted file.
 */
#include "ArchiveSession.h"

#include "core/ArchiveTypes.h"

#include <QFileInfo>

namespace {

QString extractedKey(const QString &archive, const QString &path)
{
    // The NUL cannot occur in a file path, so "a" with "bc" and "ab" with "c" get different keys.
    return archive + QChar(0) + path;
}

} // namespace

void ArchiveSession::open(const QString &file, const QString &shown,
                          const std::optional<QString> &password, const NameDecoding &decoding)
{
    m_outer.clear();
    m_archive = file;
    m_shown = shown;
    m_password = password;
    m_view = ArchiveView(QList<ArcItem>(), decoding);
    m_header.clear();
    m_unlisted = 0;
    m_note.clear();
    m_folder = ArchiveView::FolderRows();
}

void ArchiveSession::enter(const QString &member, const QString &stored, const QString &file,
                           const QString &inner, const std::optional<QString> &password,
                           const NameDecoding &decoding)
{
    QString path = member;
    // Only the shown path loses its slashes: "in.zip/" inside "/x/a.zip" shows as
    // "/x/a.zip/in.zip", while level.member keeps what was passed.
    while (path.endsWith(u'/'))
        path.chop(1);
    Level level;
    level.archive = m_archive;
    level.shown = m_shown;
    level.inner = inner;
    level.member = member;
    level.stored = stored;
    level.view = std::move(m_view);
    level.header = std::move(m_header);
    level.password = m_password;
    level.unlisted = m_unlisted;
    level.note = m_note;
    m_outer.push_back(std::move(level));

    m_archive = file;
    m_shown = m_shown + u'/' + path;
    m_password = password;
    m_view = ArchiveView(QList<ArcItem>(), decoding);
    m_header.clear();
    m_unlisted = 0;
    m_note.clear();
    m_folder = ArchiveView::FolderRows();
}

ArchiveSession::Level ArchiveSession::leave(size_t level)
{
    // An index out of range leaves the session as it is and returns an empty Level.
    if (level >= m_outer.size())
        return {};
    // Taken out before the erase, which removes this level too: with three levels, leave(1) keeps
    // only level 0.
    Level back = std::move(m_outer[level]);
    m_outer.erase(m_outer.begin() + qsizetype(level), m_outer.end());
    m_archive = back.archive;
    m_shown = back.shown;
    m_view = std::move(back.view);
    m_header = std::move(back.header);
    m_password = back.password;
    m_unlisted = back.unlisted;
    m_note = back.note;
    m_folder = ArchiveView::FolderRows();
    back.view = ArchiveView();
    return back;
}

void ArchiveSession::close()
{
    m_archive.clear();
    m_shown.clear();
    m_outer.clear();
    m_view = ArchiveView();
    m_header.clear();
    m_password.reset();
    m_unlisted = 0;
    m_note.clear();
    m_folder = ArchiveView::FolderRows();
}

void ArchiveSession::setHeader(const QHash<QString, QString> &header)
{
    m_header = header;
    // The engine read the tar from a stream: the file's format is both.
    if (const QString outer = tarballCompression(m_archive); !outer.isEmpty())
        m_header.insert(QStringLiteral("Type"), outer + QStringLiteral(" + tar"));
}

void ArchiveSession::append(QList<ArcItem> items)
{
    m_view.append(std::move(items));
    // The view counts over all its members, so the total is assigned, not added to.
    m_unlisted = m_view.unsafeCount();
}

void ArchiveSession::setView(ArchiveView view)
{
    m_view = std::move(view);
    m_unlisted = m_view.unsafeCount();
}

QList<Entry> ArchiveSession::rows(const QString &inner, bool showHidden, bool *changed)
{
    // Kept between calls so that update() reads only new members; a replaced view is noticed there
    // by its id.
    if (m_folder.inner() != inner)
        m_folder = ArchiveView::FolderRows(inner);
    // Compared before the filter below, so a change to a hidden row counts as well.
    const bool differ = m_folder.update(m_view);
    if (changed)
        *changed = differ;
    return showHidden ? m_folder.rows() : withoutHidden(m_folder.rows(), inner);
}

std::optional<ExtractedMembers::Member> ExtractedMembers::find(const QString &archive,
                                                               const QString &path) const
{
    // The archive file of a top-level archive may change; a member extracted
    // from an earlier state is extracted again.
    const auto known = m_members.constFind(extractedKey(archive, path));
    if (known == m_members.constEnd())
        return std::nullopt;
    const QFileInfo source(archive);
    if (known->sourceModified != source.lastModified() || known->sourceSize != source.size()
        || !QFileInfo(known->file).isFile())
        return std::nullopt;
    return *known;
}

void ExtractedMembers::keep(const QString &archive, const QString &path, const Member &member)
{
    // Replaces an entry of the same key, such as an outdated one that find() turned down.
    m_members.insert(extractedKey(archive, path), member);
}
