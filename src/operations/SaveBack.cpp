// Edited archive members put back: the watch on their work copies, the
// questions after a save, at leaving an archive and at quit, and the
// update of the one member (AppModel::updateMember()).

#include "SaveBack.h"

#include "AppModel.h"
#include "ArchiveRewrite.h"
#include "FileOps.h"

#include "core/ArchiveTypes.h"
#include "core/Clock.h"
#include "core/EngineOutcome.h"
#include "core/EngineResult.h"
#include "core/Paths.h"
#include "core/Prefs.h"
#include "core/Questions.h"
#include "core/RawNames.h"
#include "core/Runner.h"
#include "core/SevenZipHeaders.h"
#include "core/SystemError.h"
#include "core/Values.h"
#include "panes/Entry.h"
#include "panes/Panel.h"
#include "platform/XdgDirs.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <sys/stat.h>

namespace {

QString fileName(const QString &path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

bool sameText(const QString &a, QLatin1StringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The formats whose archives the engine changes in place (a compressed
// tarball and a nested archive are rewritten instead).
bool changedInPlace(const QString &type)
{
    return sameText(type, QLatin1StringView("7z")) || sameText(type, QLatin1StringView("zip"))
        || sameText(type, QLatin1StringView("tar")) || sameText(type, QLatin1StringView("wim"));
}

// What a zip member's listed method keeps: the method ("-mm=") and the
// encryption ("-mem="), from "AES-256 Deflate", "ZipCrypto Store",
// "LZMA:eos" and the like. A method the engine does not write (an old
// "Implode") is left to the engine's default.
struct ZipSettings
{
    QString method;
    QString encryption;
};

ZipSettings zipSettings(const QString &listed)
{
    static const QStringList methods{QStringLiteral("Store"),     QStringLiteral("Deflate"),
                                     QStringLiteral("Deflate64"), QStringLiteral("BZip2"),
                                     QStringLiteral("LZMA"),      QStringLiteral("PPMd"),
                                     QStringLiteral("XZ")};
    ZipSettings s;
    for (const QString &token : listed.split(u' ', Qt::SkipEmptyParts)) {
        if (token == u"ZipCrypto") {
            s.encryption = token;
        } else if (token.startsWith(u"AES-")) {
            s.encryption = QStringLiteral("AES") + token.sliced(4); // "AES-256": "AES256"
        } else {
            const QString name = token.section(u':', 0, 0);
            for (const QString &method : methods)
                if (name.compare(method, Qt::CaseInsensitive) == 0)
                    s.method = method;
        }
    }
    return s;
}

// A 7z member's method when it is one coder the engine writes ("LZMA2:24",
// "Copy", "PPMD:o6:mem24"); with filters ("BCJ LZMA2:24") the engine's own
// choice by file type is kept.
QString sevenZipMethod(const QString &listed)
{
    static const QStringList methods{QStringLiteral("Copy"),     QStringLiteral("LZMA"),
                                     QStringLiteral("LZMA2"),    QStringLiteral("PPMd"),
                                     QStringLiteral("BZip2"),    QStringLiteral("Deflate"),
                                     QStringLiteral("Deflate64")};
    QStringList coders;
    for (const QString &token : listed.split(u' ', Qt::SkipEmptyParts))
        if (!token.startsWith(u"7zAES"))
            coders << token;
    if (coders.size() != 1)
        return QString();
    const QString name = coders.first().section(u':', 0, 0);
    for (const QString &method : methods)
        if (name.compare(method, Qt::CaseInsensitive) == 0)
            return method;
    return QString();
}

} // namespace

SaveBack::SaveBack(AppModel *model)
    : m_model(model)
    , m_watcher(new QFileSystemWatcher(this))
    , m_stop(std::make_shared<std::atomic_bool>(false))
{
    connect(m_watcher, &QFileSystemWatcher::fileChanged, this, &SaveBack::fileChanged);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SaveBack::folderChanged);
    connect(m_model, &AppModel::panelsChanged, this, &SaveBack::followPanes);
    // An update waits for the job before it; it starts once that has ended.
    connect(m_model->runner(), &Runner::runningChanged, this, [this](bool running) {
        if (!running)
            m_model->clock()->singleShot(0, this, [this] { startNext(); });
    });
}

SaveBack::~SaveBack()
{
    m_stop->store(true);
}

SaveBack::Source SaveBack::sourceOf(const Panel &pane)
{
    return {pane.archive(), pane.shownArchive(), pane.nested(),
            pane.nested() ? pane.nesting() : Nesting(),
            pane.archiveHeader().value(QStringLiteral("Type"))};
}

QString SaveBack::keptFolder()
{
    return XdgDirs::dataHome() + QStringLiteral("/ondrale/kept");
}

// ---------------------------------------------------------------- the copies' states

SaveBack::FileState SaveBack::stateOf(const QString &path)
{
    struct stat st;
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec,
            quint64(st.st_ino)};
}

SaveBack::Reading SaveBack::read(const QString &path, const BackgroundWork::StopFlag &stop)
{
    Reading reading;
    reading.before = stateOf(path);
    QFile file(path);
    if (!reading.before.exists || !file.open(QIODevice::ReadOnly))
        return reading;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    while (!stop->load()) {
        const qint64 n = file.read(buffer.data(), buffer.size());
        if (n < 0)
            return reading;
        if (n == 0) {
            reading.hash = hash.result();
            reading.after = stateOf(path);
            break;
        }
        hash.addData(QByteArrayView(buffer.constData(), n));
    }
    return reading;
}

// Reads a copy on a thread of its own (a large file would hold up the
// window), then follows on this thread unless this is gone by then.
void SaveBack::readLater(const QString &path, std::function<void(const Reading &)> then)
{
    const QPointer<SaveBack> alive(this);
    BackgroundWork::start(
        [alive, path, stop = m_stop, then = std::move(then)] {
            const Reading reading = read(path, stop);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [alive, then, reading] {
                    if (alive)
                        then(reading);
                },
                Qt::QueuedConnection);
        },
        m_stop);
}

