#include "AppModel.h"

#include "AppView.h"
#include "core/ExtractNames.h"
#include "FileOps.h"

#include "core/Questions.h"
#include "core/Engine.h"
#include "core/EngineCommands.h"
#include "core/EngineOutcome.h"
#include "core/Prefs.h"
#include "core/Runner.h"
#include "core/SettingsKeys.h"
#include "core/Values.h"
#include "core/WorkFolder.h"
#include "panes/Panel.h"
#include "platform/Platform.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>

#include <fnmatch.h>

namespace {

int dialogDelay = AppModel::defaultDialogDelayMs;

QString folderOf(const QString &path)
{
    return QFileInfo(path).absolutePath();
}

QStringList selectablePaths(const Panel *pane)
{
    QStringList paths;
    for (const Entry &e : pane->entries())
        if (!e.isParent)
            paths << e.path;
    return paths;
}

// Rows of an archive pane extracted with their paths into a work folder.
EngineCommand workFolderExtraction(const Panel *pane, const QString &workFolder,
                                   const QList<Entry> &rows)
{
    EngineCommands::Extraction e;
    e.archives = {pane->archive()};
    e.members = entryPaths(rows);
    e.destination = workFolder;
    e.password = pane->password();
    return EngineCommands::extract(e);
}

} // namespace

AppModel::AppModel(Prefs *prefs, Questions *questions, Platform *platform, QObject *parent)
    : QObject(parent)
    , m_prefs(prefs)
    , m_questions(questions)
    , m_platform(platform)
    , m_runner(new Runner(questions, this))
{
    m_history = m_prefs->store()->value(SettingsKeys::history).toStringList();
    connect(m_prefs, &Prefs::reloadRequested, this, &AppModel::refreshAll);
}

AppModel::~AppModel() = default;

// ---------------------------------------------------------------- panes

void AppModel::ensurePanels()
{
    if (!m_panels.isEmpty())
        return;
    m_panels << new Panel(0, m_prefs, m_questions, this, this)
             << new Panel(1, m_prefs, m_questions, this, this);
    emit panelsChanged();
}

Panel *AppModel::activePanel() const
{
    if (m_panels.isEmpty())
        return nullptr;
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

void AppModel::refreshAll()
{
    for (Panel *pane : std::as_const(m_panels))
        pane->refresh();
}

// ---------------------------------------------------------------- requests

void AppModel::setAddReq(const std::optional<AddRequest> &req)
{
    m_addReq = req;
    emit addReqChanged();
}

void AppModel::setExtractReq(const std::optional<ExtractRequest> &req)
{
    m_extractReq = req;
    emit extractReqChanged();
}

int AppModel::dialogDelayMs()
{
    return dialogDelay;
}

void AppModel::setDialogDelayMs(int ms)
{
    dialogDelay = ms;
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
    QTimer::singleShot(dialogDelayMs(), this, [this, req] { setAddReq(req); });
}

void AppModel::presentExtract(const ExtractRequest &req)
{
    setExtractReq(req);
}

std::pair<QString, QString> AppModel::proposedArchive(const QStringList &files,
                                                      const QString &extension)
{
    const QString cwd = folderOf(files.first());
    QString base;
    if (files.size() == 1) {
        base = FileOps::lastComponent(files.first());
        if (!QFileInfo(files.first()).isDir()) {
            const qsizetype dot = base.lastIndexOf(u'.');
            if (dot > 0)
                base.truncate(dot);
        }
    } else {
        base = FileOps::lastComponent(cwd);
    }
    return {cwd, QDir(cwd).filePath(base + u'.' + extension)};
}

void AppModel::addSelected(const std::optional<QStringList> &files)
{
    QStringList list;
    if (files) {
        list = *files;
    } else {
        Panel *pane = activePanel();
        if (pane->inArchive()) {
            m_questions->alert(tr("添加"),
                             tr("当前在压缩包内。请把文件拖进来，或在另一栏选中文件后按 F5。"));
            return;
        }
        for (const QUrl &url : pane->selectedURLs())
            list << url.toLocalFile();
    }
    if (list.isEmpty()) {
        m_questions->alert(tr("添加"), tr("请先选择要压缩的文件或文件夹。"));
        return;
    }
    AddRequest req;
    req.files = list;
    std::tie(req.cwd, req.archivePath) = proposedArchive(list, QStringLiteral("7z"));
    presentAdd(req);
}

void AppModel::addWithFormat(const QStringList &files, const QString &format)
{
    if (files.isEmpty())
        return;
    AddRequest req;
    req.files = files;
    req.format = format;
    std::tie(req.cwd, req.archivePath) = proposedArchive(files, format);
    Panel *pane = activePanel();
    if (!pane->inArchive()) {
        pane->openFolder(req.cwd);
        pane->setSelection(QSet<QString>(files.begin(), files.end()));
    }
    presentAdd(req);
}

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
    if (files.size() == 1 && isArchive(files.first())) {
        if (!pane->openArchive(first.absoluteFilePath(), false))
            pane->openFolder(first.absolutePath());
        return;
    }
    pane->openFolder(first.absolutePath());
    pane->setSelection(QSet<QString>(files.begin(), files.end()));
    addSelected(files);
}

