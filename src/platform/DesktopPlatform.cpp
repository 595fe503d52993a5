#include "DesktopPlatform.h"

#include "DesktopEntries.h"
#include "ServiceFiles.h"
#include "Trash.h"
#include "XdgAssociations.h"
#include "XdgDirs.h"
#include "core/Values.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>
#include <QMimeDatabase>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <dirent.h>
#include <unistd.h>
#include <utility>

DesktopPlatform::DesktopPlatform(QSettings *store)
    : m_associations(std::make_unique<XdgAssociations>(store))
{
}

DesktopPlatform::~DesktopPlatform() = default;

namespace {

// The types to ask the desktop's default for: path's own, then those it is
// a kind of (desktops fall back to them); "any bytes" only when it is the
// type itself.
QStringList typesOf(const QString &path)
{
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForFile(path);
    QStringList types{type.name()};
    for (const QString &parent : type.allAncestors()) {
        if (parent != u"application/octet-stream")
            types << parent;
    }
    return types;
}

} // namespace

void DesktopPlatform::openWithDefaultApp(const QString &path,
                                         std::function<void(bool opened)> opened)
{
    const QString file = QFileInfo(path).absoluteFilePath();
    if (QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) {
        // Nothing to ask: the desktop's own opener decides.
        QTimer::singleShot(0, qApp, [file, opened] {
            opened(QDesktopServices::openUrl(QUrl::fromLocalFile(file)));
        });
        return;
    }
    findDefault(typesOf(file), [this, file, opened](const QString &desktopId) {
        if (desktopId.isEmpty())
            return opened(false);
        // The desktop's way first; where it has none (no desktop session),
        // the application it names, started as its entry says.
        opened(QDesktopServices::openUrl(QUrl::fromLocalFile(file))
               || openWithApp(file, desktopId));
    });
}

void DesktopPlatform::findDefault(QStringList types, std::function<void(const QString &)> found)
{
    if (types.isEmpty())
        return found(QString());
    const QString type = types.takeFirst();
    m_associations->defaultApp(type, [this, types, found](const QString &desktopId) {
        // A default whose entry is gone opens nothing.
        if (!desktopId.isEmpty() && !DesktopEntries::find(desktopId).id.isEmpty())
            return found(desktopId);
        findDefault(types, found);
    });
}

QList<Platform::Application> DesktopPlatform::applicationsFor(const QString &path)
{
    QStringList types = typesOf(QFileInfo(path).absoluteFilePath());
    QList<Application> apps;
    for (const DesktopEntries::App &app :
         DesktopEntries::opening(types, QString(MimeAssociations::ownApp)))
        apps.append({app.id, app.name});
    return apps;
}

bool DesktopPlatform::openWithApp(const QString &path, const QString &desktopId, QString *error)
{
    const auto fail = [error](const char *text, const QString &name) {
        if (error)
            *error = fillPlaceholders(QCoreApplication::translate("DesktopPlatform", text), {name});
        return false;
    };
    const DesktopEntries::App app = DesktopEntries::find(desktopId);
    if (app.id.isEmpty())
        return fail(QT_TRANSLATE_NOOP("DesktopPlatform", "没有安装应用「%@」。"), desktopId);
    const QString file = QFileInfo(path).absoluteFilePath();
    const QStringList command = DesktopEntries::command(app.file, {file});
    if (command.isEmpty())
        return fail(QT_TRANSLATE_NOOP("DesktopPlatform", "无法从「%@」的描述中得到可运行的命令。"),
                    app.name);
    QProcess process;
    process.setProgram(command.first());
    process.setArguments(command.mid(1));
    process.setStandardInputFile(QProcess::nullDevice());
    // The entry's own folder, else the file's: where an editor's "save as"
    // starts.
    QString folder = DesktopEntries::read(app.file).value(QStringLiteral("Path"));
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QFileInfo(file).absolutePath();
    process.setWorkingDirectory(folder);
    if (!process.startDetached())
        return fail(QT_TRANSLATE_NOOP("DesktopPlatform", "无法启动「%@」。"), app.name);
    return true;
}

void DesktopPlatform::reveal(const QStringList &paths)
{
    if (paths.isEmpty())
        return;
    QStringList uris;
    for (const QString &p : paths)
        uris << QUrl::fromLocalFile(p).toString();
    // One folder alone is opened; items are shown selected in their folder.
    const bool folderOnly = paths.size() == 1 && QFileInfo(paths.first()).isDir();
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.FileManager1"),
        QStringLiteral("/org/freedesktop/FileManager1"),
        QStringLiteral("org.freedesktop.FileManager1"),
        folderOnly ? QStringLiteral("ShowFolders") : QStringLiteral("ShowItems"));
    call << uris << QString();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 3000);
    if (reply.type() == QDBusMessage::ReplyMessage)
        return;
    const QString folder = folderOnly ? paths.first() : QFileInfo(paths.first()).absolutePath();
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}

