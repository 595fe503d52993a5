#include "Panel.h"

#include "DiskSearch.h"
#include "FolderReader.h"
#include "PanelHooks.h"

#include "core/ArchiveTypes.h"
#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/HugePages.h"
#include "core/Listing.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Settings.h"
#include "core/Values.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <QFile>

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

namespace {

// The engine's output is kept only at its two ends: a listing of a million
// members is hundreds of megabytes, and what matters when it fails (the
// password question, the error text) is printed before the member blocks or
// after them.
class OutputEnds
{
public:
    static constexpr qsizetype kEnd = 64 * 1024;

    void add(QByteArrayView chunk)
    {
        m_total += chunk.size();
        if (m_head.size() < kEnd) {
            const qsizetype take = std::min(kEnd - m_head.size(), chunk.size());
            m_head.append(chunk.first(take));
            chunk = chunk.sliced(take);
        }
        if (chunk.size() > kEnd)
            chunk = chunk.last(kEnd);
        if (chunk.isEmpty())
            return;
        // Two buffers in turn, each keeping its allocation: the last kEnd
        // bytes are always in them, without moving what came before.
        if (m_last.size() + chunk.size() > kEnd) {
            m_last.swap(m_before);
            m_last.resize(0);
        }
        m_last.append(chunk);
    }

    /// Everything kept, decoded.
    QString decoded() const { return QString::fromUtf8(text()); }

private:
    // The head and the kept end, joined; a gap between them is marked by a
    // line feed so a search cannot match across it.
    QByteArray text() const
    {
        const qsizetype kept = m_head.size() + m_before.size() + m_last.size();
        if (m_total == kept)
            return m_head + m_before + m_last;
        return m_head + '\n' + m_before + m_last;
    }

    QByteArray m_head;
    QByteArray m_before;
    QByteArray m_last;
    qsizetype m_total = 0;
};

QString parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.first(slash);
}

QString fileName(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

} // namespace

struct Panel::ListingRun
{
    int status = -1;
    Listing listing;
    bool needsPassword = false;
    bool notAnArchive = false;
    QString message;
    QString warning; // of a listing that succeeded
};

Panel::Panel(int idx, Prefs *prefs, Questions *questions, PanelHooks *hooks, QObject *parent,
             Clock *clock)
    : QObject(parent)
    , m_idx(idx)
    , m_prefs(prefs)
    , m_questions(questions)
    , m_hooks(hooks)
    , m_clock(clock)
    , m_watcher(clock)
{
    const QSettings &store = *m_prefs->store();
    const QString storedDir = Settings::read(store, Settings::paneDir(m_idx));
    m_dir = realHome();
    QString missing;
    if (QDir::isAbsolutePath(storedDir)) {
        const QString wanted = QDir::cleanPath(storedDir);
        m_dir = Paths::nearestFolder(wanted);
        // A folder that became a file (an archive under the folder's name)
        // is there: its folder is shown without a word.
        if (m_dir != wanted && !QFileInfo::exists(wanted))
            missing = wanted;
    }

    m_sortOrder = {sortComparator(Settings::read(store, Settings::paneSort(m_idx)),
                                  Settings::read(store, Settings::paneAsc(m_idx)))};
    connect(m_prefs, &Prefs::nameEncodingChanged, this, &Panel::readNamesAgain);
    connect(&m_watcher, &FolderWatcher::changed, this, &Panel::folderChanged);

    refresh();
    if (!missing.isEmpty()) {
        // Once the window is up: a question before it would stand alone.
        QTimer::singleShot(0, this, [this, missing, shown = m_dir] {
            if (!inArchive() && m_dir == shown)
                tellMissing(missing, shown);
        });
    }
}

Panel::~Panel() = default;

void Panel::setSelection(const QSet<QString> &paths)
{
    if (paths == m_selection)
        return;
    m_selection = paths;
    emit selectionChanged();
}

void Panel::setAddress(const QString &text)
{
    if (text == m_address)
        return;
    m_address = text;
    emit addressChanged();
}

void Panel::setSortOrder(const QList<SortComparator> &order)
{
    m_sortOrder = order;
    emit sortOrderChanged();
    saveSort();
    applySort();
}

void Panel::setDir(const QString &dir)
{
    if (dir != m_dir) {
        m_dir = dir;
        emit dirChanged();
    }
    saveDir();
}

