/*
 * Turns a desktop entry's Exec value into an argument list that opens one file. The text passes
 * through three stages: string escapes are undone, the result is split into words, and field codes
 * are filled in word by word. Splitting comes before filling in, so spaces or quotes in a file
 * name cannot break an argument apart. An empty list means failure at each stage, and no state is
 * kept between calls.
 */
#include "DesktopLaunch.h"

#include <QUrl>

#include <utility>

namespace DesktopLaunch {

namespace {

// The escapes of a desktop entry's string values.
QString unescapeValue(const QString &value)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash that ends the value has nothing to escape and is kept as it is.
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
            out += next; // "\\" and "\;" alike
        }
    }
    return out;
}

} // namespace

// Two layers of backslashes are undone in order: "a\\$b" c becomes "a\$b" c after unescapeValue(),
// then the words a$b and c.
QStringList execArguments(const QString &exec)
{
    // As a shell splits words, which is how desktops read it too: double
    // quotes (where \ escapes " ` $ and \), single quotes, a backslash
    // outside quotes; nothing is expanded.
    const QString value = unescapeValue(exec);
    QStringList args;
    QString current;
    // Tells an empty quoted word from no word at all: "" sets it without adding to current, so an
    // empty argument is still appended.
    bool inArg = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        if (c == u' ' || c == u'\t' || c == u'\n') {
            if (inArg)
                args << std::exchange(current, QString());
            inArg = false;
            continue;
        }
        inArg = true;
        if (c == u'\\') {
            if (++i == value.size())
                return {};
            current += value.at(i);
        } else if (c == u'"' || c == u'\'') {
            bool closed = false;
            for (++i; i < value.size(); ++i) {
                const QChar q = value.at(i);
                if (q == c) {
                    closed = true;
                    break;
                }
                // Before any other character the backslash stays as text, and in single quotes it
                // always does.
                if (c == u'"' && q == u'\\' && i + 1 < value.size()
                    && QStringView(u"\"`$\\").contains(value.at(i + 1)))
                    ++i;
                current += value.at(i);
            }
            if (!closed)
                return {};
        } else {
            current += c;
        }
    }
    if (inArg)
        args << current;
    return args;
}

QStringList command(const QHash<QString, QString> &entry, const QString &entryFile,
                    const QString &file, const QString &terminal)
{
    // A missing Exec key reads as an empty string and so ends in the same empty result as a
    // malformed one.
    QStringList exec = execArguments(entry.value(QStringLiteral("Exec")));
    if (exec.isEmpty())
        return {};
    const QString url = QUrl::fromLocalFile(file).toString(QUrl::FullyEncoded);
    const QString icon = entry.value(QStringLiteral("Icon"));
    QStringList out;
    bool named = false;
    for (const QString &arg : std::as_const(exec)) {
        // Codes that stand for a whole argument.
        if (arg == u"%f" || arg == u"%F" || arg == u"%u" || arg == u"%U") {
            // The list codes %F and %U also get one argument, as there is only one file to pass.
            out << (arg.at(1).toLower() == u'f' ? file : url);
            named = true;
            continue;
        }
        if (arg == u"%i") {
            if (!icon.isEmpty())
                out << QStringLiteral("--icon") << icon;
            continue;
        }
        QString expanded;
        // Lets a lone %d vanish instead of leaving an empty argument, while --a=%d still yields
        // --a=.
        bool onlyDropped = true; // nothing but codes that stand for nothing
        for (qsizetype i = 0; i < arg.size(); ++i) {
            // A percent sign at the very end has no code after it and is taken literally.
            if (arg.at(i) != u'%' || i + 1 == arg.size()) {
                expanded += arg.at(i);
                onlyDropped = false;
                continue;
            }
            const char16_t code = arg.at(++i).unicode();
            // These count even when their value is empty, so %c without a Name key still passes an
            // empty argument.
            if (code == u'%' || code == u'f' || code == u'u' || code == u'c' || code == u'k')
                onlyDropped = false;
            switch (code) {
            case u'%':
                expanded += u'%';
                break;
            case u'f':
                expanded += file;
                named = true;
                break;
            case u'u':
                expanded += url;
                named = true;
                break;
            case u'c':
                expanded += entry.value(QStringLiteral("Name"));
                break;
            case u'k':
                expanded += entryFile;
                break;
            default: // deprecated or unknown: dropped
                break;
            }
        }
        if (!onlyDropped)
            out << expanded;
    }
    // Exec "viewer -n" thus becomes viewer, -n, file.
    if (!named)
        out << file;
    if (entry.value(QStringLiteral("Terminal")) == u"true") {
        if (terminal.isEmpty())
            return {};
        // Must come last: what follows -e is the complete command, file included.
        out = QStringList{terminal, QStringLiteral("-e")} + out;
    }
    return out;
}

} // namespace DesktopLaunch
