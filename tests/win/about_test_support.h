#pragma once
// What the about box tests share: finding the box's controls, a stand-in main window, and
// scripted input while the box runs its modal loop.

#include "win/about_window.h"

#include <functional>
#include <string>
#include <vector>

namespace about_testing {

// A control of the box by its identifier (about_ids).
HWND Control(HWND box, int id);
std::string ControlText(HWND box, int id);

// The program's main window as the box sees it: its owner, disabled while it is shown.
// Created once, before the first box.
HWND MainWindowStandIn();

// Shows the box modally and runs the steps inside its modal loop, one at a time, one for
// each tick of a thread timer. When the steps are done and the box is still shown, the
// test fails and the box is closed; when the box closes before the last step, the test
// fails too.
void ShowModalWhile(TfAbout& box, std::vector<std::function<void()>> steps);

// A visible dialog box (a message box, say) of this thread, or nullptr.
HWND FindDialog(HWND except = nullptr);

// Posts a key press (down and up) to the window that has the focus.
void PressKey(UINT key);

} // namespace about_testing