void Panel::setArchive(const QString &archive)
{
    if (archive == m_archive)
        return;
    m_archive = archive;
    emit archiveChanged();
}

void Panel::setInner(const QString &inner)
{
    QString clean = inner;
    while (clean.endsWith(u'/'))
        clean.chop(1);
    if (clean == m_inner)
        return;
    m_inner = clean;
    emit innerChanged();
}

void Panel::tellMissing(const QString &asked, const QString &shown)
{
    if (m_questions)
        m_questions->alert(tr("路径不存在"),
                           fillPlaceholders(tr("「%@」不存在，显示的是「%@」。"), {asked, shown}));
}

QString Panel::absolute(const QString &text) const
{
    const QString path = QDir::isAbsolutePath(text) ? text : m_dir + u'/' + text;
    return QDir::cleanPath(path);
}

// ---- Folder listing ----

void Panel::openFolder(const QString &folder)
{
    const QString wanted = absolute(folder);
    setArchive(QString());
    m_shown.clear();
    m_outer.clear();
    m_view = ArchiveView();
    m_header.clear();
    m_password.reset();
    m_note.clear();
    setInner(QString());
    // Inside a sandbox a folder not granted yet looks missing: it is asked
    // for (listFolder), not replaced.
    setDir(m_hooks && m_hooks->grantsAccess() ? wanted : Paths::nearestFolder(wanted));
    setSelection({});
    listFolder();
    setAddress(m_dir);
    if (m_dir != wanted)
        tellMissing(wanted, m_dir);
    if (m_hooks)
        m_hooks->addHistory(m_dir);
}

void Panel::listFolder()
{
    endResults();
    // A new place shows its address; the same place listed again leaves
    // what the user may be typing.
    if (m_dir != m_lastLoc)
        setAddress(m_dir);
    recordLocation();
    m_watcher.watch(m_dir);

    FolderReader::Result result;
    const bool allowed = !m_hooks || m_hooks->canListFolder(m_dir);
    if (allowed)
        result = FolderReader::read(m_dir, m_prefs->showHidden());
    if (result.readable)
        m_folderState = FolderState::Listed;
    else if (allowed && (result.error == ENOENT || result.error == ENOTDIR))
        m_folderState = FolderState::Missing;
    else
        m_folderState = FolderState::Unreadable;
    if (!result.readable && m_hooks && m_hooks->grantsAccess()) {
        // Inside a sandbox the folder may only need a grant; ask a moment
        // later, outside the listing, and list again if it is still shown.
        const QString failed = m_dir;
        m_clock->singleShot(accessPromptMs, this, [this, failed] {
            if (m_hooks && m_hooks->ensureFolderAccess(failed, false) && m_dir == failed)
                refresh();
        });
    }
    m_raw = std::move(result.rows);
    m_unlisted = 0; // every item has a row
    applySort();
}

Entry Panel::folderEntry(const QString &path)
{
    return FolderReader::entryFor(path);
}

// Another program changed the folder shown.
void Panel::folderChanged()
{
    if (inArchive())
        return;
    const qint64 started = m_clock->now();
    refresh();
    // A folder that takes long to list is listed less often while it keeps
    // changing, so the pane stays responsive.
    m_watcher.setSpacing(
        int(std::max<qint64>(FolderWatcher::defaultSpacingMs, 4 * (m_clock->now() - started))));
}

void Panel::refresh()
{
    const QSet<QString> kept = m_selection;
    if (showsResults())
        refreshResults();
    else if (inArchive())
        relistArchive(m_archive);
    else
        listFolder();

    QSet<QString> surviving;
    for (const Entry &e : std::as_const(m_entries)) {
        if (kept.contains(e.path))
            surviving.insert(e.path);
    }
    setSelection(surviving);
}

// ---- Archive browsing ----

