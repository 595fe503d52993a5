#include "EngineOutcome.h"

#include "Questions.h"

EngineOutcome EngineOutcome::of(int status, const QString &output, qsizetype tail)
{
    EngineOutcome outcome;
    if (status == 0)
        return outcome;
    if (status == -2) {
        outcome.m_kind = Kind::Cancelled;
        return outcome;
    }
    outcome.m_kind = status != -1 && mentionsWrongPassword(output) ? Kind::WrongPassword
                                                                   : Kind::Failed;
    outcome.m_message = output.size() > tail ? output.right(tail) : output;
    return outcome;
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
        questions->alert(failureTitle(action), m_message);
        return true;
    }
    return false;
}
