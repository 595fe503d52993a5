/*
 * Turns a start's arguments into a CommandLine and that into the request for a running instance.
 * parse() settles the action first, with a parse error ahead of help and help ahead of version,
 * and fills the file lists only when none of these applies. A service start is cut in two before
 * parsing, so QCommandLineParser sees nothing after the service's name. request() then reads
 * either the service fields or, through openFiles(), the plain files.
 */
#include "CommandLine.h"

#include "core/Version.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

namespace {

// QApplication's and its platform plugins' own options: they reach
// QApplication, which takes them out of the arguments, only if they are not
// refused here first.
const char *const qtValueOptions[] = {"platform",
                                      "platformpluginpath",
                                      "platformtheme",
                                      "plugin",
                                      "qwindowgeometry",
                                      "qwindowicon",
                                      "qwindowtitle",
                                      "qmljsdebugger",
                                      "style",
                                      "stylesheet",
                                      "session",
                                      "display",
                                      "geometry",
                                      "title",
                                      "name",
                                      "visual"};
// These take no value, so the argument after one is read on its own: in "-sync a.zip" the file
// a.zip is still opened.
const char *const qtFlagOptions[] = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

} // namespace

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are written with one dash; "-x.zip" is then an unknown
    // option instead of the letters x, ., z, i, p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption service(QStringLiteral("service"), QString(), QStringLiteral("name"));
    parser.addOptions({help, version, service});
    // The value name makes the parser take the next argument as the option's value. Without it,
    // "fusion" in "-style fusion" would be counted as a file to open.
    for (const char *name : qtValueOptions)
        parser.addOption({QString::fromLatin1(name), QString(), QStringLiteral("value")});
    for (const char *name : qtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // The files of a service are never options: file browsers pass whatever
    // names the user selected.
    const qsizetype end = arguments.indexOf(QStringLiteral("--"));
    const qsizetype at = arguments.indexOf(QStringLiteral("--service"));
    // Index 0 is the program's path, so a match must lie beyond it. A "--service" after "--" is a
    // file's name and starts no service.
    const bool isService = at > 0 && (end < 0 || at < end);
    // For "ondrale --service add -x.zip", at is 1 and the first three arguments are parsed,
    // leaving -x.zip out. The min keeps the cut inside the list when the name is missing; the
    // parser then reports the missing value.
    const QStringList options = isService ? arguments.first(std::min(at + 2, arguments.size()))
                                          : arguments;

    CommandLine line;
    if (!parser.parse(options)) {
        line.action = Action::Error;
        line.error = parser.errorText();
    } else if (parser.isSet(help)) {
        line.action = Action::Help;
    } else if (parser.isSet(version)) {
        line.action = Action::Version;
    } else if (!isService) {
        line.files = parser.positionalArguments();
    } else {
        line.service = parser.value(service);
        QStringList files = arguments.sliced(std::min(at + 2, arguments.size()));
        // Scripts write "--" before the names, which may start with "-".
        if (!files.isEmpty() && files.first() == u"--")
            files.removeFirst();
        // Made absolute against this process's working directory, with "." and ".." folded by text
        // alone. Existence is not checked here, unlike in openFiles().
        for (const QString &file : std::as_const(files))
            line.serviceFiles << QDir::cleanPath(QDir::current().absoluteFilePath(file));
    }
    return line;
}

QStringList CommandLine::openFiles() const
{
    QStringList existing;
    for (const QString &file : files) {
        const QFileInfo info(file);
        // exists() follows symbolic links, so a link whose target is gone is dropped too. Order
        // and duplicates are kept.
        if (info.exists())
            existing << info.absoluteFilePath();
    }
    return existing;
}

ServiceChannel::Request CommandLine::request() const
{
    if (!service.isEmpty())
        return {service, serviceFiles};
    return {ServiceChannel::openService(), openFiles()};
}

QString CommandLine::helpText()
{
    return QStringLiteral(
        "Usage: ondrale [FILE]...\n"
        "       ondrale --service NAME [--] FILE...\n"
        "Ondrale: a file manager with one or two panes and complete archive handling.\n"
        "Opens the folders and archives named, in the running Ondrale if there is one.\n"
        "\n"
        "  --service NAME   run a file-browser action on the files that follow:\n"
        "                   add, 7z, zip, extract-here, extract-to or hash\n"
        "  -h, --help       show this help and exit\n"
        "  -v, --version    show the version of Ondrale and of its 7zz, and exit\n"
        "  --               end of options: the names that follow are files even\n"
        "                   when they start with '-'\n"
        "\n"
        "Qt's window options (-platform, -style ...) are accepted too.\n"
        "The 7zz used is $ONDRALE_7ZZ if set, else the first on PATH.\n");
}

QString CommandLine::versionText(const QString &engineLine, const QString &enginePath)
{
    // An empty banner line means the engine gave no answer; its path is printed instead, to show
    // which one was tried.
    const QString engine = engineLine.isEmpty()
        ? QStringLiteral("7zz: no answer from %1").arg(enginePath)
        : engineLine;
    return QStringLiteral("Ondrale " ONDRALE_VERSION "\n") + engine + u'\n';
}
