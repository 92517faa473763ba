#include "win/text_label.h"

#include "win/handles.h"

#include <vector>

namespace win {
namespace {

SIZE MeasureText(HWND label, const std::string& text, int wrapWidth) {
    WindowDc screen(nullptr);
    MemoryDc dc(::CreateCompatibleDC(screen.Get()));
    SelectGuard font(dc.Get(), reinterpret_cast<HGDIOBJ>(::SendMessageA(label, WM_GETFONT, 0, 0)));
    // An empty text still takes one line.
    const std::string measured = text.empty() ? " " : text;
    RECT bounds{0, 0, wrapWidth, 0};
    UINT format = DT_CALCRECT | DT_EXPANDTABS | DT_NOPREFIX | DT_LEFT;
    if (wrapWidth > 0)
        format |= DT_WORDBREAK;
    ::DrawTextA(dc.Get(), measured.c_str(), static_cast<int>(measured.size()), &bounds, format);
    const LONG width = wrapWidth > 0 && bounds.right < wrapWidth ? wrapWidth : bounds.right;
    return SIZE{width, bounds.bottom};
}

} // namespace

HWND CreateLabel(HWND parent, int id, int x, int y, const std::string& text, HFONT font, int wrapWidth) {
    const DWORD style =
        WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SS_NOPREFIX | (wrapWidth > 0 ? SS_LEFT : SS_LEFTNOWORDWRAP);
    HWND label = ::CreateWindowExA(0, "STATIC", "", style, x, y, 0, 0, parent,
                                   reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                   ::GetModuleHandleA(nullptr), nullptr);
    // Where labels overlap, the one created later lies on top and is not painted over.
    ::SetWindowPos(label, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    ::SendMessageA(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
    SetLabelText(label, text, wrapWidth);
    return label;
}

void SetLabelText(HWND label, const std::string& text, int wrapWidth) {
    ::SetWindowTextA(label, text.c_str());
    const SIZE size = MeasureText(label, text, wrapWidth);
    ::SetWindowPos(label, nullptr, 0, 0, size.cx, size.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

} // namespace win
