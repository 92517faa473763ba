// The Windows desktop against a real window of this test on the session's display.

#include "win/win32_desktop.h"

#include <windows.h>
#include <windowsx.h>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>
#include <type_traits>
#include <vector>

namespace {

constexpr const char* kClassName = "Герои";
constexpr int kLeft = 200, kTop = 150, kWidth = 320, kHeight = 240;
constexpr COLORREF kUpperColor = RGB(0x12, 0x34, 0x56);
constexpr COLORREF kLowerColor = RGB(0xC8, 0x64, 0x0A);
constexpr UINT kProbeMessage = WM_APP + 1;

struct Received {
    UINT message;
    WPARAM key;   // keys: the virtual-key code
    int scanCode; // keys: bits 16 to 23 of lParam
    POINT point;  // buttons: the client point

    bool operator==(const Received& other) const {
        return message == other.message && key == other.key && scanCode == other.scanCode &&
               point.x == other.point.x && point.y == other.point.y;
    }
};

std::vector<Received> gReceived;

// A window of this thread, destroyed on every way out of a test.
struct WindowDestroyer {
    void operator()(HWND window) const { ::DestroyWindow(window); }
};
using OwnedWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

LRESULT CALLBACK RecordingProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_KEYDOWN:
    case WM_KEYUP:
        gReceived.push_back({message, wParam, static_cast<int>((lParam >> 16) & 0xFF), {}});
        return 0;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
        gReceived.push_back({message, 0, 0, {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}});
        return 0;
    case kProbeMessage:
        gReceived.push_back({message, wParam, 0, {}});
        return 0;
    case WM_GETDLGCODE:
        return DLGC_WANTALLKEYS;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(window, &paint);
        RECT upper{0, 0, kWidth, kHeight / 2}, lower{0, kHeight / 2, kWidth, kHeight};
        HBRUSH upperBrush = ::CreateSolidBrush(kUpperColor), lowerBrush = ::CreateSolidBrush(kLowerColor);
        ::FillRect(dc, &upper, upperBrush);
        ::FillRect(dc, &lower, lowerBrush);
        ::DeleteObject(upperBrush);
        ::DeleteObject(lowerBrush);
        ::EndPaint(window, &paint);
        return 0;
    }
    }
    return ::DefWindowProcA(window, message, wParam, lParam);
}

// Dispatches what is waiting, bypassing the desktop under test.
void DrainMessages() {
    MSG message;
    while (::PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&message);
        ::DispatchMessageA(&message);
    }
}

// Pumps until the condition holds or five seconds have passed; true when it held.
template <typename Condition> bool PumpUntil(Condition condition) {
    const DWORD start = ::GetTickCount();
    while (!condition()) {
        if (::GetTickCount() - start > 5000)
            return false;
        DrainMessages();
        ::Sleep(10);
    }
    return true;
}

class Win32DesktopTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = RecordingProcedure;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.hCursor = ::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
        windowClass.lpszClassName = kClassName;
        ASSERT_NE(::RegisterClassA(&windowClass), 0);
    }

    void SetUp() override {
        // A popup: its client area is the whole window, on a display with or without a
        // window manager.
        window_ = ::CreateWindowExA(WS_EX_TOPMOST, kClassName, "", WS_POPUP | WS_VISIBLE, kLeft, kTop, kWidth,
                                    kHeight, nullptr, nullptr, ::GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window_, nullptr);
        ::UpdateWindow(window_);
        ::SetForegroundWindow(window_);
        // Foreground changes take effect asynchronously under Wine.
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == window_; }));
        ::SetFocus(window_);
        DrainMessages();
        gReceived.clear();
    }

    void TearDown() override {
        if (window_)
            ::DestroyWindow(window_);
        DrainMessages();
    }

    WindowHandle Game() const { return Win32Desktop::FromHwnd(window_); }
    POINT ClientToScreenPoint(int x, int y) const {
        POINT point{x, y};
        ::ClientToScreen(window_, &point);
        return point;
    }

    HWND window_ = nullptr;
    Win32Desktop desktop_;
};

