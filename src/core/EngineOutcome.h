#pragma once

#include <QCoreApplication>
#include <QString>

class Questions;

// What an engine run came to, decided in one place from its exit status and
// output, and the one way it is shown to the user.
//
// Status 0 is success, -2 a job the user cancelled (never reported), -1 a
// child that did not start (the output is the start error). A failure whose
// output carries one of the engine's wrong-password messages is
// WrongPassword, which callers may answer with a password prompt; any other
// is Failed, with the end of the output as the message.
class EngineOutcome
{
    Q_DECLARE_TR_FUNCTIONS(EngineOutcome)

public:
    enum class Kind { Ok, Cancelled, WrongPassword, Failed };

    /// What failed, which names the alert: the same failure has the same
    /// title wherever it happens.
    enum class Action { Extract, Add, Rename, Delete };

    /// Characters of output an alert shows.
    static constexpr qsizetype tailChars = 1500;
    /// ...and for the extraction that blocks the window (shorter, so the
    /// alert stays on a small screen).
    static constexpr qsizetype shortTailChars = 1200;

    static EngineOutcome of(int status, const QString &output, qsizetype tail = tailChars);

    /// Whether output holds one of the engine's wrong-password messages: a
    /// member merely named "encrypted" or "password" is no such message.
    static bool mentionsWrongPassword(QStringView output);
    /// Whether the engine's output says a file is no archive of any format
    /// it knows (as opposed to a damaged one).
    static bool mentionsNotAnArchive(QStringView output);

    Kind kind() const { return m_kind; }
    bool ok() const { return m_kind == Kind::Ok; }
    bool cancelled() const { return m_kind == Kind::Cancelled; }
    bool wrongPassword() const { return m_kind == Kind::WrongPassword; }
    bool failed() const { return m_kind == Kind::Failed || m_kind == Kind::WrongPassword; }
    /// The end of the output (the start error for a child that did not start).
    const QString &message() const { return m_message; }

    static QString failureTitle(Action action);

    /// Shows the outcome of a failed run: "密码错误" for a wrong password,
    /// else the action's title and the message. Nothing for success or a
    /// cancelled job. Returns whether the run failed.
    bool report(Questions *questions, Action action) const;

private:
    Kind m_kind = Kind::Ok;
    QString m_message;
};