Panel::ListingRun Panel::runListing(const QString &archivePath,
                                    const std::optional<QString> &password) const
{
    const QStringList args = EngineCommands::list(archivePath, password);
    ListingParser parser;
    OutputEnds ends;
    QString startError;
    ListingRun run;
    // Parsing while the engine writes: the engine runs on the other core.
    run.status = runEngineStreaming(
        args, QString(),
        [&](QByteArrayView chunk) {
            parser.feed(chunk);
            ends.add(chunk);
        },
        &startError);
    if (run.status == 0) {
        run.listing = parser.finish();
        return run;
    }
    const bool notStarted = run.status == -1 && !startError.isEmpty();
    const EngineOutcome outcome = EngineOutcome::of(run.status,
                                                    notStarted ? startError : ends.decoded());
    if (outcome.ok()) {
        // Only a warning (data after the end of the archive): every member is there.
        run.status = 0;
        run.listing = parser.finish();
        run.warning = outcome.warning();
        return run;
    }
    run.needsPassword = outcome.wrongPassword();
    run.notAnArchive = !notStarted && EngineOutcome::mentionsNotAnArchive(ends.decoded());
    run.message = outcome.details();
    return run;
}

bool Panel::openArchive(const QString &path, bool quiet)
{
    return tryOpenArchive(path, quiet) == Opening::Opened;
}

Panel::Opening Panel::tryOpenArchive(const QString &path, bool quiet)
{
    QString archivePath = absolute(path);
    QStringList notes;
    // The engine opens a split set only from its first volume.
    if (const QString first = firstVolumeOf(archivePath); !first.isEmpty()) {
        notes << fillPlaceholders(tr("从第一卷「%@」打开"), {fileName(first)});
        archivePath = first;
    }
    // A failed open leaves the pane showing what it showed, with the
    // password that listing still needs for a refresh.
    Listing listing;
    std::optional<QString> password;
    QString warning;
    const Opening opening = listAsking(archivePath, quiet, &listing, &password, &warning);
    if (opening != Opening::Opened)
        return opening;
    if (!warning.isEmpty())
        notes << warning;

    m_outer.clear();
    m_shown = archivePath;
    m_password = password;
    m_note = notes.join(u"  ");
    takeListing(archivePath, std::move(listing));
    setArchive(archivePath);
    setInner(QString());
    setDir(parentFolder(archivePath));
    setSelection({});
    buildArchiveView();
    if (m_hooks)
        m_hooks->addHistory(archivePath);
    return Opening::Opened;
}

// Lists file, trying *password first (nothing: none), then asking while the
// listing needs one; *password ends as the one that worked, *warning as what
// the listing that worked warned of.
Panel::Opening Panel::listAsking(const QString &file, bool quiet, Listing *listing,
                                 std::optional<QString> *password, QString *warning)
{
    ListingRun run = runListing(file, *password);
    for (bool asked = password->has_value(); run.status != 0 && run.needsPassword; asked = true) {
        const QString name = fileName(file);
        std::optional<QString> answer;
        if (m_questions)
            answer = asked ? m_questions->askPasswordAgain(name) : m_questions->askPassword(name);
        if (!answer)
            return Opening::Stopped;
        *password = *answer;
        run = runListing(file, *answer);
    }
    if (run.status != 0) {
        if (quiet && run.notAnArchive)
            return Opening::NotAnArchive;
        if (m_questions)
            m_questions->alert(tr("无法作为压缩包打开"), run.message);
        return Opening::Stopped;
    }
    *listing = std::move(run.listing);
    *warning = run.warning;
    return Opening::Opened;
}

void Panel::takeListing(const QString &archive, Listing &&listing)
{
    m_view = viewOf(archive, std::move(listing.items));
    m_header = std::move(listing.header);
    // The engine read the tar from a stream: the file's format is both.
    if (const QString outer = tarballCompression(archive); !outer.isEmpty())
        m_header.insert(QStringLiteral("Type"), outer + QStringLiteral(" + tar"));
    m_unlisted = m_view.unsafeCount();
}

