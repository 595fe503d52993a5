/*
 * Ties the window's commands to the flows that carry them out, and keeps the two sides of tabs
 * those commands act on. Most commands are short forwards to a flow object; what runs the engine
 * on an archive comes back through runJob(), which either hands the command to the runner or turns
 * it into a rewrite of the archive. Each side has a list of tabs in m_tabs with its current index
 * in m_current, while m_panels holds the two tabs on show, so these three must change together.
 * The tabs are stored as JSON in the settings beside the side's older folder and sort keys, which
 * a new Panel reads when it is built. ensurePanels() must have run before commands that use the
 * active pane.
 */
#include "AppModel.h"

#include "AddFlow.h"
#include "AppView.h"
#include "CompareFlow.h"
#include "EditFlow.h"
#include "ExtractFlow.h"
#include "FileOps.h"
#include "FolderAccess.h"
#include "ItemsFlow.h"
#include "MemberFiles.h"
#include "RenameFlow.h"
#include "ReportsFlow.h"
#include "RowReach.h"
#include "SaveBack.h"
#include "TransferFlow.h"
#include "UtilitiesFlow.h"
#include "core/ExtractNames.h"

#include "core/ArchiveTypes.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/Runner.h"
#include "core/Settings.h"
#include "core/Values.h"
#include "core/WorkControl.h"
#include "core/WorkFolder.h"
#include "options/AddChoices.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QSettings>
#include <QTimer>

#include <fnmatch.h>
#include <unistd.h>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// Both selecting all and inverting start from this list, so neither can put the parent row into a
// selection.
QStringList selectablePaths(const Panel *pane)
{
    QStringList paths;
    for (const Entry &e : pane->entries())
        if (!e.isParent)
            paths << e.path;
    return paths;
}

} // namespace

