#include "ScriptedQuestions.h"

#include <QRegularExpression>
#include <QTest>

using Kind = ScriptedQuestions::Kind;

class TstQuestions : public QObject
{
    Q_OBJECT

private slots:
    void askPasswordShowsNameUnchanged_data();
    void askPasswordShowsNameUnchanged();
    void confirmIsTrueOnlyForFirstButton();
    void alertNeedsNoAnswer();
    void answersQueuePerKind();
    void askChoiceRecordsChoices();
    void unexpectedQuestionIsCancelledAndReported();
};

void TstQuestions::askPasswordShowsNameUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("backup.7z");
    // The name holds printf and QString::arg() placeholders. It must appear in the message as it
    // is, so "%1" may not be replaced.
    QTest::newRow("per-cent and at-sign") << QStringLiteral("50%@off %s %1.zip");
    // Even without a name the message keeps its brackets: 「」已加密.
    QTest::newRow("empty") << QString();
}

void TstQuestions::askPasswordShowsNameUnchanged()
{
    QFETCH(QString, name);
    ScriptedQuestions questions;
    questions.answerText(QString());

    // An empty password is an answer, not a cancel.
    const std::optional<QString> password = questions.askPassword(name);
    QVERIFY(password.has_value());
    QCOMPARE(*password, QString());

    QCOMPARE(questions.asked().size(), 1);
    // Refers to an element of the recorded list, so it is read in full before the next question
    // adds to that list.
    const ScriptedQuestions::Question &q = questions.asked().constFirst();
    QCOMPARE(q.kind, Kind::Text);
    QCOMPARE(q.title, QStringLiteral("输入密码"));
    QCOMPARE(q.message, QStringLiteral("「") + name + QStringLiteral("」已加密"));
    QCOMPARE(q.initial, QString());
    QCOMPARE(q.secure, true);
    QVERIFY(q.suggestions.isEmpty());

    // A queued cancel counts as an answer: askPassword() gives nullopt, yet nothing is reported as
    // unanswered.
    questions.cancelText();
    QCOMPARE(questions.askPassword(name), std::nullopt);
    QVERIFY(questions.unanswered().isEmpty());
}

void TstQuestions::confirmIsTrueOnlyForFirstButton()
{
    ScriptedQuestions questions;
    // Button 0 confirms and button 1 cancels, so the same question gives true and then false.
    questions.answerButton(0);
    questions.answerButton(1);
    QVERIFY(
        questions.confirm(QStringLiteral("删除？"), QStringLiteral("msg"), QStringLiteral("删除")));
    QVERIFY(!questions.confirm(QStringLiteral("删除？"), QStringLiteral("msg"),
                               QStringLiteral("删除")));
    const ScriptedQuestions::Question &q = questions.asked().at(0);
    QCOMPARE(q.kind, Kind::Buttons);
    QCOMPARE(q.message, QStringLiteral("msg"));
    // The caller passes only the first label; confirm() adds the cancel button after it.
    QCOMPARE(q.buttons, (QStringList{QStringLiteral("删除"), QStringLiteral("取消")}));
}

void TstQuestions::alertNeedsNoAnswer()
{
    ScriptedQuestions questions;
    // Nothing is queued. An alert is recorded like a question, with its single button, but needs
    // no answer and causes no warning.
    questions.alert(QStringLiteral("解压出错"), QStringLiteral("output"));
    QCOMPARE(Questions::okButtons(), QStringList{QStringLiteral("确定")});
    QCOMPARE(questions.asked().size(), 1);
    QCOMPARE(questions.asked().at(0).title, QStringLiteral("解压出错"));
    QCOMPARE(questions.asked().at(0).buttons, Questions::okButtons());
    QVERIFY(questions.unanswered().isEmpty());
}

