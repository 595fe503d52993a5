#include "KeyCommand.h"

namespace {

// The digit of the main keyboard row a key press came from, 0 for none.
int digitRowKey(int key, quint32 scanCode)
{
    // XKB key codes of the digit row: 10 is "1" ... 18 is "9".
    if (scanCode >= 10 && scanCode <= 18)
        return int(scanCode) - 9;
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

KeyAction keyActionFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode)
{
    // The keypad mark Qt adds to keypad keys does not count as a modifier.
    const Qt::KeyboardModifiers mods = modifiers
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    const bool none = mods == Qt::NoModifier;
    const bool alt = mods & Qt::AltModifier;
    const bool ctrl = mods & Qt::ControlModifier;

    if (alt && !ctrl) {
        // Keypad digits are not the digit row.
        const int digit = (modifiers & Qt::KeypadModifier) ? 0 : digitRowKey(key, nativeScanCode);
        if (digit > 0)
            return {(mods & Qt::ShiftModifier) ? KeyCommand::SetFavorite : KeyCommand::GoToFavorite,
                    digit};
    }

    switch (key) {
    case Qt::Key_Return:
        if (alt)
            return {KeyCommand::ShowProperties};
        return {none ? KeyCommand::OpenSelected : KeyCommand::None};
    case Qt::Key_Enter:
        return {none ? KeyCommand::OpenSelected : KeyCommand::None};
    case Qt::Key_F2:
        return {none ? KeyCommand::Rename : KeyCommand::None};
    case Qt::Key_F5:
        return {none ? KeyCommand::Copy : KeyCommand::None};
    case Qt::Key_F6:
        return {none ? KeyCommand::Move : KeyCommand::None};
    case Qt::Key_F7:
        return {none ? KeyCommand::NewFolder : KeyCommand::None};
    case Qt::Key_F9:
        return {none ? KeyCommand::ToggleDual : KeyCommand::None};
    case Qt::Key_Tab:
        return {none ? KeyCommand::SwitchPane : KeyCommand::None};
    case Qt::Key_Backspace:
        if (none)
            return {KeyCommand::GoUp};
        return {ctrl ? KeyCommand::Delete : KeyCommand::None};
    case Qt::Key_Delete:
        return {KeyCommand::Delete};
    case Qt::Key_F12:
        return {alt ? KeyCommand::ShowHistory : KeyCommand::None};
    default:
        return {};
    }
}