// No pane exists after this: ensurePanels() makes them later, and until then activePanel() returns
// null and saveTabs() writes nothing.
AppModel::AppModel(Prefs *prefs, Questions *questions, Platform *platform, Clock *clock,
                   QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_questions(questions)
    , m_platform(platform)
    , m_clock(clock)
    , m_runner(new Runner(questions, this))
{
    m_extract = std::make_unique<ExtractFlow>(this);
    m_add = std::make_unique<AddFlow>(this);
    m_members = std::make_unique<MemberFiles>(this);
    m_transfer = std::make_unique<TransferFlow>(this);
    m_items = std::make_unique<ItemsFlow>(this);
    m_rename = std::make_unique<RenameFlow>(this);
    m_compare = std::make_unique<CompareFlow>(this);
    m_reports = std::make_unique<ReportsFlow>(this);
    m_utilities = std::make_unique<UtilitiesFlow>(this);
    m_edit = std::make_unique<EditFlow>(this);
    // m_view is looked at when the callback runs, not when it is made, so a view set or removed
    // later is respected.
    m_access = std::make_unique<FolderAccess>(platform, questions, prefs->store(), [this] {
        if (m_view)
            m_view->bringToFront();
    });
    m_saveBack = std::make_unique<SaveBack>(this);
    m_history = Settings::read(*m_prefs->store(), Settings::history);
    connect(m_prefs, &Prefs::reloadRequested, this, &AppModel::refreshAll);
}

AppModel::~AppModel()
{
    // This belongs in the destructor's body, because m_tabs, m_panels and m_current are destroyed
    // as soon as it ends. If the panes were never made, saveTabs() returns at once and the stored
    // record stays as it was.
    saveTabs();
}

// Chooses between two ways to run a command. A command that writes an archive which ArchiveRewrite
// must rebuild becomes a rewrite with the same title and completion; everything else goes to the
// runner as it is. total and ratioPath are dropped on the rewrite path.
void AppModel::runJob(const QString &title, const EngineCommand &command, qint64 total,
                      const QString &ratioPath,
                      std::function<void(const EngineResult &)> completion)
{
    // A change the engine cannot make in place: a new archive is written
    // beside the one on disk. (A new compressed tarball is made in one
    // step, a pipeline.)
    if (command.writesArchive() && !command.isPipeline()) {
        // The path is made absolute and cleaned because nestingOf() compares it as plain text with
        // the panes' archives. With cwd "/home/u", a written archive "a/../b.7z" becomes
        // "/home/u/b.7z".
        const QString archive = QDir::cleanPath(
            QDir(command.cwd).absoluteFilePath(command.writtenArchive()));
        const Nesting nesting = nestingOf(archive);
        if (ArchiveRewrite::needed(archive, nesting)) {
            ArchiveRewrite::Change change;
            change.command = command;
            runRewrite(title, archive, nesting, change, std::move(completion));
            return;
        }
    }
    // Before it starts, on this thread: a folder it writes may have to be
    // granted first (inside a sandbox).
    if (!m_runner->running())
        m_access->ensureCommandAccess(command);
    // While another job runs, run() refuses this one, which is why no folder access was asked for
    // above in that case.
    m_runner->run(title, command, total, ratioPath, std::move(completion));
}

// Runs an ArchiveRewrite as a job and hands its result to completion in the same form as an engine
// command's. Returns false when another job was already running, so that nothing was started.
bool AppModel::runRewrite(const QString &title, const QString &archive, const Nesting &nesting,
                          const ArchiveRewrite::Change &change,
                          std::function<void(const EngineResult &)> completion)
{
    const bool busy = m_runner->running(); // then run() refuses, and says so
    if (!busy) {
        // The new archive is written beside the one on disk.
        const QString outermost = nesting.isEmpty() ? archive : nesting.first().archive;
        // For a nested archive only the outermost one is a file in a folder on disk, so access is
        // asked for that folder and not for the inner archive's path.
        m_access->ensureFolderAccess(QFileInfo(outermost).absolutePath(), true);
        // A change without a command is a member update, and its replacement file is only read,
        // hence access without writing.
        if (!change.command)
            m_access->ensureFolderAccess(QFileInfo(change.update.file).absolutePath(), false);
    }
    // Both objects are shared by the work and the completion, which run at different times and
    // outlive this call. The outcome starts as stopped by the user, so a job cancelled before the
    // rewrite had its turn still reports something true.
    auto rewrite = std::make_shared<ArchiveRewrite>(archive, nesting, change);
    auto outcome = std::make_shared<EngineResult>(EngineResult::stoppedByUser());
    m_runner->run(
        title,
        [rewrite, outcome](WorkControl &control) {
            *outcome = rewrite->run(control);
            // The text is left empty even when the rewrite fails: its failure travels in outcome,
            // which the completion reads.
            return QString();
        },
        [rewrite, outcome, completion = std::move(completion)](const WorkResult &result) {
            // A cancel that came once the new archive was in place is too late.
            const EngineResult done = result.cancelled && !rewrite->committed()
                ? EngineResult::stoppedByUser()
                : *outcome;
            if (completion)
                completion(done);
        });
    // Uses the value taken before run(), since asking the runner now would also find the job just
    // started.
    return !busy;
}

// Looks only at the two panes on show, not at background tabs. An empty result means the archive
// is taken as an ordinary file on disk.
Nesting AppModel::nestingOf(const QString &archive) const
{
    for (const Panel *pane : m_panels) {
        if (pane->nested() && pane->archive() == archive)
            return pane->nesting();
    }
    return {};
}

// Puts an edited file back into its archive by one of two routes: a rewrite where the archive or
// the member's name calls for it, or else a plain add from a staging folder. Returns false when
// nothing was started; where this method raises the alert itself, the completion is not called.
bool AppModel::updateMember(const MemberUpdate &update,
                            std::function<void(const EngineResult &)> completion)
{
    // For "docs/a.txt" the last slash is at 4, so the title shows the text from 5 on, "a.txt".
    // Without a slash lastIndexOf() gives -1, and the whole name from 0 is shown.
    const QString title = fillPlaceholders(
        tr("正在更新 %@"), {update.member.sliced(update.member.lastIndexOf(u'/') + 1)});
    if (const QString refused = ArchiveRewrite::refusal(update.archive, update.nesting, true);
        !refused.isEmpty()) {
        m_questions->alert(tr("不能修改"), refused);
        return false;
    }
    // A member stored as "./x" is put back by the rewrite too, which
    // replaces it in several steps: the engine would add "x" beside it.
    if (ArchiveRewrite::needed(update.archive, update.nesting) || update.member.startsWith(u"./")) {
        ArchiveRewrite::Change change;
        change.update = update;
        return runRewrite(title, update.archive, update.nesting, change, std::move(completion));
    }
    // Asked before any staging, so no folder is made and no file copied for a job the runner would
    // refuse.
    if (m_runner->running()) {
        m_questions->alert(tr("请稍候"), tr("已有任务正在进行。"));
        return false;
    }
    // The file goes into a staging folder under the member's path, so the
    // engine stores it under that path.
    QString error;
    const QString stage = m_prefs->newWorkFolder(&error);
    if (stage.isEmpty()) {
        m_questions->alert(EngineOutcome::failureTitle(EngineOutcome::Action::Add), error);
        return false;
    }
    // With the stage "/w/1" and the member "docs/a.txt" the file goes to "/w/1/docs/a.txt". The
    // engine then runs in "/w/1" and is given the name "docs/a.txt", so folder and name must stay
    // in step.
    const QString staged = stage + u'/' + update.member;
    // A ".." component would put the file outside the stage: "../x" below "/w/1" is "/w/x". Whole
    // components are compared, so a name such as "a..b" passes.
    if (update.member.split(u'/').contains(u"..")) {
        error = fillPlaceholders(ArchiveRewrite::tr("「%@」的路径不能用来放回压缩包。"),
                                 {update.member});
    } else {
        // The member's folders must exist first, because neither a hard link nor the engine's
        // relative name works without them.
        QDir().mkpath(QFileInfo(staged).absolutePath());
        // A link where it can be (the edited copy lies in the work area
        // too): the engine only reads it, and the window does not wait for
        // a copy of a large file.
        if (::link(QFile::encodeName(update.file).constData(),
                   QFile::encodeName(staged).constData())
            != 0)
            error = FileOps::copyTree(update.file, staged);
    }
    if (!error.isEmpty()) {
        // No job has been started yet, so its completion will not clear the stage; it has to go
        // here.
        FileOps::removeTree(stage);
        m_questions->alert(EngineOutcome::failureTitle(EngineOutcome::Action::Add), error);
        return false;
    }
    EngineCommands::Addition addition;
    addition.update =
        false; // "a": replaces the member whatever the times say ("u" keeps a newer one)
    addition.options = update.options;
    // The caller's options may carry settings for making a new archive. This one exists already,
    // so type, stream compression and volumes are cleared, and relative paths keep the member's
    // name as it lies below the stage. Level, method and the other options pass through.
    addition.options.format.clear();
    addition.options.streamCompression.clear();
    addition.options.update = EngineCommand::UpdateMode::None;
    addition.options.paths = EngineCommand::AddPaths::Relative;
    addition.options.volumes.clear();
    addition.password = update.password.value_or(QString());
    addition.archive = update.archive;
    addition.names = {update.member};
    EngineCommand command = EngineCommands::add(addition);
    command.cwd = stage;
    runJob(title, command, QFileInfo(update.file).size(), QString(),
           [stage, completion = std::move(completion)](const EngineResult &result) {
               // The stage goes first and whatever the result, so the completion never finds it
               // and a failed job leaves nothing behind.
               FileOps::removeTree(stage);
               if (completion)
                   completion(result);
           });
    return true;
}

bool AppModel::grantsAccess() const
{
    return m_platform->sandboxed();
}

// Outside a sandbox the answer is yes for any folder, even one that does not exist; only inside
// one is the platform asked.
bool AppModel::canListFolder(const QString &folder)
{
    return !m_platform->sandboxed() || m_platform->canAccess(folder, false);
}

bool AppModel::ensureFolderAccess(const QString &folder, bool write)
{
    return m_access->ensureFolderAccess(folder, write);
}

// ---------------------------------------------------------------- panes

void AppModel::ensurePanels()
{
    // Makes the panes once; later calls, such as the one in newTab(), return here.
    if (!m_panels.isEmpty())
        return;
    // While this is set, the tabs' change handler and saveTabs() do nothing. Otherwise the first
    // side's restored tabs could be saved over a record of the second side that has not been read
    // yet.
    m_restoring = true;
    for (int side = 0; side < 2; ++side)
        restoreTabs(side);
    m_restoring = false;
    // Filled only when both sides have their tabs, since saveTabs() takes a list that is not empty
    // to mean that both sides can be written.
    m_panels << m_tabs[0].at(m_current[0]) << m_tabs[1].at(m_current[1]);
    saveTabs();
    emit panelsChanged();
    // The tabs shown at start open their archives once the window is up.
    for (Panel *tab : std::as_const(m_panels))
        QTimer::singleShot(0, tab, [this, tab] { showPending(tab); });
}

Panel *AppModel::makeTab(int side)
{
    // The watching starts after the constructor, so changes the pane makes while it is being built
    // do not reach the handler.
    auto *tab = new Panel(side, m_prefs, m_questions, this, this, m_clock);
    watchTab(tab);
    return tab;
}

void AppModel::watchTab(Panel *tab)
{
    for (auto signal : {&Panel::dirChanged, &Panel::archiveChanged, &Panel::innerChanged,
                        &Panel::sortOrderChanged}) {
        connect(tab, signal, this, [this, tab] {
            if (m_restoring)
                return;
            // A tab that has moved by itself has a new place, and the location it was to go back
            // to no longer applies. It must go before saveTabs(), because tabLocation() prefers a
            // waiting location to the one the tab shows.
            m_pending.remove(tab);
            saveTabs();
            emit tabsChanged(sideOf(tab));
        });
    }
}

// Each tab starts as a pane does, from the side's stored folder and sort
// order (Panel's constructor; a folder that has gone falls back there as
// it always did): those of the tab are put there first. A tab that showed
// an archive goes back into it only when shown (showPending()).
void AppModel::restoreTabs(int side)
{
    QSettings &store = *m_prefs->store();
    // A missing or unreadable record gives an empty object and so no tabs, and the side ends up
    // with one tab made from its own folder and sort keys.
    const QJsonObject stored =
        QJsonDocument::fromJson(Settings::read(store, Settings::paneTabs(side))).object();
    QJsonArray tabs = stored.value(u"tabs").toArray();
    // The side's own folder is that of one of its tabs (the current one, as
    // saveTabs() writes it, or one listed since); a record that holds none
    // was left behind by another writer of that key, which then wins, as
    // before tabs.
    const int currentIndex = stored.value(u"current").toInt();
    const QString sideDir = QDir::cleanPath(Settings::read(store, Settings::paneDir(side)));
    if (std::none_of(tabs.begin(), tabs.end(), [&sideDir](const QJsonValue &t) {
            return QDir::cleanPath(t.toObject().value(u"dir").toString()) == sideDir;
        }))
        tabs = {};
    for (const QJsonValue &value : std::as_const(tabs)) {
        const QJsonObject t = value.toObject();
        const QString dir = t.value(u"dir").toString();
        if (!QDir::isAbsolutePath(dir))
            continue;
        Settings::write(store, Settings::paneDir(side), dir);
        const int column = t.value(u"sort").toInt();
        // A stored column outside 0 to 11 falls back to 0, so neither -1 nor 12 reaches the pane.
        Settings::write(store, Settings::paneSort(side), column >= 0 && column <= 11 ? column : 0);
        Settings::write(store, Settings::paneAsc(side), t.value(u"asc").toBool(true));
        Panel *tab = makeTab(side);
        const QString location = t.value(u"location").toString();
        // A tab with "/home/u" as folder and "/home/u/a.7z" as location has to go back into the
        // archive later. One whose location is just its folder does not, even when that folder has
        // gone and the pane fell back to another: it would only be sent to the missing folder
        // again.
        if (!location.isEmpty() && location != tab->currentLocation()
            && location != QDir::cleanPath(dir))
            m_pending.insert(tab, location);
        const QJsonArray columns = t.value(u"columns").toArray();
        if (!columns.isEmpty())
            m_tabColumns.insert(tab, QJsonDocument(columns).toJson(QJsonDocument::Compact));
        m_tabs[side] << tab;
    }
    if (m_tabs[side].isEmpty()) {
        m_tabs[side] << makeTab(side);
        m_current[side] = 0;
        return;
    }
    // The list is not empty here, so the upper bound is at least 0. A stored index of 5 with three
    // tabs becomes 2.
    m_current[side] = std::clamp(currentIndex, 0, int(m_tabs[side].size()) - 1);
    // The side's own keys name its current tab, as they did before tabs.
    Panel *current = m_tabs[side].at(m_current[side]);
    // Building the tabs wrote each one's folder and sort order into the side's keys in turn, which
    // leaves those of the last tab there.
    current->saveDir();
    current->saveSort();
}

// Writes both sides' tabs, and with them the folder and sort keys of the tabs on show. The folder
// key must match one of the recorded tabs, or restoreTabs() discards the whole list at the next
// start.
void AppModel::saveTabs()
{
    if (m_restoring || m_panels.isEmpty())
        return;
    for (int side = 0; side < 2; ++side) {
        // Any tab's listing writes the side's folder: it names the current one.
        m_panels.at(side)->saveDir();
        m_panels.at(side)->saveSort();
        QJsonArray tabs;
        for (const Panel *tab : std::as_const(m_tabs[side])) {
            QJsonObject t;
            t.insert(u"dir", tab->dir());
            t.insert(u"location", tabLocation(tab));
            // Only the first sort column is kept. With an empty sort order, value(0) gives a
            // default comparator, so there is still something to store.
            const SortComparator first = tab->sortOrder().value(0);
            t.insert(u"sort", first.column);
            t.insert(u"asc", first.ascending);
            if (const QByteArray columns = m_tabColumns.value(tab); !columns.isEmpty())
                t.insert(u"columns", QJsonDocument::fromJson(columns).array());
            tabs.append(t);
        }
        const QJsonObject stored{{u"current"_s, m_current[side]}, {u"tabs"_s, tabs}};
        Settings::write(*m_prefs->store(), Settings::paneTabs(side),
                        QJsonDocument(stored).toJson(QJsonDocument::Compact));
    }
}

const QList<Panel *> &AppModel::tabs(int side) const
{
    // Any side other than 1 reads as 0, so a wrong number cannot index past the two lists.
    return m_tabs[side == 1 ? 1 : 0];
}

int AppModel::currentTab(int side) const
{
    return m_current[side == 1 ? 1 : 0];
}

int AppModel::sideOf(const Panel *tab) const
{
    return tab->idx() == 1 ? 1 : 0;
}

QString AppModel::tabLocation(const Panel *tab) const
{
    // A tab not shown since it was restored sits in a plain folder while its archive waits in
    // m_pending. Saving the folder instead would lose the archive after one start.
    if (const auto pending = m_pending.constFind(tab); pending != m_pending.cend())
        return *pending;
    // Search results name the place searched.
    if (tab->showsResults()) {
        if (!tab->inArchive())
            return tab->dir();
        // Results from the folder "docs" in "/a/b.7z" are stored as "/a/b.7z/docs", and those from
        // the archive's top level as "/a/b.7z".
        return tab->inner().isEmpty() ? tab->shownArchive()
                                      : tab->shownArchive() + u'/' + tab->inner();
    }
    return tab->currentLocation();
}

void AppModel::setTabColumns(const Panel *tab, const QByteArray &columns)
{
    // Unchanged columns end here, so a view that reports the same layout repeatedly does not cause
    // a write of all tabs each time.
    if (m_tabColumns.value(tab) == columns)
        return;
    m_tabColumns.insert(tab, columns);
    saveTabs();
}

// Adds a tab after the side's current one and switches to it. A side other than 0 or 1 means the
// active pane's side, and an empty location means the place the current tab shows or is waiting to
// go to.
Panel *AppModel::newTab(int side, const QString &location)
{
    ensurePanels();
    if (side != 0 && side != 1)
        side = activePanel()->idx();
    Panel *from = m_tabs[side].at(m_current[side]);
    const QString place = location.isEmpty() ? tabLocation(from) : location;
    // The new tab starts as the side's stored folder and sort order say
    // (Panel's constructor): at a folder asked for, or in the folder of
    // the current tab, sorted as it is.
    from->saveDir();
    from->saveSort();
    // Only a folder can be handed to the constructor through the stored key. For an archive the
    // new tab starts in the current tab's folder, and the archive waits in m_pending below.
    if (QFileInfo(place).isDir())
        Settings::write(*m_prefs->store(), Settings::paneDir(side), place);
    m_restoring = true;
    Panel *tab = makeTab(side);
    m_restoring = false;
    if (const QByteArray columns = m_tabColumns.value(from); !columns.isEmpty())
        m_tabColumns.insert(tab, columns);
    m_tabs[side].insert(m_current[side] + 1, tab);
    // This has to come before setCurrentTab(), which saves the tabs with their locations and
    // queues showPending() to go there.
    if (place != tab->currentLocation())
        m_pending.insert(tab, place);
    emit tabsChanged(side);
    setCurrentTab(side, m_current[side] + 1);
    return tab;
}

void AppModel::closeCurrentTab()
{
    if (Panel *pane = activePanel())
        closeTab(pane->idx(), m_current[pane->idx()]);
}

// A side keeps at least one tab, so closing its last one does nothing. If the closed tab was on
// show, its neighbour takes its place in m_panels before anything is saved or announced.
void AppModel::closeTab(int side, int index)
{
    if (side < 0 || side > 1 || m_tabs[side].size() < 2 || index < 0
        || index >= m_tabs[side].size())
        return;
    Panel *tab = m_tabs[side].takeAt(index);
    m_pending.remove(tab);
    m_tabColumns.remove(tab);
    int current = m_current[side];
    // Takes the list as it is after the removal. With A, B, C and C current, closing A moves the
    // index from 2 to 1, still C. Closing C itself leaves two tabs, so 2 becomes 1, B. Closing B
    // while it is current keeps 1, which is now C.
    if (index < current || (index == current && current == m_tabs[side].size()))
        --current;
    m_current[side] = current;
    const bool wasShown = m_panels.value(side) == tab;
    if (wasShown)
        m_panels[side] = m_tabs[side].at(current);
    saveTabs();
    emit tabsChanged(side);
    if (wasShown) {
        emit panelsChanged();
        QTimer::singleShot(0, m_panels[side],
                           [this, shown = m_panels[side]] { showPending(shown); });
        if (side == m_active)
            focusPane(side);
    }
    // A job started on the tab may still name it in its completion: the pane
    // goes once no job runs.
    tab->disconnect(this);
    if (!m_runner->running()) {
        tab->deleteLater();
    } else {
        // The tab is the connection's context, so the connection ends when the tab is deleted.
        connect(m_runner, &Runner::runningChanged, tab, [tab](bool running) {
            if (!running)
                tab->deleteLater();
        });
    }
}

void AppModel::setCurrentTab(int side, int index)
{
    if (side < 0 || side > 1 || index < 0 || index >= m_tabs[side].size())
        return;
    // Both must agree before the call is taken as having nothing to do: the index alone does not
    // prove that the tab is the one on show.
    if (m_current[side] == index && m_panels.value(side) == m_tabs[side].at(index))
        return;
    m_current[side] = index;
    Panel *tab = m_tabs[side].at(index);
    if (m_panels.size() == 2)
        m_panels[side] = tab;
    // The side's own keys follow its current tab: a new tab starts there.
    tab->saveDir();
    tab->saveSort();
    saveTabs();
    emit tabsChanged(side);
    emit panelsChanged();
    // Once the tab shows: an archive it goes back into may ask a password.
    QTimer::singleShot(0, tab, [this, tab] { showPending(tab); });
}

void AppModel::cycleTab(int step)
{
    const Panel *pane = activePanel();
    if (!pane)
        return;
    const int side = pane->idx();
    const auto count = int(m_tabs[side].size());
    if (count < 2)
        return;
    // C++ keeps the sign of a remainder, so the count is added and the remainder taken again. With
    // three tabs at index 0, a step of -1 gives (-1 + 3) % 3 = 2, the last tab.
    setCurrentTab(side, ((m_current[side] + step) % count + count) % count);
    focusPane(side);
}

void AppModel::moveTab(int side, int from, int to)
{
    if (side < 0 || side > 1 || from == to || from < 0 || to < 0 || from >= m_tabs[side].size()
        || to >= m_tabs[side].size())
        return;
    Panel *current = m_tabs[side].at(m_current[side]);
    m_tabs[side].move(from, to);
    // The current tab is found again by its pointer, since its index may change even when another
    // tab is moved. With A, B, C and A current, moving 0 to 2 gives B, C, A and the index 2.
    m_current[side] = int(m_tabs[side].indexOf(current));
    saveTabs();
    emit tabsChanged(side);
}

void AppModel::showPending(Panel *tab)
{
    // Calls are queued with a timer, and the user may have switched tabs meanwhile. The location
    // then stays in m_pending until the tab is shown.
    if (m_panels.value(tab->idx()) != tab)
        return;
    // Taken out rather than read, so a second queued call does nothing and an archive that cannot
    // be opened is not tried again each time the tab is shown.
    const QString location = m_pending.take(tab);
    if (!location.isEmpty())
        tab->goTo(location);
}

Panel *AppModel::activePanel() const
{
    if (m_panels.isEmpty())
        return nullptr;
    // With one pane on show the answer is the first side, whatever m_active says. Null comes back
    // only before ensurePanels().
    return m_prefs->dual() ? m_panels.at(m_active) : m_panels.first();
}

Panel *AppModel::otherPanel() const
{
    if (!m_prefs->dual() || m_panels.size() < 2)
        return nullptr;
    return m_panels.at(1 - m_active);
}

void AppModel::setActive(int index)
{
    if (index < 0 || index > 1 || index == m_active)
        return;
    m_active = index;
    emit activeChanged(m_active);
}

void AppModel::toggleDual()
{
    m_prefs->setDual(!m_prefs->dual());
    // Only side 0 is visible with a single pane, so it must become the active one; otherwise
    // m_active could still name the hidden side when both return.
    if (!m_prefs->dual())
        setActive(0);
    emit dualChanged();
}

void AppModel::switchPane()
{
    if (!m_prefs->dual())
        return;
    setActive(1 - m_active);
    focusPane(m_active);
}

void AppModel::focusPane(int index)
{
    // After the current event, so a key press that switched panes does not
    // land in the newly focused view.
    QTimer::singleShot(0, this, [this, index] {
        if (m_view)
            m_view->focusPane(index);
    });
}

void AppModel::swapPanes()
{
    if (!m_prefs->dual() || m_panels.size() < 2)
        return;
    m_panels.at(0)->swapPlaces(*m_panels.at(1));
}

void AppModel::refreshAll()
{
    // Background tabs are listed again as well, so a tab switched to later does not show what was
    // there before a job.
    for (const QList<Panel *> &side : m_tabs)
        for (Panel *pane : side)
            pane->refresh();
    saveTabs(); // each listing wrote its folder as the side's
}

// ---------------------------------------------------------------- requests

void AppModel::setAddReq(const std::optional<AddRequest> &req)
{
    // An empty request stands for no open dialog. The signal goes out even for an equal value, so
    // a repeated request is announced too.
    m_addReq = req;
    emit addReqChanged();
}

void AppModel::setExtractReq(const std::optional<ExtractRequest> &req)
{
    m_extractReq = req;
    emit extractReqChanged();
}

void AppModel::presentAdd(const AddRequest &req)
{
    if (m_view)
        m_view->bringToFront();
    if (!m_addReq) {
        setAddReq(req);
        return;
    }
    // An open dialog closes first and comes back with the new request.
    setAddReq(std::nullopt);
    m_clock->singleShot(dialogDelayMs(), this, [this, req] { setAddReq(req); });
}

void AppModel::presentExtract(const ExtractRequest &req)
{
    setExtractReq(req);
}

// One folder is entered, and one archive or volume of a set is opened in the pane. Anything else,
// several archives included, is selected in the first file's folder and offered for adding.
void AppModel::openFiles(const QStringList &files)
{
    if (files.isEmpty())
        return;
    if (m_view)
        m_view->bringToFront();
    Panel *pane = activePanel();
    const QFileInfo first(files.first());
    if (files.size() == 1 && first.isDir()) {
        pane->openFolder(first.absoluteFilePath());
        return;
    }
    // A later volume of a split set opens the set.
    if (files.size() == 1
        && (isArchive(files.first()) || !firstVolumeOf(files.first()).isEmpty())) {
        // If the archive does not open, because of a wrong password or a cancel for example, the
        // pane shows the folder the file lies in rather than staying where it was.
        pane->openArchive(first.absoluteFilePath(), false,
                          [pane, folder = first.absolutePath()](Panel::Opening opening) {
                              if (opening != Panel::Opening::Opened)
                                  pane->openFolder(folder);
                          });
        return;
    }
    pane->openFolder(first.absolutePath());
    pane->setSelection(QSet<QString>(files.begin(), files.end()));
    addSelected(files);
}

void AppModel::openSelected()
{
    Panel *pane = activePanel();
    // Goes by the listing's order and stops at the first selected row, however many are selected.
    for (const Entry &e : pane->entries()) {
        if (pane->selection().contains(e.path)) {
            pane->openEntry(e);
            return;
        }
    }
}

void AppModel::perform(const KeyAction &action)
{
    switch (action.command) {
    case KeyCommand::None:
        break;
    case KeyCommand::ShowProperties:
        showProperties();
        break;
    case KeyCommand::OpenSelected:
        openSelected();
        break;
    case KeyCommand::OpenInside:
        openAsArchive();
        break;
    case KeyCommand::OpenOutside:
        openWithDefaultApp();
        break;
    case KeyCommand::Rename:
        renameSelected();
        break;
    case KeyCommand::Edit:
        editSelected();
        break;
    case KeyCommand::Copy:
        copyOrMoveSelected(false, false);
        break;
    case KeyCommand::Move:
        copyOrMoveSelected(true, false);
        break;
    case KeyCommand::NewFolder:
        newItem(true);
        break;
    case KeyCommand::ToggleDual:
        toggleDual();
        break;
    case KeyCommand::SwitchPane:
        switchPane();
        break;
    case KeyCommand::GoUp:
        activePanel()->goUp();
        break;
    case KeyCommand::Delete:
        deleteSelected();
        break;
    case KeyCommand::DeleteForGood:
        deleteSelected(true);
        break;
    case KeyCommand::ToggleMark:
    case KeyCommand::ContextMenu:
        break; // the rows' own, handled by the window
    case KeyCommand::ShowHistory:
        showHistory();
        break;
    case KeyCommand::SetFavorite:
        setFavorite(action.favorite);
        break;
    case KeyCommand::GoToFavorite:
        goToFavorite(action.favorite);
        break;
    case KeyCommand::Filter:
        openFilter();
        break;
    case KeyCommand::ClearFilter:
        clearFilter();
        break;
    }
}

// ---------------------------------------------------------------- extraction

QString AppModel::archiveBaseName(const QString &name)
{
    return ::archiveBaseName(name);
}

// Only the first selected row counts. A file on disk is opened as an archive in the pane, a file
// inside an archive goes through openMember(), and a folder of either kind is entered.
void AppModel::openAsArchive()
{
    Panel *pane = activePanel();
    const QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty())
        return;
    const Entry &row = rows.first();
    if (!pane->inArchive() && !row.isDir) {
        if (!RowReach::usable(pane, {row}, m_questions).isEmpty())
            pane->openArchive(row.path, false);
        return;
    }
    if (pane->inArchive() && !row.isDir) {
        pane->openMember(row, false);
        return;
    }
    pane->openEntry(row); // which refuses a row no path reaches itself
}

