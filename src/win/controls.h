#pragma once
// Child controls laid out at 96 dots per inch and scaled to the system's DPI.

#include <windows.h>

#include <string>

namespace win {

// A control's left and top edges in its parent's client area, and its size, at 96 DPI.
struct Bounds {
    int left;
    int top;
    int width;
    int height;
};

// Creates a visible child control of a system class with the given font.
HWND CreateControl(HWND parent, const char* className, const std::string& text, DWORD style, DWORD exStyle,
                   Bounds bounds, int id, HFONT font);

std::string WindowText(HWND window);

// Draws the inside of an edit control again, the windows it holds included. The themed
// edit control paints its frame over its whole window, children and text too, so the edit
// boxes that hold buttons call this after their frame is painted.
void RedrawInside(HWND control);

// An edit box entered from another control of its window, or when the window opens, has
// its whole text selected, so that typing replaces it; a click places the caret instead.
// Call on WM_SETFOCUS after the edit's own handling; `previous` is the window that lost it.
void SelectAllOnEntry(HWND edit, HWND previous);

// Writes the text only when it differs, so that a change notification means a real change.
void SetWindowTextIfChanged(HWND window, const std::string& text);

} // namespace win
