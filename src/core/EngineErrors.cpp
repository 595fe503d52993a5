/*
 * Turns the engine's text output into a list of findings (a meaning, the name it concerns, perhaps
 * a second name, an errno and a warning flag), and a finding into a sentence for the user. Reader
 * normalises the lines and walks them with one cursor, m_at; readLine() picks a handler by how a
 * line starts, and a handler that spans lines leaves the cursor on the last line it used, since
 * the loop then steps on. m_archive remembers the archive last announced, for messages that name
 * none, and m_opening carries a name from an "ERROR:" line to the "Open ERROR:" line after it. The
 * phrase tables hold the known wordings; text that matches none is mostly kept as Unknown, so that
 * it is not lost.
 */
#include "EngineErrors.h"

#include <QRegularExpression>

namespace {

using Meaning = EngineErrors::Meaning;
using Finding = EngineErrors::Finding;

// How a phrase on an "ERROR: " (or "WARNING: ") line goes on.
enum class Shape {
    Member, // "<phrase> : <member>"
    Link,   // "<phrase> : <member> : <target>"
    Output, // "<phrase> : [errno=N : <text> : ]<path>"
    Alone,  // the phrase is the whole line
    Below,  // "<phrase>" and the name on the next line
};

// The text views string literals, which live as long as the program. The archive and update tables
// leave shape at its default, as their readers never look at it.
struct Phrase
{
    QStringView text;
    Meaning meaning;
    Shape shape = Shape::Member;
};

// The phrases of the engine's error lines (7-Zip 26), the longer first
// where one begins another.
const Phrase kLinePhrases[] = {
    {u"CRC Failed in encrypted file. Wrong password?", Meaning::EncryptedData},
    {u"Data Error in encrypted file. Wrong password?", Meaning::EncryptedData},
    {u"CRC Failed", Meaning::CrcFailed},
    {u"Data Error", Meaning::DataError},
    {u"Wrong password", Meaning::WrongPassword},
    {u"Unsupported Method", Meaning::UnsupportedMethod},
    {u"Unsupported feature", Meaning::UnsupportedFeature},
    {u"Headers Error", Meaning::HeadersError},
    {u"Is not archive", Meaning::NotArchive},
    {u"Unexpected end of data", Meaning::EarlyEnd},
    {u"Unexpected end of archive", Meaning::EarlyEnd},
    {u"Unavailable data", Meaning::UnavailableData},
    {u"There are some data after the end of the payload data", Meaning::DataAfterEnd},
    {u"There are data after the end of archive", Meaning::DataAfterEnd},
    {u"Dangerous link via another link was ignored", Meaning::LinkViaLink, Shape::Link},
    {u"Dangerous link path was ignored", Meaning::DangerousLink, Shape::Link},
    {u"Hard link to symbolic link was ignored", Meaning::HardLinkToLink, Shape::Link},
    {u"Cannot open output file", Meaning::CannotWrite, Shape::Output},
    {u"Cannot set length for output file", Meaning::CannotWrite, Shape::Output},
    {u"Cannot seek to begin of file", Meaning::CannotWrite, Shape::Output},
    {u"Cannot create file with auto name", Meaning::CannotWrite, Shape::Output},
    {u"Cannot create folder", Meaning::CannotCreateFolder, Shape::Output},
    {u"Cannot create output directory", Meaning::CannotCreateDestination, Shape::Output},
    {u"Cannot delete output file", Meaning::CannotReplace, Shape::Output},
    {u"Cannot delete output folder", Meaning::CannotReplace, Shape::Output},
    {u"Cannot rename existing file", Meaning::CannotReplace, Shape::Output},
    {u"Cannot delete file for symbolic link creation", Meaning::CannotReplace, Shape::Output},
    {u"Cannot delete directory for symbolic link creation", Meaning::CannotReplace, Shape::Output},
    {u"can't delete file", Meaning::CannotReplace, Shape::Output},
    {u"Cannot create symbolic link", Meaning::CannotCreateLink, Shape::Output},
    {u"Cannot create hard link", Meaning::CannotCreateLink, Shape::Output},
    {u"Cannot create temporary link file", Meaning::CannotCreateLink, Shape::Output},
    {u"Cannot set file attribute", Meaning::CannotSetAttributes, Shape::Output},
    {u"Cannot set owner", Meaning::CannotSetAttributes, Shape::Output},
    {u"Cannot open input file", Meaning::CannotRead, Shape::Output},
    {u"Memory usage limit was exceeded.", Meaning::MemoryLimit, Shape::Alone},
    {u"Can't allocate required memory!", Meaning::OutOfMemory, Shape::Alone},
    {u"Duplicate filename on disk:", Meaning::DuplicateOnDisk, Shape::Below},
    {u"Duplicate filename in archive:", Meaning::DuplicateInArchive, Shape::Below},
};

// The reasons an archive's "ERRORS:" and "WARNINGS:" blocks give, one a line.
const Phrase kArchivePhrases[] = {
    {u"Is not archive", Meaning::NotArchive},
    {u"Headers Error in encrypted archive. Wrong password?", Meaning::EncryptedHeader},
    {u"Headers Error", Meaning::HeadersError},
    {u"Unavailable start of archive", Meaning::UnavailableStart},
    {u"Unconfirmed start of archive", Meaning::UnconfirmedStart},
    {u"Unexpected end of archive", Meaning::EarlyEnd},
    {u"Unexpected end of data", Meaning::EarlyEnd},
    {u"There are data after the end of archive", Meaning::DataAfterEnd},
    {u"There are some data after the end of the payload data", Meaning::DataAfterEnd},
    {u"Unsupported method", Meaning::UnsupportedMethod},
    {u"Unsupported feature", Meaning::UnsupportedFeature},
    {u"Data Error", Meaning::DataError},
    {u"CRC Error", Meaning::CrcFailed},
    {u"The archive is open with offset", Meaning::OpenWithOffset},
    {u"Can't allocate required memory!", Meaning::OutOfMemory},
};

// The lines after an update's "Error:": a phrase, then the file and the
// errno where there are any.
const Phrase kUpdatePhrases[] = {
    {u"cannot open file", Meaning::CannotCreateFile},
    {u"cannot delete the file", Meaning::CannotReplaceArchive},
    {u"cannot move the file", Meaning::CannotReplaceArchive},
    {u"The file is read-only", Meaning::ReadOnlyFile},
    {u"There is a folder with the name of archive", Meaning::FolderNamedLikeArchive},
    {u"update operations are not supported for this archive", Meaning::NotUpdatable},
    {u"Updating for multivolume archives is not implemented", Meaning::VolumesNotUpdatable},
    {u"It is not allowed to include archive to itself", Meaning::ArchiveInItself},
    {u"Archive file size exceeds 4 GB", Meaning::TooLarge},
};

// Older engines write "Can not" where 7-Zip 26 writes "Cannot".
QString modern(QStringView line)
{
    // Trimming removes indentation and a carriage return, so the code below can compare whole
    // lines exactly. The replacement is case-sensitive and leaves the rest of the wording alone.
    QString text = line.trimmed().toString();
    text.replace(QLatin1StringView("Can not "), QLatin1StringView("Cannot "));
    return text;
}

// The errno of "errno=28" at the start of text, 0 when there is none.
int errnoOf(QStringView text)
{
    // "errno=28 : No space left" stops at the blank and gives 28. Missing digits or a number too
    // large for int give 0 as well, so callers test for a value above 0.
    if (!text.startsWith(u"errno="))
        return 0;
    qsizetype end = 6;
    while (end < text.size() && text.at(end).isDigit())
        ++end;
    return text.sliced(6, end - 6).toInt();
}

// "errno=N : <text> : <path>" or "<path>": the path, and *error the errno.
// The system's text holds no " : "; a name may.
QString pathAfterErrno(QStringView rest, int *error)
{
    // "errno=13 : Permission denied : /t/a : b" splits into four parts; the first two go and the
    // rest is joined again as "/t/a : b", with 13 in *error. Without an errno the text comes back
    // whole and *error is not touched, so the caller must set it to 0 first.
    QList<QStringView> parts = rest.split(u" : ");
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (const int e = errnoOf(parts.at(i)); e > 0) {
            *error = e;
            // The errno may be the last part, with no text after it; the bound then removes just
            // that one part.
            parts.remove(i, qMin<qsizetype>(2, parts.size() - i));
            break;
        }
    }
    QStringList names;
    for (QStringView p : parts)
        names << p.toString();
    return names.join(QStringLiteral(" : "));
}

