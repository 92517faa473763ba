// The main window's shortcuts with real key strokes, the modal about box, and the ways of
// closing the window.

#include "main_window_fixture.h"
#include "support/keyboard.h"
#include "win/app.h"

namespace {

using testing_support::PressKeys;

std::string Text(HWND window) {
    char text[1024] = {};
    ::GetWindowTextA(window, text, sizeof text);
    return text;
}

// Waits a little for key strokes that should have no visible effect to be handled.
void PumpFor(DWORD milliseconds) {
    testing_support::WaitUntil([] { return false; }, milliseconds, app::ProcessMessages);
}

TEST_F(MainWindowTest, QStopsWhicheverControlHasTheFocusAndIsNotTyped) {
    Open();
    auto controls = Access();
    for (HWND box : {controls.SaveDirBox(), controls.DigTryBox()}) {
        ::SetFocus(box);
        ::SendMessageA(box, EM_SETSEL, 100, 100);
        const std::string before = Text(box);
        controls.Running() = true;
        PressKeys({'Q'});
        EXPECT_TRUE(PumpUntil([&] { return !controls.Running(); }));
        PumpFor(200);
        EXPECT_EQ(Text(box), before);
    }
}

TEST_F(MainWindowTest, ShiftQIsTypedIntoTheFolderBox) {
    Open();
    auto controls = Access();
    HWND box = controls.SaveDirBox();
    ::SetWindowTextA(box, "C:\\tmp");
    ::SetFocus(box);
    ::SendMessageA(box, EM_SETSEL, 100, 100);
    controls.Running() = true;
    PressKeys({VK_SHIFT, 'Q'});
    EXPECT_TRUE(PumpUntil([&] { return Text(box) == "C:\\tmpQ"; })) << Text(box);
    EXPECT_EQ(controls.SaveDir(), "C:\\tmpQ");
    EXPECT_TRUE(controls.Running());
}

// Watches the about box while it is open, from a timer that its modal loop dispatches, and
// closes it.
struct AboutWatch {
    static inline HWND about = nullptr;
    static inline HWND owner = nullptr;
    static inline bool seenModal = false;

    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (!::IsWindowVisible(about))
            return;
        seenModal = !::IsWindowEnabled(owner);
        ::PostMessageA(about, WM_CLOSE, 0, 0);
    }
};

TEST_F(MainWindowTest, F1AndTheMenuItemShowTheAboutBoxModally) {
    Open();
    auto fields = Access();
    ::SetFocus(fields.CastleNumberBox());
    AboutWatch::about = about->Handle();
    AboutWatch::owner = Window();
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 100, &AboutWatch::Tick);

    AboutWatch::seenModal = false;
    PressKeys({VK_F1});
    EXPECT_TRUE(PumpUntil([] { return AboutWatch::seenModal; }));

    AboutWatch::seenModal = false;
    HMENU help = ::GetSubMenu(::GetMenu(Window()), 2);
    ::SendMessageA(Window(), WM_COMMAND, MAKEWPARAM(::GetMenuItemID(help, 0), 0), 0);
    EXPECT_TRUE(AboutWatch::seenModal);
    ::KillTimer(nullptr, timer);

    EXPECT_FALSE(::IsWindowVisible(about->Handle()));
    EXPECT_TRUE(::IsWindowEnabled(Window()));
    EXPECT_EQ(::GetFocus(), fields.CastleNumberBox());
    EXPECT_EQ(fields.SaveDir(), "C:\\Games\\Heroes\\Games\\tmp");
    EXPECT_EQ(fields.Speed(), 2);
    EXPECT_EQ(fields.DigTry(), 1);
    EXPECT_EQ(fields.CastleNumber(), 1);
    EXPECT_EQ(fields.Status().PanelText(2), "");
}

// Ending is for good, so each way of closing runs in a process of its own.
using MainWindowClosingDeathTest = MainWindowTest;

enum class CloseWay { ExitButton, EnterOnExitButton, ExitMenuItem, AltF4, CloseMessage, CloseBox };

void CloseAndEnd(HWND window, HWND exitButton, CloseWay way) {
    switch (way) {
    case CloseWay::ExitButton:
        ::SendMessageA(exitButton, BM_CLICK, 0, 0);
        break;
    case CloseWay::EnterOnExitButton:
        ::SetFocus(exitButton);
        PressKeys({VK_RETURN});
        break;
    case CloseWay::ExitMenuItem:
        ::SendMessageA(window, WM_COMMAND,
                       MAKEWPARAM(::GetMenuItemID(::GetSubMenu(::GetMenu(window), 0), 0), 0), 0);
        break;
    case CloseWay::AltF4:
        PressKeys({VK_MENU, VK_F4});
        break;
    case CloseWay::CloseMessage:
        ::PostMessageA(window, WM_CLOSE, 0, 0);
        break;
    case CloseWay::CloseBox:
        ::PostMessageA(window, WM_SYSCOMMAND, SC_CLOSE, 0);
        break;
    }
    testing_support::WaitUntil([] { return app::Terminated(); }, 3000, app::ProcessMessages);
    // The window stays until the program's main block has returned.
    std::exit(app::Terminated() && ::IsWindow(window) ? 0 : 1);
}

TEST_F(MainWindowClosingDeathTest, EveryWayOfClosingEndsTheProgram) {
    for (const CloseWay way : {CloseWay::ExitButton, CloseWay::EnterOnExitButton, CloseWay::ExitMenuItem,
                               CloseWay::AltF4, CloseWay::CloseMessage, CloseWay::CloseBox}) {
        SCOPED_TRACE(static_cast<int>(way));
        EXPECT_EXIT(
            {
                Open();
                CloseAndEnd(Window(), Access().ExitButton(), way);
            },
            ::testing::ExitedWithCode(0), "");
    }
}

} // namespace
