/*
 * Turns desktop entry files into applications to offer and argument lists to start. opening() and
 * find() walk the same list of ids and files, parse entries with read() and keep what startable()
 * accepts, which in turn asks command() for a command line without files. Values stay as written
 * in the hash from read(); Name, Icon, Exec and TryExec are unescaped where they are used. Entries
 * are read from disk anew on each call.
 */
#include "DesktopEntries.h"

#include "XdgDirs.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

// A string value as written, its escapes read ("\s" a blank, "\\" a
// backslash); the quoting of an Exec key is read afterwards.
QString unescaped(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape and stays as it is.
        if (c != u'\\' || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value.at(++i);
        switch (next.unicode()) {
        case 's':
            out += u' ';
            break;
        case 'n':
            out += u'\n';
            break;
        case 't':
            out += u'\t';
            break;
        case 'r':
            out += u'\r';
            break;
        default:
            // "\\" and "\;" (a list's); others kept for the quoting to read.
            if (next != u'\\' && next != u';')
                out += c;
            out += next;
            break;
        }
    }
    return out;
}

// The words of an Exec value: blanks separate them, double quotes hold
// blanks, and inside quotes a backslash takes the next '"', '`', '$' or
// '\' literally. Nothing for an open quote.
std::optional<QStringList> words(const QString &exec)
{
    // inWord is kept apart from word, because a word may be empty: a "" b gives three words, the
    // second empty, while --x="a b" gives the single word --x=a b.
    QStringList out;
    QString word;
    bool inWord = false;
    bool quoted = false;
    for (qsizetype i = 0; i < exec.size(); ++i) {
        const QChar c = exec.at(i);
        if (quoted) {
            if (c == u'"') {
                quoted = false;
            } else if (c == u'\\' && i + 1 < exec.size()
                       && QStringView(u"\"`$\\").contains(exec.at(i + 1))) {
                word += exec.at(++i);
            } else {
                // Includes a backslash before any other character, which stays in the word.
                word += c;
            }
        } else if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inWord)
                out << word;
            word.clear();
            inWord = false;
        } else if (c == u'"') {
            quoted = true;
            inWord = true;
        } else if (c == u'\\' && i + 1 < exec.size()) {
            word += exec.at(++i);
            inWord = true;
        } else {
            word += c;
            inWord = true;
        }
    }
    if (quoted)
        return std::nullopt;
    if (inWord)
        out << word;
    return out;
}

// The program named, as a path that runs; empty when it is not installed.
QString installed(const QString &program)
{
    if (program.isEmpty())
        return QString();
    // With a slash it is a path and the PATH is not searched. Folders usually carry the executable
    // bit too, hence the second test.
    if (program.contains(u'/'))
        return QFileInfo(program).isExecutable() && !QFileInfo(program).isDir() ? program
                                                                                : QString();
    return QStandardPaths::findExecutable(program);
}

QString canonicalType(const QString &name)
{
    // Wanted and declared types both pass through here, so an alias on either side still matches.
    // A name the database does not know is kept and can match only itself, letter for letter.
    static const QMimeDatabase db;
    const QMimeType type = db.mimeTypeForName(name);
    return type.isValid() ? type.name() : name;
}

// Every desktop entry of the applications folders by its id, the first
// folder's where several hold one.
QList<std::pair<QString, QString>> allEntries()
{
    QList<std::pair<QString, QString>> found;
    QSet<QString> ids;
    for (const QString &dir : XdgDirs::applicationDirs()) {
        QDirIterator it(dir, {QStringLiteral("*.desktop")}, QDir::Files,
                        QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        QStringList files;
        while (it.hasNext())
            files << it.next();
        // The iterator promises no order. Sorting settles which file wins when two in one folder
        // give the same id: a-b.desktop and a/b.desktop both become a-b.desktop, and the first
        // sorts ahead.
        files.sort();
        for (const QString &file : std::as_const(files)) {
            const QString id = QDir(dir).relativeFilePath(file).replace(u'/', u'-');
            if (ids.contains(id))
                continue;
            // Taken before the entry is read, so one marked Hidden in an earlier folder also
            // covers its namesake in later ones.
            ids.insert(id);
            found.append({id, file});
        }
    }
    return found;
}

// Whether the entry is an application that can be started.
bool startable(const QString &file, const QHash<QString, QString> &entry)
{
    const QString type = entry.value(QStringLiteral("Type"));
    // An entry without a Type is let through.
    if (!type.isEmpty() && type != u"Application")
        return false;
    if (entry.value(QStringLiteral("Hidden")) == u"true")
        return false;
    const QString tryExec = unescaped(entry.value(QStringLiteral("TryExec")));
    if (!tryExec.isEmpty() && installed(tryExec).isEmpty())
        return false;
    // A trial run without files: it fails when Exec has an open quote, its program is not found,
    // or a terminal is needed and there is none.
    return !DesktopEntries::command(file, {}).isEmpty();
}

} // namespace

