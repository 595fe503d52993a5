#include "Panel.h"

#include "ArchiveListing.h"
#include "FolderReader.h"
#include "PanelHooks.h"

#include "core/ArchiveTypes.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Settings.h"
#include "core/Values.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSettings>
#include <QTimer>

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

// A listing is deleted once its signal has returned: the pane may be done
// with it from within that signal.
struct DeleteLater
{
    void operator()(ArchiveListing *listing) const
    {
        listing->stop();
        listing->disconnect();
        listing->deleteLater();
    }
};

} // namespace

// An archive being read for the pane: opened (Open: a file; Nested: a
// member of the archive shown, extracted through the hooks first), or
// listed again (Relist) while the pane shows its old listing. An archive
// opened is shown from its first members on (onView), with what the pane
// showed before kept to go back to.
struct Panel::Pending
{
    enum class Kind { Open, Nested, Relist };
    Kind kind = Kind::Open;
    quint64 run = 0; // tells the hooks' answer for this one from a later one's
    QString file;    // the archive file listed; empty while a member is extracted
    QString shown;   // Open: the archive as addresses name it
    QString note;    // Open: how it was opened (from its first volume)
    QString member;  // Nested: the row opened, its path and name, and its archive
    QString memberPath;
    QString memberStored; // its path as the archive stores it
    QString memberName;
    QString outerArchive;
    ExtractedMembers::Member extracted;
    bool quiet = false;
    bool navigating = false; // started by a step back or forward: adds no step
    QString inner;           // where the rows show while they come
    std::optional<QString> password;
    bool asked = false; // a password was tried or asked for
    MemberThen then;
    QList<Done> afterListed; // once the listing is whole
    QList<Done> afterRead;   // refresh(then): once the reading ended, however
    std::unique_ptr<ArchiveListing, DeleteLater> listing;
    bool legacy = false; // a member's name may be stored in a code page
    ArchiveView view;    // Relist: the new members, shown once whole

    bool onView = false;
    // What the pane showed before the archive, to go back to.
    struct Before
    {
        QString dir;
        std::optional<ArchiveSession> session; // Open: the one replaced
        QString inner;
        RowSet rows;
        QString address;
        FolderState folderState = FolderState::Listed;
        History history;
        std::shared_ptr<FoundRows> results;
    } before;
};

Panel::Panel(int idx, Prefs *prefs, Questions *questions, PanelHooks *hooks, QObject *parent,
             Clock *clock)
    : QObject(parent)
    , m_idx(idx)
    , m_prefs(prefs)
    , m_questions(questions)
    , m_hooks(hooks)
    , m_clock(clock)
    , m_search(clock)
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

    m_rows.setSortOrder({sortComparator(Settings::read(store, Settings::paneSort(m_idx)),
                                        Settings::read(store, Settings::paneAsc(m_idx)))});
    connect(m_prefs, &Prefs::nameEncodingChanged, this, &Panel::readNamesAgain);
    connect(&m_watcher, &FolderWatcher::changed, this, &Panel::folderChanged);
    connect(&m_search, &SearchResults::found, this, &Panel::takeResults);
    connect(&m_search, &SearchResults::finished, this, &Panel::resultsChanged);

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
    if (m_rows.setSelection(paths))
        emit selectionChanged();
}