void SaveBack::watch(const Source &source, const Entry &row, const QString &work,
                     const QString &file, const std::optional<QString> &password)
{
    // The engine must name the member as the row does, and the file must be
    // the member's own: reached through a link it would be another's.
    // A row standing for one member stored as "./x" is that member, whose
    // copy lies at "x"; one standing for several is none of them.
    const QString member = row.members.isEmpty() ? row.path : row.members.first();
    if (row.isDir || row.isParent || row.members.size() > 1 || RawNames::hasRawBytes(member)
        || member.split(u'/').contains(u"..")
        || (!row.members.isEmpty() && QDir::cleanPath(member) != row.path) || file.isEmpty()
        || Paths::canonical(work) + u'/' + row.path != file)
        return;
    const FileState state = stateOf(file);
    if (!state.exists || QFileInfo(file).isSymLink())
        return;
    Copy copy;
    copy.source = source;
    copy.file = file;
    copy.folder = QFileInfo(file).path();
    copy.name = row.name;
    copy.member = member;
    copy.method = row.method;
    copy.encrypted = row.encrypted == u"+";
    copy.password = password;
    copy.base = state;
    copy.seen = state;
    const int id = m_nextId++;
    m_copies.insert(id, copy);
    // The folder too: an editor that writes a new file and renames it over
    // the copy takes the file's watch with the old one.
    if (!m_watcher->files().contains(file))
        m_watcher->addPath(file);
    if (!m_watcher->directories().contains(copy.folder))
        m_watcher->addPath(copy.folder);

    // What the archive holds, as long as nothing wrote to the copy first.
    readLater(file, [this, id](const Reading &reading) {
        const auto it = m_copies.find(id);
        if (it != m_copies.end() && !reading.hash.isEmpty() && reading.before == it->base
            && reading.after == it->base)
            it->baseHash = reading.hash;
    });
}

