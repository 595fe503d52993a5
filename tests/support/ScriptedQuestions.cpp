/*
 * Plays the user's part in a dialog: the answer and cancel methods fill one queue for each kind of
 * question, and the ask methods take from the front of theirs. An ask method first notes the
 * question in m_asked, then looks for an answer, so the record is complete whether or not one was
 * queued. Answers are matched by kind and order only, not by title, so a test has to queue them in
 * the order in which questions of that kind will come.
 */
#include "ScriptedQuestions.h"

#include <QCoreApplication>
#include <QDebug>

void ScriptedQuestions::answerText(const QString &text)
{
    m_texts.enqueue(text);
}

void ScriptedQuestions::cancelText()
{
    // An empty optional in the queue is a planned cancel. The caller gets the same result as from
    // an empty queue, but the question does not count as unanswered.
    m_texts.enqueue(std::nullopt);
}

void ScriptedQuestions::answerButton(int index)
{
    m_buttons.enqueue(index);
}

void ScriptedQuestions::answerChoice(int index)
{
    m_choices.enqueue(index);
}

void ScriptedQuestions::cancelChoice()
{
    m_choices.enqueue(std::nullopt);
}

void ScriptedQuestions::answerSearch(const SearchQuery &query)
{
    m_searches.enqueue(query);
}

void ScriptedQuestions::cancelSearch()
{
    m_searches.enqueue(std::nullopt);
}

std::optional<SearchQuery> ScriptedQuestions::askSearch(const SearchQuery &initial, bool onDisk)
{
    Question question;
    question.kind = Kind::Search;
    // A search has no fields of its own in Question: the pattern goes into initial and onDisk into
    // secure. The rest of the query is not recorded.
    question.initial = initial.pattern;
    question.secure = onDisk;
    m_asked.append(question);
    if (m_searches.isEmpty()) {
        recordUnanswered(question);
        return std::nullopt;
    }
    return m_searches.dequeue();
}

void ScriptedQuestions::answerFolder(const QString &folder)
{
    m_folders.enqueue(folder);
}

void ScriptedQuestions::cancelFolder()
{
    m_folders.enqueue(std::nullopt);
}

qsizetype ScriptedQuestions::pendingAnswers() const
{
    // More than zero at the end of a test means that a question it prepared for was not asked.
    return m_texts.size() + m_buttons.size() + m_folders.size() + m_choices.size()
        + m_searches.size();
}

void ScriptedQuestions::clear()
{
    m_texts.clear();
    m_buttons.clear();
    m_folders.clear();
    m_choices.clear();
    m_searches.clear();
    m_asked.clear();
    m_unanswered.clear();
}

std::optional<QString> ScriptedQuestions::askText(const QString &title, const QString &message,
                                                  const QString &initial, bool secure,
                                                  const QStringList &suggestions,
                                                  const std::optional<TextRange> &selected)
{
    Question question;
    question.kind = Kind::Text;
    question.selected = selected;
    question.title = title;
    question.message = message;
    question.initial = initial;
    question.secure = secure;
    question.suggestions = suggestions;
    m_asked.append(question);
    if (m_texts.isEmpty()) {
        recordUnanswered(question);
        return std::nullopt;
    }
    return m_texts.dequeue();
}

int ScriptedQuestions::askButtons(const QString &title, const QString &message,
                                  const QStringList &buttons, int defaultButton)
{
    Question question;
    question.kind = Kind::Buttons;
    question.title = title;
    question.message = message;
    question.buttons = buttons;
    question.defaultButton = defaultButton;
    m_asked.append(question);
    // This comes before the queue is touched, so a plain alert does not use up an answer meant for
    // a later question. An empty button list gives 0 as well.
    if (buttons.size() <= 1)
        return 0;
    if (m_buttons.isEmpty()) {
        recordUnanswered(question);
        // The last button counts as cancel: with three buttons this is 2. defaultButton is
        // recorded but has no say in the answer.
        return int(buttons.size()) - 1;
    }
    return m_buttons.dequeue();
}

void ScriptedQuestions::alertWithDetails(const QString &title, const QString &message,
                                         const QString &details)
{
    Question question;
    question.kind = Kind::Buttons;
    question.title = title;
    question.message = message;
    // There is nothing to choose here, so no queue is read and the question cannot end up in
    // m_unanswered.
    question.buttons = okButtons();
    question.details = details;
    m_asked.append(question);
}

std::optional<QString> ScriptedQuestions::chooseFolder(const QString &message,
                                                       const QString &startFolder)
{
    Question question;
    question.kind = Kind::Folder;
    question.message = message;
    question.startFolder = startFolder;
    m_asked.append(question);
    if (m_folders.isEmpty()) {
        recordUnanswered(question);
        return std::nullopt;
    }
    return m_folders.dequeue();
}

std::optional<int> ScriptedQuestions::askChoice(const QString &title, const QStringList &choices,
                                                const QString &confirmTitle)
{
    Question question;
    question.kind = Kind::Choice;
    question.title = title;
    question.choices = choices;
    // The buttons are kept for the test to look at; the index returned counts in choices, not in
    // these.
    question.buttons = QStringList{confirmTitle, QCoreApplication::translate("Questions", "取消")};
    m_asked.append(question);
    if (m_choices.isEmpty()) {
        recordUnanswered(question);
        return std::nullopt;
    }
    return m_choices.dequeue();
}

void ScriptedQuestions::recordUnanswered(const Question &question)
{
    m_unanswered.append(question);
    // The warning puts the title, message and buttons into the test's log, which shows which
    // answer has to be queued.
    qWarning().noquote() << "ScriptedQuestions: no answer queued for" << question.title
                         << question.message << question.buttons;
}
