/*
 * Checks ScriptedDialogs, which answers questions from a script instead of a user. A test first
 * queues answers, then asks; each question takes the next answer of its own kind and is recorded
 * in asked(). A question that finds no answer is cancelled, logs a warning and is also listed in
 * unanswered(). Most tests therefore end by checking that this list is empty.
 */
#include "core/ScriptedDialogs.h"

#include <QRegularExpression>
#include <QTest>

using Kind = ScriptedDialogs::Kind;

class TstDialogs : public QObject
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

void TstDialogs::askPasswordShowsNameUnchanged_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("plain") << QStringLiteral("backup.7z");
    // Full of format marks: if the name were used as a format or filled in before a later arg(),
    // "%1" or "%s" would be replaced and the message would differ.
    QTest::newRow("per-cent and at-sign") << QStringLiteral("50%@off %s %1.zip");
    QTest::newRow("empty") << QString();
}

void TstDialogs::askPasswordShowsNameUnchanged()
{
    QFETCH(QString, name);
    ScriptedDialogs dialogs;
    dialogs.answerText(QString());

    // An empty password is an answer, not a cancel.
    const std::optional<QString> password = dialogs.askPassword(name);
    // Checked before the value is read, because an empty optional stands for a cancel.
    QVERIFY(password.has_value());
    QCOMPARE(*password, QString());

    QCOMPARE(dialogs.asked().size(), 1);
    // Everything wanted from this entry is read before the next question is asked, which adds to
    // the same record.
    const ScriptedDialogs::Question &q = dialogs.asked().constFirst();
    QCOMPARE(q.kind, Kind::Text);
    QCOMPARE(q.title, QStringLiteral("输入密码"));
    QCOMPARE(q.message, QStringLiteral("「") + name + QStringLiteral("」已加密"));
    QCOMPARE(q.initial, QString());
    QCOMPARE(q.secure, true);
    QVERIFY(q.suggestions.isEmpty());

    dialogs.cancelText();
    QCOMPARE(dialogs.askPassword(name), std::nullopt);
    // A queued cancel counts as an answer, so the second question is not reported.
    QVERIFY(dialogs.unanswered().isEmpty());
}

void TstDialogs::confirmIsTrueOnlyForFirstButton()
{
    ScriptedDialogs dialogs;
    dialogs.answerButton(0);
    // Index 1 is the cancel button that confirm() puts after the caller's own, and it must give
    // false.
    dialogs.answerButton(1);
    QVERIFY(
        dialogs.confirm(QStringLiteral("删除？"), QStringLiteral("msg"), QStringLiteral("删除")));
    QVERIFY(
        !dialogs.confirm(QStringLiteral("删除？"), QStringLiteral("msg"), QStringLiteral("删除")));
    const ScriptedDialogs::Question &q = dialogs.asked().at(0);
    QCOMPARE(q.kind, Kind::Buttons);
    QCOMPARE(q.message, QStringLiteral("msg"));
    // The outer parentheses are needed: the preprocessor does not treat braces as grouping and
    // would split the macro's arguments at the comma.
    QCOMPARE(q.buttons, (QStringList { QStringLiteral("删除"), QStringLiteral("取消") }));
}

void TstDialogs::alertNeedsNoAnswer()
{
    ScriptedDialogs dialogs;
    dialogs.alert(QStringLiteral("解压出错"), QStringLiteral("output"));
    QCOMPARE(Dialogs::okButtons(), QStringList { QStringLiteral("确定") });
    QCOMPARE(dialogs.asked().size(), 1);
    QCOMPARE(dialogs.asked().at(0).title, QStringLiteral("解压出错"));
    QCOMPARE(dialogs.asked().at(0).buttons, Dialogs::okButtons());
    // Nothing was queued, and still nothing is reported: an alert has a single button and leaves
    // nothing to decide.
    QVERIFY(dialogs.unanswered().isEmpty());
}