// Whether line begins with phrase as a whole: the end of the line or " : ".
bool opensWith(QStringView line, QStringView phrase)
{
    // The check after the phrase keeps "CRC Failed" from matching "CRC Failed in encrypted file.
    // Wrong password?", whose next characters are " in" and not " : ". Without it, a wrong
    // password could be reported as damaged data.
    return line.startsWith(phrase)
        && (line.size() == phrase.size() || line.sliced(phrase.size()).startsWith(u" : "));
}

// The first match wins, so table order decides between phrases that both fit. The pointer leads
// into the table itself; null means no phrase fits.
const Phrase *find(const Phrase *begin, const Phrase *end, QStringView line)
{
    for (const Phrase *p = begin; p != end; ++p) {
        if (opensWith(line, p->text))
            return p;
    }
    return nullptr;
}

// Takes the length from the array's type, so a table can grow without a count or an end mark.
template <size_t N>
const Phrase *find(const Phrase (&table)[N], QStringView line)
{
    return find(table, table + N, line);
}

// A line that only counts or marks ("Sub items Errors: 2", "--"): never a name.
bool isMarker(QStringView line)
{
    // Asked before a following line is taken as a name. A real name that looks like a marker, such
    // as "a = b", is turned down too: the finding then goes without a name rather than with a
    // wrong one.
    return line.isEmpty() || line.startsWith(u"--") || line.contains(u" = ") || line.endsWith(u':')
        || line.contains(u"ERROR") || line.contains(u"WARNING") || line.startsWith(u"Errors: ")
        || line.startsWith(u"Warnings: ") || line.startsWith(u"Can't open as archive: ");
}

