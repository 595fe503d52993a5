/*
 * Answers the modal dialogs of QtQuestions with simulated clicks and key presses and checks what
 * each call returns. A question blocks its caller until the dialog closes, so a test first queues
 * a lambda with whenShown and only then asks; the lambda runs from a timer while the dialog waits,
 * inspects it and answers. A failed check inside a lambda returns from the lambda alone, so many
 * tests set a flag after the last check and verify it once the question has returned. Widgets are
 * looked up by type and object name, so those names are part of what the tests rely on.
 */
#include "ui/QtQuestions.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs act on the modal dialog as soon as exec() has shown it. When act
// stops early (a failed check), the dialog is closed so the test cannot hang.
static void whenShown(std::function<void(QWidget *)> act, int triesLeft = 200)
{
    // Polls rather than waits for a signal: each try comes 10 ms after the last, and 200 further
    // tries give a dialog about two seconds to appear. After that act is dropped without running,
    // which a test notices only through its own flag. The lambda is mutable so that act can be
    // moved on into the next try.
    QTimer::singleShot(10, qApp, [act = std::move(act), triesLeft]() mutable {
        // QPointer turns null if act leads to the dialog being destroyed, so the check after act
        // never touches a dead widget.
        QPointer<QWidget> modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible()) {
            if (triesLeft > 0)
                whenShown(std::move(act), triesLeft - 1);
            return;
        }
        act(modal);
        // A dialog that act has already closed is no longer visible and keeps its result; only one
        // left open is rejected.
        if (auto *dialog = qobject_cast<QDialog *>(modal.data()); dialog && dialog->isVisible())
            dialog->reject();
    });
}

// Finds an answer button by its position: index 2 looks up "button2". The result is null when
// there is no such button, and most callers use it without a check.
static QPushButton *button(QWidget *dialog, int index)
{
    return dialog->findChild<QPushButton *>(QStringLiteral("button") + QString::number(index));
}

// Qt Test runs the private slots as tests, in the order declared. The slot ending in _data is not
// a test itself: it supplies the rows for the test of the same name.
class TstQtQuestions : public QObject
{
    Q_OBJECT

private slots:
    void askTextWithSuggestionsReturnsTypedText();
    void askTextWithSuggestionsKeepsATypedPrefix();
    void askTextEmptyFieldWithOkReturnsEmptyText();
    void askTextCancelReturnsNothing();
    void askTextTypingReplacesTheSelectedPart();
    void askTextSecureHidesTypingAndReturnAccepts();
    void askButtonsReturnsIndexInListOrder();
    void askButtonsEscapeChoosesCancel();
    void alertFoldsTheDetailsAway();
    void titleHasRoomInTheTitleBar_data();
    void titleHasRoomInTheTitleBar();
    void closedQuestionGivesTheFocusBack();
    void askChoiceReturnsSelectedIndex();
    void chooseFolderPicksFoldersOnly();
};

void TstQtQuestions::askTextWithSuggestionsReturnsTypedText()
{
    // With suggestions the field is an editable combo box, and the answer may be a text that is
    // not in its list.
    QtQuestions questions;
    const QStringList suggestions{QStringLiteral("one.7z"), QStringLiteral("two.7z")};
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("input"));
        QVERIFY(combo);
        QVERIFY(combo->isEditable());
        QCOMPARE(combo->size(), QSize(320, 26));
        QCOMPARE(combo->count(), 2);
        QCOMPARE(combo->itemText(1), QStringLiteral("two.7z"));
        QCOMPARE(combo->currentText(), QStringLiteral("start"));
        // An editable combo box hands its focus to the line edit inside it, so either widget
        // counts as the field having the keys.
        QVERIFY(dialog->focusWidget() == combo || dialog->focusWidget() == combo->lineEdit());
        // The field opens with "start" in it; without clearing, the typed name could be joined to
        // that text.
        combo->lineEdit()->clear();
        QTest::keyClicks(combo->lineEdit(), QStringLiteral("three.zip"));
        QCOMPARE(button(dialog, 0)->text(), QStringLiteral("确定"));
        QCOMPARE(button(dialog, 1)->text(), QStringLiteral("取消"));
        QVERIFY(button(dialog, 0)->isDefault());
        // Set before the click, as the last step that only a full run of the checks reaches.
        checked = true;
        button(dialog, 0)->click();
    });
    const auto answer = questions.askText(QStringLiteral("压缩包名称"), QStringLiteral("message"),
                                          QStringLiteral("start"), false, suggestions);
    QVERIFY(checked);
    QCOMPARE(answer, QStringLiteral("three.zip"));
}

