#include "KeyCommand.h"

namespace {

// The digit of the main keyboard row a key press came from, 0 for none.
int digitRowKey(int key, quint32 scanCode)
{
    // XKB key codes of the digit row: 10 is "1" ... 18 is "9".
    if (scanCode >= 10 && scanCode <= 18)
        return int(scanCode) - 9;
    // A known scan code settles it: a key elsewhere that types a digit gives 0, and the symbol
    // tests below serve only callers that pass no code.
    if (scanCode != 0)
        return 0;
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // Without a key code, the US layout's shifted symbols.
    static constexpr int shifted[] = {Qt::Key_Exclam,    Qt::Key_At,       Qt::Key_NumberSign,
                                      Qt::Key_Dollar,    Qt::Key_Percent,  Qt::Key_AsciiCircum,
                                      Qt::Key_Ampersand, Qt::Key_Asterisk, Qt::Key_ParenLeft};
    for (int i = 0; i < 9; ++i)
        if (key == shifted[i])
            return i + 1;
    return 0;
}

} // namespace

const QList<KeyBinding> &keyBindings()
{
    constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
    constexpr Qt::KeyboardModifiers alt = Qt::AltModifier;
    constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;
    constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
    using K = KeyCommand;
    static const QList<KeyBinding> bindings{
        {Qt::Key_Return, none, K::OpenSelected, QT_TRANSLATE_NOOP("KeyCommand", "打开所选项目")},
        {Qt::Key_Enter, none, K::OpenSelected, nullptr},
        {Qt::Key_Return, alt, K::ShowProperties, QT_TRANSLATE_NOOP("KeyCommand", "显示属性")},
        {Qt::Key_Return, ctrl, K::OpenInside, QT_TRANSLATE_NOOP("KeyCommand", "在压缩包内浏览")},
        {Qt::Key_Return, shift, K::OpenOutside, QT_TRANSLATE_NOOP("KeyCommand", "用默认应用打开")},
        {Qt::Key_F2, none, K::Rename, QT_TRANSLATE_NOOP("KeyCommand", "重命名")},
        {Qt::Key_F4, none, K::Edit, QT_TRANSLATE_NOOP("KeyCommand", "用编辑器打开")},
        {Qt::Key_F5, none, K::Copy, QT_TRANSLATE_NOOP("KeyCommand", "复制（到另一栏）")},
        {Qt::Key_F6, none, K::Move, QT_TRANSLATE_NOOP("KeyCommand", "移动（到另一栏）")},
        {Qt::Key_F7, none, K::NewFolder, QT_TRANSLATE_NOOP("KeyCommand", "新建文件夹")},
        {Qt::Key_F9, none, K::ToggleDual, QT_TRANSLATE_NOOP("KeyCommand", "显示或隐藏双栏")},
        {Qt::Key_Tab, none, K::SwitchPane, QT_TRANSLATE_NOOP("KeyCommand", "切换到另一栏")},
        {Qt::Key_Backspace, none, K::GoUp, QT_TRANSLATE_NOOP("KeyCommand", "上层文件夹")},
        {Qt::Key_F8, none, K::Delete, QT_TRANSLATE_NOOP("KeyCommand", "移到废纸篓")},
        // Before Delete with any modifiers.
        {Qt::Key_Delete, shift, K::DeleteForGood, QT_TRANSLATE_NOOP("KeyCommand", "永久删除")},
        {Qt::Key_F8, shift, K::DeleteForGood, QT_TRANSLATE_NOOP("KeyCommand", "永久删除")},
        {Qt::Key_Delete, none, K::Delete, QT_TRANSLATE_NOOP("KeyCommand", "移到废纸篓"), true},
        {Qt::Key_Backspace, ctrl, K::Delete, QT_TRANSLATE_NOOP("KeyCommand", "移到废纸篓")},
        {Qt::Key_Backspace, ctrl | shift, K::Delete, nullptr},
        {Qt::Key_Space, none, K::ToggleMark,
         QT_TRANSLATE_NOOP("KeyCommand", "选择或取消选择当前项目，移到下一项")},
        {Qt::Key_Insert, none, K::ToggleMark,
         QT_TRANSLATE_NOOP("KeyCommand", "选择或取消选择当前项目，移到下一项")},
        {Qt::Key_F10, shift, K::ContextMenu, QT_TRANSLATE_NOOP("KeyCommand", "当前项目的菜单")},
        // Listed only: the system sends the Menu key as a context menu
        // request of its own, which the rows answer.
        {Qt::Key_Menu, none, K::None, QT_TRANSLATE_NOOP("KeyCommand", "当前项目的菜单")},
        {Qt::Key_Slash, none, K::Filter, QT_TRANSLATE_NOOP("KeyCommand", "筛选显示的项目")},
        // Layouts that put "/" on a shifted key.
        {Qt::Key_Slash, shift, K::Filter, nullptr},
        {Qt::Key_Escape, none, K::ClearFilter,
         QT_TRANSLATE_NOOP("KeyCommand", "清除筛选，停止搜索或读取")},
        {Qt::Key_F12, alt, K::ShowHistory, QT_TRANSLATE_NOOP("KeyCommand", "文件夹历史")},
        {Qt::Key_1, alt, K::GoToFavorite, QT_TRANSLATE_NOOP("KeyCommand", "前往收藏位置 1–9")},
        {Qt::Key_1, alt | shift, K::SetFavorite,
         QT_TRANSLATE_NOOP("KeyCommand", "把当前位置存为收藏位置 1–9")},
    };
    return bindings;
}

KeyAction keyActionFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    // The keypad mark Qt adds to keypad keys does not count as a modifier.
    const Qt::KeyboardModifiers mods = modifiers
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Keypad digits are not the digit row.
    const int digit = (modifiers & Qt::KeypadModifier) ? 0 : digitRowKey(key, nativeScanCode);
    for (const KeyBinding &b : keyBindings()) {
        // Only the Delete key's row sets anyModifiers: Shift+Delete still gives Delete, while
        // Shift+F5 gives nothing.
        if (!b.anyModifiers && b.modifiers != mods)
            continue;
        // Alt+Shift+3 with scan code 12: digit is 12 - 9 = 3, the alt | shift row fits, and the
        // result is SetFavorite with favorite 3.
        if (b.key == Qt::Key_1 && digit > 0)
            return {b.command, digit};
        // Key_1 is kept out here so that Alt with the keypad's 1, whose digit is 0, matches
        // nothing.
        if (b.key != Qt::Key_1 && b.key == key)
            return {b.command};
    }
    return {};
}
