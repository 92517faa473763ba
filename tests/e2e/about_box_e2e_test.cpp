#include "support/desktop_capture.h"
#include "support/game_key.h"
#include "support/process.h"
#include "support/window_geometry.h"
#include "win/about_ids.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::ChildProcess;
using testing_support::GameKey;
using testing_support::ProgramFolder;
using testing_support::WaitForWindow;

std::string ControlText(HWND box, int parent, int id) {
    return testing_support::ControlText(::GetDlgItem(::GetDlgItem(box, parent), id));
}

void PressF1(HWND window) {
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyA(VK_F1, MAPVK_VK_TO_VSC)) << 16;
    ::PostMessageA(window, WM_KEYDOWN, VK_F1, scan | 1);
    ::PostMessageA(window, WM_KEYUP, VK_F1, scan | 1 | static_cast<LPARAM>(0xC0000000));
}

bool WaitUntil(bool expected, HWND window, DWORD milliseconds) {
    const DWORD start = ::GetTickCount();
    while ((::IsWindowVisible(window) != FALSE) != expected && ::GetTickCount() - start < milliseconds)
        ::Sleep(50);
    return (::IsWindowVisible(window) != FALSE) == expected;
}

TEST(AboutBoxEndToEnd, F1OpensTheBoxWithTheVersionStringsEveryTime) {
    GameKey gameKey; // without it a message box would come first
    gameKey.SetAppPath("C:\\Games\\Heroes\\");
    ChildProcess zentrik('"' + ProgramFolder() + "Zentrik.exe\"");
    ASSERT_TRUE(zentrik.Started());
    HWND main = WaitForWindow(zentrik.Id(), "TfMain", "Zentrik", 15000);
    ASSERT_NE(main, nullptr);

    PressF1(main);
    HWND box = WaitForWindow(zentrik.Id(), "TfAbout", "О программе...", 10000);
    ASSERT_NE(box, nullptr) << "F1 showed no about box";
    EXPECT_FALSE(::IsWindowEnabled(main)) << "the box is modal";
    RECT client;
    ::GetClientRect(box, &client);
    EXPECT_EQ(client.right, 410);
    EXPECT_EQ(client.bottom, 150);
    EXPECT_EQ(ControlText(box, about_ids::paAbout, about_ids::laProductName), "Zentrik");
    EXPECT_EQ(ControlText(box, about_ids::paAbout, about_ids::laFileVersion), "2.1.1.1");
    EXPECT_EQ(ControlText(box, about_ids::paAbout, about_ids::laEmail), "zentrik@example.org");

    ::Sleep(300); // let it paint
    const std::string artifacts = ProgramFolder() + "..\\artifacts";
    ::CreateDirectoryA(artifacts.c_str(), nullptr);
    EXPECT_TRUE(testing_support::SaveScreenshot(artifacts + "\\about_box.bmp"));

    ::PostMessageA(box, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil(false, box, 5000)) << "WM_CLOSE left the box shown";
    EXPECT_TRUE(::IsWindow(box)) << "closing hides the box, it does not destroy it";
    EXPECT_TRUE(::IsWindowEnabled(main));

    PressF1(main);
    ASSERT_TRUE(WaitUntil(true, box, 10000)) << "F1 did not show the same box again";
    EXPECT_EQ(ControlText(box, about_ids::paAbout, about_ids::lath), "Анне, Борису, Глебу");
    ::PostMessageA(box, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil(false, box, 5000));
}

} // namespace
