#include "Panel.h"

#include "DiskSearch.h"
#include "FolderReader.h"
#include "PanelHooks.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/EngineProcess.h"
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

QString parentFolder(const QString &path)
{
    const qsizetype slash = path.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : path.first(slash);
}

QString fileName(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

// Archive rows follow "show hidden files" as a folder's do: a row is hidden
// when a name below base (the folder shown or searched) starts with ".".
QList<Entry> withoutHidden(QList<Entry> rows, const QString &base)
{
    const QString prefix = base.isEmpty() ? QString() : base + u'/';
    rows.removeIf([&prefix](const Entry &e) {
        const QStringView below = !prefix.isEmpty() && e.path.startsWith(prefix)
            ? QStringView(e.path).sliced(prefix.size())
            : QStringView(e.path);
        return hasHiddenName(below);
    });
    return rows;
}

} // namespace

struct Panel::ListingRun
{
    bool listed = false;
    Listing listing;
    bool needsPassword = false;
    bool notAnArchive = false;
    QString message;
    QString details; // the engine's, behind the message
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

namespace {

qsizetype rowsIn(const std::vector<Panel::RowRun> &runs)
{
    qsizetype rows = 0;
    for (const Panel::RowRun &run : runs)
        rows += run.last - run.first + 1;
    return rows;
}

} // namespace

const QSet<QString> &Panel::selection() const
{
    if (!m_pathsMade) {
        QSet<QString> paths;
        paths.reserve(rowsIn(m_selectedRows));
        for (const RowRun &run : m_selectedRows) {
            for (qsizetype row = run.first; row <= run.last; ++row)
                paths.insert(m_runsOf.at(row).path);
        }
        m_selection = std::move(paths);
        m_pathsMade = true;
    }
    return m_selection;
}

const std::vector<Panel::RowRun> &Panel::selectedRows() const
{
    if (m_runsMade && m_runsOf.constData() == m_entries.constData()
        && m_runsOf.size() == m_entries.size())
        return m_selectedRows;
    // The paths first: runs given for other rows are read in those.
    const QSet<QString> &paths = selection();
    std::vector<RowRun> runs;
    if (!paths.isEmpty()) {
        for (qsizetype row = 0; row < m_entries.size(); ++row) {
            if (!paths.contains(m_entries.at(row).path))
                continue;
            if (!runs.empty() && runs.back().last == row - 1)
                runs.back().last = row;
            else
                runs.push_back({row, row});
        }
    }
    m_selectedRows = std::move(runs);
    m_runsOf = m_entries;
    m_runsMade = true;
    return m_selectedRows;
}

bool Panel::hasSelection() const
{
    return m_pathsMade ? !m_selection.isEmpty() : !m_selectedRows.empty();
}

void Panel::setSelection(const QSet<QString> &paths)
{
    const qsizetype had = m_pathsMade ? m_selection.size() : rowsIn(m_selectedRows);
    if (paths.size() == had && (paths.isEmpty() || paths == selection()))
        return;
    m_selection = paths;
    m_pathsMade = true;
    m_runsMade = false;
    m_selectedRows.clear();
    m_runsOf = QList<Entry>();
    emit selectionChanged();
}

void Panel::setSelectedRows(std::vector<RowRun> runs)
{
    // Ascending and apart, within the rows.
    const qsizetype rows = m_entries.size();
    std::erase_if(runs, [rows](const RowRun &run) {
        return run.first < 0 || run.first >= rows || run.last < run.first;
    });
    std::sort(runs.begin(), runs.end(),
              [](const RowRun &a, const RowRun &b) { return a.first < b.first; });
    std::vector<RowRun> merged;
    merged.reserve(runs.size());
    for (RowRun run : runs) {
        run.last = qMin(run.last, rows - 1);
        if (!merged.empty() && run.first <= merged.back().last + 1)
            merged.back().last = qMax(merged.back().last, run.last);
        else
            merged.push_back(run);
    }
    // The same rows: no change. Paths of another count name other rows,
    // without a look at them.
    const qsizetype had = m_pathsMade ? m_selection.size() : rowsIn(m_selectedRows);
    if (rowsIn(merged) == had && merged == selectedRows())
        return;
    m_selectedRows = std::move(merged);
    m_runsOf = m_entries;
    m_runsMade = true;
    m_pathsMade = false;
    m_selection = QSet<QString>();
    emit selectionChanged();
}

// Before the rows change: the runs counted in them become paths.
void Panel::forgetSelectedRows()
{
    selection();
    m_runsMade = false;
    m_selectedRows.clear();
    m_runsOf = QList<Entry>();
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
    const QSet<QString> kept = selection();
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
    ListingParser parser;
    ListingRun run;
    // Parsing while the engine writes: the engine runs on the other core.
    EngineProcess::Options options;
    options.keep = EngineProcess::Keep::Ends;
    options.onChunk = [&parser](QByteArrayView chunk) { parser.feed(chunk); };
    const EngineResult result = EngineProcess::run(EngineCommands::list(archivePath, password),
                                                   options);
    const EngineOutcome outcome = EngineOutcome::of(result);
    if (outcome.ok()) {
        // Perhaps only a warning (data after the end of the archive): every
        // member is there.
        run.listed = true;
        run.listing = parser.finish();
        run.warning = outcome.warning();
        return run;
    }
    run.needsPassword = outcome.wrongPassword();
    run.notAnArchive = result.started() && EngineOutcome::mentionsNotAnArchive(result.output());
    run.message = outcome.message();
    run.details = outcome.details();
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
    for (bool asked = password->has_value(); !run.listed && run.needsPassword; asked = true) {
        const QString name = fileName(file);
        std::optional<QString> answer;
        if (m_questions)
            answer = asked ? m_questions->askPasswordAgain(name) : m_questions->askPassword(name);
        if (!answer)
            return Opening::Stopped;
        *password = *answer;
        run = runListing(file, *answer);
    }
    if (!run.listed) {
        if (quiet && run.notAnArchive)
            return Opening::NotAnArchive;
        if (m_questions)
            m_questions->alert(tr("无法作为压缩包打开"), run.message, run.details);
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
    level.stored = memberPaths({member}).value(0, path);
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

Nesting Panel::nesting() const
{
    Nesting levels;
    for (const Level &level : m_outer)
        levels.append({level.archive, level.stored, level.password});
    return levels;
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
    if (run.listed)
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
    if (!m_prefs->showHidden())
        m_raw = withoutHidden(std::move(m_raw), m_inner);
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

void Panel::moveInHistory(QList<Step> &from, QList<Step> &to)
{
    if (from.isEmpty())
        return;
    const Step step = from.takeLast();
    to.append({currentLocation(), m_results});
    m_navigating = true;
    goTo(step.location);
    m_navigating = false;
    // Where the place could not be shown, its results are not either.
    if (step.results && currentLocation() == step.location)
        showSavedResults(step.results);
}

QStringList Panel::locationsOf(const QList<Step> &steps)
{
    QStringList locations;
    locations.reserve(steps.size());
    for (const Step &step : steps)
        locations.append(step.location);
    return locations;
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
    if (location == m_lastLoc && m_results == m_lastResults)
        return;
    if (!m_lastLoc.isEmpty() && !m_navigating) {
        m_backStack.append({m_lastLoc, m_lastResults});
        m_fwdStack.clear();
    }
    m_lastLoc = location;
    m_lastResults = m_results;
}

void Panel::swapPlaces(Panel &other)
{
    if (&other == this)
        return;
    // Results and filters belong to the pane they were made in.
    for (Panel *pane : {this, &other}) {
        pane->leaveResults();
        pane->setFilter(QString());
    }
    std::swap(m_dir, other.m_dir);
    std::swap(m_archive, other.m_archive);
    std::swap(m_shown, other.m_shown);
    std::swap(m_outer, other.m_outer);
    std::swap(m_extracted, other.m_extracted);
    std::swap(m_inner, other.m_inner);
    std::swap(m_selection, other.m_selection);
    std::swap(m_address, other.m_address);
    std::swap(m_raw, other.m_raw);
    std::swap(m_view, other.m_view);
    std::swap(m_header, other.m_header);
    std::swap(m_password, other.m_password);
    std::swap(m_backStack, other.m_backStack);
    std::swap(m_fwdStack, other.m_fwdStack);
    std::swap(m_lastLoc, other.m_lastLoc);
    std::swap(m_unlisted, other.m_unlisted);
    std::swap(m_note, other.m_note);
    std::swap(m_folderState, other.m_folderState);
    for (Panel *pane : {this, &other}) {
        pane->m_watcher.watch(pane->inArchive() ? QString() : pane->m_dir);
        pane->saveDir();
        emit pane->dirChanged();
        emit pane->archiveChanged();
        emit pane->innerChanged();
        emit pane->addressChanged();
        pane->applySort(); // in the pane's own order
        emit pane->selectionChanged();
    }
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
    forgetSelectedRows();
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
        m_beforeFilter = selection();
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
    m_results = std::make_shared<Results>();
    m_results->query = query;
    m_results->inner = m_inner;
    recordLocation(); // a step of its own: Back returns to the place searched
    setSelection({});
    if (inArchive()) {
        m_raw = archiveResults(m_inner, query);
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

QList<Entry> Panel::archiveResults(const QString &inner, const SearchQuery &query) const
{
    QList<Entry> rows = m_view.search(inner, query);
    return m_prefs->showHidden() ? rows : withoutHidden(std::move(rows), inner);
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
    // Kept with the results' history step, to be shown again from there.
    m_results->rows = m_raw;
    m_results.reset();
    emit resultsChanged();
}

void Panel::showSavedResults(const std::shared_ptr<Results> &results)
{
    m_results = results;
    m_lastResults = results;
    m_watcher.watch(QString()); // results change only when refreshed
    m_raw = results->rows;
    setSelection({});
    applySort();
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
        if (run.listed)
            takeListing(m_archive, std::move(run.listing));
        m_raw = archiveResults(m_results->inner, m_results->query);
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
    const std::vector<RowRun> &runs = selectedRows();
    selected.reserve(rowsIn(runs));
    for (const RowRun &run : runs) {
        for (qsizetype row = run.first; row <= run.last; ++row) {
            if (!m_entries.at(row).isParent)
                selected.append(m_entries.at(row));
        }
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
