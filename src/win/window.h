#pragma once
// The one window pattern: a window object whose static procedure finds `this` (stored at
// WM_NCCREATE), runs the object's handler inside app::Guarded, and falls back to
// DefWindowProcA. No exception leaves a window procedure.

#include <windows.h>

namespace win {

class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    virtual ~Window();

    HWND Handle() const { return handle_; }

protected:
    // Registers the class once (by name) and creates the window with this object behind it.
    // `iconId` is the class's icon resource (0 for none): its large and its small icon each
    // come from the resource's frame of that size, not one frame shrunk.
    void Create(const char* className, DWORD exStyle, DWORD style, const char* caption, int x, int y,
                int width, int height, HWND parent = nullptr, HMENU menu = nullptr, int iconId = 0,
                HBRUSH background = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1));

    // The object's own handling. Return true when the message was handled, with its result
    // in `result`; false hands it to DefWindowProcA.
    virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    HWND handle_ = nullptr;
};

} // namespace win