// A typed value that begins a suggestion ("10" of "100M"), or that differs
// from one only in case, is returned as typed on Return.
void TstQtQuestions::askTextWithSuggestionsKeepsATypedPrefix()
{
    const QStringList suggestions{QStringLiteral("1M"), QStringLiteral("100M"),
                                  QStringLiteral("10G")};
    // "10" begins both "100M" and "10G", "1" begins all three suggestions, and "100m" matches
    // "100M" except for case.
    for (const QString &typed :
         QStringList{QStringLiteral("10"), QStringLiteral("1"), QStringLiteral("100m")}) {
        QtQuestions questions;
        bool checked = false;
        whenShown([&](QWidget *dialog) {
            auto *combo = dialog->findChild<QComboBox *>(QStringLiteral("input"));
            QVERIFY(combo);
            // Selects the initial "100M" so that the first key typed replaces it.
            combo->lineEdit()->selectAll();
            QTest::keyClicks(combo->lineEdit(), typed);
            // Inline completion, which an editable combo box does by default, would have turned
            // "1" into "1M" at this point, and Return would then have given back the suggestion.
            QCOMPARE(combo->lineEdit()->text(), typed); // nothing completed
            checked = true;
            QTest::keyClick(combo->lineEdit(), Qt::Key_Return);
        });
        const auto answer = questions.askText(QStringLiteral("分割文件"), QStringLiteral("m"),
                                              QStringLiteral("100M"), false, suggestions);
        QVERIFY(checked);
        QCOMPARE(answer, typed);
    }
}

// OK on an empty field is an answer, an optional holding an empty text, and must stay distinct
// from the std::nullopt of a cancelled question.
void TstQtQuestions::askTextEmptyFieldWithOkReturnsEmptyText()
{
    QtQuestions questions;
    whenShown([](QWidget *dialog) {
        // Without suggestions "input" is a plain line edit. findChild matches the type as well as
        // the name, so a combo box here would give null.
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("input"));
        QVERIFY(field);
        field->clear();
        button(dialog, 0)->click();
    });
    const auto answer = questions.askText(QStringLiteral("t"), QStringLiteral("m"),
                                          QStringLiteral("prefilled"));
    QVERIFY(answer.has_value());
    // QString compares null and empty strings as equal, so either kind passes.
    QCOMPARE(*answer, QString());
}

void TstQtQuestions::askTextCancelReturnsNothing()
{
    QtQuestions questions;
    // Button 1 is Cancel. The text "x" still in the field must not come back as an answer.
    whenShown([](QWidget *dialog) { button(dialog, 1)->click(); });
    QCOMPARE(questions.askText(QStringLiteral("t"), QStringLiteral("m"), QStringLiteral("x")),
             std::nullopt);
}

void TstQtQuestions::askTextTypingReplacesTheSelectedPart()
{
    // A rename: the base name selected, the extension kept by typing.
    QtQuestions questions;
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("input"));
        QVERIFY(field);
        QCOMPARE(dialog->focusWidget(), field);
        // The range {0, 1} selects just the "a" of "a.tar.gz". Typing "backup" replaces that one
        // character and leaves ".tar.gz" behind it.
        QCOMPARE(field->selectedText(), QStringLiteral("a"));
        QTest::keyClicks(field, QStringLiteral("backup"));
        checked = true;
        QTest::keyClick(field, Qt::Key_Return);
    });
    const auto answer = questions.askText(QStringLiteral("重命名"), QStringLiteral("新名称："),
                                          QStringLiteral("a.tar.gz"), false, {},
                                          Questions::TextRange{0, 1});
    QVERIFY(checked);
    QCOMPARE(answer, QStringLiteral("backup.tar.gz"));
}