namespace DesktopEntries {

QHash<QString, QString> read(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inEntry = false;
    const QList<QByteArray> lines = file.readAll().split('\n');
    for (const QByteArray &raw : lines) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(u'[')) {
            inEntry = line == QLatin1StringView("[Desktop Entry]");
            continue;
        }
        // Split at the first equals sign only: Exec=env A=1 app gives the key Exec and the value
        // env A=1 app. Lines without a key are dropped, and a repeated key keeps its last value.
        const qsizetype eq = line.indexOf(u'=');
        if (inEntry && eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

QStringList listValue(const QHash<QString, QString> &entry, const QString &key)
{
    return entry.value(key).split(u';', Qt::SkipEmptyParts);
}

QString localized(const QHash<QString, QString> &entry, const QString &key, const QLocale &locale)
{
    const QString name = locale.name(); // "zh_CN"
    // The full name goes first, then the part before the underscore; an empty translation counts
    // as missing.
    for (const QString &variant : {name, name.section(u'_', 0, 0)}) {
        const QString value = entry.value(key + u'[' + variant + u']');
        if (!value.isEmpty())
            return unescaped(value);
    }
    return unescaped(entry.value(key));
}

QList<App> opening(const QStringList &types, const QString &except)
{
    struct Candidate
    {
        App app;
        QStringList types;
    };
    // Gathered once for all types, so the folders are walked a single time however many types are
    // asked for.
    QList<Candidate> candidates;
    for (const auto &[id, file] : allEntries()) {
        if (id == except)
            continue;
        const QHash<QString, QString> entry = read(file);
        QStringList declared;
        for (const QString &type : listValue(entry, QStringLiteral("MimeType")))
            declared << canonicalType(type);
        // The cheap test goes first, since startable() reads the file again through command().
        if (declared.isEmpty() || !startable(file, entry))
            continue;
        candidates.append({{id, localized(entry, QStringLiteral("Name")), file}, declared});
    }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate &a, const Candidate &b) {
        return QString::localeAwareCompare(a.app.name, b.app.name) < 0;
    });
    QList<App> apps;
    QSet<QString> taken;
    // The outer loop runs over types, so their order outranks the names. With text/html before
    // text/plain, an application declaring both is listed among those for text/html and skipped
    // later.
    for (const QString &type : types) {
        const QString wanted = canonicalType(type);
        for (const Candidate &c : std::as_const(candidates)) {
            if (!taken.contains(c.app.id) && c.types.contains(wanted)) {
                taken.insert(c.app.id);
                apps << c.app;
            }
        }
    }
    return apps;
}

App find(const QString &desktopId)
{
    for (const auto &[id, file] : allEntries()) {
        if (id != desktopId)
            continue;
        const QHash<QString, QString> entry = read(file);
        // Ids are unique in the list, so there is no other entry to fall back on.
        if (!startable(file, entry))
            return {};
        return {id, localized(entry, QStringLiteral("Name")), file};
    }
    return {};
}

QStringList command(const QString &entryFile, const QStringList &files)
{
    const QHash<QString, QString> entry = read(entryFile);
    // Escapes are read before quoting, so a quoted "\\$" in the file first becomes "\$" and then
    // the word $.
    const std::optional<QStringList> exec = words(unescaped(entry.value(QStringLiteral("Exec"))));
    if (!exec || exec->isEmpty())
        return {};
    QStringList urls;
    for (const QString &file : files)
        urls << QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    const QString icon = unescaped(entry.value(QStringLiteral("Icon")));

    // Codes are filled in after the splitting, so blanks, quotes or percent signs in a file name
    // are not read again.
    QStringList args;
    bool tookFiles = false;
    for (const QString &word : *exec) {
        // Codes that stand for a list are words of their own.
        if (word == u"%F" || word == u"%U") {
            // As many arguments as there are files, none for an empty list.
            args << (word == u"%F" ? files : urls);
            tookFiles = true;
            continue;
        }
        if (word == u"%i") {
            if (!icon.isEmpty())
                args << QStringLiteral("--icon") << icon;
            continue;
        }
        QString out;
        bool coded = false; // a code stood for something, or for nothing
        for (qsizetype i = 0; i < word.size(); ++i) {
            // A percent sign at the end of a word has no code after it and stays.
            if (word.at(i) != u'%' || i + 1 == word.size()) {
                out += word.at(i);
                continue;
            }
            const QChar code = word.at(++i);
            coded = coded || code != u'%';
            switch (code.unicode()) {
            case '%':
                out += u'%';
                break;
            case 'f':
            case 'F':
                // Inside a longer word even the list codes give one file: --open=%F with /a and /b
                // becomes --open=/a. Without files value(0) is an empty string.
                out += files.value(0);
                tookFiles = true;
                break;
            case 'u':
            case 'U':
                out += urls.value(0);
                tookFiles = true;
                break;
            case 'c':
                out += localized(entry, QStringLiteral("Name"));
                break;
            case 'k':
                out += entryFile;
                break;
            default:
                break; // the deprecated codes and unknown ones stand for nothing
            }
        }
        // A word that only stood for what is not there goes ("%f" without
        // a file); an empty quoted one stays.
        if (!out.isEmpty() || !coded)
            args << out;
    }
    // For an Exec without file codes: app --new with /a and /b becomes app --new /a /b.
    if (!tookFiles)
        args << files;
    // Possible when Exec holds nothing but codes that came to nothing, such as %i without an icon;
    // first() below needs an element.
    if (args.isEmpty())
        return {};
    const QString program = installed(args.first());
    if (program.isEmpty())
        return {};
    // The program is resolved before the terminal is put in front, so a missing one gives an empty
    // result instead of a terminal with nothing to run.
    args.first() = program;
    if (entry.value(QStringLiteral("Terminal")) == u"true") {
        const QString terminal = QStandardPaths::findExecutable(
            QStringLiteral("x-terminal-emulator"));
        if (terminal.isEmpty())
            return {};
        args = QStringList{terminal, QStringLiteral("-e")} + args;
    }
    return args;
}

} // namespace DesktopEntries