TEST_F(Win32DesktopTest, KeyStrokeReachesTheFocusedWindowAsDownThenUpWithItsScanCodeAndPumpsNothing) {
    for (int key : {0x4C, VK_RETURN, VK_ESCAPE, 0x54}) {
        gReceived.clear();
        const int scanCode = static_cast<int>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC) & 0xFF);
        ASSERT_NE(scanCode, 0) << key;
        desktop_.PressKey(key, 0);
        EXPECT_TRUE(gReceived.empty()) << "a key stroke dispatched messages";
        ASSERT_TRUE(PumpUntil([] { return gReceived.size() >= 2; })) << key;
        DrainMessages();
        const std::vector<Received> expected{{WM_KEYDOWN, static_cast<WPARAM>(key), scanCode, {}},
                                             {WM_KEYUP, static_cast<WPARAM>(key), scanCode, {}}};
        EXPECT_EQ(gReceived, expected) << key;
    }
}

TEST_F(Win32DesktopTest, KeyStrokeSendsTheLowEightBitsOfTheKey) {
    desktop_.PressKey(0x100 | 0x4E, 0);
    ASSERT_TRUE(PumpUntil([] { return gReceived.size() >= 2; }));
    EXPECT_EQ(gReceived[0].message, static_cast<UINT>(WM_KEYDOWN));
    EXPECT_EQ(gReceived[0].key, static_cast<WPARAM>(0x4E));
    EXPECT_EQ(gReceived[1].message, static_cast<UINT>(WM_KEYUP));
    EXPECT_EQ(gReceived[1].key, static_cast<WPARAM>(0x4E));
}

TEST_F(Win32DesktopTest, LeftClickAtClientOriginPutsTheCursorThereAndIsDeliveredAtItsPumps) {
    EXPECT_EQ(desktop_.ClickAt(MouseActionKind::LeftClick, 0, 0, Game(), 0), ClickOutcome::Sent);
    POINT cursor{};
    ASSERT_TRUE(::GetCursorPos(&cursor));
    const POINT origin = ClientToScreenPoint(0, 0);
    EXPECT_EQ(cursor.x, origin.x);
    EXPECT_EQ(cursor.y, origin.y);
    // The click pumps after each button event, so both arrive before it returns.
    const std::vector<Received> expected{{WM_LBUTTONDOWN, 0, 0, {0, 0}}, {WM_LBUTTONUP, 0, 0, {0, 0}}};
    EXPECT_EQ(gReceived, expected);
}

TEST_F(Win32DesktopTest, RightButtonStaysDownUntilReleasedWhereTheCursorStands) {
    EXPECT_EQ(desktop_.ClickAt(MouseActionKind::RightDown, 37, 21, Game(), 0), ClickOutcome::Sent);
    EXPECT_EQ(gReceived, (std::vector<Received>{{WM_RBUTTONDOWN, 0, 0, {37, 21}}}));
    EXPECT_NE(::GetAsyncKeyState(VK_RBUTTON) & 0x8000, 0);

    desktop_.MouseAction(MouseActionKind::RightUp, 0);
    EXPECT_EQ(gReceived,
              (std::vector<Received>{{WM_RBUTTONDOWN, 0, 0, {37, 21}}, {WM_RBUTTONUP, 0, 0, {37, 21}}}));
    EXPECT_EQ(::GetAsyncKeyState(VK_RBUTTON) & 0x8000, 0);
}

TEST_F(Win32DesktopTest, ClickConvertsThePointWhereTheWindowIsNow) {
    ::SetWindowPos(window_, nullptr, kLeft + 60, kTop + 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    EXPECT_EQ(desktop_.ClickAt(MouseActionKind::LeftClick, 10, 12, Game(), 0), ClickOutcome::Sent);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, kLeft + 60 + 10);
    EXPECT_EQ(cursor.y, kTop + 40 + 12);
    EXPECT_EQ(gReceived,
              (std::vector<Received>{{WM_LBUTTONDOWN, 0, 0, {10, 12}}, {WM_LBUTTONUP, 0, 0, {10, 12}}}));
}

