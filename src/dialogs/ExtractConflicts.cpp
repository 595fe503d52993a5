/*
 * Finds the existing files an extraction would hit and settles what happens to them.
 * scanConflicts() streams the engine's listing through ConflictWalker, which gathers one member at
 * a time and looks for its target on disk. decideOverwrite() puts these conflicts to the user and
 * sorts them into members to replace and members to leave out, or switches to renaming.
 * passwordOpens() takes such a list and tries the password on one encrypted member, so a wrong one
 * shows before files are replaced.
 */
#include "ExtractConflicts.h"

#include "core/Dialogs.h"
#include "core/Engine.h"
#include "core/Values.h"
#include "operations/ExtractNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <sys/stat.h>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("Extract", text);
}

// Where the engine writes a member: its path without empty, "." and ".."
// parts (the engine drops them, so a hostile "../x" lands inside as "x").
QByteArray targetPath(const QByteArray &member, bool fullPaths)
{
    // "../a//b.txt" gives "a/b.txt" with full paths and "b.txt" without. A path made only of
    // dropped parts gives an empty result, which check() skips.
    QByteArray result;
    for (const QByteArray &part : member.split('/')) {
        if (part.isEmpty() || part == "." || part == "..")
            continue;
        // Without paths each part replaces the one before, so the last one is left.
        if (!fullPaths)
            result.clear();
        else if (!result.isEmpty())
            result.append('/');
        result.append(part);
    }
    return result;
}

bool existsAt(const QByteArray &path)
{
    struct stat st;
    return ::lstat(path.constData(), &st) == 0; // a dangling link is replaced too
}

bool underItems(const QString &path, const QStringList &items)
{
    if (items.isEmpty())
        return true;
    // The character after the item must be "/": "docs" covers "docs/a.txt" but not "docs2/a.txt".
    for (const QString &item : items)
        if (path == item || (path.startsWith(item) && path.size() > item.size()
                             && path.at(item.size()) == u'/'))
            return true;
    return false;
}

// Reads the technical listing line by line as it arrives. The header's
// "Type = " lines name the archive's levels (needed for a "*" destination);
// members follow the "----------" line as blocks of "Key = Value" lines.
class ConflictWalker
{
public:
    ConflictWalker(const QString &archive, const QStringList &items, const ExtractOptions &options)
        : m_archive(archive), m_items(items), m_options(options)
    {
    }

    void feed(QByteArrayView chunk)
    {
        // A chunk can end in mid-line: "Path = a" followed by "b\nSi" yields the line "Path = ab"
        // and keeps "Si" for the next call.
        m_carry.append(chunk);
        qsizetype start = 0;
        for (qsizetype nl = m_carry.indexOf('\n'); nl >= 0; nl = m_carry.indexOf('\n', start)) {
            line(QByteArrayView(m_carry).sliced(start, nl - start));
            start = nl + 1;
        }
        // Removed only after the loop, since the views passed to line() point into this buffer.
        m_carry.remove(0, start);
    }

    QList<Conflict> finish()
    {
        // The last line may lack its line feed and the last block its blank line, so both are
        // closed here.
        if (!m_carry.isEmpty())
            line(m_carry);
        m_carry.clear();
        endMember();
        return m_result;
    }

private:
    void line(QByteArrayView text)
    {
        if (text.endsWith('\r'))
            text.chop(1);
        if (!m_inMembers) {
            // From this line on, "Type = " no longer adds an archive level.
            if (text == "----------")
                m_inMembers = true;
            else if (text.startsWith("Type = "))
                m_types << QString::fromUtf8(text.sliced(7));
            return;
        }
        if (text.isEmpty()) {
            endMember();
        } else if (text.startsWith("Path = ")) {
            // A new path also closes the block before it, in case no blank line came between them.
            endMember();
            m_path = text.sliced(7).toByteArray();
            m_hasPath = true;
        } else if (!m_hasPath) {
            return;
        } else if (text.startsWith("Folder = ") && !m_folderSeen) {
            // The first such line of a block counts: a member comment
            // printed later cannot turn the member into a folder.
            m_folderSeen = true;
            m_folder = text.sliced(9) == "+";
        } else if (text.startsWith("Attributes = ") && !m_attrsSeen) {
            m_attrsSeen = true;
            m_attrsDir = text.sliced(13).startsWith('D');
        } else if (text.startsWith("Encrypted = ") && !m_encryptedSeen) {
            m_encryptedSeen = true;
            m_encrypted = text.sliced(12) == "+";
        } else if (text.startsWith("Size = ") && m_size < 0) {
            // A size that is empty or not a number stays -1, which means unknown.
            bool ok = false;
            const qint64 size = text.sliced(7).toLongLong(&ok);
            m_size = ok ? size : -1;
        }
    }

    void endMember()
    {
        // The "Folder" line outranks the attributes, which decide only when it is missing. Folders
        // are not conflicts.
        if (m_hasPath && !(m_folderSeen ? m_folder : m_attrsDir))
            check();
        m_hasPath = m_folderSeen = m_folder = m_attrsSeen = m_attrsDir = false;
        m_encryptedSeen = m_encrypted = false;
        m_size = -1;
        m_path.clear();
    }

    void check()
    {
        const QString path = QString::fromUtf8(m_path);
        if (!underItems(path, m_items))
            return;
        const bool fullPaths = m_options.pathMode == 0;
        const QByteArray target = targetPath(m_path, fullPaths);
        if (target.isEmpty())
            return;
        // Worked out once, at the first member that needs it: the header has ended by then, so
        // m_types is complete. The added "/" keeps it from being null again.
        if (m_dest.isNull()) {
            QByteArray dest = QFile::encodeName(engineDestination(m_options.dest, m_archive, m_types));
            if (!dest.endsWith('/'))
                dest.append('/');
            m_dest = dest;
        }
        if (!existsAt(m_dest + target))
            return;
        // With no "/" in the path, lastIndexOf() gives -1 and the slice starts at 0, which is the
        // whole path.
        const QString name = fullPaths ? path : path.sliced(path.lastIndexOf(u'/') + 1);
        m_result.append({name, path, m_encrypted, m_size});
    }

