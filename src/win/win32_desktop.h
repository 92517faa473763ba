#pragma once
// The desktop seam on Windows: synthetic input with SendInput and mouse_event, the screen
// grab with BitBlt, waits with Sleep, pumps through the application's message loop.

#include "core/desktop.h"
#include "win/handles.h"

#include <windows.h>

class Win32Desktop final : public Desktop {
public:
    const Image& GrabScreen() override;
    void Wait(std::uint32_t milliseconds) override;
    void Pump() override;

    WindowHandle FindGameWindow(const std::string& className) override;
    void BringToFront(WindowHandle window) override;
    void RaiseToTop(WindowHandle window) override;
    WindowRectangle WindowRect(WindowHandle window) override;
    WindowStanding Standing(WindowHandle window) override;
    bool CursorOnWindow(WindowHandle window) override;

    static HWND ToHwnd(WindowHandle window) { return reinterpret_cast<HWND>(window); }
    static WindowHandle FromHwnd(HWND window) { return reinterpret_cast<WindowHandle>(window); }

protected:
    std::uint32_t MapToScanCode(int key) override;
    void SendKeyEvent(std::uint8_t virtualKey, std::uint8_t scanCode, bool keyUp) override;
    void SendMouseButton(MouseButtonEvent event) override;
    bool MoveCursorToClient(WindowHandle window, int x, int y) override;

private:
    // A 32-bit DIB section of the screen's size that the screen is copied into.
    struct ScreenBuffer {
        int width = 0;
        int height = 0;
        win::GdiObject<HBITMAP> bitmap;
        const std::uint32_t* bits = nullptr; // 00RRGGBB, rows from the top
    };
    const ScreenBuffer& BufferOfSize(int width, int height);

    // Both kept from grab to grab: touching a whole screen's worth of new memory costs
    // more than the copy itself.
    ScreenBuffer buffer_;
    Image screen_;
};