TEST_F(Win32DesktopTest, WaitPumpsNothingAndPumpDispatchesAllThatWaits) {
    for (WPARAM i = 0; i < 3; ++i)
        ::PostMessageA(window_, kProbeMessage, i, 0);
    desktop_.Wait(1);
    EXPECT_TRUE(gReceived.empty());
    desktop_.Pump();
    ASSERT_EQ(gReceived.size(), 3u);
    EXPECT_EQ(gReceived[2].key, 2u);
}

TEST_F(Win32DesktopTest, GrabIsThePrimaryDisplayAtItsSizeWithTheWindowsColoursInPlace) {
    const POINT origin = ClientToScreenPoint(0, 0);
    Image screen;
    // Wine shows a window's drawing on the display a moment after it is painted.
    const bool seen = PumpUntil([&] {
        screen = desktop_.GrabScreen();
        return screen.Pixel(origin.x + 5, origin.y + 5) == kUpperColor;
    });
    EXPECT_TRUE(seen);
    EXPECT_EQ(screen.Width(), ::GetSystemMetrics(SM_CXSCREEN));
    EXPECT_EQ(screen.Height(), ::GetSystemMetrics(SM_CYSCREEN));
    // Colour values are 00BBGGRR, and the rows run from the top.
    EXPECT_EQ(screen.Pixel(origin.x, origin.y), Color{0x00563412});
    EXPECT_EQ(screen.Pixel(origin.x + kWidth - 1, origin.y + kHeight / 2 - 1), Color{0x00563412});
    EXPECT_EQ(screen.Pixel(origin.x + kWidth - 1, origin.y + kHeight - 1), Color{0x000A64C8});
    EXPECT_EQ(screen.Pixel(origin.x, origin.y + kHeight / 2), Color{0x000A64C8});
    EXPECT_NE(screen.Pixel(origin.x - 1, origin.y), Color{0x00563412});
}

TEST_F(Win32DesktopTest, EveryGrabShowsTheScreenAsItIsThen) {
    // The desktop reuses its memory from grab to grab; no grab may show an earlier screen.
    const POINT inside = ClientToScreenPoint(5, 5);
    const auto shown = [&] { return desktop_.GrabScreen().Pixel(inside.x, inside.y) == Color{0x00563412}; };
    ASSERT_TRUE(PumpUntil(shown));
    ::ShowWindow(window_, SW_HIDE);
    EXPECT_TRUE(PumpUntil([&] { return !shown(); }));
    ::ShowWindow(window_, SW_SHOW);
    EXPECT_TRUE(PumpUntil(shown));
}

TEST_F(Win32DesktopTest, FindsRestoresAndMeasuresTheWindowByItsClass) {
    EXPECT_EQ(desktop_.FindGameWindow(kClassName), Game());
    EXPECT_EQ(desktop_.FindGameWindow("Нет такого"), WindowHandle{0});

    ::ShowWindow(window_, SW_MINIMIZE);
    ASSERT_TRUE(::IsIconic(window_));
    HWND other = ::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr,
                                   nullptr, nullptr);
    ::SetForegroundWindow(other);
    PumpUntil([&] { return ::GetForegroundWindow() == other; });

    desktop_.BringToFront(Game());
    EXPECT_FALSE(::IsIconic(window_));
    EXPECT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == window_; }));
    EXPECT_EQ(::GetFocus(), window_);
    EXPECT_EQ(desktop_.WindowRect(Game()), (WindowRectangle{kLeft, kTop, kLeft + kWidth, kTop + kHeight}));
    EXPECT_EQ(desktop_.WindowRect(0), WindowRectangle{});
    ::DestroyWindow(other);
}