void AppModel::openWithDefaultApp()
{
    Panel *pane = activePanel();
    const QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty())
        return;
    if (pane->inArchive()) {
        openMembers(pane, rows);
        return;
    }
    for (const Entry &row : RowReach::usable(pane, rows, m_questions))
        openDocument(row.path);
}

void AppModel::openDocument(const QString &path)
{
    // The platform may answer after the model has gone, so the callback holds a guarded pointer
    // and not this.
    QPointer<AppModel> alive(this);
    m_platform->openWithDefaultApp(path, [alive, path](bool opened) {
        if (!alive || opened)
            return;
        const QString title = fillPlaceholders(tr("没有应用程序能打开「%@」。"),
                                               {QFileInfo(path).fileName()});
        const QList<Platform::Application> apps = alive->m_platform->applicationsFor(path);
        if (apps.isEmpty()) {
            alive->m_questions->alert(title, tr("也没有安装声明能打开这种文件的应用程序。"));
            return;
        }
        QStringList names;
        for (const Platform::Application &app : apps)
            names << app.name;
        const std::optional<int> chosen = alive->m_questions->askChoice(title, names, tr("打开"));
        // The model is checked again because it may have gone while the question was open. An
        // index outside the list counts as no choice.
        if (!alive || !chosen || *chosen < 0 || *chosen >= apps.size())
            return;
        const Platform::Application &app = apps.at(*chosen);
        QString error;
        if (!alive->m_platform->openWithApp(path, app.id, &error))
            alive->m_questions->alert(tr("无法打开"), error);
    });
}