void Panel::setSelectedRows(std::vector<RowRun> runs)
{
    if (m_rows.setSelectedRows(std::move(runs)))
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
    m_rows.setSortOrder(order);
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

// After the session changed: the archive shown, when it is another.
void Panel::signalArchive(const QString &was)
{
    if (was != archive())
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

// The place, every part of it, as it is now: after the pane took one back
// or traded it.
void Panel::emitPlace()
{
    emit dirChanged();
    emit archiveChanged();
    emit innerChanged();
    emit addressChanged();
    emit filterChanged();
    emit entriesChanged();
    emit selectionChanged();
    emit resultsChanged();
}

// ---- Folder listing ----

void Panel::openFolder(const QString &folder)
{
    cancelPending();
    const QString wanted = absolute(folder);
    const QString was = archive();
    m_session.close();
    signalArchive(was);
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
    if (m_dir != m_history.last())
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
    m_rows.setRaw(std::move(result.rows));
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

void Panel::refresh(std::function<void()> then)
{
    refresh();
    if (!m_pending || (!inArchive() && !m_pending->onView)) {
        if (then)
            then();
        return;
    }
    m_pending->afterRead.append(std::move(then));
}

void Panel::refresh()
{
    // The archive being read shows it as it is now; a folder shown while
    // an archive is opened from it is listed all the same.
    if (m_pending && (inArchive() || m_pending->onView))
        return;
    const QSet<QString> kept = selection();
    if (inArchive()) {
        // The selection is kept once the new listing is whole.
        relistArchive();
        return;
    }
    if (showsResults())
        refreshResults();
    else
        listFolder();

    QSet<QString> surviving;
    for (const Entry &e : entries()) {
        if (kept.contains(e.path))
            surviving.insert(e.path);
    }
    setSelection(surviving);
}

// ---- Archive browsing ----

void Panel::openArchive(const QString &path, bool quiet, Then then)
{
    openArchiveAt(path, quiet, QString(), [then](Opening opening, const QString &) {
        if (then)
            then(opening);
    });
}

// Opens the archive at path, its rows shown in its folder inner while they
// come (the place a path names, looked up once the listing is whole).
void Panel::openArchiveAt(const QString &path, bool quiet, const QString &inner, MemberThen then)
{
    QString archivePath = absolute(path);
    QString note;
    // The engine opens a split set only from its first volume.
    if (const QString first = firstVolumeOf(archivePath); !first.isEmpty()) {
        note = fillPlaceholders(tr("从第一卷「%@」打开"), {fileName(first)});
        archivePath = first;
    }
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Open;
    p->file = archivePath;
    p->shown = archivePath;
    p->note = note;
    p->quiet = quiet;
    p->inner = inner;
    p->navigating = m_history.navigating();
    p->then = std::move(then);
    listPending(std::move(p));
}

void Panel::openMember(const Entry &member, bool quiet, MemberThen then)
{
    if (!inArchive() || member.isDir || member.isParent || refusesWhileListing()) {
        if (then)
            then(Opening::Stopped, QString());
        return;
    }
    QString path = member.path;
    while (path.endsWith(u'/'))
        path.chop(1);
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Nested;
    p->member = member.path;
    p->memberPath = path;
    p->memberStored = memberPaths({member}).value(0, path);
    p->memberName = member.name;
    p->outerArchive = archive();
    p->quiet = quiet;
    p->navigating = m_history.navigating();
    p->then = std::move(then);
    if (const auto known = m_extracted.find(archive(), path)) {
        p->extracted = *known;
        p->file = known->file;
        p->password = known->password;
        p->asked = known->password.has_value();
        listPending(std::move(p));
        return;
    }
    listPending(std::move(p));
    if (!m_hooks) {
        memberExtracted(QString());
        return;
    }
    // The member's own extraction is a job the window does not wait for;
    // its file comes back here, unless the pane went elsewhere first.
    m_hooks->memberFile(this, member,
                        [alive = QPointer<Panel>(this), run = m_pendingRuns](const QString &file) {
                            if (alive && alive->m_pending && alive->m_pending->run == run)
                                alive->memberExtracted(file);
                        });
}

void Panel::listPending(std::unique_ptr<Pending> pending)
{
    cancelPending();
    pending->run = ++m_pendingRuns;
    if (pending->kind != Pending::Kind::Relist)
        pending->asked = pending->asked || pending->password.has_value();
    m_pending = std::move(pending);
    if (!m_pending->file.isEmpty())
        startListing(*m_pending);
    emit listingChanged();
}

void Panel::startListing(Pending &p)
{
    p.listing.reset(new ArchiveListing);
    connect(p.listing.get(), &ArchiveListing::arrived, this, &Panel::membersArrived);
    connect(p.listing.get(), &ArchiveListing::finished, this, &Panel::listingEnded);
    p.listing->start(p.file, p.password);
}

void Panel::memberExtracted(const QString &file)
{
    Pending &p = *m_pending;
    if (file.isEmpty()) {
        // The user was told why, or cancelled.
        std::unique_ptr<Pending> ended = std::move(m_pending);
        emit listingChanged();
        runContinuations(*ended, Opening::Stopped, QString());
        return;
    }
    const QFileInfo source(p.outerArchive);
    p.extracted.file = file;
    p.extracted.sourceModified = source.lastModified();
    p.extracted.sourceSize = source.size();
    // A member stored as a named pipe or device: the engine would wait on it.
    if (!QFileInfo(file).isFile()) {
        std::unique_ptr<Pending> ended = std::move(m_pending);
        emit listingChanged();
        if (m_questions)
            m_questions->alert(tr("无法打开"),
                               fillPlaceholders(tr("「%@」不是普通文件，不能作为压缩包打开。"),
                                                {ended->memberName}));
        runContinuations(*ended, Opening::Stopped, file);
        return;
    }
    p.file = file;
    startListing(p);
}

NameDecoding Panel::decodingFor(const QString &archive, const QList<ArcItem> &items) const
{
    return NameDecoding::of(m_prefs->namePreference(archive), items);
}

// The code page a listing's names read in is guessed from its first members
// (or chosen); once all are in, the guess from all of them wins.
void Panel::settleDecoding(ArchiveView &view, const QString &archive) const
{
    const NameDecoding decoding = decodingFor(archive, view.items());
    if (decoding.encoding() != view.decoding().encoding())
        view = ArchiveView(view.items(), decoding);
}

void Panel::membersArrived()
{
    Pending &p = *m_pending;
    QList<ArcItem> items = p.listing->takeItems();
    if (items.isEmpty())
        return;
    if (!p.legacy)
        p.legacy = std::any_of(items.cbegin(), items.cend(),
                               [](const ArcItem &item) { return item.legacyName; });
    if (p.kind == Pending::Kind::Relist) {
        if (p.view.items().isEmpty())
            p.view = ArchiveView(QList<ArcItem>(), decodingFor(p.file, items));
        p.view.append(std::move(items));
    } else if (!p.onView) {
        showPending(p, std::move(items));
    } else {
        m_session.append(std::move(items));
        if (!showsResults()) {
            bool changed = false;
            QList<Entry> rows = m_session.rows(m_inner, m_prefs->showHidden(), &changed);
            if (changed) {
                m_rows.setRaw(std::move(rows));
                applySort();
            }
        }
    }
    emit listingChanged();
}

// The archive being opened takes the pane's place, its first members come.
void Panel::showPending(Pending &p, QList<ArcItem> first)
{
    Pending::Before &before = p.before;
    before.dir = m_dir;
    before.inner = m_inner;
    before.rows = m_rows;
    before.address = m_address;
    before.folderState = m_folderState;
    before.history = m_history;
    before.results = m_search.shown();

    const QString was = archive();
    const NameDecoding decoding = decodingFor(p.file, first);
    if (p.kind == Pending::Kind::Open) {
        before.session = std::move(m_session);
        m_session = ArchiveSession();
        m_session.open(p.file, p.shown, p.password, decoding);
        m_session.setNote(p.note);
    } else {
        m_session.enter(p.member, p.memberStored, p.file, m_inner, p.password, decoding);
    }
    m_session.setHeader(p.listing->header());
    m_session.append(std::move(first));
    p.onView = true;
    signalArchive(was);
    setInner(p.inner);
    if (p.kind == Pending::Kind::Open)
        setDir(parentFolder(p.file));
    setSelection({});
    // A step back or forward to the archive adds no step of its own.
    const bool navigating = m_history.navigating();
    m_history.setNavigating(p.navigating || navigating);
    // A path inside the archive goes through its root, as Back does.
    if (!p.inner.isEmpty() && p.kind == Pending::Kind::Open) {
        endResults();
        m_history.record(m_session.shown(), nullptr);
    }
    buildArchiveView();
    m_history.setNavigating(navigating);
}

void Panel::listingEnded(const ArchiveListing::Result &result)
{
    // From here on the pane may start reading anew (a password, a nested
    // archive on the way of a path).
    std::unique_ptr<Pending> p = std::move(m_pending);
    if (result.end == ArchiveListing::Result::End::Listed) {
        if (p->kind == Pending::Kind::Relist)
            finishRelisting(std::move(p));
        else
            finishOpening(std::move(p), result.warning);
        return;
    }
    if (p->kind == Pending::Kind::Relist) {
        emit listingChanged(); // the old listing stays
        runAfterRead(*p);
        return;
    }
    if (result.needsPassword && !p->onView) {
        const QString name = p->kind == Pending::Kind::Nested ? p->memberName : fileName(p->file);
        std::optional<QString> answer;
        if (m_questions)
            answer = p->asked ? m_questions->askPasswordAgain(name)
                              : m_questions->askPassword(name);
        // Unless the pane went on meanwhile.
        if (answer && !m_pending) {
            p->password = *answer;
            p->asked = true;
            m_pending = std::move(p);
            startListing(*m_pending);
            emit listingChanged();
            return;
        }
        emit listingChanged();
        if (!m_pending)
            runContinuations(*p, Opening::Stopped, p->extracted.file);
        return;
    }
    if (p->onView)
        takeBack(*p);
    emit listingChanged();
    if (p->quiet && result.notAnArchive) {
        runContinuations(*p, Opening::NotAnArchive, p->extracted.file);
        return;
    }
    if (m_questions)
        m_questions->alert(tr("无法作为压缩包打开"), result.message, result.details);
    runContinuations(*p, Opening::Stopped, p->extracted.file);
}

// What follows an opening, with the history's steps as it was started
// (a step back to a path through a nested archive adds no step either).
void Panel::runContinuations(Pending &p, Opening opening, const QString &file)
{
    const bool navigating = m_history.navigating();
    m_history.setNavigating(p.navigating || navigating);
    if (opening == Opening::Opened) {
        for (const Done &done : std::as_const(p.afterListed))
            done();
    }
    if (p.then)
        p.then(opening, file);
    m_history.setNavigating(navigating);
}

void Panel::finishOpening(std::unique_ptr<Pending> p, const QString &warning)
{
    if (!p->onView) // an archive without members
        showPending(*p, p->listing->takeItems());
    if (p->legacy) {
        ArchiveView view = m_session.view();
        settleDecoding(view, archive());
        if (view.decoding().encoding() != m_session.view().decoding().encoding()) {
            m_session.setView(std::move(view));
            if (!showsResults()) {
                m_rows.setRaw(m_session.rows(m_inner, m_prefs->showHidden()));
                applySort();
            }
        }
    }
    QStringList notes;
    if (!p->note.isEmpty())
        notes << p->note;
    if (!warning.isEmpty())
        notes << warning;
    m_session.setNote(notes.join(u"  "));
    if (p->kind == Pending::Kind::Nested) {
        p->extracted.password = p->password;
        m_extracted.keep(p->outerArchive, p->memberPath, p->extracted);
    }
    if (m_hooks)
        m_hooks->addHistory(m_session.shown());
    emit listingChanged();
    runContinuations(*p, Opening::Opened, p->extracted.file);
    runAfterRead(*p);
}

void Panel::runAfterRead(Pending &p)
{
    for (const Done &done : std::as_const(p.afterRead)) {
        if (done)
            done();
    }
}

void Panel::finishRelisting(std::unique_ptr<Pending> p)
{
    if (p->legacy)
        settleDecoding(p->view, p->file);
    m_session.setView(std::move(p->view));
    m_session.setHeader(p->listing->header());
    const QSet<QString> kept = selection();
    if (showsResults()) {
        const FoundRows &found = *m_search.shown();
        m_rows.setRaw(archiveResults(found.inner, found.query));
        applySort();
    } else {
        buildArchiveView();
    }
    QSet<QString> surviving;
    for (const Entry &e : entries()) {
        if (kept.contains(e.path))
            surviving.insert(e.path);
    }
    setSelection(surviving);
    emit listingChanged();
    runAfterRead(*p);
}

// Back to what the pane showed before the archive being opened took its
// place.
void Panel::takeBack(Pending &p)
{
    Pending::Before &before = p.before;
    if (p.kind == Pending::Kind::Open && before.session)
        m_session = std::move(*before.session);
    else if (p.kind == Pending::Kind::Nested && m_session.nested())
        m_session.leave(m_session.outer().size() - 1);
    m_dir = before.dir;
    m_inner = before.inner;
    m_rows = before.rows;
    m_address = before.address;
    m_folderState = before.folderState;
    m_history = before.history;
    if (before.results)
        m_search.show(before.results);
    m_watcher.watch(inArchive() || showsResults() ? QString() : m_dir);
    saveDir();
    emitPlace();
    // The folder may have changed while the archive showed.
    if (!inArchive() && !showsResults())
        refresh();
}

// The pane goes elsewhere: the reading stops where it is.
void Panel::cancelPending()
{
    if (!m_pending)
        return;
    const std::unique_ptr<Pending> dropped = std::move(m_pending);
    emit listingChanged();
}

// A move about the place shown: an archive being opened from it (not shown
// yet) is not wanted any more.
void Panel::navigated()
{
    if (m_pending && m_pending->kind != Pending::Kind::Relist && !m_pending->onView)
        cancelPending();
}

void Panel::stopListing()
{
    if (!m_pending)
        return;
    const std::unique_ptr<Pending> stopped = std::move(m_pending);
    if (stopped->kind != Pending::Kind::Relist && stopped->onView)
        takeBack(*stopped);
    emit listingChanged();
    if (stopped->kind != Pending::Kind::Relist)
        runContinuations(*stopped, Opening::Stopped, stopped->extracted.file);
}

bool Panel::partlyListed() const
{
    // Listed again, the archive keeps its whole old listing until the new
    // one is whole: that one is acted on.
    return m_pending && m_pending->kind != Pending::Kind::Relist && m_pending->onView;
}

qsizetype Panel::listedCount() const
{
    return m_pending && m_pending->listing ? m_pending->listing->arrivedCount() : 0;
}

QString Panel::listingName() const
{
    if (!m_pending)
        return QString();
    switch (m_pending->kind) {
    case Pending::Kind::Open:
        return fileName(m_pending->shown);
    case Pending::Kind::Nested:
        return m_pending->memberName;
    case Pending::Kind::Relist:
        break;
    }
    return fileName(shownArchive());
}

bool Panel::refusesWhileListing() const
{
    if (!partlyListed())
        return false;
    if (m_questions)
        m_questions->alert(
            tr("压缩包还在读取中"),
            fillPlaceholders(
                tr("「%@」还没有读完，读完之后才能处理其中的项目。按 Esc 可以停止读取。"),
                {listingName()}));
    return true;
}

void Panel::relistArchive()
{
    auto p = std::make_unique<Pending>();
    p->kind = Pending::Kind::Relist;
    p->file = archive();
    p->password = password();
    listPending(std::move(p));
}

Nesting Panel::nesting() const
{
    Nesting levels;
    for (const ArchiveSession::Level &level : m_session.outer())
        levels.append({level.archive, level.stored, level.password});
    return levels;
}

// Back to the outer archive at index level of the nesting (0: the
// outermost), in the folder its member was opened from; the rows are not
// rebuilt.
void Panel::leaveNested(size_t level)
{
    if (level >= m_session.outer().size())
        return;
    const QString was = archive();
    const ArchiveSession::Level back = m_session.leave(level);
    signalArchive(was);
    setInner(back.inner);
}

NameEncoding Panel::nameEncoding() const
{
    return m_prefs->namePreference(archive()).chosen;
}

void Panel::setNameEncoding(NameEncoding encoding)
{
    if (inArchive())
        m_prefs->setNameEncoding(archive(), encoding);
}

// The names read anew, from the members already listed. The rows' paths
// change with them, so the pane shows the archive's root.
void Panel::readNamesAgain(const QString &archive)
{
    if (!inArchive() || archive != this->archive())
        return;
    const QList<ArcItem> items = m_session.view().items();
    m_session.setView(ArchiveView(items, decodingFor(archive, items)));
    setInner(QString());
    setSelection({});
    buildArchiveView();
}

void Panel::buildArchiveView()
{
    if (!inArchive())
        return;
    endResults();
    if (currentLocation() != m_history.last())
        setAddress(currentLocation());
    recordLocation();
    // The engine's listing is the archive's; its folder is not watched.
    m_watcher.watch(QString());
    m_folderState = FolderState::Listed;
    m_rows.setRaw(m_session.rows(m_inner, m_prefs->showHidden()));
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
            // Not an archive after all: opened as a file.
            openArchive(entry.path, true, [this, path = entry.path](Opening opening) {
                if (opening == Opening::NotAnArchive && m_hooks)
                    m_hooks->openFile(path);
            });
            return;
        }
        navigated();
        if (m_hooks)
            m_hooks->openFile(entry.path);
        return;
    }
    if (entry.isDir) {
        navigated();
        setInner(entry.path);
        setSelection({});
        buildArchiveView();
        return;
    }
    if (isArchive(entry.path)) {
        openMember(entry, true, [this](Opening opening, const QString &file) {
            if (opening == Opening::NotAnArchive && m_hooks)
                m_hooks->openFile(file); // extracted already: no second run
        });
        return;
    }
    if (!refusesWhileListing() && m_hooks)
        m_hooks->openMembers(this, {entry});
}

void Panel::goUp()
{
    if (showsResults()) {
        leaveResults();
        return;
    }
    if (inArchive() && !m_inner.isEmpty()) {
        navigated();
        const QString left = m_inner;
        const qsizetype slash = m_inner.lastIndexOf(u'/');
        setInner(slash < 0 ? QString() : m_inner.first(slash));
        setSelection({});
        buildArchiveView();
        // A folder member may carry a trailing "/" in its path.
        for (const Entry &e : entries()) {
            if (!e.isParent && e.isDir && (e.path == left || e.path == left + u'/')) {
                setSelection({e.path});
                return;
            }
        }
        setSelection({left});
        return;
    }
    if (nested()) {
        cancelPending();
        const QString member = m_session.outer().back().member;
        leaveNested(m_session.outer().size() - 1);
        setSelection({});
        buildArchiveView();
        setSelection({member});
        return;
    }
    if (inArchive()) {
        const QString left = archive();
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
    goTo(text, Done());
}

void Panel::goTo(const QString &text, const Done &done)
{
    // Refused or not, the address names what is shown.
    goToPath(absolute(Paths::expandHome(text)), [this, done] {
        setAddress(currentLocation());
        if (done)
            done();
    });
}

void Panel::goToPath(const QString &target, const Done &done)
{
    if (showWithinNested(target, done))
        return;
    cancelPending();
    const QFileInfo info(target);
    if (info.exists()) {
        if (info.isDir()) {
            openFolder(target);
            done();
        } else {
            openArchiveAt(target, false, QString(), [done](Opening, const QString &) { done(); });
        }
        return;
    }

    // Nothing at the target: it may lie inside an archive among its ancestors.
    const QString existing = Paths::nearestExisting(target);
    if (existing != target && !existing.isEmpty() && !QFileInfo(existing).isDir()) {
        const QString rest = target.mid(existing.size() + 1);
        // Its rows show in the folder named while they come.
        openArchiveAt(existing, false, rest,
                      [this, target, rest, done](Opening opening, const QString &) {
                          if (opening == Opening::Opened)
                              showArchivePath(target, rest, done);
                          else
                              done();
                      });
        return;
    }
    openFolder(target); // the nearest existing folder, saying so
    done();
}

// A target in one of the nested archives open now: shown from the one
// already extracted and listed, which nothing can have changed. A target in
// the outermost archive is not: that file may have changed, and goTo()
// lists it anew as it does any archive.
bool Panel::showWithinNested(const QString &target, const Done &done)
{
    const std::vector<ArchiveSession::Level> &outer = m_session.outer();
    for (size_t level = outer.size(); level >= 1; --level) {
        const QString shown = level == outer.size() ? shownArchive() : outer[level].shown;
        if (target != shown && !target.startsWith(shown + u'/'))
            continue;
        const QString rest = target.mid(shown.size() + 1);
        if (level < outer.size()) {
            cancelPending();
            leaveNested(level);
            setInner(QString());
            setSelection({});
            buildArchiveView();
        } else if (m_pending && m_pending->kind != Pending::Kind::Relist) {
            if (m_pending->onView) {
                // Still being read: the path is looked up once all is in.
                m_pending->afterListed.append(
                    [this, target, rest, done] { showArchivePath(target, rest, done); });
                return true;
            }
            cancelPending();
        }
        showArchivePath(target, rest, done);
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
void Panel::showArchivePath(const QString &target, const QString &innerPath, const Done &done)
{
    switch (m_session.view().kindOf(innerPath)) {
    case ArchiveView::Kind::Folder:
        setInner(innerPath);
        setSelection({});
        buildArchiveView();
        done();
        return;
    case ArchiveView::Kind::File: {
        const std::optional<Entry> row = showMember(innerPath);
        if (row && isArchive(innerPath))
            openMember(*row, true, [done](Opening, const QString &) { done(); });
        else
            done();
        return;
    }
    case ArchiveView::Kind::Missing: {
        QString found = innerPath;
        ArchiveView::Kind kind = ArchiveView::Kind::Missing;
        do {
            const qsizetype slash = found.lastIndexOf(u'/');
            found = slash < 0 ? QString() : found.first(slash);
            kind = m_session.view().kindOf(found);
        } while (kind == ArchiveView::Kind::Missing);
        if (kind == ArchiveView::Kind::File) {
            // Whatever the member's name: the path says it holds more.
            const std::optional<Entry> row = showMember(found);
            if (!row) {
                done();
                return;
            }
            const QString rest = innerPath.sliced(found.size() + 1);
            openMember(*row, false, [this, target, rest, done](Opening opening, const QString &) {
                if (opening == Opening::Opened)
                    showArchivePath(target, rest, done);
                else
                    done();
            });
            return;
        }
        if (found != m_inner) {
            setInner(found);
            buildArchiveView();
        }
        if (m_questions)
            m_questions->alert(tr("路径不存在"), target);
        done();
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
    for (const Entry &e : entries()) {
        if (!e.isParent && (e.path == innerPath || e.path == innerPath + u'/')) {
            setSelection({e.path});
            return e;
        }
    }
    return std::nullopt;
}

void Panel::goBack()
{
    moveInHistory(true);
}

void Panel::goForward()
{
    moveInHistory(false);
}

void Panel::moveInHistory(bool back)
{
    const History::Step current{currentLocation(), m_search.shown()};
    const std::optional<History::Step> step = back ? m_history.takeBack(current)
                                                   : m_history.takeForward(current);
    if (!step)
        return;
    m_history.setNavigating(true);
    // Where the place could not be shown, its results are not either.
    goTo(step->location, [this, step = *step] {
        if (step.results && currentLocation() == step.location)
            showSavedResults(step.results);
    });
    m_history.setNavigating(false);
}

QString Panel::currentLocation() const
{
    if (!inArchive())
        return m_dir;
    return m_inner.isEmpty() ? shownArchive() : shownArchive() + u'/' + m_inner;
}

void Panel::recordLocation()
{
    m_history.record(currentLocation(), m_search.shown());
}

void Panel::swapPlaces(Panel &other)
{
    if (&other == this)
        return;
    // Results, filters and readings belong to the pane they were made in.
    for (Panel *pane : {this, &other}) {
        pane->stopListing();
        pane->leaveResults();
        pane->setFilter(QString());
    }
    std::swap(m_dir, other.m_dir);
    std::swap(m_session, other.m_session);
    std::swap(m_extracted, other.m_extracted);
    std::swap(m_inner, other.m_inner);
    // The rows and their selection go; each pane keeps its own order.
    std::swap(m_rows, other.m_rows);
    const QList<SortComparator> order = m_rows.sortOrder();
    m_rows.setSortOrder(other.m_rows.sortOrder());
    other.m_rows.setSortOrder(order);
    std::swap(m_address, other.m_address);
    std::swap(m_history, other.m_history);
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
    const QList<SortComparator> &order = sortOrder();
    if (!order.isEmpty() && order.first().column == column)
        ascending = !order.first().ascending;
    setSortOrder({sortComparator(column, ascending)});
}

void Panel::applySort()
{
    const bool parentRow = m_prefs->showDotDot() && !showsResults()
        && (inArchive() || m_dir != u"/");
    emitChanges(m_rows.sort(parentRow, filterPlace()));
    emit entriesChanged();
}

void Panel::emitChanges(const RowSet::Changes &changes)
{
    if (changes.filter)
        emit filterChanged();
    if (changes.narrowed)
        emit selectionChanged();
}

QString Panel::filterPlace() const
{
    return showsResults() ? QStringLiteral("\x01search:") + currentLocation() : currentLocation();
}

void Panel::setFilter(const QString &text)
{
    const RowSet::Changes changes = m_rows.setFilter(text, filterPlace());
    if (!changes.filter)
        return;
    if (changes.narrowed)
        emit selectionChanged(); // quietly: the view takes the selection with the rows
    emit filterChanged();
    emit entriesChanged();
    if (changes.restored)
        emit selectionChanged();
}

bool Panel::closeFilter()
{
    if (m_rows.filter().isEmpty())
        return false;
    const bool kept = m_rows.keepFound();
    setFilter(QString());
    return kept;
}

// ---- Search results ----

void Panel::search(const SearchQuery &query)
{
    if (refusesWhileListing())
        return;
    navigated();
    endResults();
    m_search.begin(query, m_inner);
    recordLocation(); // a step of its own: Back returns to the place searched
    setSelection({});
    if (inArchive()) {
        m_rows.setRaw(archiveResults(m_inner, query));
        applySort();
        emit resultsChanged();
        return;
    }
    m_rows.setRaw(QList<Entry>());
    m_watcher.watch(QString()); // results change only when refreshed
    applySort();
    m_search.startDisk(m_dir, m_prefs->showHidden());
    emit resultsChanged();
}

void Panel::takeResults(const QList<Entry> &rows)
{
    if (!showsResults())
        return;
    m_rows.appendRaw(rows);
    applySort();
}

QList<Entry> Panel::archiveResults(const QString &inner, const SearchQuery &query) const
{
    return SearchResults::inArchive(m_session.view(), inner, query, m_prefs->showHidden());
}

// Quietly: the caller shows the place's own rows next.
void Panel::endResults()
{
    const bool shown = showsResults();
    // Kept with the results' history step, to be shown again from there.
    m_search.end(m_rows.raw());
    if (shown)
        emit resultsChanged();
}

void Panel::showSavedResults(const std::shared_ptr<FoundRows> &results)
{
    m_search.show(results);
    m_history.setLastResults(results);
    m_watcher.watch(QString()); // results change only when refreshed
    m_rows.setRaw(results->rows);
    setSelection({});
    applySort();
    emit resultsChanged();
}

void Panel::leaveResults()
{
    if (!showsResults())
        return;
    const QString inner = m_search.shown()->inner;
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
    const auto showIn = [this](const Entry &entry, const QString &path) {
        const qsizetype slash = path.lastIndexOf(u'/');
        setInner(slash < 0 ? QString() : path.first(slash));
        setSelection({});
        buildArchiveView();
        for (const Entry &e : entries()) {
            if (!e.isParent && (e.path == entry.path || e.path == path || e.path == path + u'/')) {
                setSelection({e.path});
                return;
            }
        }
    };
    if (!entry.archive.isEmpty()) {
        // A member of an archive found on disk: that archive, at its folder.
        const QString member = path.sliced(qMin(path.size(), entry.archive.size() + 1));
        openArchive(entry.archive, false, [showIn, entry, member](Opening opening) {
            if (opening == Opening::Opened)
                showIn(entry, member);
        });
        return;
    }
    if (!inArchive()) {
        openFolder(parentFolder(path));
        setSelection({entry.path});
        return;
    }
    showIn(entry, path);
}

// The results again: rows whose items are gone leave, the others show
// their items as they are now. No new search. In an archive, once it is
// listed again (finishRelisting()).
void Panel::refreshResults()
{
    if (inArchive()) {
        relistArchive();
        return;
    }
    QList<Entry> kept;
    for (const Entry &e : raw()) {
        // Members found in archives stay as listed: no new listing.
        if (e.unreachable || !e.archive.isEmpty()) {
            kept.append(e);
            continue;
        }
        struct stat st;
        if (::lstat(QFile::encodeName(e.path).constData(), &st) == 0)
            kept.append(FolderReader::entryFor(e.path));
    }
    m_rows.setRaw(std::move(kept));
    applySort();
}

// ---- Pane state ----

void Panel::saveDir()
{
    Settings::write(*m_prefs->store(), Settings::paneDir(m_idx), m_dir);
}

void Panel::saveSort()
{
    if (m_rows.sortOrder().isEmpty())
        return;
    const SortComparator &first = m_rows.sortOrder().first();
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