// What names the archive a line is about: "Testing archive: a.7z".
QString archiveNamed(QStringView line)
{
    // "Testing archive: /t/a.7z" gives "/t/a.7z", with its folder; an empty result means the line
    // is no such heading.
    for (QStringView lead :
         {QStringView(u"Testing archive: "), QStringView(u"Extracting archive: "),
          QStringView(u"Listing archive: "), QStringView(u"Open archive: "),
          QStringView(u"Updating archive: "), QStringView(u"Creating archive: ")}) {
        if (line.startsWith(lead))
            return line.sliced(lead.size()).toString();
    }
    return QString();
}

QString fileName(const QString &path)
{
    // Without a slash lastIndexOf() gives -1, so the cut starts at 0 and the whole text is kept.
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

class Reader
{
public:
    explicit Reader(QStringView cleaned)
    {
        // Blank lines are kept, because they end some of the blocks read below. The lines are
        // copied, so the caller's text need not outlive the constructor.
        for (QStringView line : cleaned.split(u'\n'))
            m_lines << modern(line);
    }

    QList<Finding> read()
    {
        // Handlers may leave m_at at or past the end, which simply ends the loop. m_found is not
        // cleared here, so a Reader is meant for one run.
        for (m_at = 0; m_at < m_lines.size(); ++m_at)
            readLine(m_lines.at(m_at));
        return m_found;
    }

private:
    void add(Meaning meaning, const QString &name, const QString &other = QString(), int error = 0,
             bool warning = false)
    {
        const Finding f{meaning, name, other, error, warning};
        // The engine can print one problem twice, as it happens and again in a summary; an equal
        // finding is kept once, at its first place.
        if (!m_found.contains(f))
            m_found << f;
    }

    // The next line after m_at that says something, empty when none does.
    QString next(qsizetype offset = 1) const
    {
        // Looks ahead without moving m_at and counts just the lines with text: with "x", a blank
        // line and "y" after the cursor, next() gives "x" and next(2) gives "y".
        qsizetype at = m_at;
        for (qsizetype left = offset; left > 0;) {
            if (++at >= m_lines.size())
                return QString();
            if (!m_lines.at(at).isEmpty())
                --left;
        }
        return m_lines.at(at);
    }

    // Moves past the next line that says something.
    void skipNext()
    {
        // With no such line left, m_at ends at the size of m_lines, so a caller that reads the
        // line there must check the range first.
        while (++m_at < m_lines.size() && m_lines.at(m_at).isEmpty()) {
        }
    }

    // Each test returns once it has handled the line, and a line that matches none is ignored. The
    // reference stays valid while handlers run, as m_lines does not change after construction.
    void readLine(const QString &line)
    {
        if (const QString named = archiveNamed(line); !named.isEmpty()) {
            m_archive = fileName(named);
            return;
        }
        // An archive's properties follow "--" (a volume set's inner archive "----").
        if (line.startsWith(u"Path = ") && m_at > 0
            && (m_lines.at(m_at - 1) == u"--" || m_lines.at(m_at - 1) == u"----")) {
            // Requiring the rule directly above keeps a member's own "Path = " line in a listing
            // from being taken for the archive.
            m_archive = fileName(line.sliced(7));
            return;
        }
        if (line == u"ERRORS:" || line == u"WARNINGS:") {
            // No format is passed, so "Is not archive" in this block stays the general NotArchive.
            readBlock(m_archive, line == u"WARNINGS:", QString());
            return;
        }
        if (line.startsWith(u"Open ERROR: ")) {
            readOpenError(line.sliced(12));
            return;
        }
        if (line == u"System ERROR:") {
            // next() only peeks; readSystemError() moves past the line itself once it has judged
            // it.
            readSystemError(next());
            return;
        }
        if (line == u"Error:") {
            readUpdateError();
            return;
        }
        if (line == u"Scan WARNINGS for files and folders:") {
            readScanWarnings();
            return;
        }
        if (line.startsWith(u"Missing volume : ")) {
            add(Meaning::MissingVolume, line.sliced(17));
            return;
        }
        if (line.startsWith(u"Can't open volume: ")) {
            add(Meaning::VolumeUnopened, line.sliced(19));
            return;
        }
        // Errors and warnings share their wordings, so one path reads both and the flag travels
        // along into the finding. The plural "ERRORS:" and "WARNINGS:" do not start this way and
        // were handled above.
        const bool warning = line.startsWith(u"WARNING:");
        if (line.startsWith(u"ERROR:") || warning) {
            QString rest = line.sliced(warning ? 8 : 6).trimmed();
            if (rest.isEmpty()) {
                // "ERROR:" with its text on the next line.
                skipNext();
                // The output may stop right after "ERROR:", and then there is nothing to report.
                if (m_at >= m_lines.size())
                    return;
                rest = m_lines.at(m_at);
            }
            readError(rest, warning);
        }
    }

    // Goes from the most certain form to the least: a known phrase, a leading errno, the listing's
    // one-line form, the forms that need the next lines, and finally Unknown with the text as it
    // stands. Unknown must come last, or it would take lines that a later test understands.
    void readError(const QString &rest, bool warning)
    {
        if (const Phrase *p = find(kLinePhrases, rest)) {
            // Just the first separator is cut: "CRC Failed : a : b.txt" leaves "a : b.txt", so a
            // name that contains " : " survives.
            QStringView tail = QStringView(rest).sliced(p->text.size());
            if (tail.startsWith(u" : "))
                tail = tail.sliced(3);
            switch (p->shape) {
            case Shape::Member:
                // A phrase with nothing after it is about the archive being read.
                add(p->meaning, tail.isEmpty() ? m_archive : tail.toString(), QString(), 0,
                    warning);
                return;
            case Shape::Link: {
                // Splits at the last separator, so for "a : b : ../x" the member is "a : b" and
                // the target "../x". With no separator the whole text is the member and the target
                // stays empty.
                const qsizetype split = tail.lastIndexOf(u" : ");
                add(p->meaning, split < 0 ? tail.toString() : tail.first(split).toString(),
                    split < 0 ? QString() : tail.sliced(split + 3).toString(), 0, warning);
                return;
            }
            case Shape::Output: {
                // Must start at 0, since a line that holds just a path leaves it unset.
                int error = 0;
                const QString path = pathAfterErrno(tail, &error);
                add(p->meaning, path, QString(), error, warning);
                return;
            }
            case Shape::Alone:
                add(p->meaning, m_archive, QString(), 0, warning);
                return;
            case Shape::Below: {
                // The name is peeked at, not passed over, so a marker found here is still read by
                // readLine() in its turn.
                const QString name = next();
                add(p->meaning, isMarker(name) ? QString() : name, QString(), 0, warning);
                return;
            }
            }
        }
        if (const int error = errnoOf(rest); error > 0) {
            // "errno=2 : No such file or directory" and the file on the
            // next line, or after it on the same one.
            int e = 0;
            // Both parts of "errno=2 : No such file or directory" are removed, which leaves no
            // name and sends the code to the next line; with " : a.7z" after them the name is
            // "a.7z". The number in e equals error, as both come from the start of rest.
            QString name = pathAfterErrno(rest, &e);
            // A marker is not a name and must stay unread, or the block it opens would be lost.
            if (name.isEmpty() && !isMarker(next())) {
                name = next();
                skipNext();
            }
            // The same errno form means a file that could not be read when it is a warning, and
            // one that could not be opened when it is an error.
            add(warning ? Meaning::CannotRead : Meaning::CannotOpen, name, QString(), error,
                warning);
            return;
        }
        // "ERROR: a.bin : Cannot open the file as archive" (a listing).
        if (rest.endsWith(u" : Cannot open the file as archive")) {
            // 34 is the length of the ending tested above, separator included.
            add(Meaning::NotArchive, fileName(rest.chopped(34)));
            return;
        }
        // "ERROR: <archive>" and why it did not open on the next line, or
        // a name and "Open ERROR: ..." after it.
        const QString reason = next();
        if (reason == u"Cannot open the file as archive") {
            add(Meaning::NotArchive, fileName(rest));
            // The reason has been used; passing it keeps the cursor on the last line that belongs
            // to this error.
            skipNext();
            return;
        }
        if (reason == u"Cannot open encrypted archive. Wrong password?") {
            add(Meaning::EncryptedHeader, fileName(rest));
            skipNext();
            return;
        }
        // Adds no finding yet: readOpenError() reports it when the loop reaches that line, with
        // the name kept here. Looking two lines ahead allows for one line of text in between.
        if (next(2).startsWith(u"Open ERROR: ") || reason.startsWith(u"Open ERROR: ")) {
            m_opening = fileName(rest);
            return;
        }
        // An unknown wording may still carry an errno somewhere inside, so it is searched for in
        // the whole text and not just at the start.
        const qsizetype at = rest.indexOf(u"errno=");
        add(Meaning::Unknown, rest, QString(), at < 0 ? 0 : errnoOf(QStringView(rest).sliced(at)),
            warning);
    }

    // "Open ERROR: Cannot open the file as [7z] archive" and the reasons in
    // the "ERRORS:" block below it.
    void readOpenError(QStringView text)
    {
        // The name is copied before m_opening is cleared. Clearing makes it good for one "Open
        // ERROR:" line, so a later one falls back to m_archive.
        const QString archive = m_opening.isEmpty() ? m_archive : m_opening;
        m_opening.clear();
        static const QRegularExpression typed(
            QStringLiteral(R"(^Cannot open the file as \[(.+)\] archive$)"));
        const QRegularExpressionMatch m = typed.match(text);
        if (text == u"Cannot open the file as archive") {
            add(Meaning::NotArchive, archive);
            return;
        }
        // Neither of the two known wordings: the archive is still reported, without a cause.
        if (!m.hasMatch()) {
            add(Meaning::Unknown, archive);
            return;
        }
        const QString type = m.captured(1);
        // The block is read here and not left to readLine(), because only this place knows the
        // format: "Is not archive" under "[7z]" then becomes NotThisFormat with "7z". When no
        // reason follows, the archive is reported as damaged for that format.
        if (next() == u"ERRORS:") {
            skipNext();
            if (readBlock(archive, false, type))
                return;
        }
        add(Meaning::DamagedFormat, archive, type);
    }

    // The reasons of an "ERRORS:" or "WARNINGS:" block at m_at, about
    // archive (type: the format the engine tried, when it did not open);
    // whether there were any. m_at ends on the block's last line.
    bool readBlock(const QString &archive, bool warning, const QString &type)
    {
        bool any = false;
        // Tests the line ahead before stepping onto it, so the line that ends the block (a blank,
        // a rule, a property or the next heading) is left for readLine().
        while (m_at + 1 < m_lines.size()) {
            const QString &line = m_lines.at(m_at + 1);
            if (line.isEmpty() || line.startsWith(u"--") || line.contains(u" = ")
                || line.endsWith(u':'))
                break;
            ++m_at;
            // Set for a line that is skipped further down too: the caller must know that reasons
            // were given, even when none of them added a finding.
            any = true;
            if (line.startsWith(u"Missing volume : ")) {
                add(Meaning::MissingVolume, line.sliced(17), QString(), 0, warning);
                continue;
            }
            if (line.startsWith(u"Can't open volume: ")) {
                add(Meaning::VolumeUnopened, line.sliced(19), QString(), 0, warning);
                continue;
            }
            const Phrase *p = find(kArchivePhrases, line);
            // A reason outside the table becomes Unknown, and its own text then takes the place of
            // the archive's name in the finding.
            Meaning meaning = p ? p->meaning : Meaning::Unknown;
            // Headers that do not decrypt are what the password said already.
            if (meaning == Meaning::HeadersError
                && m_found.contains(Finding{Meaning::EncryptedHeader, archive, {}, 0, false}))
                continue;
            // With a format at hand the narrower meaning is used, whose sentence can name that
            // format.
            if (meaning == Meaning::NotArchive && !type.isEmpty())
                meaning = Meaning::NotThisFormat;
            add(meaning, meaning == Meaning::Unknown ? line : archive,
                meaning == Meaning::NotThisFormat ? type : QString(), 0, warning);
        }
        return any;
    }

    void readSystemError(const QString &text)
    {
        // An errno is kept as a number without a name. Of the named codes, "not implemented" and
        // "invalid argument" are read as an operation this archive does not support, and running
        // out of memory has its own meaning.
        if (const int error = errnoOf(text); error > 0)
            add(Meaning::SystemError, QString(), QString(), error);
        else if (text.startsWith(u"E_NOTIMPL") || text.startsWith(u"E_INVALIDARG"))
            add(Meaning::NotUpdatable, m_archive);
        else if (text.startsWith(u"E_OUTOFMEMORY"))
            add(Meaning::OutOfMemory, m_archive);
        else
            add(Meaning::Unknown, text);
        // Passes the line that was peeked at, so that the main loop does not read it again.
        skipNext();
    }

    // "Error:", the phrase, then the file and "errno=N : <text>" where given.
    void readUpdateError()
    {
        skipNext();
        if (m_at >= m_lines.size())
            return;
        const Phrase *p = find(kUpdatePhrases, m_lines.at(m_at));
        if (!p) {
            // Without a known phrase the lines below cannot be placed, so just this one is kept as
            // text.
            add(Meaning::Unknown, m_lines.at(m_at));
            return;
        }
        QString name;
        int error = 0;
        // "cannot open file", "/t/a.7z", "errno=13 : Permission denied" gives CannotCreateFile,
        // "/t/a.7z" and 13. The first line without an errno is the file and further ones are
        // ignored; with several errnos the last one counts. A blank line or a heading ends the
        // group.
        while (m_at + 1 < m_lines.size() && !m_lines.at(m_at + 1).isEmpty()
               && !m_lines.at(m_at + 1).endsWith(u':')) {
            const QString &line = m_lines.at(++m_at);
            if (const int e = errnoOf(line); e > 0)
                error = e;
            else if (name.isEmpty())
                name = line;
        }
        // A phrase that comes without a file is about the archive being updated.
        add(p->meaning, name.isEmpty() ? m_archive : name, QString(), error);
    }

    // "Scan WARNINGS for files and folders:", then "<name> : errno=N : <text>"
    // a line up to a rule.
    void readScanWarnings()
    {
        // Blank lines do not end this block, unlike the others; only a rule or the end of the
        // output does.
        while (m_at + 1 < m_lines.size() && !m_lines.at(m_at + 1).startsWith(u"----")) {
            const QString &line = m_lines.at(++m_at);
            if (line.isEmpty())
                continue;
            int error = 0;
            // "a/b.txt : errno=13 : Permission denied" is cut at the first such mark into
            // "a/b.txt" and 13; the 3 skips the separator. A line without the mark is a name as a
            // whole, with errno 0.
            const qsizetype at = line.indexOf(u" : errno=");
            if (at >= 0)
                error = errnoOf(QStringView(line).sliced(at + 3));
            add(Meaning::CannotRead, at >= 0 ? line.first(at) : line, QString(), error, true);
        }
    }

    QStringList m_lines;
    // The cursor all handlers share: after a handler it must stand on the last line used, not on
    // the next one to read.
    qsizetype m_at = 0;
    // Archives are named by their file names: an alert is about one already.
    QString m_archive; // the archive the lines are about
    QString m_opening; // the archive an "Open ERROR:" below is about
    QList<Finding> m_found;
};

} // namespace

