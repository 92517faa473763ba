#include "support/desktop_capture.h"
#include "support/game_key.h"
#include "support/keyboard.h"
#include "support/process.h"
#include "support/window_geometry.h"
#include "support/zentrik_session.h"
#include "win/win32_desktop.h"

#include <commctrl.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::ChildProcess;
using testing_support::ControlText;
using testing_support::GameKey;
using testing_support::ProgramFolder;
using testing_support::WaitForWindow;

std::string ZentrikCommand() {
    return '"' + ProgramFolder() + "Zentrik.exe\"";
}

std::string ClassName(HWND window) {
    char name[256] = {};
    ::GetClassNameA(window, name, sizeof name);
    return name;
}

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    return children;
}

struct ExpectedControl {
    const char* className;
    const char* text;
    const char* parentText; // the group box that holds it; nullptr for the window itself
    // A label is sized to its text (dpi_e2e_test.cpp): width 0, only its place is checked.
    int left, top, width, height;
};

const ExpectedControl kLayout[] = {
    {"Static", "Количество попыток", nullptr, 8, 14, 0, 0},
    {"Edit", "1", nullptr, 122, 11, 47, 22},
    {"Static", "Номер замка", nullptr, 8, 42, 0, 0},
    {"Edit", "1", nullptr, 77, 39, 39, 22},
    {"Static", "Герой", nullptr, 128, 42, 0, 0},
    {"ComboBox", "Левый", nullptr, 164, 39, 83, 21},
    {"Static", "Папка для сохранений", nullptr, 8, 67, 0, 0},
    {"Edit", "C:\\Games\\Heroes\\Games\\tmp", nullptr, 8, 86, 239, 21},
    {"Button", "Копать за 5000", nullptr, 8, 113, 180, 52},
    {"Button", "Копать", "Копать за 5000", 10, 17, 75, 25},
    {"Button", "Статистика", "Копать за 5000", 95, 17, 75, 25},
    {"Button", "Копать за 2500", nullptr, 8, 171, 180, 52},
    {"Button", "Копать", "Копать за 2500", 10, 17, 75, 25},
    {"Button", "Статистика", "Копать за 2500", 95, 17, 75, 25},
    {"Button", "Выход", nullptr, 195, 113, 53, 110},
    {"msctls_statusbar32", "", nullptr, 0, 229, 255, 19},
};

class MainWindowEndToEnd : public ::testing::Test {
protected:
    void SetUp() override { gameKey.SetAppPath("C:\\Games\\Heroes\\"); }

    GameKey gameKey;
};

TEST_F(MainWindowEndToEnd, OpensWithItsCaptionClientSizeAndLayout) {
    ChildProcess zentrik(ZentrikCommand());
    ASSERT_TRUE(zentrik.Started());
    HWND window = WaitForWindow(zentrik.Id(), nullptr, "Zentrik", 15000);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ClassName(window), "TfMain");

    RECT client{};
    ASSERT_TRUE(::GetClientRect(window, &client));
    EXPECT_EQ(client.right, 255);
    EXPECT_EQ(client.bottom, 248);
    RECT frame{};
    ::GetWindowRect(window, &frame);
    EXPECT_EQ(frame.left, 411);
    EXPECT_EQ(frame.top, 250);

    const LONG style = ::GetWindowLongA(window, GWL_STYLE);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_FALSE(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME));

    for (const ExpectedControl& expected : kLayout) {
        SCOPED_TRACE(std::string(expected.className) + " \"" + expected.text + "\" at " +
                     std::to_string(expected.left) + "," + std::to_string(expected.top));
        HWND parent = window;
        if (expected.parentText) {
            parent = nullptr;
            for (HWND child : Children(window))
                if (ControlText(child) == expected.parentText)
                    parent = child;
            ASSERT_NE(parent, nullptr);
        }
        bool found = false;
        for (HWND child : Children(parent)) {
            if (ClassName(child) != expected.className || ControlText(child) != expected.text)
                continue;
            const RECT place = testing_support::RectInParent(child);
            const bool sizeMatches = expected.width == 0 || (place.right - place.left == expected.width &&
                                                             place.bottom - place.top == expected.height);
            if (place.left == expected.left && place.top == expected.top && sizeMatches)
                found = true;
        }
        EXPECT_TRUE(found);
    }

    // Kept for a look by eye: build/win/artifacts/main_window.bmp.
    const std::string artifacts = ProgramFolder() + "..\\artifacts\\";
    ::CreateDirectoryA(artifacts.c_str(), nullptr);
    ::Sleep(300);
    EXPECT_TRUE(testing_support::SaveScreenshot(artifacts + "main_window.bmp"));
}

