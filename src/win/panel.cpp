#include "win/panel.h"

namespace win {
namespace {

COLORREF Resolve(COLORREF color) {
    return (color & Panel::kSystemColor) ? ::GetSysColor(static_cast<int>(color & 0xFF)) : color;
}

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    if (right <= left || bottom <= top)
        return;
    RECT area{left, top, right, bottom};
    ::SetBkColor(dc, color);
    ::ExtTextOutA(dc, 0, 0, ETO_OPAQUE, &area, nullptr, 0, nullptr);
}

} // namespace

Panel::Panel(HWND parent, int id, int x, int y, int width, int height, COLORREF color, Bevel innerBevel)
    : color_(color), innerBevel_(innerBevel) {
    Create("TPanel", WS_EX_CONTROLPARENT, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS, "", x, y, width, height,
           parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)));
}

bool Panel::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (handler_ && handler_(message, wParam, lParam, result))
        return true;
    switch (message) {
    case WM_ERASEBKGND:
        result = 1; // WM_PAINT covers every pixel
        return true;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(Handle(), &paint);
        Paint(dc);
        ::EndPaint(Handle(), &paint);
        result = 0;
        return true;
    }
    default:
        return false;
    }
}

// A lowered bevel is drawn the classic way: the top row and the left column in the top colour,
// then the right column and the whole bottom row in the bottom colour, which wins where
// they meet; so a panel one pixel high shows the bottom colour only.
void Panel::Paint(HDC dc) const {
    RECT client;
    ::GetClientRect(Handle(), &client);
    const int width = client.right;
    const int height = client.bottom;
    const COLORREF color = Resolve(color_);
    Fill(dc, 0, 0, width, height, color);
    if (innerBevel_ == Bevel::None)
        return;
    const COLORREF top = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF bottom = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    Fill(dc, 0, 0, width - 1, 1, top);
    Fill(dc, 0, 1, 1, height, top);
    Fill(dc, width - 1, 0, width, height - 1, bottom);
    Fill(dc, 0, height - 1, width, height, bottom);
}

} // namespace win