void AppModel::openSelected()
{
    Panel *pane = activePanel();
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
    case KeyCommand::Rename:
        renameSelected();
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
    case KeyCommand::ShowHistory:
        showHistory();
        break;
    case KeyCommand::SetFavorite:
        setFavorite(action.favorite);
        break;
    case KeyCommand::GoToFavorite:
        goToFavorite(action.favorite);
        break;
    }
}

// ---------------------------------------------------------------- extraction

QString AppModel::archiveBaseName(const QString &name)
{
    return ::archiveBaseName(name);
}

QString AppModel::defaultExtractDest(const QString &archive, bool many)
{
    const QFileInfo info(archive);
    const QString folder = info.absolutePath();
    if (many)
        return QDir(folder).filePath(QStringLiteral("*"));
    const QString candidate = QDir(folder).filePath(::archiveBaseName(info.fileName()));
    const QFileInfo there(candidate);
    // A file (or a link to one) holds the name: extract next to the archive.
    if ((there.exists() || there.isSymLink()) && !there.isDir())
        return folder;
    return candidate;
}

void AppModel::extractSelected()
{
    Panel *pane = activePanel();
    ExtractRequest req;
    if (!pane->inArchive()) {
        for (const Entry &e : pane->selectedEntries())
            if (!e.isDir)
                req.archives << e.path;
        if (req.archives.isEmpty()) {
            m_questions->alert(tr("解压"), tr("请先选择压缩包。"));
            return;
        }
        req.dest = defaultExtractDest(req.archives.first(), req.archives.size() > 1);
    } else {
        req.archives << pane->archive();
        for (const Entry &e : pane->selectedEntries())
            req.items << e.path;
        req.dest = defaultExtractDest(pane->archive(), false);
        req.password = pane->password().value_or(QString());
    }
    presentExtract(req);
}

// What a quick extraction keeps across its password retries.
struct AppModel::QuickExtract
{
    QStringList archives;
    QString folder;
    QString dest;
    bool toSubfolders = false;
    qint64 total = 0;
    QString password;
};

void AppModel::quickExtract(const QStringList &files, bool toSubfolders)
{
    auto job = std::make_shared<QuickExtract>();
    for (const QString &file : files) {
        const QFileInfo info(file);
        if (!info.isDir())
            job->archives << info.absoluteFilePath();
    }
    if (job->archives.isEmpty())
        return;
    job->folder = QFileInfo(job->archives.first()).absolutePath();
    job->dest = toSubfolders ? QDir(job->folder).filePath(QStringLiteral("*")) : job->folder;
    job->toSubfolders = toSubfolders;
    for (const QString &archive : std::as_const(job->archives))
        job->total += totalSize(archive);
    runQuickExtract(job);
}

void AppModel::runQuickExtract(const std::shared_ptr<QuickExtract> &job)
{
    EngineCommands::Extraction e;
    e.archives = job->archives;
    e.destination = job->dest;
    e.overwrite = QStringLiteral("-aou");
    e.password = job->password;
    const EngineCommand command = EngineCommands::extract(e);
    const QString firstName = QFileInfo(job->archives.first()).fileName();
    const QString title = fillPlaceholders(tr("正在解压 %@"), {firstName});

    m_runner->run(title, command.args, command.cwd, job->total, QString(),
                  [this, job, firstName](int status, const QString &output) {
        const EngineOutcome outcome = EngineOutcome::of(status, output);
        if (outcome.cancelled()) {
            refreshAll();
            return;
        }
        if (outcome.wrongPassword()) {
            const std::optional<QString> answer = m_questions->askPassword(firstName);
            if (!answer)
                return;
            job->password = *answer;
            runQuickExtract(job);
            return;
        }
        if (outcome.report(m_questions, EngineOutcome::Action::Extract)) {
            refreshAll();
            return;
        }
        QString shown = job->archives.first();
        if (job->toSubfolders) {
            // The folder the engine made for the first archive; its naming
            // keeps ".tar" of "x.tar.gz", so the proposed name is the fallback.
            const QString made = engineDestination(job->dest, job->archives.first());
            const QString proposed = QDir(job->folder).filePath(::archiveBaseName(firstName));
            if (QFileInfo(made).isDir())
                shown = made;
            else if (QFileInfo(proposed).isDir())
                shown = proposed;
        }
        m_platform->reveal({shown});
        refreshAll();
    });
}

