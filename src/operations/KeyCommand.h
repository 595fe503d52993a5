#pragma once

#include <QtCore/qnamespace.h>

/// What a key press in the main window stands for, before menus and controls
/// see it. Keys are matched by their physical position where layouts differ
/// (the digit row), so Alt+Shift+3 is favorite 3 whatever symbol the layout
/// puts on that key.
enum class KeyCommand {
    None,
    ShowProperties, // Alt+Return
    OpenSelected,   // Return, keypad Enter
    Rename,         // F2
    Copy,           // F5
    Move,           // F6
    NewFolder,      // F7
    ToggleDual,     // F9
    SwitchPane,     // Tab
    GoUp,           // Backspace
    Delete,         // Ctrl+Backspace, Delete
    ShowHistory,    // Alt+F12
    SetFavorite,    // Alt+Shift+digit
    GoToFavorite,   // Alt+digit
};

struct KeyAction
{
    KeyCommand command = KeyCommand::None;
    int favorite = 0; // 1 to 9 for the favorite commands
};

/// Maps a key press to its command. nativeScanCode is the platform's key code
/// (X11 and Wayland: evdev code + 8), used to find the digit row's keys when
/// Shift changes the symbol; 0 when unknown.
KeyAction keyActionFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);