void AppModel::reveal(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    // The other pane is preferred, so the active one keeps its place and selection.
    Panel *pane = otherPanel() ? otherPanel() : activePanel();
    if (!pane || Settings::read(*m_prefs->store(), Settings::revealInDesktop)) {
        m_platform->reveal(paths);
        return;
    }
    const QFileInfo first(paths.first());
    if (paths.size() == 1 && first.isDir()) {
        pane->openFolder(first.absoluteFilePath());
        return;
    }
    const QString folder = first.absolutePath();
    pane->openFolder(folder);
    if (!Paths::same(pane->dir(), folder))
        return; // gone meanwhile: the folder shown instead has none of them
    QSet<QString> names;
    for (const QString &path : paths) {
        // A pane shows one folder, so items that lie elsewhere than the first one are left out.
        if (Paths::same(QFileInfo(path).absolutePath(), folder))
            names.insert(QFileInfo(path).fileName());
    }
    QSet<QString> shown;
    for (const Entry &e : pane->entries()) {
        // Rows are matched by file name, since the folder was already found to be the same and the
        // pane may spell its path differently from the caller.
        if (!e.isParent && names.contains(QFileInfo(e.path).fileName()))
            shown.insert(e.path);
    }
    pane->setSelection(shown);
}

// ---------------------------------------------------------------- work folders

