#include "win/controls.h"

#include "win/app.h"

namespace win {

HWND CreateControl(HWND parent, const char* className, const std::string& text, DWORD style, DWORD exStyle,
                   Bounds bounds, int id, HFONT font) {
    HWND control = ::CreateWindowExA(
        exStyle, className, text.c_str(), WS_CHILD | WS_VISIBLE | style, app::Scale(bounds.left),
        app::Scale(bounds.top), app::Scale(bounds.width), app::Scale(bounds.height), parent,
        reinterpret_cast<HMENU>(INT_PTR{id}), ::GetModuleHandleA(nullptr), nullptr);
    if (control && font)
        ::SendMessageA(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    return control;
}

std::string WindowText(HWND window) {
    std::string text(static_cast<size_t>(::GetWindowTextLengthA(window)) + 1, '\0');
    text.resize(static_cast<size_t>(::GetWindowTextA(window, text.data(), static_cast<int>(text.size()))));
    return text;
}

void RedrawInside(HWND control) {
    ::RedrawWindow(control, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void SelectAllOnEntry(HWND edit, HWND previous) {
    const bool clicked = (::GetKeyState(VK_LBUTTON) & 0x8000) != 0;
    const bool fromOwnWindow = !previous || ::GetAncestor(previous, GA_ROOT) == ::GetAncestor(edit, GA_ROOT);
    if (!clicked && fromOwnWindow)
        ::SendMessageA(edit, EM_SETSEL, 0, -1);
}

void SetWindowTextIfChanged(HWND window, const std::string& text) {
    if (WindowText(window) != text)
        ::SetWindowTextA(window, text.c_str());
}

} // namespace win