QList<int> SaveBack::ids() const
{
    QList<int> ids = m_copies.keys();
    std::sort(ids.begin(), ids.end());
    return ids;
}

QStringList SaveBack::watched() const
{
    QStringList files;
    for (const int id : ids())
        files << m_copies.value(id).file;
    return files;
}

QStringList SaveBack::pending() const
{
    QStringList files;
    for (const int id : ids())
        if (modifiedNow(m_copies.value(id)))
            files << m_copies.value(id).file;
    return files;
}

bool SaveBack::knowsOriginal(const QString &file) const
{
    return std::any_of(m_copies.cbegin(), m_copies.cend(),
                       [&](const Copy &c) { return c.file == file && !c.baseHash.isEmpty(); });
}

void SaveBack::fileChanged(const QString &path)
{
    for (const int id : ids()) {
        const Copy &copy = m_copies.value(id);
        if (copy.file != path)
            continue;
        settle(id);
    }
}

void SaveBack::folderChanged(const QString &folder)
{
    for (const int id : ids()) {
        const Copy &copy = m_copies.value(id);
        if (copy.folder != folder)
            continue;
        settle(id);
    }
}

// An editor saves in steps (a new file, the old one renamed, the new one
// renamed over it): the copy is looked at once they have settled.
void SaveBack::settle(int id)
{
    const auto it = m_copies.find(id);
    if (it == m_copies.end())
        return;
    const int generation = ++it->generation;
    m_model->clock()->singleShot(settleMs, this,
                                 [this, id, generation] { settled(id, generation); });
}

void SaveBack::settled(int id, int generation)
{
    const auto it = m_copies.find(id);
    if (it == m_copies.end() || it->generation != generation)
        return;
    const FileState now = stateOf(it->file);
    if (!now.exists)
        return;
    // Written anew and renamed over: the watch went with the old file.
    if (!m_watcher->files().contains(it->file))
        m_watcher->addPath(it->file);
    if (now == it->seen)
        return;
    readLater(it->file,
              [this, id, generation](const Reading &reading) { looked(id, generation, reading); });
}

void SaveBack::looked(int id, int generation, const Reading &reading)
{
    const auto it = m_copies.find(id);
    // Changed again meanwhile: that change is looked at in its turn.
    if (it == m_copies.end() || it->generation != generation || reading.hash.isEmpty()
        || reading.before != reading.after || reading.after == it->seen)
        return;
    it->seen = reading.after;
    it->seenHash = reading.hash;
    // Saved with the content it had (or touched): nothing to put back.
    it->modified = it->baseHash.isEmpty() ? reading.after != it->base
                                          : reading.hash != it->baseHash;
    it->toAsk = it->modified;
    it->leaveAsked = false;
    askAfterSave(id);
}

bool SaveBack::modifiedNow(const Copy &copy) const
{
    // A change not looked at yet counts when the file is not as extracted.
    const FileState now = stateOf(copy.file);
    if (!now.exists)
        return false;
    return now == copy.seen ? copy.modified : now != copy.base;
}

// ---------------------------------------------------------------- questions

QString SaveBack::refusal(const Copy &copy) const
{
    const Source &source = copy.source;
    const QString archive = source.archive;
    const QString name = fileName(source.shown);
    // The file on disk, which the update writes in the end.
    const QString outermost = source.nesting.isEmpty() ? archive : source.nesting.first().archive;
    if (ArchiveTypes::isFirstVolume(fileName(outermost)))
        return fillPlaceholders(tr("「%@」是分卷压缩包，不能更新。"), {fileName(outermost)});
    const bool rewritten = ArchiveRewrite::needed(archive, source.nesting);
    if (!rewritten && !changedInPlace(source.type))
        return fillPlaceholders(tr("7zz 不能更新 %@ 格式的压缩包。"), {source.type});
    if (const QString why = ArchiveRewrite::refusal(archive, source.nesting, true); !why.isEmpty())
        return why;
    // A nested archive's work copy goes when no pane shows it any more.
    if (!QFileInfo(outermost).isFile() || !QFileInfo(archive).isFile())
        return fillPlaceholders(tr("压缩包「%@」已不在原处。"), {name});
    // The new archive is written beside the old one, then renamed.
    int refused = SystemError::writeRefusal(outermost);
    if (refused == 0)
        refused = SystemError::writeRefusal(QFileInfo(outermost).absolutePath());
    if (refused != 0)
        return fillPlaceholders(tr("压缩包「%@」不能写入：%@。"),
                                {fileName(outermost), SystemError::text(refused)});
    return QString();
}

