#pragma once

#include "EngineResult.h"

#include <QCoreApplication>
#include <QString>

class Questions;

// What an engine run came to (EngineResult), read for people in one place,
// and the one way it is shown to the user.
//
// A failure whose output carries one of the engine's wrong-password
// messages is WrongPassword, which callers may answer with a password
// prompt; any other is Failed (a warning too: the engine did not do all it
// was asked). Either reads as sentences of ours in the interface language
// (message()): what caused it first, when the system says it (the signal,
// the errno the engine reports for its own file operations, the reason a
// child did not start; when the data ended early, that is the cause rather
// than the errno its reader then reports), then what the engine's errors
// mean (EngineErrors), naming the member or archive. The engine's own
// English stays behind them (details()), for one who wants it.
//
// A failed run whose only complaint is data after the end of the archive's
// payload (a compressed tarball's stream says so as an error, with every
// member whole) is a success with a warning.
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

    static EngineOutcome of(const EngineResult &result, qsizetype tail = tailChars);

    /// Whether output holds one of the engine's wrong-password messages: a
    /// member merely named "encrypted" or "password" is no such message.
    static bool mentionsWrongPassword(QStringView output);
    /// The engine's output as a person reads it: progress drawn over with
    /// backspaces or carriage returns, leftover percent counters, password
    /// prompts and the banner removed, runs of blank lines made one. Every
    /// report of engine output shows this text.
    static QString cleanText(QStringView output);
    /// The error of cleaned output in one line ("CRC Failed : a.txt",
    /// "Cannot open the file as [7z] archive: Unexpected end of archive"),
    /// empty when it names none.
    static QString errorLine(QStringView cleaned);
    /// What a test found, in words of ours: "压缩包没有错误（7 个文件）。" for a
    /// passed test (with what the engine warned of), else "压缩包有错误：" and
    /// the outcome's message.
    static QString testVerdict(const EngineResult &result);
    /// The heading above the engine's own report in a text window.
    static QString engineReportHeading();

    /// Whether the engine's output says a file is no archive of any format
    /// it knows (as opposed to a damaged one).
    static bool mentionsNotAnArchive(QStringView output);

    /// Whether the only errors cleaned output names are data after the end
    /// of an archive's payload (and it names that one).
    static bool onlyDataAfterEnd(QStringView cleaned);

    Kind kind() const { return m_kind; }
    bool ok() const { return m_kind == Kind::Ok; }
    bool cancelled() const { return m_kind == Kind::Cancelled; }
    bool wrongPassword() const { return m_kind == Kind::WrongPassword; }
    bool failed() const { return m_kind == Kind::Failed || m_kind == Kind::WrongPassword; }
    /// What a failure means, in sentences of ours, one a line: the cause,
    /// then what the engine's errors say (at most three kinds, and how many
    /// more there are), else "7zz 报告了错误。". Empty for success.
    const QString &message() const { return m_message; }
    /// The end of the cleaned output; for a child that did not start, what
    /// the system said beyond the cause.
    const QString &tail() const { return m_tail; }
    /// The engine's error in one line, as it wrote it; empty when the output
    /// names none.
    const QString &summary() const { return m_summary; }
    /// The cause in words of our own ("磁盘空间不足", "7zz 已被终止（信号 9）"),
    /// empty when the system names none.
    const QString &cause() const { return m_cause; }
    /// What stays behind an alert's "详细信息": the engine's error in one
    /// line when the tail lost it, then the tail.
    QString details() const;
    /// What a run that succeeded warns of, in words of our own; empty when
    /// nothing.
    const QString &warning() const { return m_warning; }

    static QString failureTitle(Action action);

    /// Shows the outcome of a failed run: "密码错误" for a wrong password,
    /// else the action's title and the message, with the details behind
    /// "详细信息". Nothing for success or a cancelled job. Returns whether
    /// the run failed.
    bool report(Questions *questions, Action action) const;

private:
    Kind m_kind = Kind::Ok;
    QString m_message;
    QString m_tail;
    QString m_summary;
    QString m_cause;
    QString m_warning;
};