    const QString m_archive;
    const QStringList m_items;
    const ExtractOptions m_options;
    QByteArray m_carry;
    bool m_inMembers = false;
    QStringList m_types;
    QByteArray m_dest;

    // The fields from here to m_size describe the current member; endMember() resets them so that
    // nothing leaks into the next block.
    QByteArray m_path;
    bool m_hasPath = false;
    bool m_folderSeen = false;
    bool m_folder = false;
    bool m_attrsSeen = false;
    bool m_attrsDir = false;
    bool m_encryptedSeen = false;
    bool m_encrypted = false;
    qint64 m_size = -1;

    QList<Conflict> m_result;
};

} // namespace

QList<Conflict> scanConflicts(const QString &archive, const QStringList &items,
                              const ExtractOptions &options)
{
    // Without "-ba": the header names the archive type, which the engine's
    // name for "*" depends on. "-spd" keeps "*" and "?" in the archive's
    // name literal.
    const QStringList args{QStringLiteral("l"), QStringLiteral("-slt"), QStringLiteral("-spd"),
                           QStringLiteral("-p") + options.password, QStringLiteral("--"),
                           QFileInfo(archive).absoluteFilePath()};
    QProcess proc;
    if (!startEngine(&proc, args, QString(), QProcess::SeparateChannels))
        return {};
    ConflictWalker walker(archive, items, options);
    proc.setReadChannel(QProcess::StandardOutput);
    // Standard output is read to its end while the engine runs, so a long
    // listing never fills the pipe; standard error is drained and dropped.
    while (proc.waitForReadyRead(-1)) {
        walker.feed(proc.readAllStandardOutput());
        proc.readAllStandardError();
    }
    proc.waitForFinished(-1);
    // Takes what arrived after the last read, before finish() closes the final member.
    walker.feed(proc.readAllStandardOutput());
    return walker.finish();
}

std::optional<OverwriteDecision> decideOverwrite(const ExtractRequest &request,
                                                 const ExtractOptions &options, Dialogs *dialogs)
{
    // A fixed mode passes straight through. The missing list means "not determined", unlike an
    // empty one, which means nothing is replaced.
    if (options.mode != ExtractOptions::askMode())
        return OverwriteDecision{options.mode, {}, std::nullopt};
    // No questions for several archives or these layouts: the engine renames instead of replacing.
    if (request.archives.size() != 1 || options.pathMode == 2 || options.elimRoot)
        return OverwriteDecision{QStringLiteral("-aou"), {}, std::nullopt};

    enum class State { Asking, OverwriteRest, ExcludeRest };
    // The values are indexes into the buttons below, so both must keep the same order.
    enum Answer { Yes, YesAll, No, NoAll, Rename, Cancel };
    const QStringList buttons{tr("是"), tr("全是"), tr("否"), tr("全否"), tr("自动重命名"), tr("取消")};

    OverwriteDecision decision{QStringLiteral("-aoa"), {}, QList<Conflict>()};
    State state = State::Asking;
    const QList<Conflict> conflicts = scanConflicts(request.archives.first(), request.items, options);
    // With conflicts a, b and c, the answers "Yes" and then "NoAll" put a in replaced, and b and c
    // in exclusions, without a third question.
    for (const Conflict &conflict : conflicts) {
        if (state == State::ExcludeRest)
            decision.exclusions << conflict;
        else if (state == State::OverwriteRest && decision.replaced)
            decision.replaced->append(conflict);
        if (state != State::Asking)
            continue;
        const QString message = fillPlaceholders(
            tr("目标文件夹已包含同名文件：\n%@\n\n是否用压缩包中的文件替换已有文件？"), {conflict.name});
        switch (dialogs->askButtons(tr("确认文件替换"), message, buttons)) {
        case Yes:
            decision.replaced->append(conflict);
            break;
        case YesAll:
            decision.replaced->append(conflict);
            state = State::OverwriteRest;
            break;
        case No:
            decision.exclusions << conflict;
            break;
        case NoAll:
            decision.exclusions << conflict;
            state = State::ExcludeRest;
            break;
        case Rename:
            decision.overwriteSwitch = QStringLiteral("-aou");
            decision.replaced.reset(); // nothing is replaced any more
            state = State::OverwriteRest;
            break;
        default: // "取消", or the question closed without an answer
            return std::nullopt;
        }
    }
    return decision;
}

bool passwordOpens(const QString &archive, const QList<Conflict> &conflicts, const QString &password)
{
    const Conflict *smallest = nullptr;
    // The smallest encrypted member makes the test cheapest: of a plain one of 10 bytes and
    // encrypted ones of 500 and 40, the 40 is tried. With none encrypted, there is nothing to
    // check.
    for (const Conflict &c : conflicts)
        if (c.encrypted && (!smallest || c.size < smallest->size))
            smallest = &c;
    if (!smallest)
        return true;
    const EngineResult r = runEngine({QStringLiteral("t"), QStringLiteral("-p") + password,
                                      QStringLiteral("-spd"), QStringLiteral("--"),
                                      QFileInfo(archive).absoluteFilePath(), smallest->path});
    // Only a failure that speaks of the password counts against it; other errors are left for the
    // extraction itself to report.
    return r.status == 0
        || !(r.output.contains(u"Wrong password") || r.output.contains(u"encrypted"));
}