QString SaveBack::notPutBack(const Copy &copy, const QString &why) const
{
    return fillPlaceholders(tr("「%@」已修改，但没有放回压缩包「%@」。"),
                            {copy.name, fileName(copy.source.shown)})
        + u'\n' + why + u"\n\n" + tr("修改后的文件在：") + u'\n' + copy.file;
}

int SaveBack::ask(const Copy &copy, bool again)
{
    const QString archive = fileName(copy.source.shown);
    m_asking = true;
    const int answer = again
        ? m_model->questions()->askButtons(
            tr("更新压缩包"),
            fillPlaceholders(tr("「%@」已修改，还没有放回压缩包「%@」。要更新压缩包吗？"),
                             {copy.name, archive}),
            {tr("更新"), tr("放弃修改"), tr("保留副本")})
        : m_model->questions()->askButtons(
            tr("更新压缩包"),
            fillPlaceholders(tr("「%@」已修改。要更新压缩包「%@」吗？"), {copy.name, archive}),
            {tr("更新"), tr("不更新")});
    m_asking = false;
    return answer;
}

void SaveBack::tell(const QString &title, const QString &message)
{
    m_asking = true;
    m_model->questions()->alert(title, message);
    m_asking = false;
}

void SaveBack::askAfterSave(int id)
{
    const auto it = m_copies.find(id);
    if (it == m_copies.end() || !it->toAsk)
        return;
    // One question at a time: a save seen while one is open waits for it.
    if (m_asking) {
        m_deferred.insert(id);
        return;
    }
    it->toAsk = false;
    const Copy copy = *it; // the question lets other work run
    const Update update{id, copy.seen, copy.seenHash};
    if (const QString why = refusal(copy); !why.isEmpty())
        tell(tr("无法更新压缩包"), notPutBack(copy, why));
    else if (ask(copy, false) == 0 && m_copies.contains(id))
        enqueue(update);
    askDeferred();
}

void SaveBack::askDeferred()
{
    for (const int id : std::exchange(m_deferred, {}))
        askAfterSave(id);
    if (std::exchange(m_leaveDeferred, false))
        leftArchive();
}

void SaveBack::followPanes()
{
    for (Panel *pane : m_model->panels())
        connect(pane, &Panel::archiveChanged, this, &SaveBack::leftArchive, Qt::UniqueConnection);
}

// A pane left an archive: copies of an archive no pane shows any more,
// modified and not put back, are asked about (once for each save). Asked
// after the pane has finished changing.
void SaveBack::leftArchive()
{
    if (m_asking) {
        m_leaveDeferred = true;
        return;
    }
    m_model->clock()->singleShot(0, this, [this] {
        if (m_asking) {
            m_leaveDeferred = true;
            return;
        }
        QSet<QString> shown;
        for (const Panel *pane : m_model->panels())
            if (pane->inArchive())
                shown << pane->archive();
        for (const int id : ids()) {
            const auto it = m_copies.find(id);
            if (it == m_copies.end() || shown.contains(it->source.archive) || it->queued > 0
                || it->leaveAsked || !modifiedNow(*it) || !refusal(*it).isEmpty())
                continue;
            it->leaveAsked = true;
            const int answer = ask(*it, true);
            if (!m_copies.contains(id))
                continue;
            if (answer == 0)
                enqueueNow(id);
            else if (answer == 1)
                forget(id); // the copy goes with the work area
        }
        askDeferred();
    });
}

// ---------------------------------------------------------------- updates

