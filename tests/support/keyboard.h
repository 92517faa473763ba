#pragma once
// Real key strokes, sent with SendInput to whatever window has the keyboard focus, and
// waiting for a window to come to the front.

#include <windows.h>

#include <functional>
#include <initializer_list>

namespace testing_support {

// Presses the keys in order and releases them in the reverse order: {VK_SHIFT, 'Q'} is Shift+Q.
void PressKeys(std::initializer_list<WORD> keys);

// Polls the condition every few milliseconds, running `pump` (when given) in between;
// false when it did not hold within the time.
bool WaitUntil(const std::function<bool()>& condition, DWORD milliseconds,
               const std::function<void()>& pump = nullptr);

// Brings the window to the front and waits until it is the foreground window
// (SetForegroundWindow takes effect asynchronously under Wine).
bool BringToFront(HWND window, const std::function<void()>& pump = nullptr);

} // namespace testing_support
