#include "win/panel.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

COLORREF ScreenPixel(HWND window, int x, int y) {
    POINT point{x, y};
    ::ClientToScreen(window, &point);
    HDC screen = ::GetDC(nullptr);
    const COLORREF color = ::GetPixel(screen, point.x, point.y);
    ::ReleaseDC(nullptr, screen);
    return color;
}

// A lowered bevel: the top row and left column in the shadow colour, the right column and
// the bottom row in the highlight colour, which wins where they meet; inside, the colour.
TEST(Panel, PaintsItsColourInsideALoweredBevel) {
    HWND host = ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE, 100, 100, 300, 40,
                                  nullptr, nullptr, nullptr, nullptr);
    win::Panel box(host, 1, 10, 10, 6, 5, RGB(0, 0, 0), win::Panel::Bevel::Lowered);
    win::Panel rule(host, 2, 10, 30, 241, 1, RGB(0, 0, 0), win::Panel::Bevel::Lowered);
    win::Panel plain(host, 3, 30, 10, 4, 4, win::Panel::kButtonFace);
    ::UpdateWindow(host);
    ::RedrawWindow(host, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);

    const COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    EXPECT_EQ(ScreenPixel(box.Handle(), 0, 0), shadow);
    EXPECT_EQ(ScreenPixel(box.Handle(), 4, 0), shadow);
    EXPECT_EQ(ScreenPixel(box.Handle(), 0, 3), shadow);
    EXPECT_EQ(ScreenPixel(box.Handle(), 5, 0), highlight);
    EXPECT_EQ(ScreenPixel(box.Handle(), 0, 4), highlight);
    EXPECT_EQ(ScreenPixel(box.Handle(), 5, 4), highlight);
    EXPECT_EQ(ScreenPixel(box.Handle(), 2, 2), RGB(0, 0, 0));
    // One pixel high, the rule is the highlight's bottom row from end to end.
    for (int x : {0, 120, 240})
        EXPECT_EQ(ScreenPixel(rule.Handle(), x, 0), highlight) << x;
    EXPECT_EQ(ScreenPixel(plain.Handle(), 1, 1), ::GetSysColor(COLOR_BTNFACE));
    ::DestroyWindow(host);
}

} // namespace