void AppModel::markInternalDrag(const QString &origin)
{
    m_internalDrag = true;
    m_dragOrigin = origin;
    QTimer::singleShot(internalDragMs, this, [this] { m_internalDrag = false; });
}

// ---------------------------------------------------------------- selection

void AppModel::selectAll()
{
    Panel *pane = activePanel();
    const QStringList paths = selectablePaths(pane);
    pane->setSelection(QSet<QString>(paths.begin(), paths.end()));
}

void AppModel::invertSelection()
{
    Panel *pane = activePanel();
    QSet<QString> inverted;
    for (const QString &p : selectablePaths(pane))
        if (!pane->selection().contains(p))
            inverted.insert(p);
    pane->setSelection(inverted);
}

void AppModel::selectByPattern(bool select)
{
    const auto pattern = m_questions->askText(select ? tr("选择") : tr("取消选择"),
                                              tr("通配符（如 *.txt）："), QStringLiteral("*"));
    if (!pattern)
        return;
    Panel *pane = activePanel();
    const QByteArray glob = pattern->toUtf8();
    // Starts from the present selection, so patterns add up: selecting "*.txt" and then "*.md"
    // keeps both, and deselecting takes away only what matches.
    QSet<QString> selection = pane->selection();
    for (const Entry &e : pane->entries()) {
        // The pattern is matched against the row's name without regard to case, so "*.txt" also
        // takes "A.TXT". The parent row is passed over in both directions.
        if (e.isParent || fnmatch(glob.constData(), e.name.toUtf8().constData(), FNM_CASEFOLD) != 0)
            continue;
        if (select)
            selection.insert(e.path);
        else
            selection.remove(e.path);
    }
    pane->setSelection(selection);
}

