#pragma once

#include <QList>
#include <QtCore/qnamespace.h>

/// What a key press in the main window stands for, before menus and controls
/// see it. Keys are matched by their physical position where layouts differ
/// (the digit row), so Alt+Shift+3 is favorite 3 whatever symbol the layout
/// puts on that key.
enum class KeyCommand {
    None,
    ShowProperties, // Alt+Return
    OpenSelected,   // Return, keypad Enter
    OpenInside,     // Ctrl+Return: as an archive, whatever the name
    OpenOutside,    // Shift+Return: with the desktop's application
    Rename,         // F2
    Edit,           // F4
    Copy,           // F5
    Move,           // F6
    NewFolder,      // F7
    ToggleDual,     // F9
    SwitchPane,     // Tab
    GoUp,           // Backspace
    Delete,         // Ctrl+Backspace, Delete, F8
    DeleteForGood,  // Shift+Delete, Shift+F8
    ToggleMark,     // Space, Insert: the current row's mark, then the next row
    ContextMenu,    // Shift+F10 (the Menu key comes as the system's context menu request)
    ShowHistory,    // Alt+F12
    SetFavorite,    // Alt+Shift+digit
    GoToFavorite,   // Alt+digit
    Filter,         // "/"
    ClearFilter,    // Escape
};

/// One key the main window answers, besides the keys of its menus. The
/// table of them drives both the key handling and the keys list.
struct KeyBinding
{
    int key;                         // a Qt::Key; Qt::Key_1 stands for the digit row 1 to 9
    Qt::KeyboardModifiers modifiers; // exactly these
    KeyCommand command;
    const char *what;          // what it does, a text of the "KeyCommand" context; null: not listed
    bool anyModifiers = false; // the key does it whatever the modifiers
};

/// Every key of the main window's own, in the order the keys list shows
/// them.
const QList<KeyBinding> &keyBindings();

struct KeyAction
{
    KeyCommand command = KeyCommand::None;
    int favorite = 0; // 1 to 9 for the favorite commands
};

/// Maps a key press to its command. nativeScanCode is the platform's key code
/// (X11 and Wayland: evdev code + 8), used to find the digit row's keys when
/// Shift changes the symbol; 0 when unknown.
KeyAction keyActionFor(int key, Qt::KeyboardModifiers modifiers, quint32 nativeScanCode = 0);