Panel::Opening Panel::openMember(const Entry &member, bool quiet, QString *file)
{
    if (!inArchive() || member.isDir || member.isParent)
        return Opening::Stopped;
    QString path = member.path;
    while (path.endsWith(u'/'))
        path.chop(1);
    // The archive file of a top-level archive may change; a member extracted
    // from an earlier state is extracted again.
    const QString key = m_archive + QChar(0) + path;
    const QFileInfo source(m_archive);
    Extracted extracted;
    const auto known = m_extracted.constFind(key);
    if (known != m_extracted.constEnd() && known->sourceModified == source.lastModified()
        && known->sourceSize == source.size() && QFileInfo(known->file).isFile()) {
        extracted = *known;
    } else {
        extracted.file = m_hooks ? m_hooks->memberFile(this, member) : QString();
        if (extracted.file.isEmpty())
            return Opening::Stopped;
        extracted.sourceModified = source.lastModified();
        extracted.sourceSize = source.size();
    }
    if (file)
        *file = extracted.file;
    // A member stored as a named pipe or device: the engine would wait on it.
    if (!QFileInfo(extracted.file).isFile()) {
        if (m_questions)
            m_questions->alert(
                tr("无法打开"),
                fillPlaceholders(tr("「%@」不是普通文件，不能作为压缩包打开。"), {member.name}));
        return Opening::Stopped;
    }

    Listing listing;
    QString warning;
    const Opening opening = listAsking(extracted.file, quiet, &listing, &extracted.password,
                                       &warning);
    if (opening != Opening::Opened)
        return opening;
    m_extracted.insert(key, extracted);

    Level level;
    level.archive = m_archive;
    level.shown = m_shown;
    level.inner = m_inner;
    level.member = member.path;
    level.view = std::move(m_view);
    level.header = std::move(m_header);
    level.password = m_password;
    level.unlisted = m_unlisted;
    level.note = m_note;
    m_outer.push_back(std::move(level));

    m_shown = m_shown + u'/' + path;
    m_password = extracted.password;
    m_note = warning;
    takeListing(extracted.file, std::move(listing));
    setArchive(extracted.file);
    setInner(QString());
    setSelection({});
    buildArchiveView();
    if (m_hooks)
        m_hooks->addHistory(m_shown);
    return Opening::Opened;
}

// Back to the outer archive at index level of the nesting (0: the
// outermost), in the folder its member was opened from; the rows are not
// rebuilt.
void Panel::leaveNested(size_t level)
{
    if (level >= m_outer.size())
        return;
    Level back = std::move(m_outer[level]);
    m_outer.erase(m_outer.begin() + qsizetype(level), m_outer.end());
    m_view = std::move(back.view);
    m_header = std::move(back.header);
    m_password = back.password;
    m_unlisted = back.unlisted;
    m_note = back.note;
    m_shown = back.shown;
    setArchive(back.archive);
    setInner(back.inner);
}

void Panel::relistArchive(const QString &path)
{
    ListingRun run = runListing(path, m_password);
    if (run.status == 0)
        takeListing(path, std::move(run.listing));
    buildArchiveView();
}

ArchiveView Panel::viewOf(const QString &archive, QList<ArcItem> items) const
{
    const NameDecoding decoding = NameDecoding::of(m_prefs->namePreference(archive), items);
    return ArchiveView(std::move(items), decoding);
}

NameEncoding Panel::nameEncoding() const
{
    return m_prefs->namePreference(m_archive).chosen;
}

void Panel::setNameEncoding(NameEncoding encoding)
{
    if (inArchive())
        m_prefs->setNameEncoding(m_archive, encoding);
}

// The names read anew, from the members already listed. The rows' paths
// change with them, so the pane shows the archive's root.
void Panel::readNamesAgain(const QString &archive)
{
    if (!inArchive() || archive != m_archive)
        return;
    m_view = viewOf(m_archive, m_view.items());
    m_unlisted = m_view.unsafeCount();
    setInner(QString());
    setSelection({});
    buildArchiveView();
}

void Panel::buildArchiveView()
{
    if (!inArchive())
        return;
    endResults();
    if (currentLocation() != m_lastLoc)
        setAddress(currentLocation());
    recordLocation();
    // The engine's listing is the archive's; its folder is not watched.
    m_watcher.watch(QString());
    m_folderState = FolderState::Listed;
    m_raw = m_view.rows(m_inner);
    applySort();
}

// ---- Navigation and history ----

