#include "EngineOutcome.h"

#include "EngineErrors.h"
#include "Questions.h"
#include "SystemError.h"
#include "Values.h"

#include <QRegularExpression>

namespace {

// Whether line names one of the engine's phrases about an archive's data:
// as the whole line (an archive's "ERRORS:" block) or as "ERROR: <phrase> :
// <archive>". A member merely named like a phrase names none: its name
// follows another phrase.
bool names(QStringView line, QStringView phrase)
{
    line = line.trimmed();
    return line == phrase || (line.startsWith(u"ERROR: ") && line.sliced(7).startsWith(phrase));
}

constexpr QStringView kDataAfterEnd = u"There are some data after the end of the payload data";

// Whether the data of an archive (or of its compressed stream) ended early.
bool mentionsEarlyEnd(QStringView cleaned)
{
    for (QStringView line : cleaned.split(u'\n')) {
        if (names(line, u"Unexpected end of archive") || names(line, u"Unexpected end of data"))
            return true;
    }
    return false;
}

// The cause when the data ended early: of a volume set, that a volume is
// missing or cut; else the archive's name where the engine gives it.
QString earlyEnd(const QList<EngineErrors::Finding> &findings)
{
    QString named;
    for (const EngineErrors::Finding &f : findings) {
        if (f.meaning != EngineErrors::Meaning::EarlyEnd)
            continue;
        if (EngineErrors::isVolume(f.name))
            return EngineErrors::sentence(f);
        if (named.isEmpty())
            named = EngineErrors::sentence(f);
    }
    return named.isEmpty() ? EngineOutcome::tr("压缩包不完整：数据提前结束") : named;
}

// The errno the engine reports for its own file operations ("Cannot open
// output file : errno=20 : ...", "System ERROR:" and "errno=28 : ..."), 0
// when none. An archive that could not be read comes first: the errno
// after it follows from it ("errno=1" when adding to a file that is no
// archive).
int reportedErrno(const QList<EngineErrors::Finding> &findings, QStringView cleaned)
{
    for (const EngineErrors::Finding &f : findings) {
        if (EngineErrors::unreadableArchive(f.meaning))
            return 0;
        if (f.error > 0)
            return f.error;
    }
    // A line the table does not know may still give one.
    static const QRegularExpression reported(QStringLiteral("errno=(\\d+)"));
    const QRegularExpressionMatch m = reported.match(cleaned);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

// The sentences of what the engine found: one for each kind (naming the
// first of its kind), at most three kinds, then how many more there are.
// Warnings are said only where there is no error (beside one they are
// mostly its echo: a damaged header leaves "data after the end"). An early
// end is the cause already.
QStringList sentencesOf(const QList<EngineErrors::Finding> &findings, bool endedEarly)
{
    constexpr qsizetype shownKinds = 3;
    QList<EngineErrors::Meaning> kinds;
    QStringList shown;
    qsizetype total = 0;
    bool errors = false;
    for (const bool warnings : {false, true}) {
        for (const EngineErrors::Finding &f : findings) {
            if (f.warning != warnings
                || (endedEarly && f.meaning == EngineErrors::Meaning::EarlyEnd))
                continue;
            const QString sentence = EngineErrors::sentence(f);
            if (sentence.isEmpty())
                continue;
            ++total;
            errors = errors || !warnings;
            if ((warnings && errors) || kinds.contains(f.meaning) || kinds.size() == shownKinds)
                continue;
            kinds << f.meaning;
            shown << sentence;
        }
    }
    if (total > shown.size())
        shown << EngineOutcome::tr("另有 %n 处问题，详见详细信息。", nullptr,
                                   int(total - shown.size()));
    return shown;
}

} // namespace

EngineOutcome EngineOutcome::of(const EngineResult &result, qsizetype tail)
{
    using Kind = EngineResult::Kind;
    EngineOutcome outcome;
    if (result.ok())
        return outcome;
    if (result.cancelled()) {
        outcome.m_kind = EngineOutcome::Kind::Cancelled;
        return outcome;
    }
    if (!result.started()) {
        // Our words on the first line, the system's below them.
        outcome.m_kind = EngineOutcome::Kind::Failed;
        const QString why = result.output().trimmed();
        const qsizetype lineEnd = why.indexOf(u'\n');
        outcome.m_cause = lineEnd < 0 ? why : why.first(lineEnd);
        outcome.m_tail = lineEnd < 0 ? QString() : why.sliced(lineEnd + 1).trimmed();
        outcome.m_message = outcome.m_cause.isEmpty() ? tr("无法启动 7zz。") : outcome.m_cause;
        return outcome;
    }
    const QString cleaned = cleanText(result.output());
    if ((result.kind() == Kind::Warning
         || (result.kind() == Kind::Failed && result.exitCode() == 2))
        && onlyDataAfterEnd(cleaned)) {
        outcome.m_warning = tr("压缩包的数据之后还有多余的内容，已忽略。");
        return outcome;
    }
    outcome.m_kind = result.kind() == Kind::WrongPassword ? EngineOutcome::Kind::WrongPassword
                                                          : EngineOutcome::Kind::Failed;
    const QList<EngineErrors::Finding> findings = EngineErrors::read(cleaned);
    // Unless the data ended early: what its reader said then follows from
    // that (a stream's reader reports "errno=1", which is no missing
    // permission, or a "Data Error" in the member it was in).
    const bool endedEarly = mentionsEarlyEnd(cleaned);
    if (result.kind() == Kind::Signalled)
        outcome.m_cause = tr("7zz 已被终止（信号 %1）").arg(result.signal());
    else if (endedEarly)
        outcome.m_cause = earlyEnd(findings);
    else if (const int error = reportedErrno(findings, cleaned); error > 0)
        outcome.m_cause = SystemError::text(error);

    QStringList lines;
    if (!outcome.m_cause.isEmpty())
        lines << outcome.m_cause;
    lines << sentencesOf(findings, endedEarly);
    if (lines.isEmpty())
        lines << tr("7zz 报告了错误。");
    outcome.m_message = lines.join(u'\n');

    outcome.m_summary = errorLine(cleaned);
    outcome.m_tail = cleaned;
    if (cleaned.size() > tail) {
        // From the start of a line, so the details open with whole words.
        outcome.m_tail = cleaned.right(tail);
        const qsizetype lineEnd = outcome.m_tail.indexOf(u'\n');
        if (lineEnd >= 0 && lineEnd + 1 < outcome.m_tail.size())
            outcome.m_tail.remove(0, lineEnd + 1);
    }
    return outcome;
}

QString EngineOutcome::cleanText(QStringView output)
{
    // What a terminal would show: -bsp1 draws its counter, then backspaces
    // and spaces over it, so each line is replayed with its cursor moves.
    static const QRegularExpression counter(QStringLiteral(R"(^\s*\d+(%|M Scan)(\s.*)?$)"));
    static const QLatin1StringView prompt("Enter password (will not be echoed):");
    QStringList kept;
    for (QStringView raw : output.split(u'\n')) {
        QString line;
        qsizetype cursor = 0;
        for (QChar c : raw) {
            if (c == u'\b') {
                cursor = qMax<qsizetype>(0, cursor - 1);
            } else if (c == u'\r') {
                cursor = 0;
            } else {
                if (cursor < line.size())
                    line[cursor] = c;
                else
                    line += c;
                ++cursor;
            }
        }
        line.remove(prompt);
        while (!line.isEmpty() && line.back().isSpace())
            line.chop(1);
        // The banner: "7-Zip (z) 26.02 ..." and " 64-bit locale=... Threads:2".
        const bool banner = line.startsWith(u"7-Zip")
            || (line.startsWith(u' ') && line.contains(u" locale=") && line.contains(u"Threads:"));
        // A line that held only a counter or a prompt is gone, not blank.
        if (banner || counter.match(line).hasMatch()
            || (line.isEmpty() && !raw.trimmed().isEmpty()))
            continue;
        if (line.isEmpty() && (kept.isEmpty() || kept.back().isEmpty()))
            continue;
        kept << line;
    }
    while (!kept.isEmpty() && kept.back().isEmpty())
        kept.removeLast();
    return kept.join(u'\n');
}

QString EngineOutcome::errorLine(QStringView cleaned)
{
    const QList<QStringView> lines = cleaned.split(u'\n');
    // The line after index that says something, empty when none does.
    const auto nextText = [&lines](qsizetype index) {
        for (qsizetype i = index + 1; i < lines.size(); ++i) {
            if (!lines.at(i).trimmed().isEmpty())
                return lines.at(i).trimmed().toString();
        }
        return QString();
    };
    // An archive the engine cannot open: "Open ERROR: ..." and the reason
    // under "ERRORS:" say it best; "ERROR: <archive>" above them only names it.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).startsWith(u"Open ERROR:")) {
            QString text = lines.at(i).sliced(11).trimmed().toString();
            for (qsizetype j = i + 1; j < lines.size(); ++j) {
                if (lines.at(j).trimmed() == u"ERRORS:") {
                    if (const QString reason = nextText(j); !reason.isEmpty())
                        text += u": " + reason;
                    break;
                }
            }
            return text;
        }
    }
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines.at(i).trimmed();
        if (line.startsWith(u"ERROR:")) {
            const QString rest = line.sliced(6).trimmed().toString();
            if (rest.isEmpty())
                return nextText(i);
            // "ERROR: <archive>" with the reason on the next line, written
            // as the engine writes a member's: reason, then the name.
            const QString reason = nextText(i);
            if (!rest.contains(u" : ") && !reason.isEmpty() && !reason.contains(u"ERROR")
                && !reason.contains(u" : "))
                return reason + u" : " + rest;
            return rest;
        }
    }
    // A system error says less than an error line about the same failure.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == u"System ERROR:")
            return nextText(i);
    }
    // An archive read with errors: "ERRORS:" and the reason among its
    // properties ("Type = zip", "ERRORS:", "Unexpected end of archive").
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed() == u"ERRORS:")
            return nextText(i);
    }
    return QString();
}