QList<EngineErrors::Finding> EngineErrors::read(QStringView cleaned)
{
    // A new Reader for every call, so no archive name or finding carries over from one output to
    // the next.
    return Reader(cleaned).read();
}

bool EngineErrors::isVolume(const QString &name)
{
    // Matches "a.7z.001", "a.z01" and "a.part2.rar" in any letter case, but not "a.7z", "a.rar" or
    // "a.1234", since exactly three digits must follow the dot.
    static const QRegularExpression volume(QStringLiteral(R"(\.(\d{3}|z\d{2}|part\d+\.rar)$)"),
                                           QRegularExpression::CaseInsensitiveOption);
    return volume.match(name).hasMatch();
}

bool EngineErrors::unreadableArchive(Meaning meaning)
{
    // Looks at the meaning alone, not at whether the finding was a warning. A meaning added later
    // counts as readable until it is listed here.
    switch (meaning) {
    case Meaning::EncryptedHeader:
    case Meaning::HeadersError:
    case Meaning::NotArchive:
    case Meaning::NotThisFormat:
    case Meaning::DamagedFormat:
    case Meaning::EarlyEnd:
    case Meaning::UnavailableStart:
    case Meaning::MissingVolume:
    case Meaning::VolumeUnopened:
        return true;
    default:
        return false;
    }
}