// A window of another thread, as another program's would be, with its own message loop.
// Given a rectangle, it is shown there on top without taking the front, as a notification
// does, and stays on top if asked to, as a pinned player does; else it is a small window
// that may take the front.
class WindowOfAnotherThread {
public:
    explicit WindowOfAnotherThread(const RECT* over = nullptr, bool alwaysOnTop = true) {
        thread_ = std::thread([this, over, alwaysOnTop] {
            const RECT place = over ? *over : RECT{0, 0, 50, 50};
            const DWORD exStyle = over ? WS_EX_NOACTIVATE | (alwaysOnTop ? WS_EX_TOPMOST : 0) : 0;
            HWND window = ::CreateWindowExA(exStyle, "STATIC", "", WS_POPUP | (over ? 0 : WS_VISIBLE),
                                            place.left, place.top, place.right - place.left,
                                            place.bottom - place.top, nullptr, nullptr, nullptr, nullptr);
            if (over)
                ::SetWindowPos(window, alwaysOnTop ? HWND_TOPMOST : HWND_TOP, 0, 0, 0, 0,
                               SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
            threadId_ = ::GetCurrentThreadId();
            window_ = window;
            MSG message;
            while (::GetMessageA(&message, nullptr, 0, 0) > 0)
                ::DispatchMessageA(&message);
            ::DestroyWindow(window);
        });
        PumpUntil([&] { return window_.load() != nullptr; });
    }
    ~WindowOfAnotherThread() {
        ::PostThreadMessageA(threadId_, WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND Handle() const { return window_; }

private:
    std::thread thread_;
    std::atomic<HWND> window_ = nullptr;
    std::atomic<DWORD> threadId_ = 0;
};

TEST_F(Win32DesktopTest, CursorIsOnTheWindowWhereAClickWouldReachItOrABoxOfItsOwnThread) {
    const POINT inside = ClientToScreenPoint(40, 30);
    ASSERT_TRUE(::SetCursorPos(inside.x, inside.y));
    EXPECT_TRUE(desktop_.CursorOnWindow(Game()));
    const POINT outside = ClientToScreenPoint(kWidth + 5, 30);
    ASSERT_TRUE(::SetCursorPos(outside.x, outside.y));
    EXPECT_FALSE(desktop_.CursorOnWindow(Game()));

    // The game's own box over the point takes the game's clicks. SS_NOTIFY makes the box
    // answer hit tests itself; a plain static is click-through and would leave the game hit.
    {
        const OwnedWindow ownBox(
            ::CreateWindowExA(WS_EX_TOPMOST, "STATIC", "", WS_POPUP | WS_VISIBLE | SS_NOTIFY, inside.x - 10,
                              inside.y - 10, 20, 20, window_, nullptr, nullptr, nullptr));
        ASSERT_TRUE(::SetCursorPos(inside.x, inside.y));
        ASSERT_EQ(::WindowFromPoint(inside), ownBox.get());
        EXPECT_TRUE(desktop_.CursorOnWindow(Game()));
    }

    // Another program's window over the point, while the game keeps the front.
    const RECT cover{inside.x - 10, inside.y - 10, inside.x + 10, inside.y + 10};
    const WindowOfAnotherThread other(&cover);
    ASSERT_NE(other.Handle(), nullptr);
    DrainMessages();
    EXPECT_EQ(desktop_.Standing(Game()), WindowStanding::InFront);
    EXPECT_FALSE(desktop_.CursorOnWindow(Game()));
}

TEST_F(Win32DesktopTest, RaisingPutsTheWindowBackOverAWindowShownOnItWithoutTheFront) {
    ::SetWindowPos(window_, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    const POINT inside = ClientToScreenPoint(40, 30);
    ASSERT_TRUE(::SetCursorPos(inside.x, inside.y));
    const RECT cover{inside.x - 10, inside.y - 10, inside.x + 10, inside.y + 10};
    const WindowOfAnotherThread other(&cover, false);
    ASSERT_NE(other.Handle(), nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !desktop_.CursorOnWindow(Game()); }))
        << "the window is not over the game";
    EXPECT_EQ(desktop_.Standing(Game()), WindowStanding::InFront);

    // Raised again at each look, as a click raises it before each try: now and then, on a
    // loaded machine, Wine leaves the other window on top after the first raise, and a
    // second one puts the game over it.
    EXPECT_TRUE(PumpUntil([&] {
        desktop_.RaiseToTop(Game());
        return desktop_.CursorOnWindow(Game());
    }));
    EXPECT_EQ(::GetForegroundWindow(), window_);
}

TEST_F(Win32DesktopTest, ClickEndsWithNothingSentWhereAnotherProgramsWindowCoversThePoint) {
    const POINT inside = ClientToScreenPoint(40, 30);
    const RECT cover{inside.x - 10, inside.y - 10, inside.x + 10, inside.y + 10};
    const WindowOfAnotherThread other(&cover);
    ASSERT_NE(other.Handle(), nullptr);
    DrainMessages();
    for (MouseActionKind action :
         {MouseActionKind::LeftClick, MouseActionKind::RightDown, MouseActionKind::RightUp}) {
        EXPECT_EQ(desktop_.ClickAt(action, 40, 30, Game(), 0), ClickOutcome::Covered);
        EXPECT_EQ(::GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
        EXPECT_EQ(::GetAsyncKeyState(VK_RBUTTON) & 0x8000, 0);
    }
    // A point beside the cover is clicked as ever.
    EXPECT_EQ(desktop_.ClickAt(MouseActionKind::LeftClick, 80, 30, Game(), 0), ClickOutcome::Sent);
    EXPECT_EQ(gReceived,
              (std::vector<Received>{{WM_LBUTTONDOWN, 0, 0, {80, 30}}, {WM_LBUTTONUP, 0, 0, {80, 30}}}));
}

TEST_F(Win32DesktopTest, ClickAtAWindowThatIsGoneSendsNothingAndLeavesTheCursor) {
    const WindowHandle game = Game();
    ASSERT_TRUE(::SetCursorPos(3, 4));
    ::DestroyWindow(window_);
    window_ = nullptr;
    EXPECT_EQ(desktop_.ClickAt(MouseActionKind::LeftClick, 10, 12, game, 0), ClickOutcome::WindowGone);
    POINT cursor{};
    ::GetCursorPos(&cursor);
    EXPECT_EQ(cursor.x, 3);
    EXPECT_EQ(cursor.y, 4);
    EXPECT_EQ(::GetAsyncKeyState(VK_LBUTTON) & 0x8000, 0);
}

TEST_F(Win32DesktopTest, StandingTellsWhetherInputSentNowWouldReachTheWindow) {
    // Kept past the window's end: a handle that no longer names a window.
    const WindowHandle game = Game();
    EXPECT_EQ(desktop_.Standing(game), WindowStanding::InFront);

    // A box of the window's own thread in front passes the keys on to that thread.
    {
        const OwnedWindow ownBox(::CreateWindowExA(0, "STATIC", "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50,
                                                   window_, nullptr, nullptr, nullptr));
        ::SetForegroundWindow(ownBox.get());
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == ownBox.get(); }));
        EXPECT_EQ(desktop_.Standing(game), WindowStanding::InFront);
    }

    {
        const WindowOfAnotherThread other;
        ASSERT_NE(other.Handle(), nullptr);
        ::SetForegroundWindow(other.Handle());
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == other.Handle(); }));
        EXPECT_EQ(desktop_.Standing(game), WindowStanding::Behind);
        desktop_.BringToFront(game);
        ASSERT_TRUE(PumpUntil([&] { return ::GetForegroundWindow() == window_; }));
        EXPECT_EQ(desktop_.Standing(game), WindowStanding::InFront);
    }

    ::ShowWindow(window_, SW_MINIMIZE);
    EXPECT_EQ(desktop_.Standing(game), WindowStanding::Behind);
    ::ShowWindow(window_, SW_RESTORE);
    ::ShowWindow(window_, SW_HIDE);
    EXPECT_EQ(desktop_.Standing(game), WindowStanding::Behind);

    ::DestroyWindow(window_);
    window_ = nullptr;
    EXPECT_EQ(desktop_.Standing(game), WindowStanding::Gone);
}

} // namespace
