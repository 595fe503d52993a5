/*
 * Builds the value that tells how an engine run ended: each factory starts from a default result
 * and fills in only what that ending has, so exit code and signal otherwise stay 0.
 */
#include "EngineResult.h"

#include "EngineOutcome.h"

// Zero wins before the output is searched; a wrong-password message outranks the warning, so code
// 1 with one gives WrongPassword.
EngineResult EngineResult::exited(int code, QString output)
{
    EngineResult r;
    r.m_code = code;
    // The engine's own rule: 1 is a warning, anything above it an error.
    if (code == 0)
        r.m_kind = Kind::Ok;
    else if (EngineOutcome::mentionsWrongPassword(output))
        r.m_kind = Kind::WrongPassword;
    else
        r.m_kind = code == 1 ? Kind::Warning : Kind::Failed;
    // Moved only now, since the password check above reads it.
    r.m_output = std::move(output);
    return r;
}

EngineResult EngineResult::killed(int signal, QString output)
{
    EngineResult r;
    r.m_kind = Kind::Signalled;
    r.m_signal = signal;
    r.m_output = std::move(output);
    return r;
}

EngineResult EngineResult::stoppedByUser(QString output)
{
    EngineResult r;
    r.m_kind = Kind::Cancelled;
    r.m_output = std::move(output);
    return r;
}

// Leaves this result unchanged; noting "a", then "b" on the returned copy, gives "a\nb", and an
// empty note adds no line.
EngineResult EngineResult::noted(const QString &note) const
{
    EngineResult r = *this;
    if (!note.isEmpty())
        r.m_note = r.m_note.isEmpty() ? note : r.m_note + u'\n' + note;
    return r;
}

EngineResult EngineResult::notStarted(QString why)
{
    EngineResult r;
    r.m_kind = Kind::NotStarted;
    r.m_output = std::move(why);
    return r;
}
