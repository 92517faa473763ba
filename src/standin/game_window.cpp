#include "standin/game_window.h"

#include "standin/hero_screen.h"

#include <utility>
#include <vector>

namespace standin {
namespace {

constexpr DWORD kStyle = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
constexpr DWORD kOnTopStyle = WS_POPUP;
constexpr DWORD kOnTopExStyle = WS_EX_TOPMOST | WS_EX_NOACTIVATE;

// A colour value 00BBGGRR as a 32-bit DIB pixel, 00RRGGBB.
DWORD DibPixel(Color color) {
    return ((color & 0xFF) << 16) | (color & 0xFF00) | ((color >> 16) & 0xFF);
}

} // namespace

GameWindow::GameWindow(Scenario scenario, EventLog& log, WindowOptions options)
    : scenario_(std::move(scenario)), log_(log), options_(std::move(options)) {}

bool GameWindow::Create(int x, int y) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA windowClass{sizeof windowClass};
    windowClass.lpfnWndProc = &GameWindow::Procedure;
    windowClass.hInstance = instance;
    windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.lpszClassName = options_.className.c_str();
    if (!::RegisterClassExA(&windowClass))
        return false;

    const DWORD style = options_.onTop ? kOnTopStyle : kStyle;
    const DWORD exStyle = options_.onTop ? kOnTopExStyle : 0;
    RECT outer{0, 0, kClientWidth, kClientHeight};
    ::AdjustWindowRectEx(&outer, style, FALSE, exStyle);
    const std::string caption = options_.className + " (stand-in)";
    handle_ = ::CreateWindowExA(exStyle, options_.className.c_str(), caption.c_str(), style, x, y,
                                outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                                instance, this);
    if (!handle_)
        return false;
    // The frame the window manager draws may differ from what AdjustWindowRectEx assumed.
    RECT client{}, window{};
    ::GetClientRect(handle_, &client);
    ::GetWindowRect(handle_, &window);
    if (client.right != kClientWidth || client.bottom != kClientHeight)
        ::SetWindowPos(handle_, nullptr, 0, 0, window.right - window.left + kClientWidth - client.right,
                       window.bottom - window.top + kClientHeight - client.bottom, SWP_NOMOVE | SWP_NOZORDER);
    ::ShowWindow(handle_, options_.onTop ? SW_SHOWNOACTIVATE : SW_SHOW);
    ::UpdateWindow(handle_);
    return true;
}

LRESULT CALLBACK GameWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<GameWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->handle_ = window;
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<GameWindow*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self) {
        // A fixture must not fall over: whatever goes wrong, the window goes on.
        try {
            return self->OnMessage(message, wParam, lParam);
        } catch (...) {
        }
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

LRESULT GameWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
        log_.Key(message, wParam, lParam);
        OnKeyDown(wParam, lParam);
        return 0;
    case WM_KEYUP:
        log_.Key(message, wParam, lParam);
        return 0;
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        log_.Key(message, wParam, lParam);
        break; // Alt+F4 still closes
    case WM_SYSCOMMAND:
        // The game has no window menu to enter from the keyboard: Alt or F10 alone must not
        // leave the window in menu mode, where the next keys would not reach it.
        if ((wParam & 0xFFF0) == SC_KEYMENU)
            return 0;
        break;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        log_.Button(message, lParam);
        return 0;
    case WM_MOUSEACTIVATE:
        if (options_.onTop || (!options_.clickActivates && LOWORD(lParam) == HTCLIENT))
            return MA_NOACTIVATE;
        break;
    case WM_ERASEBKGND:
        return 1; // the paint covers the whole client area
    case WM_PAINT:
        Paint();
        return 0;
    case WM_DESTROY:
        ::PostQuitMessage(0);
        return 0;
    }
    return ::DefWindowProcA(handle_, message, wParam, lParam);
}

void GameWindow::OnKeyDown(WPARAM virtualKey, LPARAM lParam) {
    const bool repeated = (lParam & (1 << 30)) != 0;
    if (virtualKey != 'L' || repeated)
        return;
    ++attempt_;
    log_.Attempt(attempt_);
    ::InvalidateRect(handle_, nullptr, FALSE);
    ::UpdateWindow(handle_);
}

void GameWindow::Paint() {
    PAINTSTRUCT paint{};
    HDC dc = ::BeginPaint(handle_, &paint);
    if (!dc)
        return;
    RECT client{};
    ::GetClientRect(handle_, &client);
    const int width = client.right, height = client.bottom;
    if (width > 0 && height > 0) {
        // Window coordinates to client ones, with the frame as it is now.
        POINT origin{0, 0};
        ::ClientToScreen(handle_, &origin);
        RECT outer{};
        ::GetWindowRect(handle_, &outer);
        const int frameX = origin.x - outer.left, frameY = origin.y - outer.top;

        std::vector<DWORD> bits(static_cast<std::size_t>(width) * height, DibPixel(kBackground));
        if (attempt_ > 0 && !scenario_.attempts.empty()) {
            const HeroScreen& screen = scenario_.attempts[(attempt_ - 1) % scenario_.attempts.size()];
            for (const WindowPixel& pixel : HeroScreenPixels(screen)) {
                const int x = pixel.x - frameX, y = pixel.y - frameY;
                if (x >= 0 && y >= 0 && x < width && y < height)
                    bits[static_cast<std::size_t>(y) * width + x] = DibPixel(pixel.color);
            }
        }
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = width;
        info.bmiHeader.biHeight = -height; // top-down
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        ::SetDIBitsToDevice(dc, 0, 0, width, height, 0, 0, 0, height, bits.data(), &info, DIB_RGB_COLORS);
    }
    ::EndPaint(handle_, &paint);
}

} // namespace standin
