/*
 * Checks keyActionFor() as a plain mapping from a key, its modifiers and a scan code to a command
 * and a favorite number. Each row of the table is one key press with the result expected for it,
 * and table() runs once per row, so a new binding needs a row and no new code. Rows that expect
 * K::None matter as much as the others: they pin the combinations that must stay unclaimed.
 */
#include "operations/KeyCommand.h"

#include <QTest>

// Test table cells are stored by meta type, so KeyCommand has to be known to Qt's meta-type system
// before it can serve as a column.
Q_DECLARE_METATYPE(KeyCommand)

class TestKeyCommand : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the two slots by name: the _data suffix makes this one fill the table for
    // table().
    void table_data();
    void table();
};

void TestKeyCommand::table_data()
{
    // Every row must stream its values in this column order and with these exact types, hence the
    // int() casts around the Qt::Key values.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("scanCode");
    QTest::addColumn<KeyCommand>("command");
    QTest::addColumn<int>("favorite");

    // Held as int so that a combination such as ctrl | shift is still an int and fits the
    // modifiers column.
    const int none = Qt::NoModifier, alt = Qt::AltModifier, shift = Qt::ShiftModifier;
    const int ctrl = Qt::ControlModifier, keypad = Qt::KeypadModifier;
    using K = KeyCommand;
    QTest::newRow("Return opens") << int(Qt::Key_Return) << none << 36 << K::OpenSelected << 0;
    // Here the keypad flag comes with the key itself and must not count as a modifier that blocks
    // the command.
    QTest::newRow("keypad Enter opens")
        << int(Qt::Key_Enter) << keypad << 104 << K::OpenSelected << 0;
    QTest::newRow("Alt+Return: properties")
        << int(Qt::Key_Return) << alt << 36 << K::ShowProperties << 0;
    QTest::newRow("Shift+Return: outside")
        << int(Qt::Key_Return) << shift << 36 << K::OpenOutside << 0;
    QTest::newRow("Ctrl+Return: inside") << int(Qt::Key_Return) << ctrl << 36 << K::OpenInside << 0;
    // Ctrl and Shift each have a meaning with Return, but together they select neither.
    QTest::newRow("Ctrl+Shift+Return: nothing")
        << int(Qt::Key_Return) << (ctrl | shift) << 36 << K::None << 0;
    QTest::newRow("F2") << int(Qt::Key_F2) << none << 68 << K::Rename << 0;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << 71 << K::Copy << 0;
    QTest::newRow("Ctrl+F5: nothing") << int(Qt::Key_F5) << ctrl << 71 << K::None << 0;
    QTest::newRow("F6") << int(Qt::Key_F6) << none << 72 << K::Move << 0;
    QTest::newRow("F7") << int(Qt::Key_F7) << none << 73 << K::NewFolder << 0;
    QTest::newRow("F9") << int(Qt::Key_F9) << none << 75 << K::ToggleDual << 0;
    QTest::newRow("Tab") << int(Qt::Key_Tab) << none << 23 << K::SwitchPane << 0;
    QTest::newRow("Backspace goes up") << int(Qt::Key_Backspace) << none << 22 << K::GoUp << 0;
    QTest::newRow("Ctrl+Backspace deletes")
        << int(Qt::Key_Backspace) << ctrl << 22 << K::Delete << 0;
    QTest::newRow("Ctrl+Shift+Backspace deletes")
        << int(Qt::Key_Backspace) << (ctrl | shift) << 22 << K::Delete << 0;
    QTest::newRow("Alt+Backspace: nothing") << int(Qt::Key_Backspace) << alt << 22 << K::None << 0;
    // Only Shift by itself turns Delete into DeleteForGood; with Alt held too, the result is the
    // ordinary Delete.
    QTest::newRow("Delete with anything else")
        << int(Qt::Key_Delete) << (alt | shift) << 119 << K::Delete << 0;
    QTest::newRow("Shift+Delete: for good")
        << int(Qt::Key_Delete) << shift << 119 << K::DeleteForGood << 0;
    QTest::newRow("F4 edits") << int(Qt::Key_F4) << none << 70 << K::Edit << 0;
    QTest::newRow("F8 deletes") << int(Qt::Key_F8) << none << 74 << K::Delete << 0;
    QTest::newRow("Shift+F8: for good") << int(Qt::Key_F8) << shift << 74 << K::DeleteForGood << 0;
    QTest::newRow("Space marks") << int(Qt::Key_Space) << none << 65 << K::ToggleMark << 0;
    QTest::newRow("Ctrl+Space: the view's own") << int(Qt::Key_Space) << ctrl << 65 << K::None << 0;
    QTest::newRow("Insert marks") << int(Qt::Key_Insert) << none << 118 << K::ToggleMark << 0;
    QTest::newRow("Shift+F10: the menu") << int(Qt::Key_F10) << shift << 76 << K::ContextMenu << 0;
    // F10 alone opens the menu bar (a menu shortcut); the Menu key comes as
    // the system's context menu request.
    QTest::newRow("F10 alone: not the window's") << int(Qt::Key_F10) << none << 76 << K::None << 0;
    QTest::newRow("Menu key: not the window's") << int(Qt::Key_Menu) << none << 135 << K::None << 0;
    QTest::newRow("Alt+F12: history") << int(Qt::Key_F12) << alt << 96 << K::ShowHistory << 0;
    QTest::newRow("F12 alone: nothing") << int(Qt::Key_F12) << none << 96 << K::None << 0;
    QTest::newRow("Alt+3 goes to favorite") << int(Qt::Key_3) << alt << 12 << K::GoToFavorite << 3;
    // Scan code 12 is the one in the Alt+3 row, so the favorite is still 3 although the symbol is
    // no digit.
    QTest::newRow("Alt+Shift+3 by key code, any symbol")
        << int(Qt::Key_section) << (alt | shift) << 12 << K::SetFavorite << 3;
    // With scan code 0 the symbol has to decide: # gives favorite 3.
    QTest::newRow("Alt+Shift+# without key code")
        << int(Qt::Key_NumberSign) << (alt | shift) << 0 << K::SetFavorite << 3;
    QTest::newRow("Alt+9") << int(Qt::Key_9) << alt << 18 << K::GoToFavorite << 9;
    QTest::newRow("Alt+0: nothing") << int(Qt::Key_0) << alt << 19 << K::None << 0;
    QTest::newRow("Ctrl+Alt+3: nothing") << int(Qt::Key_3) << (alt | ctrl) << 12 << K::None << 0;
    // The symbol is 3 here as well, yet the keypad flag and another scan code keep it from
    // choosing a favorite.
    QTest::newRow("Alt+keypad 3: nothing")
        << int(Qt::Key_3) << (alt | keypad) << 89 << K::None << 0;
    QTest::newRow("plain letter") << int(Qt::Key_A) << none << 38 << K::None << 0;
}

void TestKeyCommand::table()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(int, scanCode);
    QFETCH(KeyCommand, command);
    QFETCH(int, favorite);
    const KeyAction action = keyActionFor(key, Qt::KeyboardModifiers(modifiers), quint32(scanCode));
    QCOMPARE(action.command, command);
    // Compared for every row, so a command that has no favorite must report 0.
    QCOMPARE(action.favorite, favorite);
}

// Runs without a GUI application, which is enough because keys are passed as numbers and no window
// or key event is involved.
QTEST_GUILESS_MAIN(TestKeyCommand)
#include "tst_keycommand.moc"
