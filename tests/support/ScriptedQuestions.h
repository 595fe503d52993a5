#pragma once

#include "core/Questions.h"

#include <QList>
#include <QQueue>

/// Questions that answer from queues filled by a test and record every
/// question, so tests of any layer run without windows and assert what the
/// user would have been asked:
///
///     ScriptedQuestions dialogs;
///     dialogs.answerText(QStringLiteral("secret"));   // next askText/askPassword
///     dialogs.answerButton(0);                         // next multi-button askButtons
///     runTheOperation(dialogs);
///     QCOMPARE(dialogs.asked().at(0).title, QStringLiteral("输入密码"));
///     QVERIFY(dialogs.unanswered().isEmpty());
///
/// Each kind of question (text, buttons, folder, choice) has its own queue. An alert
/// with a single button needs no queued answer: it answers 0; an alert with
/// details is recorded as one (Kind::Buttons) with its details apart. Any other
/// question that finds its queue empty is recorded in unanswered(), logged
/// with qWarning, and answered "cancel" (nothing, or the last button), so a
/// test never hangs on it.
class ScriptedQuestions : public Questions
{
public:
    enum class Kind { Text, Buttons, Folder, Choice, Search };

    /// One question as it was asked.
    struct Question
    {
        Kind kind = Kind::Text;
        QString title; // askText/askButtons title; empty for chooseFolder
        QString message;
        QString initial;                   // askText; askSearch: the pattern offered
        bool secure = false;               // askText; askSearch: on disk
        QStringList suggestions;           // askText only
        std::optional<TextRange> selected; // askText only
        QStringList buttons;               // askButtons; askChoice: confirmTitle and "取消"
        int defaultButton = 0;             // askButtons only
        QStringList choices;               // askChoice only
        QString startFolder;               // chooseFolder only
        QString details;                   // an alert's, behind "详细信息"
    };

    /// Next askText (or askPassword) returns text; cancelText() makes it cancel.
    void answerText(const QString &text);
    void cancelText();
    /// Next askButtons with more than one button returns index.
    void answerButton(int index);
    /// Next askChoice returns index; cancelChoice() makes it cancel.
    void answerChoice(int index);
    void cancelChoice();
    /// Next chooseFolder returns folder; cancelFolder() makes it cancel.
    void answerFolder(const QString &folder);
    void cancelFolder();

    /// Next askSearch returns query; cancelSearch() makes it cancel.
    void answerSearch(const SearchQuery &query);
    void cancelSearch();

    /// Every question in the order asked.
    const QList<Question> &asked() const { return m_asked; }
    /// Questions that had no queued answer.
    const QList<Question> &unanswered() const { return m_unanswered; }
    /// Answers queued but not used yet.
    qsizetype pendingAnswers() const;
    /// Forgets questions and queued answers.
    void clear();

    std::optional<QString> askText(const QString &title, const QString &message,
                                   const QString &initial = QString(), bool secure = false,
                                   const QStringList &suggestions = QStringList(),
                                   const std::optional<TextRange> &selected = {}) override;
    int askButtons(const QString &title, const QString &message, const QStringList &buttons,
                   int defaultButton = 0) override;
    std::optional<QString> chooseFolder(const QString &message,
                                        const QString &startFolder = QString()) override;
    std::optional<int> askChoice(const QString &title, const QStringList &choices,
                                 const QString &confirmTitle) override;
    std::optional<SearchQuery> askSearch(const SearchQuery &initial, bool onDisk) override;
    void alertWithDetails(const QString &title, const QString &message,
                          const QString &details) override;

private:
    void recordUnanswered(const Question &question);

    QQueue<std::optional<QString>> m_texts;
    QQueue<int> m_buttons;
    QQueue<std::optional<QString>> m_folders;
    QQueue<std::optional<int>> m_choices;
    QQueue<std::optional<SearchQuery>> m_searches;
    QList<Question> m_asked;
    QList<Question> m_unanswered;
};

/// Titles of the questions asked so far.
inline QStringList askedTitles(const ScriptedQuestions &questions)
{
    QStringList titles;
    for (const ScriptedQuestions::Question &q : questions.asked())
        titles.append(q.title);
    return titles;
}