void TstQuestions::answersQueuePerKind()
{
    ScriptedQuestions questions;
    // Queued as folder, text, button, folder, but asked as button, folder, text, folder. This
    // works only if each kind has its own queue; the two folder questions then get "/dest" and the
    // cancel, in that order.
    questions.answerFolder(QStringLiteral("/dest"));
    questions.answerText(QStringLiteral("new name"));
    questions.answerButton(2);
    questions.cancelFolder();

    QCOMPARE(questions.askButtons(QStringLiteral("t"), QStringLiteral("m"),
                                  {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}),
             2);
    QCOMPARE(questions.chooseFolder(QStringLiteral("where"), QStringLiteral("/start")),
             QStringLiteral("/dest"));
    QCOMPARE(questions.askText(QStringLiteral("重命名"), QString(), QStringLiteral("old"), false,
                               {QStringLiteral("s1")}),
             QStringLiteral("new name"));
    QCOMPARE(questions.chooseFolder(QStringLiteral("where")), std::nullopt);
    QCOMPARE(questions.pendingAnswers(), 0);
    QVERIFY(questions.unanswered().isEmpty());

    const QList<ScriptedQuestions::Question> &asked = questions.asked();
    QCOMPARE(asked.size(), 4);
    // The record follows the order of asking across all kinds: buttons at 0, folder at 1, text at
    // 2 and the cancelled folder at 3.
    QCOMPARE(asked.at(1).kind, Kind::Folder);
    QCOMPARE(asked.at(1).message, QStringLiteral("where"));
    QCOMPARE(asked.at(1).startFolder, QStringLiteral("/start"));
    QCOMPARE(asked.at(2).initial, QStringLiteral("old"));
    QCOMPARE(asked.at(2).suggestions, QStringList{QStringLiteral("s1")});
    QCOMPARE(asked.at(2).secure, false);
}

void TstQuestions::askChoiceRecordsChoices()
{
    ScriptedQuestions questions;
    const QStringList history{QStringLiteral("/a"), QStringLiteral("/b.7z/x")};
    // The answer is an index into the choices, so 1 stands for the second entry; the cancelled
    // question gives nullopt instead.
    questions.answerChoice(1);
    questions.cancelChoice();
    QCOMPARE(questions.askChoice(QStringLiteral("文件夹历史"), history, QStringLiteral("打开")), 1);
    QCOMPARE(questions.askChoice(QStringLiteral("文件夹历史"), history, QStringLiteral("打开")),
             std::nullopt);
    const ScriptedQuestions::Question &q = questions.asked().at(0);
    QCOMPARE(q.kind, Kind::Choice);
    QCOMPARE(q.choices, history);
    QCOMPARE(q.buttons, (QStringList{QStringLiteral("打开"), QStringLiteral("取消")}));
    QVERIFY(questions.unanswered().isEmpty());
}

void TstQuestions::unexpectedQuestionIsCancelledAndReported()
{
    ScriptedQuestions questions;
    questions.answerText(QStringLiteral("meant for a text question"));
    const QRegularExpression warning(QStringLiteral("^ScriptedQuestions: no answer queued"));
    // Each ignoreMessage() call covers one warning, and an expected warning that doesn't come
    // fails the test. Two questions go unanswered below, hence two calls.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::ignoreMessage(QtWarningMsg, warning);

    // The queued text isn't used for a button question. The result is 2, the index of the last of
    // the three buttons, which is the cancel button.
    QCOMPARE(questions.askButtons(
                 QStringLiteral("替换？"), QString(),
                 {QStringLiteral("替换"), QStringLiteral("跳过"), QStringLiteral("取消")}),
             2);
    QCOMPARE(questions.chooseFolder(QStringLiteral("where")), std::nullopt);
    QCOMPARE(questions.unanswered().size(), 2);
    QCOMPARE(questions.unanswered().at(0).title, QStringLiteral("替换？"));
    QCOMPARE(questions.unanswered().at(1).kind, Kind::Folder);
    // The text answer is still waiting, so a test can also notice answers that were queued but not
    // used.
    QCOMPARE(questions.pendingAnswers(), 1);

    // Drops the recorded questions, the unanswered ones and the answer still queued.
    questions.clear();
    QVERIFY(questions.asked().isEmpty());
    QVERIFY(questions.unanswered().isEmpty());
    QCOMPARE(questions.pendingAnswers(), 0);
}

QTEST_GUILESS_MAIN(TstQuestions)
#include "tst_questions.moc"
