#include <windows.h>

#include <gtest/gtest.h>

namespace {

// Every string of the program is code page 1251; the prefix must run with it.
TEST(WinePlatform, AnsiCodePageIsCyrillic) { EXPECT_EQ(::GetACP(), 1251u); }

TEST(WinePlatform, CyrillicWindowClassNamesRoundTrip) {
    const char* className = "Герои";
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = ::DefWindowProcA;
    windowClass.hInstance = ::GetModuleHandleA(nullptr);
    windowClass.lpszClassName = className;
    ASSERT_NE(::RegisterClassA(&windowClass), 0);
    HWND window = ::CreateWindowExA(0, className, "", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                    windowClass.hInstance, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(::FindWindowA(className, nullptr), window);
    ::DestroyWindow(window);
}

} // namespace
