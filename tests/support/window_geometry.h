#pragma once
// What a test measures of a window: where it lies and how wide its text is.

#include <windows.h>

#include <string>

namespace testing_support {

// A control's text, also of another process's control (WM_GETTEXT reaches across,
// GetWindowText does not).
std::string ControlText(HWND control);

// A child window's rectangle in its parent's client area.
RECT RectInParent(HWND child);

// The extent of a text in the control's own font; cy is that font's line height.
SIZE TextExtent(HWND control, const std::string& text);

} // namespace testing_support