void SaveBack::enqueue(const Update &update)
{
    const auto it = m_copies.find(update.id);
    if (it == m_copies.end())
        return;
    ++it->queued;
    m_queue << update;
    startNext();
}

// To the state the copy has now (its content known when it was looked at).
void SaveBack::enqueueNow(int id)
{
    const auto it = m_copies.find(id);
    if (it == m_copies.end())
        return;
    const FileState now = stateOf(it->file);
    enqueue({id, now, now == it->seen ? it->seenHash : QByteArray()});
}

void SaveBack::startNext()
{
    if (m_updating || m_queue.isEmpty() || m_model->runner()->running())
        return;
    const Update update = m_queue.takeFirst();
    const auto it = m_copies.find(update.id);
    if (it == m_copies.end()) {
        finished(update, QString(), false, true, QString());
        return;
    }
    const Copy &copy = *it;
    if (const QString why = refusal(copy); !why.isEmpty()) {
        finished(update, QString(), false, false, why);
        return;
    }
    // The engine takes the member's path from where the file lies: a copy
    // of it at that path in a staging folder of its own (the work copy
    // stays the editor's). The copy, and the look at a 7z's header, are
    // made on a thread of their own: a large file would hold up the window.
    QString error;
    const QString staging = m_model->prefs()->newWorkFolder(&error);
    if (staging.isEmpty()) {
        finished(update, QString(), false, false, error);
        return;
    }
    m_updating = true;
    const QString file = copy.file;
    const QString target = staging + u'/' + copy.member;
    const QString archive = copy.source.archive;
    const bool sevenZip = sameText(copy.source.type, QLatin1StringView("7z"));
    const QPointer<SaveBack> alive(this);
    BackgroundWork::start(
        [alive, update, file, target, archive, sevenZip, staging, stop = m_stop] {
            Staged staged;
            const FileState before = stateOf(file);
            QDir().mkpath(QFileInfo(target).path());
            staged.error = FileOps::copyTree(file, target);
            if (staged.error.isEmpty()) {
                // What goes back is what was copied: its content, and the
                // copy's state unless the application wrote to it meanwhile.
                staged.hash = read(target, stop).hash;
                staged.state = stateOf(file) == before ? before : FileState();
            }
            staged.hiddenNames = sevenZip && SevenZipHeaders::encrypted(archive).value_or(false);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [alive, update, staging, staged] {
                    if (alive)
                        alive->stagedCopy(update, staging, staged);
                    else
                        FileOps::removeTree(staging);
                },
                Qt::QueuedConnection);
        },
        m_stop);
}

void SaveBack::stagedCopy(Update update, const QString &staging, const Staged &staged)
{
    const auto it = m_copies.find(update.id);
    if (it == m_copies.end()) {
        finished(update, staging, false, true, QString());
        return;
    }
    if (!staged.error.isEmpty()) {
        finished(update, staging, false, false, staged.error);
        return;
    }
    if (m_model->runner()->running()) {
        // Another job started meanwhile: this one waits for it, first in line.
        FileOps::removeTree(staging);
        m_updating = false;
        m_queue.prepend(update);
        return;
    }
    update.state = staged.state;
    update.hash = staged.hash;
    const Copy &copy = *it;
    const bool zip = sameText(copy.source.type, QLatin1StringView("zip"));
    const bool sevenZip = sameText(copy.source.type, QLatin1StringView("7z"));
    MemberUpdate u;
    u.archive = copy.source.archive;
    u.nesting = copy.source.nesting;
    u.member = copy.member;
    u.file = staging + u'/' + copy.member;
    // Hidden names stay hidden; the engine is told so rather than trusted
    // to keep them. The password goes with the new data only where the old
    // needed it: given for a member stored plain, it would encrypt it.
    u.options.encryptHeaders = sevenZip && copy.password && staged.hiddenNames;
    if (copy.encrypted || u.options.encryptHeaders)
        u.password = copy.password;
    if (zip) {
        const ZipSettings settings = zipSettings(copy.method);
        u.options.method = settings.method;
        u.options.zipMethod = true;
        if (u.password)
            u.options.zipEncryption = settings.encryption;
    } else if (sevenZip) {
        u.options.method = sevenZipMethod(copy.method);
    }
    const QPointer<SaveBack> alive(this);
    const bool started = m_model->updateMember(
        u, [alive, update, staging](const EngineResult &result) {
            const EngineOutcome outcome = EngineOutcome::of(result);
            if (alive)
                alive->finished(update, staging, outcome.ok(), outcome.cancelled(),
                                outcome.details());
            else
                FileOps::removeTree(staging);
        });
    // Not started: the user was told why; the copy stays, and where it is
    // is told too.
    if (!started)
        finished(update, staging, false, false, QString());
}