void AppModel::openAsArchive()
{
    Panel *pane = activePanel();
    const QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty())
        return;
    const Entry &row = rows.first();
    if (!pane->inArchive() && !row.isDir) {
        pane->openArchive(row.path, false);
        return;
    }
    pane->openEntry(row);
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
    for (const Entry &row : rows)
        m_platform->openWithDefaultApp(row.path);
}

// ---------------------------------------------------------------- work folders

void AppModel::openMembers(Panel *pane, const QList<Entry> &rows)
{
    if (!pane || !pane->inArchive())
        return;
    QString error;
    const QString work = m_prefs->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_questions->alert(tr("解压失败"), error);
        return;
    }
    const QString title = fillPlaceholders(tr("正在解压 %@"),
                                           {rows.isEmpty() ? QString() : rows.first().name});
    const EngineCommand command = workFolderExtraction(pane, work, rows);
    m_runner->run(title, command.args, command.cwd, 0, QString(),
                  [this, work, rows](int status, const QString &output) {
                      const EngineOutcome outcome = EngineOutcome::of(status, output);
                      outcome.report(m_questions, EngineOutcome::Action::Extract);
                      if (!outcome.ok())
                          return;
                      for (const QString &file : WorkFolder(work).files(entryPaths(rows)))
                          m_platform->openWithDefaultApp(file);
                  });
}

std::optional<QString> AppModel::extractToWorkFolder(Panel *pane, const QList<Entry> &rows)
{
    if (!pane || !pane->inArchive())
        return std::nullopt;
    QString error;
    const QString work = m_prefs->newWorkFolder(&error);
    if (work.isEmpty()) {
        m_questions->alert(tr("解压失败"), error);
        return std::nullopt;
    }
    const EngineCommand command = workFolderExtraction(pane, work, rows);
    const EngineResult r = runEngine(command.args, command.cwd);
    if (EngineOutcome::of(r.status, r.output, EngineOutcome::shortTailChars)
            .report(m_questions, EngineOutcome::Action::Extract))
        return std::nullopt;
    return work;
}

void AppModel::markInternalDrag()
{
    m_internalDrag = true;
    QTimer::singleShot(internalDragMs, this, [this] { m_internalDrag = false; });
}

std::optional<QString> AppModel::dragOutURL(Panel *pane, const Entry &row)
{
    if (row.isParent)
        return std::nullopt;
    markInternalDrag();
    if (!pane->inArchive())
        return row.path;
    const auto work = extractToWorkFolder(pane, {row});
    if (!work)
        return std::nullopt;
    const QString file = WorkFolder(*work).file(row.path);
    if (file.isEmpty())
        return std::nullopt;
    return file;
}

void AppModel::copyToClipboard()
{
    Panel *pane = activePanel();
    const QList<Entry> rows = pane->selectedEntries();
    if (rows.isEmpty())
        return;
    QStringList paths;
    if (!pane->inArchive()) {
        paths = entryPaths(rows);
    } else {
        const auto work = extractToWorkFolder(pane, rows);
        if (!work)
            return;
        paths = WorkFolder(*work).files(entryPaths(rows));
    }
    m_platform->setClipboardFiles(paths);
}

void AppModel::pasteFromClipboard()
{
    const QStringList files = m_platform->clipboardFiles();
    if (files.isEmpty())
        return;
    m_internalDrag = true; // a paste always copies, never opens what it brings
    dropFiles(files, activePanel());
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
    QSet<QString> selection = pane->selection();
    for (const Entry &e : pane->entries()) {
        if (e.isParent || fnmatch(glob.constData(), e.name.toUtf8().constData(), FNM_CASEFOLD) != 0)
            continue;
        if (select)
            selection.insert(e.path);
        else
            selection.remove(e.path);
    }
    pane->setSelection(selection);
}

// ---------------------------------------------------------------- favorites, history

void AppModel::setFavorite(int n)
{
    if (n < 1 || n > 9)
        return;
    m_prefs->store()->setValue(SettingsKeys::favorite(n), activePanel()->currentLocation());
    emit favoritesChanged();
}

std::optional<QString> AppModel::favorite(int n) const
{
    const QVariant v = m_prefs->store()->value(SettingsKeys::favorite(n));
    if (v.isNull() || v.toString().isEmpty())
        return std::nullopt;
    return v.toString();
}

void AppModel::goToFavorite(int n)
{
    if (const auto location = favorite(n))
        activePanel()->goTo(*location);
}

void AppModel::addHistory(const QString &location)
{
    m_history.removeAll(location);
    m_history.prepend(location);
    while (m_history.size() > historyLimit)
        m_history.removeLast();
    m_prefs->store()->setValue(SettingsKeys::history, m_history);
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

void AppModel::openFile(const QString &path)
{
    m_platform->openWithDefaultApp(path);
}