// The sentence comes from the meaning and the names; the errno and the warning flag are not put
// into words, so a caller that wants them shown adds them itself. An empty result means there is
// nothing fitting to say.
QString EngineErrors::sentence(const Finding &f)
{
    const QString &archive = f.name;
    // QT_TR_NOOP marks each literal for the translation tools, which could not find it behind a
    // variable; tr() then looks it up at run time. Both helpers fill "%1" with the same name.
    const auto named = [&f](const char *text) { return tr(text).arg(f.name); };
    const auto aboutArchive = [&archive](const char *text) { return tr(text).arg(archive); };
    // Without a name the sentence would show empty quotation marks. The three meanings let through
    // have sentences that name nothing.
    if (f.name.isEmpty() && f.meaning != Meaning::OutOfMemory
        && f.meaning != Meaning::ArchiveInItself && f.meaning != Meaning::FolderNamedLikeArchive)
        return QString();
    switch (f.meaning) {
    case Meaning::Unknown:
    case Meaning::SystemError:
        // Neither has a wording of its own here, so the caller has to fall back on the raw text or
        // the errno.
        return QString();
    case Meaning::CrcFailed:
        return named(QT_TR_NOOP("「%1」的数据已损坏（校验和不符）。"));
    case Meaning::DataError:
        return named(QT_TR_NOOP("「%1」的数据已损坏。"));
    case Meaning::EncryptedData:
        return named(QT_TR_NOOP("「%1」无法解开：密码不对，或数据已损坏。"));
    case Meaning::WrongPassword:
        return named(QT_TR_NOOP("「%1」的密码不对。"));
    case Meaning::EncryptedHeader:
        return aboutArchive(QT_TR_NOOP("无法打开「%1」：密码不对，或压缩包已损坏。"));
    case Meaning::UnsupportedMethod:
        return named(QT_TR_NOOP("「%1」使用了 7zz 不支持的压缩方法。"));
    case Meaning::UnsupportedFeature:
        return named(QT_TR_NOOP("「%1」使用了 7zz 不支持的功能。"));
    case Meaning::HeadersError:
        return named(QT_TR_NOOP("「%1」的文件头已损坏。"));
    case Meaning::NotArchive:
        return aboutArchive(QT_TR_NOOP("「%1」不是压缩包，或者是 7zz 不认识的格式。"));
    case Meaning::NotThisFormat:
        // The two-argument arg() fills both places in one pass, so a name that itself contains
        // "%2" is not filled a second time, as it would be with chained calls.
        return tr("「%1」不是有效的 %2 压缩包。").arg(archive, f.other);
    case Meaning::DamagedFormat:
        return tr("「%1」已损坏，无法作为 %2 压缩包打开。").arg(archive, f.other);
    case Meaning::EarlyEnd:
        // For a volume such as "a.7z.001" an early end more likely means that later volumes are
        // absent than that this file is cut short, so the sentence says so.
        if (isVolume(f.name))
            return aboutArchive(
                QT_TR_NOOP("「%1」所在的分卷不全：缺少后面的分卷，或某一卷不完整。"));
        return named(QT_TR_NOOP("「%1」不完整：数据提前结束。"));
    case Meaning::MissingVolume:
        return aboutArchive(QT_TR_NOOP("缺少分卷「%1」。"));
    case Meaning::VolumeUnopened:
        return aboutArchive(QT_TR_NOOP("无法打开分卷「%1」。"));
    case Meaning::UnavailableData:
        return named(QT_TR_NOOP("「%1」的数据不在这些分卷中：可能缺少分卷。"));
    case Meaning::UnavailableStart:
        return aboutArchive(QT_TR_NOOP("「%1」缺少开头的部分：它可能是分卷压缩包中后面的一卷。"));
    case Meaning::UnconfirmedStart:
        return aboutArchive(QT_TR_NOOP("无法确认「%1」从哪里开始：前面可能缺少数据。"));
    case Meaning::DataAfterEnd:
        return named(QT_TR_NOOP("「%1」的数据之后还有多余的内容。"));
    case Meaning::OpenWithOffset:
        return aboutArchive(QT_TR_NOOP("「%1」中的压缩包前面还有其他数据。"));
    case Meaning::DangerousLink:
        return tr("链接「%1」指向「%2」，会写到解压位置之外，已跳过。").arg(f.name, f.other);
    case Meaning::LinkViaLink:
        return tr("链接「%1」（指向「%2」）要经由另一个链接写入，可能写到解压位置之外，已跳过。")
            .arg(f.name, f.other);
    case Meaning::HardLinkToLink:
        return named(QT_TR_NOOP("「%1」是指向符号链接的硬链接，已跳过。"));
    case Meaning::CannotWrite:
        return named(QT_TR_NOOP("无法写入「%1」。"));
    case Meaning::CannotCreateFolder:
        return named(QT_TR_NOOP("无法创建文件夹「%1」。"));
    case Meaning::CannotCreateDestination:
        return named(QT_TR_NOOP("无法创建目标文件夹「%1」。"));
    case Meaning::CannotReplace:
        return named(QT_TR_NOOP("无法替换已有的「%1」。"));
    case Meaning::CannotCreateLink:
        return named(QT_TR_NOOP("无法创建链接「%1」。"));
    case Meaning::CannotSetAttributes:
        return named(QT_TR_NOOP("无法设置「%1」的属性。"));
    case Meaning::CannotRead:
        return named(QT_TR_NOOP("无法读取「%1」。"));
    case Meaning::CannotOpen:
        return named(QT_TR_NOOP("无法打开「%1」。"));
    case Meaning::CannotCreateFile:
        return named(QT_TR_NOOP("无法创建文件「%1」。"));
    case Meaning::CannotReplaceArchive:
        return aboutArchive(QT_TR_NOOP("无法用新写好的压缩包替换「%1」。"));
    case Meaning::ReadOnlyFile:
        return aboutArchive(QT_TR_NOOP("「%1」是只读文件。"));
    case Meaning::FolderNamedLikeArchive:
        return tr("已有与压缩包同名的文件夹。");
    case Meaning::ArchiveInItself:
        return tr("不能把压缩包加入它自己。");
    case Meaning::DuplicateOnDisk:
        return named(QT_TR_NOOP("要加入的项目中有多个名为「%1」的项目。"));
    case Meaning::DuplicateInArchive:
        return named(QT_TR_NOOP("压缩包中有多个名为「%1」的项目。"));
    case Meaning::TooLarge:
        return aboutArchive(QT_TR_NOOP("「%1」超过了这种格式 4 GB 的上限。"));
    case Meaning::NotUpdatable:
        return aboutArchive(QT_TR_NOOP("7zz 不能对「%1」这种压缩包执行这项操作。"));
    case Meaning::VolumesNotUpdatable:
        return aboutArchive(QT_TR_NOOP("7zz 不能修改分卷压缩包「%1」。"));
    case Meaning::OutOfMemory:
        return tr("内存不足。");
    case Meaning::MemoryLimit:
        return aboutArchive(QT_TR_NOOP("解压「%1」需要的内存超过了允许的上限，已跳过。"));
    }
    // The switch has no default, so the compiler can warn about a meaning without a case; this
    // line catches a value outside the list.
    return QString();
}