void Panel::openEntry(const Entry &entry)
{
    if (showsResults() && !entry.isParent) {
        showResult(entry);
        return;
    }
    if (entry.isParent) {
        goUp();
        return;
    }
    if (!inArchive()) {
        if (entry.unreachable) {
            if (m_questions)
                m_questions->alert(
                    tr("无法打开"),
                    fillPlaceholders(tr("「%@」的名称不是有效的 UTF-8 文本，无法用路径指明它。"),
                                     {entry.name}));
            return;
        }
        if (entry.isDir) {
            openFolder(entry.path);
            return;
        }
        // A later volume of a split set opens the set.
        if (isArchive(entry.path) || !firstVolumeOf(entry.path).isEmpty()) {
            // A named pipe or device under an archive's name: the engine
            // would wait on it for good, and no application opens it either.
            if (!QFileInfo(entry.path).isFile()) {
                if (m_questions)
                    m_questions->alert(
                        tr("无法打开"),
                        fillPlaceholders(tr("「%@」不是普通文件，不能作为压缩包打开。"),
                                         {entry.name}));
                return;
            }
            if (tryOpenArchive(entry.path, true) != Opening::NotAnArchive)
                return;
        }
        // Not an archive after all.
        if (m_hooks)
            m_hooks->openFile(entry.path);
        return;
    }
    if (entry.isDir) {
        setInner(entry.path);
        setSelection({});
        buildArchiveView();
        return;
    }
    if (isArchive(entry.path)) {
        QString file;
        if (openMember(entry, true, &file) == Opening::NotAnArchive && m_hooks)
            m_hooks->openFile(file); // extracted already: no second run
        return;
    }
    if (m_hooks)
        m_hooks->openMembers(this, {entry});
}

void Panel::goUp()
{
    if (showsResults()) {
        leaveResults();
        return;
    }
    if (inArchive() && !m_inner.isEmpty()) {
        const QString left = m_inner;
        const qsizetype slash = m_inner.lastIndexOf(u'/');
        setInner(slash < 0 ? QString() : m_inner.first(slash));
        setSelection({});
        buildArchiveView();
        // A folder member may carry a trailing "/" in its path.
        for (const Entry &e : std::as_const(m_entries)) {
            if (!e.isParent && e.isDir && (e.path == left || e.path == left + u'/')) {
                setSelection({e.path});
                return;
            }
        }
        setSelection({left});
        return;
    }
    if (nested()) {
        const QString member = m_outer.back().member;
        leaveNested(m_outer.size() - 1);
        setSelection({});
        buildArchiveView();
        setSelection({member});
        return;
    }
    if (inArchive()) {
        const QString left = m_archive;
        openFolder(m_dir);
        setSelection({left});
        return;
    }
    if (m_dir == u"/")
        return;
    const QString left = m_dir;
    openFolder(parentFolder(m_dir));
    setSelection({left});
}

void Panel::goTo(const QString &text)
{
    goToPath(absolute(Paths::expandHome(text)));
    // Refused or not, the address names what is shown.
    setAddress(currentLocation());
}

void Panel::goToPath(const QString &target)
{
    if (showWithinNested(target))
        return;
    const QFileInfo info(target);
    if (info.exists()) {
        if (info.isDir())
            openFolder(target);
        else
            openArchive(target, false);
        return;
    }

    // Nothing at the target: it may lie inside an archive among its ancestors.
    const QString existing = Paths::nearestExisting(target);
    if (existing != target && !existing.isEmpty() && !QFileInfo(existing).isDir()) {
        if (openArchive(existing, false))
            showArchivePath(target, target.mid(existing.size() + 1));
        return;
    }
    openFolder(target); // the nearest existing folder, saying so
}

// A target in one of the nested archives open now: shown from the one
// already extracted and listed, which nothing can have changed. A target in
// the outermost archive is not: that file may have changed, and goTo()
// lists it anew as it does any archive.
bool Panel::showWithinNested(const QString &target)
{
    for (size_t level = m_outer.size(); level >= 1; --level) {
        const QString shown = level == m_outer.size() ? m_shown : m_outer[level].shown;
        if (target != shown && !target.startsWith(shown + u'/'))
            continue;
        if (level < m_outer.size()) {
            leaveNested(level);
            setInner(QString());
            setSelection({});
            buildArchiveView();
        }
        showArchivePath(target, target.mid(shown.size() + 1));
        return true;
    }
    return false;
}

