#include "EngineOutcome.h"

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
    const QString cleaned = cleanText(result.output());
    if ((result.kind() == Kind::Warning
         || (result.kind() == Kind::Failed && result.exitCode() == 2))
        && onlyDataAfterEnd(cleaned)) {
        outcome.m_warning = tr("压缩包的数据之后还有多余的内容，已忽略。");
        return outcome;
    }
    outcome.m_kind = result.kind() == Kind::WrongPassword ? EngineOutcome::Kind::WrongPassword
                                                          : EngineOutcome::Kind::Failed;
    if (result.kind() == Kind::Signalled) {
        outcome.m_cause = tr("7zz 已被终止（信号 %1）").arg(result.signal());
    } else if (result.started()) {
        // The engine reports the errno of a failed file operation as a
        // number: "Failure to write block : errno=28 : ...".
        static const QRegularExpression reported(QStringLiteral("errno=(\\d+)"));
        const QRegularExpressionMatch m = reported.match(cleaned);
        bool ok = false;
        const int error = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
        // Unless the data ended early: what its reader said then follows
        // from that (a stream's reader reports "errno=1", which is no
        // missing permission, or a "Data Error" in the member it was in).
        if (mentionsEarlyEnd(cleaned))
            outcome.m_cause = tr("压缩包不完整：数据提前结束");
        else if (ok && error > 0)
            outcome.m_cause = SystemError::text(error);
    }
    outcome.m_summary = errorLine(cleaned);
    outcome.m_message = cleaned;
    if (cleaned.size() > tail) {
        // From the start of a line, so the alert opens with whole words.
        outcome.m_message = cleaned.right(tail);
        const qsizetype lineEnd = outcome.m_message.indexOf(u'\n');
        if (lineEnd >= 0 && lineEnd + 1 < outcome.m_message.size())
            outcome.m_message.remove(0, lineEnd + 1);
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

QString EngineOutcome::testVerdict(bool passed, QStringView cleaned)
{
    if (!passed) {
        const QString error = errorLine(cleaned);
        return error.isEmpty() ? tr("测试发现错误")
                               : fillPlaceholders(tr("测试发现错误：%@"), {error});
    }
    // The summary at the end: "Archives: 2" for several, then "Files: 14".
    QString archives, files;
    for (QStringView line : cleaned.split(u'\n')) {
        if (line.startsWith(u"Archives: "))
            archives = line.sliced(10).trimmed().toString();
        else if (line.startsWith(u"Files: "))
            files = line.sliced(7).trimmed().toString();
    }
    if (files.isEmpty())
        return tr("测试通过");
    const int fileCount = files.toInt();
    if (!archives.isEmpty() && archives != u"1")
        return tr("测试通过：%1，%2")
            .arg(tr("%Ln 个压缩包", nullptr, archives.toInt()),
                 tr("%Ln 个文件", nullptr, fileCount));
    return tr("测试通过：%Ln 个文件", nullptr, fileCount);
}

QString EngineOutcome::details() const
{
    QStringList parts;
    if (!m_cause.isEmpty())
        parts << m_cause;
    if (!m_summary.isEmpty() && m_summary != m_message)
        parts << m_summary;
    if (!m_message.isEmpty())
        parts << m_message;
    return parts.join(u"\n\n");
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
        questions->alert(tr("密码错误"), tr("请输入正确的密码后重试。"));
        return true;
    case Kind::Failed:
        questions->alert(failureTitle(action), details());
        return true;
    }
    return false;
}