void TstDialogs::answersQueuePerKind()
{
    ScriptedDialogs dialogs;
    // Queued as folder, text, button, folder, but asked below as button, folder, text, folder.
    // This works only if each kind has its own queue; within one kind the order holds, so "/dest"
    // goes to the first folder question and the cancel to the second.
    dialogs.answerFolder(QStringLiteral("/dest"));
    dialogs.answerText(QStringLiteral("new name"));
    dialogs.answerButton(2);
    dialogs.cancelFolder();

    QCOMPARE(dialogs.askButtons(QStringLiteral("t"), QStringLiteral("m"),
                 { QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c") }),
        2);
    QCOMPARE(dialogs.chooseFolder(QStringLiteral("where"), QStringLiteral("/start")),
        QStringLiteral("/dest"));
    QCOMPARE(dialogs.askText(QStringLiteral("重命名"), QString(), QStringLiteral("old"), false,
                 { QStringLiteral("s1") }),
        QStringLiteral("new name"));
    QCOMPARE(dialogs.chooseFolder(QStringLiteral("where")), std::nullopt);
    // The cancel has been used up as well, not just the three real answers.
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QVERIFY(dialogs.unanswered().isEmpty());

    const QList<ScriptedDialogs::Question> &asked = dialogs.asked();
    QCOMPARE(asked.size(), 4);
    QCOMPARE(asked.at(1).kind, Kind::Folder);
    QCOMPARE(asked.at(1).message, QStringLiteral("where"));
    QCOMPARE(asked.at(1).startFolder, QStringLiteral("/start"));
    QCOMPARE(asked.at(2).initial, QStringLiteral("old"));
    QCOMPARE(asked.at(2).suggestions, QStringList { QStringLiteral("s1") });
    QCOMPARE(asked.at(2).secure, false);
}

void TstDialogs::askChoiceRecordsChoices()
{
    ScriptedDialogs dialogs;
    const QStringList history { QStringLiteral("/a"), QStringLiteral("/b.7z/x") };
    dialogs.answerChoice(1);
    dialogs.cancelChoice();
    QCOMPARE(dialogs.askChoice(QStringLiteral("文件夹历史"), history, QStringLiteral("打开")), 1);
    // A cancelled choice gives no index at all, unlike askButtons(), where cancelling is itself
    // the index of a button.
    QCOMPARE(dialogs.askChoice(QStringLiteral("文件夹历史"), history, QStringLiteral("打开")),
        std::nullopt);
    const ScriptedDialogs::Question &q = dialogs.asked().at(0);
    QCOMPARE(q.kind, Kind::Choice);
    QCOMPARE(q.choices, history);
    QCOMPARE(q.buttons, (QStringList { QStringLiteral("打开"), QStringLiteral("取消") }));
    QVERIFY(dialogs.unanswered().isEmpty());
}

void TstDialogs::unexpectedQuestionIsCancelledAndReported()
{
    ScriptedDialogs dialogs;
    // Stays in its queue throughout: neither question below is of the text kind, so neither may
    // take it.
    dialogs.answerText(QStringLiteral("meant for a text question"));
    const QRegularExpression warning(QStringLiteral("^ScriptedDialogs: no answer queued"));
    // Each call covers one message and must come before it, hence one per question. An expected
    // message that never arrives fails the test.
    QTest::ignoreMessage(QtWarningMsg, warning);
    QTest::ignoreMessage(QtWarningMsg, warning);

    // With three buttons the result is 2, the last one, "取消": an unplanned question must not
    // replace or skip anything.
    QCOMPARE(dialogs.askButtons(QStringLiteral("替换？"), QString(),
                 { QStringLiteral("替换"), QStringLiteral("跳过"), QStringLiteral("取消") }),
        2);
    QCOMPARE(dialogs.chooseFolder(QStringLiteral("where")), std::nullopt);
    QCOMPARE(dialogs.unanswered().size(), 2);
    QCOMPARE(dialogs.unanswered().at(0).title, QStringLiteral("替换？"));
    QCOMPARE(dialogs.unanswered().at(1).kind, Kind::Folder);
    // The text answer is still waiting, so a leftover answer can be noticed as well as a missing
    // one.
    QCOMPARE(dialogs.pendingAnswers(), 1);

    // Empties the record, the list of unanswered questions and the queues together, so the object
    // can be used afresh.
    dialogs.clear();
    QVERIFY(dialogs.asked().isEmpty());
    QVERIFY(dialogs.unanswered().isEmpty());
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

QTEST_GUILESS_MAIN(TstDialogs)
#include "tst_dialogs.moc"
