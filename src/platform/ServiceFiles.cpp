#include "ServiceFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

const QString embedded = QStringLiteral(":/desktop/");

constexpr QFileDevice::Permissions executablePermissions = QFileDevice::ReadOwner
    | QFileDevice::WriteOwner | QFileDevice::ExeOwner | QFileDevice::ReadGroup
    | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::ExeOther;

QByteArray embeddedFile(const QString &name)
{
    QFile file(embedded + name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The program as an Exec key names it: in double quotes with `"`, `` ` ``,
// `$` and `\` escaped only when it holds a reserved character (xdg-mime
// takes an Exec's first word literally and would not find a quoted
// program), `%` doubled, then `\` escaped once more as every string value.
QString execProgram(const QString &path)
{
    static const QRegularExpression reserved(QStringLiteral("[\\s\"'\\\\><~|&;$*?#()`]"));
    QString quoted = path;
    if (quoted.contains(reserved)) {
        for (const QChar c : {u'\\', u'"', u'`', u'$'})
            quoted.replace(c, QStringLiteral("\\") + c);
        quoted = u'"' + quoted + u'"';
    }
    quoted.replace(u'%', QStringLiteral("%%"));
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return quoted;
}

QString shellWord(const QString &text)
{
    return u'\'' + QString(text).replace(u'\'', QStringLiteral("'\\''")) + u'\'';
}

// Each line where pattern matches, its first group (if any) followed by
// program and the rest of the line.
QByteArray withProgram(const QByteArray &content, const QRegularExpression &pattern,
                       const QString &program)
{
    QStringList lines = QString::fromUtf8(content).split(u'\n');
    for (QString &line : lines) {
        const QRegularExpressionMatch match = pattern.match(line);
        if (match.hasMatch())
            line = match.captured(1) + program + line.mid(match.capturedEnd());
    }
    return lines.join(u'\n').toUtf8();
}

// The Exec keys of a desktop entry, made to run executable.
QByteArray withExec(const QByteArray &entry, const QString &executable)
{
    static const QRegularExpression exec(
        QStringLiteral("^(Exec(\\[[^\\]]*\\])?=)ondrale(?=\\s|$)"));
    return withProgram(entry, exec, execProgram(executable));
}

bool writeFile(const QString &path, const QByteArray &content, bool executable, QString *error)
{
    QSaveFile file(path);
    const bool written = QDir().mkpath(QFileInfo(path).absolutePath())
        && file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.commit();
    if (written && executable && !QFile::setPermissions(path, executablePermissions)) {
        *error = ServiceFiles::tr("无法设为可执行：%1").arg(path);
        return false;
    }
    if (!written)
        *error = ServiceFiles::tr("无法写入 %1：%2").arg(path, file.errorString());
    return written;
}

} // namespace

QByteArray ServiceFiles::desktopEntry(const QString &executable)
{
    return withExec(embeddedFile(QStringLiteral("ondrale.desktop")), executable);
}

QStringList ServiceFiles::scriptNames()
{
    return QDir(embedded + QStringLiteral("nautilus-scripts")).entryList(QDir::Files, QDir::Name);
}

bool ServiceFiles::install(const QString &dataHome, const QString &executable, QString *error)
{
    QString failure;
    const QDir home(dataHome);
    // Dolphin runs a service menu in the user's folders only when it is
    // executable.
    bool ok = writeFile(
        home.filePath(QStringLiteral("kio/servicemenus/ondrale-services.desktop")),
        withExec(embeddedFile(QStringLiteral("ondrale-services.desktop")), executable), true,
        &failure);
    static const QRegularExpression exec(QStringLiteral("^(exec )ondrale(?=\\s)"));
    for (const QString &name : scriptNames()) {
        const QByteArray script = withProgram(
            embeddedFile(QStringLiteral("nautilus-scripts/") + name), exec, shellWord(executable));
        ok = writeFile(home.filePath(QStringLiteral("nautilus/scripts/") + name), script, true,
                       &failure)
            && ok;
    }
    // The entry names its icon; a build that is not installed has it only
    // here.
    ok = writeFile(home.filePath(QStringLiteral("icons/hicolor/scalable/apps/ondrale.svg")),
                   embeddedFile(QStringLiteral("icons/ondrale.svg")), false, &failure)
        && ok;
    const QString applications = home.filePath(QStringLiteral("applications"));
    ok = writeFile(applications + QStringLiteral("/ondrale.desktop"), desktopEntry(executable),
                   false, &failure)
        && ok;

    // Without the cache some desktops list Ondrale for its types only after
    // the next login.
    const QString update = QStandardPaths::findExecutable(
        QStringLiteral("update-desktop-database"));
    if (!update.isEmpty()) {
        QProcess process;
        process.setStandardInputFile(QProcess::nullDevice());
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(update, {applications});
        if (!process.waitForFinished(10000))
            process.kill();
    }
    if (!ok && error)
        *error = failure;
    return ok;
}
