#pragma once

#include <QString>

/// How one engine run ended: the one result every run gives (EngineProcess),
/// and the one status convention of the application.
///
///  - Ok: the engine exited with 0;
///  - Warning: it exited with 1, the engine's "non fatal" errors (a file it
///    could not read): what it wrote is whole;
///  - Failed: any other exit status;
///  - WrongPassword: a failure whose output carries one of the engine's
///    wrong-password messages (EngineOutcome::mentionsWrongPassword());
///  - Cancelled: the user (or the caller) stopped it;
///  - Signalled: something else killed it, with signal();
///  - NotStarted: it never ran; output() says why: in words of ours on its
///    first line, what the system said below it.
///
/// EngineOutcome reads a result for people: the cause first, the error in
/// one line, the end of the cleaned output.
class EngineResult
{
public:
    enum class Kind { Ok, Warning, Failed, WrongPassword, Cancelled, Signalled, NotStarted };

    EngineResult() = default;
    static EngineResult exited(int code, QString output);
    static EngineResult killed(int signal, QString output);
    static EngineResult stoppedByUser(QString output = QString());
    static EngineResult notStarted(QString why);

    Kind kind() const { return m_kind; }
    /// The exit status of an engine that exited (Ok, Warning, Failed,
    /// WrongPassword), else 0.
    int exitCode() const { return m_code; }
    /// The signal that killed it (Signalled), else 0.
    int signal() const { return m_signal; }
    /// What the engine wrote, standard output and error in arrival order
    /// (as much as the run kept); for NotStarted the reason.
    const QString &output() const { return m_output; }

    bool ok() const { return m_kind == Kind::Ok; }
    bool cancelled() const { return m_kind == Kind::Cancelled; }
    bool started() const { return m_kind != Kind::NotStarted; }
    /// Whether the engine finished its work, with or without a warning:
    /// whatever it wrote is whole.
    bool whole() const { return m_kind == Kind::Ok || m_kind == Kind::Warning; }

private:
    Kind m_kind = Kind::Ok;
    int m_code = 0;
    int m_signal = 0;
    QString m_output;
};