// ---------------------------------------------------------------- finding

void AppModel::openFilter()
{
    if (m_view && activePanel())
        m_view->openFilter(activePanel()->idx());
}

void AppModel::clearFilter()
{
    Panel *pane = activePanel();
    if (!pane)
        return;
    // Undoes one thing per call: a filter first, then a running search, then a listing still in
    // progress. Where there is a view, the filter is closed through it and not on the pane
    // directly.
    if (!pane->filter().isEmpty()) {
        if (m_view)
            m_view->closeFilter(pane->idx());
        else
            pane->closeFilter();
    } else if (pane->searching()) {
        pane->stopSearch();
    } else if (pane->listing()) {
        pane->stopListing();
    }
}

void AppModel::searchHere()
{
    Panel *pane = activePanel();
    if (!pane || stillListing(pane))
        return;
    const std::optional<SearchQuery> query = m_questions->askSearch(m_lastSearch,
                                                                    !pane->inArchive());
    if (!query)
        return;
    // Kept only when the user confirmed, and offered as the starting point the next time.
    m_lastSearch = *query;
    pane->search(*query);
    focusPane(pane->idx());
}

// ---------------------------------------------------------------- favorites, history

void AppModel::setFavorite(int n)
{
    if (n < 1 || n > 9)
        return;
    Settings::write(*m_prefs->store(), Settings::favorite(n), activePanel()->currentLocation());
    emit favoritesChanged();
}