QString EngineOutcome::testVerdict(const EngineResult &result)
{
    const QString cleaned = cleanText(result.output());
    if (!result.ok()) {
        const EngineOutcome outcome = of(result);
        return outcome.message().isEmpty()
            ? tr("压缩包有错误。")
            : fillPlaceholders(tr("压缩包有错误：%@"), {outcome.message()});
    }
    // The summary at the end: "Archives: 2" for several, then "Files: 14".
    QString archives, files;
    for (QStringView line : cleaned.split(u'\n')) {
        if (line.startsWith(u"Archives: "))
            archives = line.sliced(10).trimmed().toString();
        else if (line.startsWith(u"Files: "))
            files = line.sliced(7).trimmed().toString();
    }
    QString verdict;
    if (files.isEmpty())
        verdict = tr("压缩包没有错误。");
    else if (!archives.isEmpty() && archives != u"1")
        verdict = tr("%1都没有错误：%2。")
                      .arg(tr("%Ln 个压缩包", nullptr, archives.toInt()),
                           tr("%Ln 个文件", nullptr, files.toInt()));
    else
        verdict = tr("压缩包没有错误：%Ln 个文件。", nullptr, files.toInt());
    // What the engine warned of ("WARNINGS:" and data after an archive's end).
    for (const QString &warning : sentencesOf(EngineErrors::read(cleaned), false))
        verdict += u'\n' + fillPlaceholders(tr("警告：%@"), {warning});
    return verdict;
}

