#include "win/win32_desktop.h"

#include "win/app.h"
#include "win/handles.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

static_assert(static_cast<DWORD>(MouseButtonEvent::LeftDown) ==
              (MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN));
static_assert(static_cast<DWORD>(MouseButtonEvent::LeftUp) == (MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP));
static_assert(static_cast<DWORD>(MouseButtonEvent::RightDown) ==
              (MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_RIGHTDOWN));
static_assert(static_cast<DWORD>(MouseButtonEvent::RightUp) == (MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_RIGHTUP));

namespace {

// Whether `other` is the window or another of its own thread's, such as a box it shows: input
// that reaches one reaches the program of the other.
bool OfItsThread(HWND other, HWND window) {
    if (!other)
        return false;
    if (other == window)
        return true;
    const DWORD thread = ::GetWindowThreadProcessId(window, nullptr);
    return thread != 0 && ::GetWindowThreadProcessId(other, nullptr) == thread;
}

} // namespace

std::uint32_t Win32Desktop::MapToScanCode(int key) {
    return ::MapVirtualKeyA(static_cast<UINT>(key), MAPVK_VK_TO_VSC);
}

void Win32Desktop::SendKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool keyUp) {
    // The virtual-key code is the key; the scan code only travels with it, so no scan-code,
    // extended or Unicode flag.
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = virtualKey;
    input.ki.wScan = scanCode;
    input.ki.dwFlags = keyUp ? KEYEVENTF_KEYUP : 0;
    ::SendInput(1, &input, sizeof(INPUT));
}

void Win32Desktop::SendMouseButton(MouseButtonEvent event) {
    // Without the move flag the coordinates are unused: the event happens where the cursor is.
    ::mouse_event(static_cast<DWORD>(event), 0, 0, 0, 0);
}

bool Win32Desktop::MoveCursorToClient(WindowHandle window, int x, int y) {
    POINT point{x, y};
    // A window gone since the last look has no client point: the cursor stays where it is.
    if (!::ClientToScreen(ToHwnd(window), &point))
        return false;
    ::SetCursorPos(point.x, point.y);
    return true;
}

void Win32Desktop::Wait(std::uint32_t milliseconds) {
    ::Sleep(milliseconds);
}

void Win32Desktop::Pump() {
    app::ProcessMessages();
}

const Win32Desktop::ScreenBuffer& Win32Desktop::BufferOfSize(int width, int height) {
    if (buffer_.bitmap && buffer_.width == width && buffer_.height == height)
        return buffer_;
    buffer_ = {};
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    win::GdiObject<HBITMAP> bitmap(::CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap || !bits)
        throw std::runtime_error("Out of system resources");
    buffer_.width = width;
    buffer_.height = height;
    buffer_.bitmap = std::move(bitmap);
    buffer_.bits = static_cast<const std::uint32_t*>(bits);
    return buffer_;
}

const Image& Win32Desktop::GrabScreen() {
    const int width = std::max(::GetSystemMetrics(SM_CXSCREEN), 0);
    const int height = std::max(::GetSystemMetrics(SM_CYSCREEN), 0);
    if (screen_.Width() != width || screen_.Height() != height)
        screen_ = Image(width, height);
    if (width == 0 || height == 0)
        return screen_;

    const ScreenBuffer& buffer = BufferOfSize(width, height);
    win::MemoryDc memoryDc(::CreateCompatibleDC(nullptr));
    if (!memoryDc)
        throw std::runtime_error("Out of system resources");
    bool copied = false;
    {
        win::SelectGuard selected(memoryDc.Get(), buffer.bitmap.Get());
        win::WindowDc screenDc(::GetDesktopWindow());
        copied =
            screenDc.Get() && ::BitBlt(memoryDc.Get(), 0, 0, width, height, screenDc.Get(), 0, 0, SRCCOPY);
        ::GdiFlush();
    }
    auto target = screen_.Pixels();
    // A screen that cannot be read gives a white picture; nothing is reported.
    if (!copied) {
        std::fill(target.begin(), target.end(), Image::kWhite);
        return screen_;
    }
    // 00RRGGBB with its bytes reversed is BBGGRR00.
    for (std::size_t i = 0; i < target.size(); ++i)
        target[i] = __builtin_bswap32(buffer.bits[i]) >> 8;
    return screen_;
}

WindowHandle Win32Desktop::FindGameWindow(const std::string& className) {
    return FromHwnd(::FindWindowA(className.c_str(), nullptr));
}

void Win32Desktop::BringToFront(WindowHandle window) {
    const HWND hwnd = ToHwnd(window);
    ::ShowWindow(hwnd, SW_RESTORE);
    ::SetForegroundWindow(hwnd);
    ::SetFocus(hwnd);
}

void Win32Desktop::RaiseToTop(WindowHandle window) {
    // Posted to the window's own thread rather than waited for: a game that hangs must not
    // hang the run.
    ::SetWindowPos(ToHwnd(window), HWND_TOP, 0, 0, 0, 0,
                   SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_ASYNCWINDOWPOS);
}

WindowRectangle Win32Desktop::WindowRect(WindowHandle window) {
    RECT rect{};
    if (!::GetWindowRect(ToHwnd(window), &rect))
        return {};
    return {rect.left, rect.top, rect.right, rect.bottom};
}

WindowStanding Win32Desktop::Standing(WindowHandle window) {
    const HWND hwnd = ToHwnd(window);
    // The style tells visible and minimised in one call, which under Wine crosses to the
    // server for another program's window; a window that is gone has none.
    const auto style = static_cast<DWORD>(::GetWindowLongPtrA(hwnd, GWL_STYLE));
    if (!(style & WS_VISIBLE))
        return ::IsWindow(hwnd) ? WindowStanding::Behind : WindowStanding::Gone;
    // A minimised window can still be the active one, and takes no clicks.
    if (style & WS_MINIMIZE)
        return WindowStanding::Behind;
    // Keys go to the foreground thread: a box the game shows itself still passes them on
    // to the game.
    return OfItsThread(::GetForegroundWindow(), hwnd) ? WindowStanding::InFront : WindowStanding::Behind;
}

bool Win32Desktop::CursorOnWindow(WindowHandle window) {
    // Where the cursor is now, not where it was put: the user's mouse may have moved it.
    // Under Wine this asks the X server, the larger part of the look's cost.
    POINT cursor{};
    if (!::GetCursorPos(&cursor))
        return false;
    // The window that a click here would reach, as the system hit-tests it: hidden,
    // disabled and click-through windows are passed over.
    // The usual answer, the game's own window, needs no further call.
    const HWND hit = ::WindowFromPoint(cursor);
    const HWND hwnd = ToHwnd(window);
    if (hit == hwnd)
        return true;
    // A box the game shows itself over its own window takes the game's clicks.
    return OfItsThread(hit ? ::GetAncestor(hit, GA_ROOT) : nullptr, hwnd);
}