std::optional<QString> AppModel::favorite(int n) const
{
    const QString location = Settings::read(*m_prefs->store(), Settings::favorite(n));
    if (location.isEmpty())
        return std::nullopt;
    return location;
}

void AppModel::goToFavorite(int n)
{
    if (const auto location = favorite(n))
        activePanel()->goTo(*location);
}

void AppModel::addHistory(const QString &location)
{
    // Newest first and without duplicates: visiting A with the history B, A, C gives A, B, C. The
    // oldest entries drop off beyond historyLimit.
    m_history.removeAll(location);
    m_history.prepend(location);
    while (m_history.size() > historyLimit)
        m_history.removeLast();
    Settings::write(*m_prefs->store(), Settings::history, m_history);
    emit historyChanged();
}

void AppModel::showHistory()
{
    if (m_history.isEmpty())
        return;
    const auto chosen = m_questions->askChoice(tr("文件夹历史"), m_history, tr("打开"));
    if (chosen && *chosen >= 0 && *chosen < m_history.size())
        activePanel()->goTo(m_history.at(*chosen));
}

bool AppModel::stillListing(const Panel *pane)
{
    // A null pane counts as not listing, so this check does not replace a null check in the
    // caller.
    return pane && pane->refusesWhileListing();
}

void AppModel::openFile(const QString &path)
{
    openDocument(path);
}

QStringList AppModel::serviceNames()
{
    return {QStringLiteral("add"),          QStringLiteral("7z"),         QStringLiteral("zip"),
            QStringLiteral("extract-here"), QStringLiteral("extract-to"), QStringLiteral("hash")};
}

// Returns false only for an unknown name; a known service without files counts as handled. The
// last branch below takes every name not tested before it, so a name added to serviceNames() needs
// its own branch or it will run checksums.
bool AppModel::runService(const QString &name, const QStringList &files)
{
    if (!serviceNames().contains(name))
        return false;
    if (files.isEmpty())
        return true;
    // Only these two raise the window here: the "7z" and "zip" services do so in presentAdd(), and
    // the two extractions start without it.
    if (name == u"add" || name == u"hash") {
        if (m_view)
            m_view->bringToFront();
    }
    const QString folder = QFileInfo(files.first()).absolutePath();
    if (name == u"add") {
        if (Panel *pane = activePanel())
            pane->openFolder(folder);
        addSelected(files);
    } else if (name == u"7z" || name == u"zip") {
        addWithFormat(files, name);
    } else if (name == u"extract-here" || name == u"extract-to") {
        quickExtract(files, name == u"extract-to");
    } else {
        runChecksums(files, QStringLiteral("CRC32,SHA256"), folder);
    }
    return true;
}

// ---------------------------------------------------------------- forwarded commands

void AppModel::addSelected(const std::optional<QStringList> &files)
{
    m_add->addSelected(files);
}
void AppModel::addWithFormat(const QStringList &files, const QString &format)
{
    m_add->addWithFormat(files, format);
}
bool AppModel::refusesChanges(const QString &archive)
{
    // Speaks only for compressed tarballs; for any other archive it returns false without asking
    // ArchiveRewrite. A true result means the user has been told and the caller must stop.
    if (!isCompressedTarball(archive))
        return false;
    const QString refused = ArchiveRewrite::refusal(archive, nestingOf(archive));
    if (refused.isEmpty())
        return false;
    m_questions->alert(tr("不能修改"), refused);
    return true;
}

void AppModel::addIntoArchive(const QString &archive, const QStringList &files,
                              const QString &inner, const std::optional<QString> &password,
                              bool move)
{
    if (!refusesChanges(archive))
        m_add->addIntoArchive(archive, files, inner, password, move);
}
std::pair<QString, QString> AppModel::proposedArchive(const QStringList &files,
                                                      const QString &extension)
{
    return AddFlow::proposedArchive(files, extension);
}
QString AppModel::formatForArchive(const QString &archive)
{
    return AddChoices::formatOfArchive(archive);
}

void AppModel::extractSelected()
{
    // The check for a pane still listing is made here, before the flow is entered, so code that
    // calls the flow directly has to make it itself.
    if (!stillListing(activePanel()))
        m_extract->extractSelected();
}
void AppModel::quickExtract(const QStringList &files, bool toSubfolders)
{
    m_extract->quickExtract(files, toSubfolders);
}
// Filters in silence, leaving out folders, unreachable rows and rows with an archive of their own.
// quickExtractSelected() is the one that tells the user about rows it cannot use.
QStringList AppModel::quickExtractFiles() const
{
    const Panel *pane = activePanel();
    QStringList files;
    if (!pane || pane->inArchive())
        return files;
    for (const Entry &row : pane->selectedEntries()) {
        if (!row.isDir && !row.unreachable && row.archive.isEmpty())
            files << row.path;
    }
    return files;
}