void SaveBack::finished(const Update &update, const QString &staging, bool ok, bool cancelled,
                        const QString &details)
{
    m_updating = false;
    if (!staging.isEmpty())
        FileOps::removeTree(staging);
    const auto it = m_copies.find(update.id);
    if (it != m_copies.end()) {
        --it->queued;
        if (ok) {
            it->base = update.state;
            it->baseHash = update.hash;
            it->modified = it->seen == update.state
                ? false
                : (update.hash.isEmpty() || it->seenHash != update.hash);
        } else if (!cancelled) {
            // A cancel was the user's own; the copy stays modified, to be
            // asked about again.
            tell(tr("更新压缩包失败"),
                 fillPlaceholders(tr("「%@」没有放回压缩包「%@」。"),
                                  {it->name, fileName(it->source.shown)})
                     + u"\n\n" + tr("修改后的文件在：") + u'\n' + it->file
                     + (details.isEmpty() ? QString() : u"\n\n" + details));
        }
    }
    if (ok)
        m_model->refreshAll();
    if (!m_queue.isEmpty()) {
        startNext();
        return;
    }
    if (m_afterQuit && !m_updating) {
        auto then = std::exchange(m_afterQuit, nullptr);
        if (finishQuit(then)) {
            m_quitting = false;
            then();
        }
    }
    askDeferred();
}

void SaveBack::forget(int id)
{
    const auto it = m_copies.find(id);
    if (it == m_copies.end())
        return;
    const QString file = it->file;
    const QString folder = it->folder;
    m_copies.erase(it);
    m_deferred.remove(id);
    const bool folderUsed = std::any_of(m_copies.cbegin(), m_copies.cend(),
                                        [&](const Copy &c) { return c.folder == folder; });
    const bool fileUsed = std::any_of(m_copies.cbegin(), m_copies.cend(),
                                      [&](const Copy &c) { return c.file == file; });
    if (!fileUsed)
        m_watcher->removePath(file);
    if (!folderUsed)
        m_watcher->removePath(folder);
}

// ---------------------------------------------------------------- quit

QList<SaveBack::Keeping> SaveBack::placesToKeep(const QList<int> &kept) const
{
    QList<Keeping> places;
    const QString stamp = QDateTime::currentDateTime().toString(
        QStringLiteral("yyyy-MM-dd HH.mm.ss"));
    QSet<QString> taken;
    for (const int id : kept) {
        const auto it = m_copies.constFind(id);
        if (it == m_copies.cend())
            continue;
        // keptFolder()/<time>/<archive>/<member>, "<time> (2)" when taken.
        QString target;
        int n = 1;
        do {
            const QString run = n == 1 ? stamp : stamp + QStringLiteral(" (%1)").arg(n);
            target = keptFolder() + u'/' + run + u'/' + fileName(it->source.shown) + u'/'
                + it->member;
            ++n;
        } while (taken.contains(target) || QFileInfo::exists(target)
                 || QFileInfo(target).isSymLink());
        taken << target;
        places << Keeping{id, it->file, target, it->name, QString()};
    }
    return places;
}

void SaveBack::move(QList<Keeping> &places)
{
    for (Keeping &k : places) {
        QDir().mkpath(QFileInfo(k.to).path());
        k.error = FileOps::moveItem(k.from, k.to);
    }
}

