/*
 * Finds and changes the application that opens a content type, by running xdg-mime in the
 * background and by editing mimeapps.list when a type is given back to no application in
 * particular. defaultApp() and setDefault() put tasks into one first-in, first-out queue, from
 * which startWaiting() lets a few questions overlap but runs a change alone. A change that
 * xdg-mime accepted counts as done once a new query confirms it. The application displaced by
 * take() is kept in the settings store, where archiveTool() looks first and giveBack() clears it.
 * Queue and counters have no lock: they rely on the event loop of the object's own thread.
 */
#include "XdgAssociations.h"

#include "DesktopEntries.h"
#include "XdgDirs.h"
#include "core/Settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace {

// Longer than any xdg-mime run, which reads a few small files.
constexpr int xdgMimeTimeoutMs = 15000;
// Questions run side by side, a few at a time: they only read.
constexpr int maxReading = 4;

// Archive tools of the common desktops, preferred to other archivers when
// they open the type.
const char *const knownArchiveTools[] = {
    "org.gnome.FileRoller.desktop", "org.kde.ark.desktop", "engrampa.desktop", "xarchiver.desktop",
    "org.xfce.xarchiver.desktop",
};

// An installed application, not hidden, that says it opens type mime.
bool opens(const QString &path, const QString &mime)
{
    // The type has to stand in MimeType literally; an entry that lists just a parent type does not
    // count.
    const QHash<QString, QString> entry = DesktopEntries::read(path);
    return entry.value(QStringLiteral("Hidden")) != QLatin1StringView("true")
        && DesktopEntries::listValue(entry, QStringLiteral("MimeType")).contains(mime);
}

// The Categories key decides, because programs of other kinds may list an archive type in MimeType
// too.
bool isArchiver(const QString &path)
{
    return DesktopEntries::listValue(DesktopEntries::read(path), QStringLiteral("Categories"))
        .contains(QLatin1StringView("Archiving"));
}

} // namespace

// store must outlive this object: m_store is used again in later calls and in the callbacks of
// xdg-mime runs.
XdgAssociations::XdgAssociations(QSettings *store, QObject *parent)
    : QObject(parent)
    , m_store(store)
{
}

QString XdgAssociations::contentType(const QString &ext) const
{
    static const QMimeDatabase db;
    // Some globs are written in capitals only (old compress's ".Z").
    for (const QString &suffix : {ext, ext.toUpper()}) {
        // The lookup goes by name alone, so no such file has to exist: "zip" asks about "x.zip".
        // The first match gives the type.
        const QList<QMimeType> types = db.mimeTypesForFileName(QStringLiteral("x.") + suffix);
        if (!types.isEmpty())
            return types.first().name();
    }
    return QString();
}

QString XdgAssociations::desktopFile(const QString &desktopId)
{
    // An id is a bare file name. With a slash in it, the path built below could lead out of the
    // applications folders.
    if (desktopId.isEmpty() || desktopId.contains(u'/'))
        return QString();
    // "vendor-app.desktop" may also be installed as vendor/app.desktop.
    QStringList names{desktopId};
    // The split is at the first dash: "a-b-c.desktop" is also tried as "a/b-c.desktop". A dash at
    // position 0 leaves no vendor part and adds no second name.
    const qsizetype dash = desktopId.indexOf(u'-');
    if (dash > 0)
        names << desktopId.left(dash) + u'/' + desktopId.mid(dash + 1);
    // Both spellings are tried in one folder before the next folder, so a user's entry in either
    // spelling hides a system one.
    for (const QString &dir : XdgDirs::applicationDirs()) {
        for (const QString &name : names) {
            const QString path = dir + u'/' + name;
            if (QFileInfo(path).isFile())
                return path;
        }
    }
    return QString();
}

void XdgAssociations::defaultApp(const QString &mime, Answer answer)
{
    // A failed query answers with an empty id, just like a type without a default. The queue slot
    // is given up before answer runs.
    enqueue({false, [this, mime, answer](const Finished &finished) {
                 query(mime, [finished, answer](const QString &error, const QString &id) {
                     finished();
                     answer(error.isEmpty() ? id : QString());
                 });
             }});
}