void TstQtQuestions::askTextSecureHidesTypingAndReturnAccepts()
{
    QtQuestions questions;
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("input"));
        QVERIFY(field);
        // Password mode masks only what is drawn; the answer below is still the text as typed.
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        QCOMPARE(field->size(), QSize(320, 24));
        QCOMPARE(dialog->focusWidget(), field);
        QTest::keyClicks(field, QStringLiteral("p@ss"));
        checked = true;
        // Return presses the default button.
        QTest::keyClick(field, Qt::Key_Return);
    });
    const auto answer = questions.askPassword(QStringLiteral("x.7z"));
    QVERIFY(checked);
    QCOMPARE(answer, QStringLiteral("p@ss"));
}

void TstQtQuestions::askButtonsReturnsIndexInListOrder()
{
    QtQuestions questions;
    const QStringList labels{QStringLiteral("替换"), QStringLiteral("跳过"),
                             QStringLiteral("全部替换")};
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        // Button i carries label i, which is what lets the returned index be used directly on the
        // caller's list.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(button(dialog, i)->text(), labels.at(i));
        QVERIFY(button(dialog, 0)->isDefault());
        // Button boxes may reorder their buttons by role and platform, so the positions on screen
        // are checked as well as the names.
        QVERIFY(button(dialog, 0)->x() < button(dialog, 1)->x());
        QVERIFY(button(dialog, 1)->x() < button(dialog, 2)->x());
        checked = true;
        button(dialog, 2)->click();
    });
    QCOMPARE(questions.askButtons(QStringLiteral("文件已存在"), QStringLiteral("m"), labels), 2);
    QVERIFY(checked);

    // A step that cannot be undone: Return takes "取消".
    checked = false;
    whenShown([&](QWidget *dialog) {
        // In a confirmation button 0 is the action and button 1 is Cancel; Default::Cancel moves
        // the default to the second.
        QVERIFY(!button(dialog, 0)->isDefault());
        QVERIFY(button(dialog, 1)->isDefault());
        checked = true;
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QVERIFY(!questions.confirm(QStringLiteral("确认删除"), QStringLiteral("m"),
                               QStringLiteral("删除"), Questions::Default::Cancel));
    QVERIFY(checked);

    // Return presses the button that has the keys: the default one first,
    // the one Tab moved them to after (never the default behind its back).
    for (const auto &[tabs, chosen] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 0}}) {
        // Button 1 is the default of three. No Tab leaves the keys on 1, one Tab moves them to 2,
        // and a second goes round the end to 0.
        checked = false;
        // A lambda cannot capture a structured binding by name before C++20, so tabs is copied
        // into a capture of its own.
        whenShown([&, tabs = tabs](QWidget *dialog) {
            // Focus arrives only once the window is active, which can be after it is shown; a Tab
            // sent earlier would start from the wrong widget.
            QTRY_COMPARE(QApplication::focusWidget(), button(dialog, 1));
            for (int i = 0; i < tabs; ++i)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            checked = true;
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        QCOMPARE(questions.askButtons(QStringLiteral("文件已存在"), QStringLiteral("m"), labels, 1),
                 chosen);
        QVERIFY(checked);
    }
    // And a confirmation can be given from the keys.
    whenShown([](QWidget *dialog) {
        // Cancel has the keys at first, and Shift+Tab, which arrives as Backtab, moves them back
        // to button 0, the action.
        QTRY_COMPARE(QApplication::focusWidget(), button(dialog, 1));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    QVERIFY(questions.confirm(QStringLiteral("确认删除"), QStringLiteral("m"),
                              QStringLiteral("删除"), Questions::Default::Cancel));
}

// Escape answers as Cancel would: false from a confirmation, and from a list of buttons the index
// of the "取消" label, here 1, in the middle of the list.
void TstQtQuestions::askButtonsEscapeChoosesCancel()
{
    QtQuestions questions;
    whenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QVERIFY(
        !questions.confirm(QStringLiteral("删除？"), QStringLiteral("m"), QStringLiteral("删除")));

    whenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QCOMPARE(
        questions.askButtons(QStringLiteral("t"), QStringLiteral("m"),
                             {QStringLiteral("a"), QStringLiteral("取消"), QStringLiteral("b")}),
        1);
}

// The engine's words wait behind "详细信息"; our message is what shows. An
// alert without details has no such button.
void TstQtQuestions::alertFoldsTheDetailsAway()
{
    QtQuestions questions;
    const QString engine = QStringLiteral("ERROR: CRC Failed : d/f1");
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        auto *details = dialog->findChild<QPlainTextEdit *>(QStringLiteral("details"));
        auto *toggle = dialog->findChild<QPushButton *>(QStringLiteral("detailsButton"));
        QVERIFY(details && toggle);
        // The details widget exists from the start but stays hidden until the toggle is clicked.
        QVERIFY(!details->isVisible());
        QCOMPARE(toggle->text(), QStringLiteral("详细信息"));
        // As the default button it would take Return, which would unfold the details instead of
        // closing the alert.
        QVERIFY(!toggle->isDefault());
        bool messageShown = false;
        // The message label is found by its text among all labels, so the test does not depend on
        // an object name for it.
        for (QLabel *label : dialog->findChildren<QLabel *>())
            messageShown = messageShown || label->text() == u"「d/f1」的数据已损坏（校验和不符）。";
        QVERIFY(messageShown);
        toggle->click();
        QVERIFY(details->isVisible());
        QCOMPARE(details->toPlainText(), engine);
        QVERIFY(details->isReadOnly());
        checked = true;
        button(dialog, 0)->click();
    });
    questions.alert(QStringLiteral("解压出错"),
                    QStringLiteral("「d/f1」的数据已损坏（校验和不符）。"), engine);
    QVERIFY(checked);

    checked = false;
    whenShown([&](QWidget *dialog) {
        QVERIFY(!dialog->findChild<QPushButton *>(QStringLiteral("detailsButton")));
        checked = true;
        button(dialog, 0)->click();
    });
    questions.alert(QStringLiteral("解压出错"), QStringLiteral("m"));
    QVERIFY(checked);
}

void TstQtQuestions::titleHasRoomInTheTitleBar_data()
{
    // QFETCH reads this column back by the same name and type; the test runs once for each row.
    QTest::addColumn<QString>("title");
    QTest::newRow("short") << QStringLiteral("压缩包已存在");
    QTest::newRow("long") << QStringLiteral("The archive already exists in this folder");
}

// A window manager that shows the title only in its title bar, beside its
// buttons, shows it whole: the dialog is wider than the title with room to
// spare, and has no buttons to minimize or maximize.
void TstQtQuestions::titleHasRoomInTheTitleBar()
{
    QFETCH(QString, title);
    QtQuestions questions;
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), title);
        // A title bar may draw its text in bold, which usually takes more room than the dialog's
        // own font.
        QFont bold = dialog->font();
        bold.setBold(true);
        // A title 200 pixels wide asks for a dialog of at least 200 * 3 / 2 + 100 = 400 pixels.
        QVERIFY(dialog->width() >= QFontMetrics(bold).horizontalAdvance(title) * 3 / 2 + 100);
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowMinimizeButtonHint));
        // Nothing here answers the alert; whenShown rejects the dialog once this lambda returns,
        // and that ends the call.
        checked = true;
    });
    questions.alert(title, QStringLiteral("“a.tar.gz”已存在。"));
    QVERIFY(checked);
}