QStringList SaveBack::kept(const QList<Keeping> &places, QStringList *failures)
{
    QStringList done;
    for (const Keeping &k : places) {
        if (k.error.isEmpty()) {
            done << k.to;
            forget(k.id);
        } else if (failures) {
            *failures << fillPlaceholders(tr("「%@」没有移到「%@」：%@"), {k.name, k.to, k.error})
                    + u'\n' + tr("修改后的文件在：") + u'\n' + k.from;
        }
    }
    return done;
}

bool SaveBack::settleBeforeQuit(std::function<void()> then)
{
    if (m_quitting)
        return false; // what is under way closes the window when done
    m_quitting = true;
    for (const int id : ids()) {
        const auto it = m_copies.find(id);
        if (it == m_copies.end() || it->queued > 0 || !modifiedNow(*it))
            continue;
        if (!refusal(*it).isEmpty()) {
            m_keepAtQuit << id;
            continue;
        }
        const int answer = ask(*it, true);
        if (!m_copies.contains(id))
            continue;
        if (answer == 0) {
            m_updatesAtQuit << id;
            enqueueNow(id);
        } else if (answer == 1) {
            forget(id);
        } else {
            m_keepAtQuit << id;
        }
    }
    // Updates asked for before keep their place in the queue too.
    for (const Update &update : std::as_const(m_queue))
        m_updatesAtQuit << update.id;
    if (m_updating || !m_queue.isEmpty()) {
        m_afterQuit = std::move(then);
        return false;
    }
    if (!finishQuit(then))
        return false;
    m_quitting = false;
    return true;
}

// The copies to keep, and those whose update failed or was cancelled, leave
// the work area, moved on a thread of their own (to another file system, a
// large file takes a while); the user is told where they are. True when
// nothing is to move; otherwise then() follows the move unless a copy could
// not be kept (the user was told, and the application stays).
bool SaveBack::finishQuit(std::function<void()> then)
{
    QList<int> ids = std::exchange(m_keepAtQuit, {});
    for (const int id : std::exchange(m_updatesAtQuit, {}))
        if (m_copies.contains(id) && modifiedNow(m_copies.value(id)) && !ids.contains(id))
            ids << id;
    QList<Keeping> places = placesToKeep(ids);
    if (places.isEmpty())
        return true;
    m_quitting = true;
    const QPointer<SaveBack> alive(this);
    BackgroundWork::start(
        [alive, places, then = std::move(then)]() mutable {
            move(places);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [alive, places, then] {
                    if (alive)
                        alive->keptAtQuit(places, then);
                },
                Qt::QueuedConnection);
        },
        m_stop);
    return false;
}

void SaveBack::keptAtQuit(const QList<Keeping> &places, const std::function<void()> &then)
{
    m_quitting = false;
    QStringList failures;
    const QStringList done = kept(places, &failures);
    if (!done.isEmpty())
        tell(tr("修改过的文件已保留"),
             tr("这些文件的修改没有放回压缩包，已保存在：") + u'\n' + done.join(u'\n'));
    if (!failures.isEmpty()) {
        tell(tr("无法保留修改过的文件"),
             failures.join(u"\n\n") + u"\n\n"
                 + tr("Ondrale 没有退出，以免这些修改随工作文件夹一起删除。"));
        return;
    }
    if (then)
        then();
}

QStringList SaveBack::keepUndecided()
{
    QList<int> undecided;
    for (const int id : ids())
        if (modifiedNow(m_copies.value(id)))
            undecided << id;
    // The application is ending: no window waits for this.
    QList<Keeping> moves = placesToKeep(undecided);
    move(moves);
    QStringList failures;
    const QStringList places = kept(moves, &failures);
    for (const QString &place : places)
        std::fprintf(stderr, "%s\n",
                     qPrintable(fillPlaceholders(tr("修改过的文件已保留在：%@"), {place})));
    for (const QString &failure : std::as_const(failures))
        std::fprintf(stderr, "%s\n", qPrintable(failure));
    return places;
}