// The arrows of the number boxes and the browse button of the folder box lie inside their
// edit controls; they must stay drawn while the focus goes from control to control.
TEST_F(MainWindowEndToEnd, ButtonsInsideTheBoxesStayDrawnAsTheFocusMoves) {
    ChildProcess zentrik(ZentrikCommand());
    HWND window = WaitForWindow(zentrik.Id(), nullptr, "Zentrik", 15000);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(testing_support::BringToFront(window));
    const testing_support::ZentrikWindow zentrikWindow(window);
    struct Inner {
        const char* name;
        HWND box;
        const char* className;
    };
    const Inner inners[] = {
        {"attempts arrows", zentrikWindow.ControlAt("Edit", 130, 20), UPDOWN_CLASSA},
        {"castle arrows", zentrikWindow.ControlAt("Edit", 85, 48), UPDOWN_CLASSA},
        {"browse button", zentrikWindow.ControlAt("Edit", 20, 95), "Button"},
    };

    // Twice round the tab order: every box gains and loses the focus twice.
    for (int press = 0; press < 18; ++press) {
        testing_support::PressKeys({VK_TAB});
        ::Sleep(60);
    }
    ::Sleep(300);

    const Image screen = Win32Desktop().GrabScreen();
    for (const Inner& inner : inners) {
        SCOPED_TRACE(inner.name);
        ASSERT_NE(inner.box, nullptr);
        HWND child = ::FindWindowExA(inner.box, nullptr, inner.className, nullptr);
        ASSERT_NE(child, nullptr);
        RECT area{};
        ::GetWindowRect(child, &area);
        std::set<Color> colours;
        for (int y = area.top; y < area.bottom; ++y)
            for (int x = area.left; x < area.right; ++x)
                colours.insert(screen.Pixel(x, y));
        // Erased, the area would be the box's plain background.
        EXPECT_GE(colours.size(), 3u);
    }
}

TEST_F(MainWindowEndToEnd, StatusPanelsAreEmptyAtStart) {
    ChildProcess zentrik(ZentrikCommand());
    HWND window = WaitForWindow(zentrik.Id(), nullptr, "Zentrik", 15000);
    ASSERT_NE(window, nullptr);
    HWND status = ::FindWindowExA(window, nullptr, STATUSCLASSNAMEA, nullptr);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(::SendMessageA(status, SB_GETPARTS, 0, 0), 3);
    for (int panel = 0; panel < 3; ++panel)
        EXPECT_EQ(LOWORD(::SendMessageA(status, SB_GETTEXTLENGTHA, panel, 0)), 0) << "panel " << panel;
}

TEST_F(MainWindowEndToEnd, MissingGameKeyIsReportedBeforeTheWindowOpens) {
    gameKey.Remove();
    ChildProcess zentrik(ZentrikCommand());
    HWND box = WaitForWindow(zentrik.Id(), "#32770", "Zentrik", 15000);
    ASSERT_NE(box, nullptr);
    char text[512] = {};
    ::GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
    EXPECT_STREQ(text,
                 "Не найден ключ реестра\r\nSOFTWARE\\Buka\\3DO\\Heroes of Might and Magic Platinum\\1.000.");
    EXPECT_EQ(WaitForWindow(zentrik.Id(), "TfMain", nullptr, 300), nullptr);

    ::PostMessageA(box, WM_COMMAND, IDOK, 0);
    HWND window = WaitForWindow(zentrik.Id(), "TfMain", "Zentrik", 15000);
    ASSERT_NE(window, nullptr);
    HWND folder = nullptr;
    for (HWND child : Children(window))
        if (ClassName(child) == "Edit" && ControlText(child) == "C:\\")
            folder = child;
    EXPECT_NE(folder, nullptr);
}

TEST_F(MainWindowEndToEnd, ClosingTheWindowEndsTheProgram) {
    ChildProcess zentrik(ZentrikCommand());
    HWND window = WaitForWindow(zentrik.Id(), nullptr, "Zentrik", 15000);
    ASSERT_NE(window, nullptr);
    ::PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(zentrik.WaitForExit(10000));
}

} // namespace