void AppModel::quickExtractSelected(bool toSubfolders)
{
    Panel *pane = activePanel();
    if (!pane)
        return;
    QList<Entry> files;
    if (!pane->inArchive()) {
        for (const Entry &row : pane->selectedEntries()) {
            if (!row.isDir)
                files << row;
        }
    }
    // Also reached from inside an archive, where no rows are collected at all.
    if (files.isEmpty()) {
        m_questions->alert(tr("解压"), tr("请先选择压缩包文件。"));
        return;
    }
    // Rows nothing can name are left out, and the user is told why.
    const QList<Entry> rows = RowReach::usable(pane, files, m_questions);
    if (!rows.isEmpty())
        quickExtract(entryPaths(rows), toSubfolders);
}

QString AppModel::defaultExtractDest(const QString &archive, bool many)
{
    return ExtractFlow::defaultExtractDest(archive, many);
}

void AppModel::copyOrMoveSelected(bool move, bool browse)
{
    // Only the form that reads the pane's selection waits for the listing; transferFiles() and
    // dropFiles() are given their paths and go straight on.
    if (!stillListing(activePanel()))
        m_transfer->copyOrMoveSelected(move, browse);
}
void AppModel::transferFiles(const QStringList &sources, const QString &destination, bool move)
{
    m_transfer->transferFiles(sources, destination, move);
}
void AppModel::dropFiles(const QStringList &files, Panel *target, DropAction action)
{
    m_transfer->dropFiles(files, target, action);
}

// True means the caller must not go on. A pane still listing refuses first, then an archive on
// disk is judged by refusesChanges(), and a nested one by ArchiveRewrite with its nesting. A pane
// in an ordinary folder is never refused here. The title is used only for the nested case.
bool AppModel::refusesChange(const Panel *pane, const QString &title)
{
    if (stillListing(pane))
        return true;
    if (pane && !pane->nested() && pane->inArchive())
        return refusesChanges(pane->archive());
    if (!pane || !pane->nested())
        return false;
    const QString refused = ArchiveRewrite::refusal(pane->archive(), pane->nesting());
    if (refused.isEmpty())
        return false;
    m_questions->alert(title, refused);
    return true;
}

void AppModel::renameSelected()
{
    m_items->renameSelected();
}
void AppModel::multiRenameSelected()
{
    m_rename->start();
}
void AppModel::undoRename()
{
    m_rename->undoLast();
}
void AppModel::compareFolders()
{
    m_compare->start();
}
void AppModel::newItem(bool folder)
{
    m_items->newItem(folder);
}
// Goes on after a failure, so one item that cannot be moved does not keep the rest back. All
// failures are named in one alert, and the result is true only when every item went, which
// includes an empty list.
bool AppModel::trashItems(const QStringList &paths)
{
    QStringList failures;
    for (const QString &path : paths) {
        QString error;
        if (!m_platform->moveToTrash(path, &error))
            failures << fillPlaceholders(tr("%@：%@"), {QFileInfo(path).fileName(), error});
    }
    if (!failures.isEmpty())
        m_questions->alert(tr("未能移到废纸篓"),
                           tr("这些项目没有移动，仍在原处：") + u'\n' + failures.join(u'\n'));
    return failures.isEmpty();
}

void AppModel::deleteSelected(bool forGood)
{
    m_items->deleteSelected(forGood);
}

void AppModel::editSelected()
{
    m_edit->editSelected();
}
void AppModel::editFile(const QString &path)
{
    m_edit->editFile(path);
}

void AppModel::splitSelected()
{
    m_utilities->splitSelected();
}
void AppModel::mergeSelected()
{
    m_utilities->mergeSelected();
}
void AppModel::compareSelected()
{
    m_utilities->compareSelected();
}
void AppModel::showComment()
{
    if (!stillListing(activePanel()))
        m_utilities->showComment();
}

void AppModel::testSelected()
{
    if (!stillListing(activePanel()))
        m_reports->testSelected();
}
void AppModel::checksumSelected(const QString &algorithm)
{
    if (!stillListing(activePanel()))
        m_reports->checksumSelected(algorithm);
}
void AppModel::runChecksums(const QStringList &files, const QString &algorithm, const QString &cwd)
{
    // Takes its files from the caller and not from a selection, so unlike checksumSelected() it
    // does not wait for a listing; runService() uses it this way.
    m_reports->runChecksums(files, algorithm, cwd);
}
QString AppModel::propertiesText()
{
    return m_reports->propertiesText();
}
void AppModel::showProperties()
{
    if (!stillListing(activePanel()))
        m_reports->showProperties();
}

void AppModel::openMembers(Panel *pane, const QList<Entry> &rows)
{
    if (!stillListing(pane))
        m_members->openMembers(pane, rows);
}
void AppModel::editMembers(Panel *pane, const QList<Entry> &rows)
{
    if (!stillListing(pane))
        m_members->openMembers(pane, rows, true);
}
void AppModel::memberFile(Panel *pane, const Entry &row,
                          std::function<void(const QString &file)> done)
{
    m_members->memberFile(pane, row, std::move(done));
}
void AppModel::extractToWorkFolder(Panel *pane, const QList<Entry> &rows,
                                   std::function<void(const QString &work)> then)
{
    m_members->extractToWorkFolder(pane, rows, std::move(then));
}
std::optional<QString> AppModel::dragOutURL(Panel *pane, const Entry &row)
{
    if (stillListing(pane))
        return std::nullopt;
    return m_members->dragOutURL(pane, row);
}
void AppModel::copyToClipboard()
{
    if (!stillListing(activePanel()))
        m_members->copyToClipboard();
}
void AppModel::pasteFromClipboard()
{
    m_members->pasteFromClipboard();
}