QString XdgAssociations::archiveTool(const QString &mime) const
{
    const QString former = remembered(mime);
    // With nothing remembered the id is empty, desktopFile() finds no file for it and the search
    // goes on. ownApp is passed over, since giving the type back to it would change nothing.
    if (former != ownApp && !desktopFile(former).isEmpty())
        return former;
    // Table order decides when several of these are installed and open the type.
    for (const char *name : knownArchiveTools) {
        const QString path = desktopFile(QLatin1StringView(name));
        if (!path.isEmpty() && opens(path, mime))
            return QLatin1StringView(name);
    }
    // Any other archiver that opens the type, the user's own first.
    for (const QString &dir : XdgDirs::applicationDirs()) {
        const QStringList names = QDir(dir).entryList({QStringLiteral("*.desktop")}, QDir::Files,
                                                      QDir::Name);
        for (const QString &name : names) {
            const QString path = dir + u'/' + name;
            // The comparison with desktopFile() drops an entry shadowed by one of the same id in
            // an earlier folder. A user's copy marked Hidden=true thus also masks the system's
            // copy: the first fails opens(), the second is not the path that desktopFile()
            // returns.
            if (name != ownApp && desktopFile(name) == path && isArchiver(path)
                && opens(path, mime))
                return name;
        }
    }
    return QString();
}

void XdgAssociations::setDefault(const QString &mime, const QString &desktopId, Done done)
{
    enqueue({true, [this, mime, desktopId, done](const Finished &finished) {
                 // Both branches report through end, which frees the queue before the caller hears
                 // the result. It has to be called once on each path, or the queue would stay
                 // blocked behind this change.
                 const Done end = [finished, done](const QString &error) {
                     finished();
                     done(error);
                 };
                 if (desktopId == ownApp)
                     take(mime, end);
                 else
                     giveBack(mime, desktopId, end);
             }});
}

void XdgAssociations::enqueue(Task task)
{
    m_waiting.push_back(std::move(task));
    // Never answer from inside the caller's call.
    QTimer::singleShot(0, this, &XdgAssociations::startWaiting);
}

// Looks at the front task alone, so order is kept: a change waits until the running questions are
// done, and questions queued behind it wait for the change. With five questions and then a change
// queued, four start, the fifth follows when one ends, and the change starts when m_reading is
// back to 0. A call that finds nothing to start does no harm.
void XdgAssociations::startWaiting()
{
    while (!m_waiting.empty() && !m_writing) {
        const bool writes = m_waiting.front().writes;
        if (writes ? m_reading > 0 : m_reading >= maxReading)
            return;
        Task task = std::move(m_waiting.front());
        m_waiting.pop_front();
        if (writes)
            m_writing = true;
        else
            ++m_reading;
        // The counter is raised before start, because a task may finish inside this call, for
        // instance when xdg-mime is not installed.
        task.start([this, writes] {
            if (writes)
                m_writing = false;
            else
                --m_reading;
            QTimer::singleShot(0, this, &XdgAssociations::startWaiting);
        });
    }
}

// Calls then once per run, with an empty error on success. It may do so before returning, when the
// program is not found.
void XdgAssociations::runXdgMime(const QStringList &arguments, Outcome then)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("xdg-mime"));
    if (program.isEmpty()) {
        then(tr("找不到 xdg-mime（xdg-utils）"), QString());
        return;
    }
    auto *process = new QProcess(this);
    process->setProgram(program);
    process->setArguments(arguments);
    process->setStandardInputFile(QProcess::nullDevice());
    // Shared by the timer's and the finished handler's lambdas, which each hold a copy of the
    // pointer. It tells a run killed for its time limit from one that crashed by itself.
    auto timedOut = std::make_shared<bool>(false);
    auto *timer = new QTimer(process);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, process, [process, timedOut] {
        *timedOut = true;
        process->kill();
    });
    connect(process, &QProcess::errorOccurred, this, [process, then](QProcess::ProcessError e) {
        // The other errors end in finished() as well.
        if (e != QProcess::FailedToStart)
            return;
        // After FailedToStart no finished() follows, so this handler has to report and clean up
        // itself.
        process->deleteLater();
        then(tr("无法运行 xdg-mime：%1").arg(process->errorString()), QString());
    });
    connect(
        process, &QProcess::finished, this,
        [process, then, timedOut](int code, QProcess::ExitStatus status) {
            process->deleteLater();
            const QString output = QString::fromUtf8(process->readAllStandardOutput());
            if (*timedOut)
                then(tr("xdg-mime 没有响应"), output);
            else if (status != QProcess::NormalExit || code != 0) {
                const QString said = QString::fromUtf8(process->readAllStandardError()).trimmed();
                then(tr("xdg-mime 出错（%1）：%2").arg(code).arg(said), output);
            } else
                then(QString(), output);
        });
    // The timer is a child of the process and goes away with it, so a run that ended in time
    // leaves no timeout behind.
    timer->start(xdgMimeTimeoutMs);
    process->start();
}

void XdgAssociations::query(const QString &mime, Outcome then)
{
    runXdgMime({QStringLiteral("query"), QStringLiteral("default"), mime},
               [then](const QString &error, const QString &output) {
                   // The id is the first line of the output without its line end; empty output
                   // stays an empty id, meaning no default.
                   then(error, output.section(u'\n', 0, 0).trimmed());
               });
}

