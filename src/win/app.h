#pragma once
// The application object: title, main window, the one message translation shared by the
// main loop, the run's pumps and modal loops, and the default error box.

#include <windows.h>

#include <exception>
#include <string>

namespace app {

void Initialize();
void SetTitle(const std::string& title);
const std::string& Title();

// The first window created becomes the main window; closing it ends the program.
void SetMainWindow(HWND window);
HWND MainWindow();
// The window is going: if it is the main window, the application forgets it and its
// shortcuts, and the next window created becomes the main window.
void ForgetMainWindow(HWND window);

// Shortcuts of the main window; they are looked at before the focused control sees a key,
// and only for messages to the main window or its controls.
void SetMainAccelerators(HACCEL table);

// Tells the application to end; the main loop stops the next time it gets control,
// which is after the handler that is running now has returned.
void Terminate();
bool Terminated();

// The default error box: caption = title, error icon, OK, full-stop rule; modal to the
// active window of the program, which stays open and gets its focused control back.
void ShowError(const std::string& message);
void ShowException(const std::exception& error);

// Runs a handler; an exception that leaves it is shown by the default error box.
// Every window procedure and callback goes through this, so no exception crosses Windows.
template <typename Handler>
void Guarded(Handler&& handler) noexcept {
    try {
        handler();
    } catch (const std::exception& error) {
        ShowException(error);
    } catch (...) {
        ShowError("Unknown error");
    }
}

// One message: main-window shortcuts, dialog keys (Tab, default button), then translate
// and dispatch.
void HandleMessage(MSG& message);

// A pump: dispatches every message waiting in the thread's queue, then returns.
// A WM_QUIT seen here is remembered (Terminated()).
void ProcessMessages();

// Shows the main window and handles messages until the application ends.
int Run();

// Shows a window modally: the other windows of the program take no input until it is
// hidden again. Returns when it is hidden, when EndModal is called for it, or when the
// application ends; the control that had the focus before has it again.
void ShowModal(HWND box);

// Closes a box: ends its ShowModal, which gives the activation back to the main window
// before hiding it; a box that is not shown modally is just hidden.
void EndModal(HWND box);

// Pixels for a length laid out at 96 dots per inch, at the system's DPI.
int Scale(int length96);

} // namespace app