// The archive is open at its root. A folder inside it is shown; a file
// member is shown selected in its folder, or opened when it is named like an
// archive and the engine takes it for one; a path through a file member goes
// on inside that member as a nested archive; a path the archive does not
// hold shows the deepest folder that exists on the way and says so, rather
// than an empty folder that is not there.
void Panel::showArchivePath(const QString &target, const QString &innerPath)
{
    switch (m_view.kindOf(innerPath)) {
    case ArchiveView::Kind::Folder:
        setInner(innerPath);
        setSelection({});
        buildArchiveView();
        return;
    case ArchiveView::Kind::File: {
        const std::optional<Entry> row = showMember(innerPath);
        if (row && isArchive(innerPath))
            openMember(*row, true);
        return;
    }
    case ArchiveView::Kind::Missing: {
        QString found = innerPath;
        ArchiveView::Kind kind = ArchiveView::Kind::Missing;
        do {
            const qsizetype slash = found.lastIndexOf(u'/');
            found = slash < 0 ? QString() : found.first(slash);
            kind = m_view.kindOf(found);
        } while (kind == ArchiveView::Kind::Missing);
        if (kind == ArchiveView::Kind::File) {
            // Whatever the member's name: the path says it holds more.
            const std::optional<Entry> row = showMember(found);
            if (row && openMember(*row, false) == Opening::Opened)
                showArchivePath(target, innerPath.sliced(found.size() + 1));
            return;
        }
        if (found != m_inner) {
            setInner(found);
            buildArchiveView();
        }
        if (m_questions)
            m_questions->alert(tr("路径不存在"), target);
        return;
    }
    }
}

// The folder of the file member at innerPath, with its row selected.
std::optional<Entry> Panel::showMember(const QString &innerPath)
{
    const qsizetype slash = innerPath.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QString() : innerPath.first(slash);
    if (folder != m_inner) {
        setInner(folder);
        buildArchiveView();
    }
    for (const Entry &e : std::as_const(m_entries)) {
        if (!e.isParent && (e.path == innerPath || e.path == innerPath + u'/')) {
            setSelection({e.path});
            return e;
        }
    }
    return std::nullopt;
}

void Panel::goBack()
{
    moveInHistory(m_backStack, m_fwdStack);
}

void Panel::goForward()
{
    moveInHistory(m_fwdStack, m_backStack);
}

void Panel::moveInHistory(QStringList &from, QStringList &to)
{
    if (from.isEmpty())
        return;
    const QString location = from.takeLast();
    to.append(currentLocation());
    m_navigating = true;
    goTo(location);
    m_navigating = false;
}

QString Panel::currentLocation() const
{
    if (!inArchive())
        return m_dir;
    return m_inner.isEmpty() ? m_shown : m_shown + u'/' + m_inner;
}

void Panel::recordLocation()
{
    const QString location = currentLocation();
    if (location == m_lastLoc)
        return;
    if (!m_lastLoc.isEmpty() && !m_navigating) {
        m_backStack.append(m_lastLoc);
        m_fwdStack.clear();
    }
    m_lastLoc = location;
}

// ---- Sorting and selection ----

SortComparator Panel::sortComparator(int column, bool ascending)
{
    return SortComparator(column, ascending);
}

void Panel::setSortColumn(int column)
{
    bool ascending = true;
    if (!m_sortOrder.isEmpty() && m_sortOrder.first().column == column)
        ascending = !m_sortOrder.first().ascending;
    setSortOrder({sortComparator(column, ascending)});
}

void Panel::applySort()
{
    std::vector<qsizetype> order;
    if (!m_sortOrder.isEmpty()) {
        order = sortedOrder(m_raw, m_sortOrder.first());
    } else {
        order.reserve(size_t(m_raw.size()));
        for (qsizetype i = 0; i < m_raw.size(); ++i)
            order.push_back(i);
        std::stable_partition(order.begin(), order.end(),
                              [this](qsizetype i) { return m_raw.at(i).isDir; });
    }

    // Built once at its final size: the rows share their texts with raw.
    QList<Entry> rows = listWithHugePages<Entry>(m_raw.size() + 1);
    if (m_prefs->showDotDot() && !showsResults() && (inArchive() || m_dir != u"/"))
        rows.append(Entry::parentRow());
    for (const qsizetype i : order)
        rows.append(m_raw.at(i));
    m_sorted = std::move(rows);
    // A filter belongs to the place it was typed in.
    if (!m_filter.isEmpty() && filterPlace() != m_filterPlace) {
        m_filter.clear();
        m_matcher = NameMatcher();
        m_beforeFilter.clear();
        emit filterChanged();
    }
    showFiltered();
    emit entriesChanged();
}