QString EngineOutcome::engineReportHeading()
{
    return tr("7zz 的报告：");
}

QString EngineOutcome::details() const
{
    // The error line is made of several of the engine's lines: it may not
    // be in the tail as it is, and it may have been cut from the tail.
    if (!m_summary.isEmpty() && !m_tail.contains(m_summary))
        return m_tail.isEmpty() ? m_summary : m_summary + u"\n\n" + m_tail;
    return m_tail;
}

bool EngineOutcome::mentionsWrongPassword(QStringView output)
{
    // 7zz prints "ERROR: Wrong password : <name>", "ERROR: Data Error in
    // encrypted file. Wrong password? : <name>", and "Cannot open encrypted
    // archive. Wrong password?" (older: "Can not open ..."), on the line of
    // the archive's name or one of its own. Member names follow or precede
    // these phrases, so a name merely holding "encrypted" matches none.
    for (QStringView line : output.split(u'\n')) {
        if (line.startsWith(u"ERROR: Wrong password")
            || line.contains(u"encrypted file. Wrong password?")
            || line.contains(u"encrypted archive. Wrong password?"))
            return true;
    }
    return false;
}

bool EngineOutcome::mentionsNotAnArchive(QStringView output)
{
    // A file whose type the engine knows ends "Cannot open the file as [zip]
    // archive" with "Is not archive" on a line of its own (a damaged archive
    // gives another reason there); any other file gets "ERROR: <name> :
    // Cannot open the file as archive".
    for (QStringView line : output.split(u'\n')) {
        line = line.trimmed();
        if (line == u"Is not archive" || line.endsWith(u": Cannot open the file as archive"))
            return true;
    }
    return false;
}

bool EngineOutcome::onlyDataAfterEnd(QStringView cleaned)
{
    bool named = false;
    bool inErrors = false; // the lines of an "ERRORS:" block
    for (QStringView line : cleaned.split(u'\n')) {
        line = line.trimmed();
        if (inErrors && (line.isEmpty() || line.contains(u" = ")))
            inErrors = false;
        if (line == u"ERRORS:") {
            inErrors = true;
            continue;
        }
        const bool error = inErrors || line.startsWith(u"ERROR:") || line.startsWith(u"Open ERROR:")
            || line == u"System ERROR:" || line.startsWith(u"Sub items Errors:");
        if (!error)
            continue;
        if (!names(line, kDataAfterEnd))
            return false;
        named = true;
    }
    return named;
}

QString EngineOutcome::failureTitle(Action action)
{
    switch (action) {
    case Action::Extract:
        return tr("解压出错");
    case Action::Add:
        return tr("压缩出错");
    case Action::Rename:
        return tr("重命名失败");
    case Action::Delete:
        return tr("删除失败");
    }
    return QString();
}

bool EngineOutcome::report(Questions *questions, Action action) const
{
    switch (m_kind) {
    case Kind::Ok:
    case Kind::Cancelled:
        return false;
    case Kind::WrongPassword:
        questions->alert(tr("密码错误"), tr("请输入正确的密码后重试。"), details());
        return true;
    case Kind::Failed:
        questions->alert(failureTitle(action), m_message, details());
        return true;
    }
    return false;
}