bool DesktopPlatform::moveToTrash(const QString &path, QString *error)
{
    return !Trash::moveToTrash(path, error).isEmpty();
}

QMimeData *DesktopPlatform::fileMimeData(const QStringList &paths)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    QByteArray gnome = "copy";
    for (const QString &p : paths) {
        const QUrl url = QUrl::fromLocalFile(p);
        urls << url;
        gnome += '\n' + url.toEncoded();
    }
    data->setUrls(urls);
    data->setData(QStringLiteral("x-special/gnome-copied-files"), gnome);
    data->setText(paths.join(u'\n'));
    return data;
}

QStringList DesktopPlatform::filesFromMimeData(const QMimeData *data)
{
    QStringList paths;
    if (!data)
        return paths;
    if (data->hasUrls()) {
        for (const QUrl &url : data->urls())
            if (url.isLocalFile())
                paths << url.toLocalFile();
        return paths;
    }
    // Some file managers offer only their own form: "copy" or "cut", then URIs.
    const QByteArray gnome = data->data(QStringLiteral("x-special/gnome-copied-files"));
    const QList<QByteArray> lines = gnome.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QUrl url = QUrl::fromEncoded(lines.at(i).trimmed());
        if (url.isLocalFile())
            paths << url.toLocalFile();
    }
    return paths;
}

void DesktopPlatform::setClipboardFiles(const QStringList &paths)
{
    QGuiApplication::clipboard()->setMimeData(fileMimeData(paths));
}

QStringList DesktopPlatform::clipboardFiles() const
{
    return filesFromMimeData(QGuiApplication::clipboard()->mimeData());
}

void DesktopPlatform::setClipboardText(const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
}

bool DesktopPlatform::compareFiles(const QString &first, const QString &second)
{
    // The Xcode tool where it exists, else the usual graphical diff tools.
    QString tool;
    if (QFileInfo(QStringLiteral("/usr/bin/opendiff")).isExecutable())
        tool = QStringLiteral("/usr/bin/opendiff");
    for (const char *name : {"meld", "kdiff3", "kompare"}) {
        if (tool.isEmpty())
            tool = QStandardPaths::findExecutable(QLatin1StringView(name));
    }
    if (tool.isEmpty())
        return false;
    QProcess process;
    process.setProgram(tool);
    process.setArguments({first, second});
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.startDetached(); // a start failure is not reported
    return true;
}

void DesktopPlatform::relaunch()
{
    // The new instance starts once this one has closed its channel, or it
    // would hand itself over to the instance that is ending. A failed start
    // still ends this one (the choice is kept for next time).
    m_relaunch = true;
    QCoreApplication::quit();
}

bool DesktopPlatform::startRequestedInstance()
{
    // No arguments: the files or the file-browser action this instance was
    // started with are done, and must not run again.
    return std::exchange(m_relaunch, false)
        && QProcess::startDetached(QCoreApplication::applicationFilePath(), {});
}

bool DesktopPlatform::sandboxed() const
{
    static const bool inside = qEnvironmentVariableIsSet("APP_SANDBOX_CONTAINER_ID")
        || qEnvironmentVariableIsSet("FLATPAK_ID");
    return inside;
}

bool DesktopPlatform::canAccess(const QString &folder, bool write) const
{
    const QByteArray path = QFile::encodeName(folder);
    DIR *dir = ::opendir(path.constData());
    if (!dir)
        return false;
    ::closedir(dir);
    return !write || ::access(path.constData(), W_OK) == 0;
}

bool DesktopPlatform::startAccess(const QString &folder)
{
    // A sandbox's portal hands the grant over with the chosen folder; what
    // is left here is whether the folder is still there.
    return QFileInfo(folder).isDir();
}

MimeAssociations *DesktopPlatform::associations()
{
    return m_associations.get();
}

bool DesktopPlatform::refreshServices(QString *error)
{
    return ServiceFiles::install(XdgDirs::dataHome(), QCoreApplication::applicationFilePath(),
                                 error);
}

bool DesktopPlatform::openShortcutSettings()
{
    // Only the running desktop's own page: another desktop's settings would
    // change nothing here.
    const QStringList desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(u':');
    struct Page
    {
        const char *desktop;
        const char *program;
        const char *argument;
    };
    static const Page pages[] = {
        {"KDE", "systemsettings", "kcm_keys"},
        {"KDE", "systemsettings5", "kcm_keys"},
        {"GNOME", "gnome-control-center", "keyboard"},
    };
    for (const Page &page : pages) {
        if (!desktops.contains(QLatin1StringView(page.desktop), Qt::CaseInsensitive))
            continue;
        const QString program = QStandardPaths::findExecutable(QLatin1StringView(page.program));
        if (!program.isEmpty()
            && QProcess::startDetached(program, {QLatin1StringView(page.argument)}))
            return true;
    }
    return false;
}
