#pragma once
// The main window's menu bar and its shortcut keys, and the command ids that they, the
// buttons and the other controls send.

#include "win/handles.h"

#include <windows.h>

#include <cstdint>

// Ids of WM_COMMAND. Dialog-key handling sends IDOK and IDCANCEL, so ours start above them.
enum MainCommand : UINT {
    kExitCommand = 100,   // aExit: Файл / Выход, the button "Выход", Alt+F4
    kAboutCommand,        // aAbout: Помощь / О программе, F1
    kStopCommand,         // aStop: Q
    kUltraFastItem = 110, // the four speed items, in menu order
    kFastItem,
    kNormalItem,
    kSlowItem,
};

// mmMain, with "Быстрая" checked. The window that shows it destroys it.
HMENU CreateMainMenu();

bool IsSpeedItem(UINT command);

// The speed item's tag: 1, 2, 4 or 8, its speed factor.
std::uint8_t SpeedItemTag(UINT item);

// A chosen speed item toggles its check mark: an unchecked item becomes the only checked
// one of the four; the checked one loses its mark, and then none is checked.
void ToggleSpeedItem(HMENU bar, UINT item);
bool IsSpeedItemChecked(HMENU bar, UINT item);

// alMain's shortcuts: Alt+F4, F1, and Q with none of Shift, Ctrl and Alt.
win::AcceleratorTable CreateMainShortcuts();