void XdgAssociations::take(const QString &mime, const Done &end)
{
    // xdg-mime would write the line, but no desktop follows it to an entry
    // that is not installed.
    if (desktopFile(ownApp).isEmpty()) {
        end(tr("Ondrale 的桌面项没有安装：请在「Ondrale」页中点「刷新服务菜单」"));
        return;
    }
    query(mime, [this, mime, end](const QString &error, const QString &current) {
        if (!error.isEmpty())
            return end(error);
        // When Ondrale already has the type, the application remembered earlier is kept instead of
        // being overwritten with Ondrale's own id.
        if (!current.isEmpty() && current != ownApp)
            remember(mime, current);
        runXdgMime({QStringLiteral("default"), ownApp, mime},
                   [this, mime, end](const QString &error, const QString &) {
                       if (!error.isEmpty())
                           return end(error);
                       query(mime, [end](const QString &error, const QString &now) {
                           if (!error.isEmpty())
                               end(error);
                           else if (now == ownApp)
                               end(QString());
                           else if (now.isEmpty())
                               end(tr("桌面没有采用这个选择"));
                           else
                               end(tr("桌面仍用 %1 打开这种文件").arg(now));
                       });
                   });
    });
}

void XdgAssociations::giveBack(const QString &mime, const QString &desktopId, const Done &end)
{
    // Shared last step of both ways to give a type back. An answer other than ownApp, even an
    // empty one, counts as success, and the remembered application is dropped then and not before,
    // so a failed attempt can be repeated.
    const auto check = [this, mime, end](const QString &error, const QString &) {
        if (!error.isEmpty())
            return end(error);
        query(mime, [this, mime, end](const QString &error, const QString &now) {
            if (!error.isEmpty())
                return end(error);
            if (now == ownApp)
                return end(tr("没有其他应用能打开这种文件"));
            forget(mime);
            end(QString());
        });
    };
    if (desktopId.isEmpty()) {
        QString error;
        withdrawOwn(mime, &error);
        // A failure to edit the file travels in error, which check passes on without asking
        // xdg-mime.
        check(error, QString());
    } else if (desktopFile(desktopId).isEmpty()) {
        end(tr("没有安装 %1").arg(desktopId));
    } else {
        runXdgMime({QStringLiteral("default"), desktopId, mime}, check);
    }
}

bool XdgAssociations::withdrawOwn(const QString &mime, QString *error)
{
    const QString path = XdgDirs::configHome() + QStringLiteral("/mimeapps.list");
    QFile file(path);
    if (!file.exists())
        return true;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = tr("无法读取 %1：%2").arg(path, file.errorString());
        return false;
    }
    QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    file.close();
    const QString prefix = mime + u'=';
    bool inDefaults = false;
    bool changed = false;
    // Section headers switch inDefaults on and off, so lines for the same type in other sections
    // stay as they are. A line "T=own;b.desktop;", where own is ownApp, becomes "T=b.desktop;",
    // while "T=own;" is removed.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (line.startsWith(u'[')) {
            inDefaults = line == QLatin1StringView("[Default Applications]");
            continue;
        }
        if (!inDefaults || !line.startsWith(prefix))
            continue;
        QStringList apps = line.mid(prefix.size()).split(u';', Qt::SkipEmptyParts);
        if (apps.removeAll(ownApp) == 0)
            continue;
        changed = true;
        // i steps back after a removal because the next line has moved into this index; otherwise
        // the loop would skip it.
        if (apps.isEmpty())
            lines.removeAt(i--);
        else
            lines[i] = prefix + apps.join(u';') + u';';
    }
    if (!changed)
        return true;
    // QSaveFile replaces the list on commit(), so a failed write leaves the old file in place.
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly) || out.write(lines.join(u'\n').toUtf8()) < 0
        || !out.commit()) {
        *error = tr("无法写入 %1：%2").arg(path, out.errorString());
        return false;
    }
    return true;
}

void XdgAssociations::remember(const QString &mime, const QString &desktopId)
{
    Settings::TextMap former = Settings::read(*m_store, Settings::formerDefaults);
    former.insert(mime, desktopId);
    Settings::write(*m_store, Settings::formerDefaults, former);
}

void XdgAssociations::forget(const QString &mime)
{
    Settings::TextMap former = Settings::read(*m_store, Settings::formerDefaults);
    if (former.remove(mime) == 0)
        return;
    // The last entry takes the whole setting with it, so no empty map is stored.
    if (former.isEmpty())
        Settings::clear(*m_store, Settings::formerDefaults);
    else
        Settings::write(*m_store, Settings::formerDefaults, former);
}

QString XdgAssociations::remembered(const QString &mime) const
{
    return Settings::read(*m_store, Settings::formerDefaults).value(mime);
}
