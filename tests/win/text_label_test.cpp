#include "win/controls.h"
#include "win/text_label.h"

#include "support/window_geometry.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::RectInParent;
using testing_support::TextExtent;

TEST(TextLabel, SizesItselfToItsTextAndWrapsWithinItsWidth) {
    HWND parent =
        ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 400, 400, nullptr, nullptr, nullptr, nullptr);
    HFONT font = ::CreateFontA(-13, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Tahoma");
    struct Case {
        const char* text;
        int wrapWidth;
        bool wider; // wider than the wrap width
        int lines;
    };
    const Case cases[] = {
        {"Ане", 63, false, 1},
        {"Анне, Борису, Вере, Глебу", 63, false, 4},
        {"Достопримечательностям", 63, true, 1},
        {"", 63, false, 1},
        {"", 0, false, 1},
        {"Одна строка, как есть", 0, true, 1},
        {"Две\r\nстроки", 0, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        HWND label = win::CreateLabel(parent, 1, 5, 7, c.text, font, c.wrapWidth);
        const RECT rect = RectInParent(label);
        const SIZE one = TextExtent(label, c.text);
        EXPECT_EQ(win::WindowText(label), c.text);
        EXPECT_EQ(rect.left, 5);
        EXPECT_EQ(rect.top, 7);
        EXPECT_EQ(rect.bottom - rect.top, c.lines * one.cy);
        if (c.wrapWidth) {
            EXPECT_EQ(rect.right - rect.left > c.wrapWidth, c.wider);
        } else if (c.lines == 1) {
            EXPECT_EQ(rect.right - rect.left, c.text[0] ? one.cx : TextExtent(label, " ").cx);
        }
        ::DestroyWindow(label);
    }
    ::DestroyWindow(parent);
    ::DeleteObject(font);
}

} // namespace