QString Panel::filterPlace() const
{
    return showsResults() ? QStringLiteral("\x01search:") + currentLocation() : currentLocation();
}

void Panel::showFiltered(const QList<Entry> *narrowing)
{
    if (m_filter.isEmpty()) {
        m_entries = m_sorted;
        return;
    }
    // Only rows the last text let through can match a longer one.
    const QList<Entry> &from = narrowing ? *narrowing : m_sorted;
    std::vector<qsizetype> matched;
    matched.reserve(size_t(from.size()));
    for (qsizetype i = 0; i < from.size(); ++i) {
        const Entry &e = from.at(i);
        if (e.isParent || m_matcher.matches(e.name))
            matched.push_back(i);
    }
    if (qsizetype(matched.size()) == from.size()) {
        // Every row: shared, not copied (the first keys typed in a large
        // folder often match them all).
        m_entries = from;
    } else {
        QList<Entry> shown;
        shown.reserve(qsizetype(matched.size()));
        for (const qsizetype i : matched)
            shown.append(from.at(i));
        m_entries = std::move(shown);
    }
    if (m_selection.isEmpty())
        return;
    QSet<QString> kept;
    for (const Entry &e : std::as_const(m_entries)) {
        if (m_selection.contains(e.path))
            kept.insert(e.path);
    }
    if (kept.size() != m_selection.size()) {
        // Quietly: the view takes the selection with the rows.
        m_selection = std::move(kept);
        emit selectionChanged();
    }
}

void Panel::setFilter(const QString &text)
{
    if (text == m_filter)
        return;
    if (m_filter.isEmpty()) {
        m_beforeFilter = m_selection;
        m_filterPlace = filterPlace();
    }
    // A longer text of the same kind narrows the rows shown now.
    const bool narrows = !m_filter.isEmpty() && !m_matcher.isWildcard() && text.contains(m_filter)
        && !NameMatcher(text).isWildcard();
    m_filter = text;
    m_matcher = NameMatcher(text);
    const QSet<QString> restore = text.isEmpty() ? std::exchange(m_beforeFilter, {})
                                                 : QSet<QString>();
    const QList<Entry> shownBefore = m_entries; // shared
    showFiltered(narrows ? &shownBefore : nullptr);
    emit filterChanged();
    emit entriesChanged();
    if (text.isEmpty()) {
        QSet<QString> kept;
        for (const Entry &e : std::as_const(m_entries)) {
            if (restore.contains(e.path))
                kept.insert(e.path);
        }
        setSelection(kept);
    }
}

bool Panel::closeFilter()
{
    if (m_filter.isEmpty())
        return false;
    QSet<QString> found = m_selection; // rows the filter hides are never selected
    if (found.isEmpty()) {
        for (const Entry &e : std::as_const(m_entries)) {
            if (!e.isParent) {
                found.insert(e.path);
                break;
            }
        }
    }
    if (!found.isEmpty())
        m_beforeFilter = found;
    setFilter(QString());
    return !found.isEmpty();
}

qsizetype Panel::unfilteredCount() const
{
    const bool parent = !m_sorted.isEmpty() && m_sorted.first().isParent;
    return m_sorted.size() - (parent ? 1 : 0);
}

// ---- Search results ----

bool Panel::searching() const
{
    return m_diskSearch && m_diskSearch->running();
}

void Panel::search(const SearchQuery &query)
{
    endResults();
    Results results;
    results.query = query;
    results.inner = m_inner;
    m_results = results;
    setSelection({});
    if (inArchive()) {
        m_raw = m_view.search(m_inner, query);
        applySort();
        emit resultsChanged();
        return;
    }
    m_raw.clear();
    m_watcher.watch(QString()); // results change only when refreshed
    m_diskSearch = std::make_unique<DiskSearch>(m_clock);
    connect(m_diskSearch.get(), &DiskSearch::found, this, &Panel::takeResults);
    connect(m_diskSearch.get(), &DiskSearch::finished, this, [this] {
        if (m_results && m_diskSearch)
            m_results->unreadable = m_diskSearch->unreadable();
        emit resultsChanged();
    });
    DiskSearch::Options options;
    options.root = m_dir;
    options.query = query;
    options.showHidden = m_prefs->showHidden();
    applySort();
    m_diskSearch->start(options);
    emit resultsChanged();
}