void TstQtQuestions::closedQuestionGivesTheFocusBack()
{
    // The window asked from is active again, with the keys where they were.
    QWidget window;
    auto *first = new QLineEdit(&window);
    auto *second = new QLineEdit(&window);
    second->move(0, 40);
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The second field is used because focus falling on the window's first field by default would
    // otherwise pass for focus given back.
    second->setFocus();
    QTRY_VERIFY(second->hasFocus());

    QtQuestions questions(&window);
    whenShown([](QWidget *dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    questions.alert(QStringLiteral("t"), QStringLiteral("m"));
    // Activation and focus come back through window system events after alert has returned, so
    // both are waited for.
    QTRY_COMPARE(QApplication::activeWindow(), &window);
    QTRY_VERIFY(second->hasFocus());
    QVERIFY(!first->hasFocus());
}

void TstQtQuestions::askChoiceReturnsSelectedIndex()
{
    QtQuestions questions;
    const QStringList history{QStringLiteral("/a"), QStringLiteral("/b"), QStringLiteral("/c")};
    bool checked = false;
    whenShown([&](QWidget *dialog) {
        auto *list = dialog->findChild<QComboBox *>(QStringLiteral("input"));
        QVERIFY(list);
        // A choice can only be picked from the list, not typed, unlike the combo box that askText
        // shows with suggestions.
        QVERIFY(!list->isEditable());
        QCOMPARE(list->size(), QSize(460, 26));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->count(), 3);
        QCOMPARE(button(dialog, 0)->text(), QStringLiteral("打开"));
        QCOMPARE(button(dialog, 1)->text(), QStringLiteral("取消"));
        list->setCurrentIndex(2);
        checked = true;
        button(dialog, 0)->click();
    });
    QCOMPARE(questions.askChoice(QStringLiteral("文件夹历史"), history, QStringLiteral("打开")), 2);
    QVERIFY(checked);

    // Cancel gives no index at all, rather than the 0 that is current when the dialog opens.
    whenShown([](QWidget *dialog) { button(dialog, 1)->click(); });
    QCOMPARE(questions.askChoice(QStringLiteral("文件夹历史"), history, QStringLiteral("打开")),
             std::nullopt);
}

void TstQtQuestions::chooseFolderPicksFoldersOnly()
{
    QTemporaryDir root;
    QVERIFY(root.isValid());
    // The folder has to exist, since Directory mode accepts only an existing folder.
    QVERIFY(QDir(root.path()).mkdir(QStringLiteral("target")));
    const QString target = root.filePath(QStringLiteral("target"));

    QtQuestions questions;
    bool checked = false;
    whenShown([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        QVERIFY(dialog);
        QCOMPARE(dialog->fileMode(), QFileDialog::Directory);
        QVERIFY(dialog->testOption(QFileDialog::ShowDirsOnly));
        QCOMPARE(dialog->labelText(QFileDialog::Accept), QStringLiteral("选择"));
        QCOMPARE(dialog->windowTitle(), QStringLiteral("选择目标文件夹"));
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link.
        QCOMPARE(QDir(dialog->directory()).canonicalPath(), QDir(root.path()).canonicalPath());
        // The folder's name typed where the user types it. Not selectFile():
        // it leaves the name alone while the field has the focus, which the
        // field gets once the window is active, sooner or later.
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        // "fileNameEdit" is the name Qt gives the field in its own file dialog; a native dialog
        // would have no such child.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        QTRY_VERIFY(name->hasFocus());
        name->clear();
        // A bare name is resolved against the folder the dialog shows, so "target" stands for the
        // one inside root.
        QTest::keyClicks(name, QStringLiteral("target"));
        checked = true;
        QTest::keyClick(name, Qt::Key_Return);
    });
    const auto chosen = questions.chooseFolder(QStringLiteral("选择目标文件夹"), root.path());
    QVERIFY(checked);
    QVERIFY(chosen.has_value());
    QCOMPARE(QDir(*chosen).canonicalPath(), QDir(target).canonicalPath());

    whenShown([](QWidget *modal) { qobject_cast<QDialog *>(modal)->reject(); });
    QCOMPARE(questions.chooseFolder(QStringLiteral("m"), root.path()), std::nullopt);
}

// Supplies main() with a QApplication, which widgets need. The .moc include after it is required
// because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TstQtQuestions)
#include "tst_qtquestions.moc"
