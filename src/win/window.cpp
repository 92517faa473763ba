#include "win/window.h"

#include "win/app.h"

namespace win {
namespace {

// The icon resource at the size the two system metrics give: LoadImageA picks the frame of
// that size, where LoadIconA always takes the large one.
HICON LoadIconAtSize(HINSTANCE instance, int id, int widthMetric, int heightMetric) {
    return static_cast<HICON>(::LoadImageA(instance, MAKEINTRESOURCEA(id), IMAGE_ICON,
                                           ::GetSystemMetrics(widthMetric), ::GetSystemMetrics(heightMetric),
                                           0));
}

} // namespace

Window::~Window() {
    if (handle_ && ::IsWindow(handle_)) {
        ::SetWindowLongPtrA(handle_, GWLP_USERDATA, 0);
        ::DestroyWindow(handle_);
    }
}

void Window::Create(const char* className, DWORD exStyle, DWORD style, const char* caption, int x, int y,
                    int width, int height, HWND parent, HMENU menu, int iconId, HBRUSH background) {
    HINSTANCE instance = ::GetModuleHandleA(nullptr);
    WNDCLASSEXA existing{sizeof existing};
    if (!::GetClassInfoExA(instance, className, &existing)) {
        WNDCLASSEXA windowClass{sizeof windowClass};
        windowClass.lpfnWndProc = &Window::Procedure;
        windowClass.hInstance = instance;
        windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.hbrBackground = background;
        // Loaded once, with the class, which keeps them for as long as the program runs.
        if (iconId) {
            windowClass.hIcon = LoadIconAtSize(instance, iconId, SM_CXICON, SM_CYICON);
            windowClass.hIconSm = LoadIconAtSize(instance, iconId, SM_CXSMICON, SM_CYSMICON);
        }
        windowClass.lpszClassName = className;
        ::RegisterClassExA(&windowClass);
    }
    ::CreateWindowExA(exStyle, className, caption, style, x, y, width, height, parent, menu, instance, this);
}

LRESULT CALLBACK Window::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        auto* self = static_cast<Window*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        self->handle_ = window;
        ::SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(self));
    }
    auto* self = reinterpret_cast<Window*>(::GetWindowLongPtrA(window, GWLP_USERDATA));
    if (self) {
        LRESULT result = 0;
        bool handled = false;
        app::Guarded([&] { handled = self->OnMessage(message, wParam, lParam, result); });
        if (handled)
            return result;
        if (message == WM_NCDESTROY) {
            ::SetWindowLongPtrA(window, GWLP_USERDATA, 0);
            self->handle_ = nullptr;
        }
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

} // namespace win