void Panel::takeResults(QList<Entry> rows)
{
    if (!m_results)
        return;
    m_raw.append(std::move(rows));
    applySort();
}

void Panel::stopSearch()
{
    if (m_diskSearch)
        m_diskSearch->cancel();
}

// Quietly: the caller shows the place's own rows next.
void Panel::endResults()
{
    if (m_diskSearch) {
        m_diskSearch->disconnect(this);
        m_diskSearch->cancel();
        m_diskSearch.reset();
    }
    if (!m_results)
        return;
    m_results.reset();
    emit resultsChanged();
}

void Panel::leaveResults()
{
    if (!m_results)
        return;
    const QString inner = m_results->inner;
    endResults();
    setSelection({});
    if (inArchive()) {
        setInner(inner);
        buildArchiveView();
    } else {
        listFolder();
    }
}

// A row of the results: its folder, with the row selected.
void Panel::showResult(Entry entry)
{
    if (entry.unreachable && !inArchive()) {
        // The folder is reachable even when the name is not.
        openFolder(entry.path.sliced(1, entry.path.lastIndexOf(u'/') - 1));
        return;
    }
    QString path = entry.path;
    while (path.endsWith(u'/'))
        path.chop(1);
    if (!entry.archive.isEmpty()) {
        // A member of an archive found on disk: that archive, at its folder.
        if (!openArchive(entry.archive, false))
            return;
        path = path.sliced(qMin(path.size(), entry.archive.size() + 1));
    } else if (!inArchive()) {
        openFolder(parentFolder(path));
        setSelection({entry.path});
        return;
    }
    const qsizetype slash = path.lastIndexOf(u'/');
    setInner(slash < 0 ? QString() : path.first(slash));
    setSelection({});
    buildArchiveView();
    for (const Entry &e : std::as_const(m_entries)) {
        if (!e.isParent && (e.path == entry.path || e.path == path || e.path == path + u'/')) {
            setSelection({e.path});
            return;
        }
    }
}

// The results again: rows whose items are gone leave, the others show
// their items as they are now. No new search.
void Panel::refreshResults()
{
    if (inArchive()) {
        ListingRun run = runListing(m_archive, m_password);
        if (run.status == 0)
            takeListing(m_archive, std::move(run.listing));
        m_raw = m_view.search(m_results->inner, m_results->query);
        applySort();
        return;
    }
    QList<Entry> kept;
    for (const Entry &e : std::as_const(m_raw)) {
        // Members found in archives stay as listed: no new listing.
        if (e.unreachable || !e.archive.isEmpty()) {
            kept.append(e);
            continue;
        }
        struct stat st;
        if (::lstat(QFile::encodeName(e.path).constData(), &st) == 0)
            kept.append(FolderReader::entryFor(e.path));
    }
    m_raw = std::move(kept);
    applySort();
}

QList<Entry> Panel::selectedEntries() const
{
    QList<Entry> selected;
    if (m_selection.isEmpty())
        return selected;
    selected.reserve(m_selection.size());
    for (const Entry &e : m_entries) {
        if (!e.isParent && m_selection.contains(e.path))
            selected.append(e);
    }
    return selected;
}

// ---- Pane state ----

void Panel::saveDir()
{
    Settings::write(*m_prefs->store(), Settings::paneDir(m_idx), m_dir);
}

void Panel::saveSort()
{
    if (m_sortOrder.isEmpty())
        return;
    const SortComparator &first = m_sortOrder.first();
    Settings::write(*m_prefs->store(), Settings::paneSort(m_idx), first.column);
    Settings::write(*m_prefs->store(), Settings::paneAsc(m_idx), first.ascending);
}

std::optional<ColumnLayout> Panel::loadColumns() const
{
    // Nothing stored reads as no bytes, which are no layout either.
    return ColumnLayout::fromJson(Settings::read(*m_prefs->store(), Settings::columns(m_idx)));
}

void Panel::saveColumns(const ColumnLayout &layout)
{
    Settings::write(*m_prefs->store(), Settings::columns(m_idx), layout.toJson());
}
