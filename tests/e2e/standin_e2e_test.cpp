#include "core/digit_glyphs.h"
#include "support/process.h"
#include "support/scratch_folder.h"
#include "support/standin_log.h"

#include <windows.h>

#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace {

using testing_support::ChildProcess;
using testing_support::LogLine;
using testing_support::Notes;
using testing_support::ProgramFolder;
using testing_support::ScratchFolder;
using testing_support::WaitForLog;
using testing_support::WaitForWindow;
using testing_support::WriteBytes;

constexpr COLORREF kDigitColor = 0x00FCFCFC;

UINT ScanCode(WORD virtualKey) {
    return ::MapVirtualKeyA(virtualKey, MAPVK_VK_TO_VSC);
}

void PressKey(WORD virtualKey) {
    INPUT input[2] = {};
    for (INPUT& event : input) {
        event.type = INPUT_KEYBOARD;
        event.ki.wVk = virtualKey;
        event.ki.wScan = static_cast<WORD>(ScanCode(virtualKey));
    }
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ::SendInput(2, input, sizeof(INPUT));
}

void MouseButton(HWND window, POINT client, DWORD flag) {
    ::ClientToScreen(window, &client);
    ::SetCursorPos(client.x, client.y);
    INPUT event = {};
    event.type = INPUT_MOUSE;
    event.mi.dwFlags = flag;
    ::SendInput(1, &event, sizeof(INPUT));
}

// The whole screen as colour values 00BBGGRR.
class ScreenGrab {
public:
    ScreenGrab() : width_(::GetSystemMetrics(SM_CXSCREEN)), height_(::GetSystemMetrics(SM_CYSCREEN)) {
        HDC screen = ::GetDC(nullptr);
        HDC memory = ::CreateCompatibleDC(screen);
        BITMAPINFO info{};
        info.bmiHeader = {sizeof info.bmiHeader, width_, -height_, 1, 32, BI_RGB};
        void* bits = nullptr;
        HBITMAP bitmap = ::CreateDIBSection(screen, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        ::BitBlt(memory, 0, 0, width_, height_, screen, 0, 0, SRCCOPY);
        ::GdiFlush();
        const auto* pixels = static_cast<const DWORD*>(bits);
        pixels_.assign(pixels, pixels + static_cast<std::size_t>(width_) * height_);
        ::SelectObject(memory, old);
        ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
    }
    COLORREF Pixel(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            return 0xFFFFFFFF;
        const DWORD rgb = pixels_[static_cast<std::size_t>(y) * width_ + x];
        return ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF);
    }

private:
    int width_, height_;
    std::vector<DWORD> pixels_;
};

// A scenario line as the test means it.
struct Hero {
    COLORREF color1, color2, classColor;
    int count1, count2;
};

// Window pixels (from the outer top left corner) lit in the digit colour for the counts.
std::set<std::pair<int, int>> LitDigitPixels(const Hero& hero) {
    std::set<std::pair<int, int>> lit;
    auto glyph = [&](int digit, int left) {
        const DigitGlyph& rows = DigitGlyphFor(digit);
        for (int row = 0; row < 8; ++row)
            for (int column = 0; column < 5; ++column)
                if (rows[row][column] == '#')
                    lit.insert({left + column, 332 + row});
    };
    const int units = hero.count1 % 10;
    glyph(units, 231);
    if (hero.count1 >= 10)
        glyph(hero.count1 / 10, units == 1 ? 228 : 226);
    glyph(hero.count2, 319);
    return lit;
}

class StandInGame : public ::testing::Test {
protected:
    void Start(const std::string& scenario, const std::string& scenarioPath = "") {
        scenarioPath_ = scenarioPath.empty() ? folder / "scenario.txt" : scenarioPath;
        if (scenarioPath.empty())
            WriteBytes(scenarioPath_, scenario);
        logPath_ = folder / "events.log";
        game_ = std::make_unique<ChildProcess>('"' + ProgramFolder() + "heroes_standin.exe\" --log \"" +
                                               logPath_ + "\" --scenario \"" + scenarioPath_ +
                                               "\" --x 40 --y 30");
        ASSERT_TRUE(game_->Started());
        window_ = WaitForWindow(game_->Id(), "Герои", nullptr, 15000);
        ASSERT_NE(window_, nullptr);
        ::SetForegroundWindow(window_);
        for (DWORD start = ::GetTickCount();
             ::GetForegroundWindow() != window_ && ::GetTickCount() - start < 5000;)
            ::Sleep(20);
        ASSERT_EQ(::GetForegroundWindow(), window_);
    }

    void TearDown() override {
        if (window_) {
            ::PostMessageA(window_, WM_CLOSE, 0, 0);
            EXPECT_TRUE(game_->WaitForExit(5000));
            DWORD code = 1;
            ::GetExitCodeProcess(game_->Handle(), &code);
            EXPECT_EQ(code, 0u);
        }
    }

    RECT Outer() const {
        RECT outer{};
        ::GetWindowRect(window_, &outer);
        return outer;
    }

    // Presses L and waits until the window shows the colour at the window point.
    ScreenGrab NextAttempt(POINT probe, COLORREF expected) {
        PressKey('L');
        const RECT outer = Outer();
        for (DWORD start = ::GetTickCount(); ::GetTickCount() - start < 5000; ::Sleep(20)) {
            ScreenGrab grab;
            if (grab.Pixel(outer.left + probe.x, outer.top + probe.y) == expected)
                return grab;
        }
        return ScreenGrab();
    }

    // Every pixel the capture reads, at its window position.
    void ExpectHero(const ScreenGrab& grab, const Hero& hero, const char* what) {
        const RECT outer = Outer();
        auto at = [&](int x, int y) { return grab.Pixel(outer.left + x, outer.top + y); };
        EXPECT_EQ(at(153, 151), hero.color1) << what;
        EXPECT_EQ(at(53, 243), hero.color2) << what;
        for (int x0 : {212, 335}) {
            EXPECT_EQ(at(x0 + 100, 146), hero.color1) << what << " X0 " << x0;
            EXPECT_EQ(at(x0, 238), hero.color2) << what << " X0 " << x0;
        }
        EXPECT_EQ(at(160, 250), hero.classColor) << what;
        const auto lit = LitDigitPixels(hero);
        for (int y = 328; y < 344; ++y)
            for (int x = 160; x < 330; ++x)
                EXPECT_EQ(at(x, y) == kDigitColor, lit.count({x, y}) == 1)
                    << what << " at " << x << ", " << y;
    }

    ScratchFolder folder;
    std::string scenarioPath_, logPath_;
    std::unique_ptr<ChildProcess> game_;
    HWND window_ = nullptr;
};

TEST_F(StandInGame, IsAFixedWindowOfTheGamesClassWithA640By480ClientArea) {
    Start("");
    RECT client{};
    ASSERT_TRUE(::GetClientRect(window_, &client));
    EXPECT_EQ(client.right, 640);
    EXPECT_EQ(client.bottom, 480);
    EXPECT_EQ(::FindWindowA("Герои", nullptr), window_);
    const RECT outer = Outer();
    EXPECT_EQ(outer.left, 40);
    EXPECT_EQ(outer.top, 30);
    const LONG style = ::GetWindowLongA(window_, GWL_STYLE);
    EXPECT_EQ(style & (WS_THICKFRAME | WS_MAXIMIZEBOX), 0);
    EXPECT_EQ(style & (WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX), WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX);
}

TEST_F(StandInGame, LogsKeysWithScanCodesAndButtonsAtClientPoints) {
    Start("$00640000 $002C2CC0 $00FC7060 15 4\n");
    PressKey('L');
    PressKey('S');
    PressKey(VK_RETURN);
    PressKey(VK_F10); // a system key; the window must not go into menu mode after it
    PressKey(VK_ESCAPE);
    MouseButton(window_, {470, 65}, MOUSEEVENTF_LEFTDOWN);
    MouseButton(window_, {470, 65}, MOUSEEVENTF_LEFTUP);
    MouseButton(window_, {565, 190}, MOUSEEVENTF_RIGHTDOWN);
    MouseButton(window_, {565, 190}, MOUSEEVENTF_RIGHTUP);

    auto key = [](const char* kind, WORD vk) { return LogLine{0, kind, vk, static_cast<int>(ScanCode(vk))}; };
    const std::vector<LogLine> expected = {
        key("KEYDOWN", 'L'),        {0, "ATTEMPT", 1, 0},
        key("KEYUP", 'L'),          key("KEYDOWN", 'S'),
        key("KEYUP", 'S'),          key("KEYDOWN", VK_RETURN),
        key("KEYUP", VK_RETURN),    key("SYSKEYDOWN", VK_F10),
        key("SYSKEYUP", VK_F10),    key("KEYDOWN", VK_ESCAPE),
        key("KEYUP", VK_ESCAPE),    {0, "LBUTTONDOWN", 470, 65},
        {0, "LBUTTONUP", 470, 65},  {0, "RBUTTONDOWN", 565, 190},
        {0, "RBUTTONUP", 565, 190},
    };
    const std::vector<LogLine> logged = WaitForLog(logPath_, expected.size());
    EXPECT_EQ(logged, expected);
    EXPECT_EQ(ScanCode('L'), 0x26u);
    for (std::size_t i = 1; i < logged.size(); ++i)
        EXPECT_LE(logged[i - 1].ms, logged[i].ms) << i;
    EXPECT_TRUE(Notes(logPath_).empty());
}

TEST_F(StandInGame, PaintsEachAttemptsHeroWhereTheCaptureReadsIt) {
    const Hero first{0x00640000, 0x002C2CC0, 0x00FC7060, 31, 4};
    const Hero second{0x003C3414, 0x003C3414, 0x00F06054, 7, 9};
    const Hero third{0x00000000, 0x00000048, 0x00C4382C, 0, 0};
    Start("# color1 color2 class count1 count2\r\n"
          "$00640000 $002C2CC0 $00FC7060 31 4\r\n"
          "\r\n"
          "0x3C3414\t0x003C3414  $00F06054  07 9\r\n"
          "$0 $48 $00C4382C 0 0\r\n");
    {
        // Before the first L: nothing of a hero.
        ScreenGrab blank;
        const RECT outer = Outer();
        for (POINT probe :
             {POINT{153, 151}, POINT{53, 243}, POINT{312, 146}, POINT{160, 250}, POINT{233, 335}}) {
            const COLORREF pixel = blank.Pixel(outer.left + probe.x, outer.top + probe.y);
            EXPECT_NE(pixel, first.color1);
            EXPECT_NE(pixel, first.color2);
            EXPECT_NE(pixel, first.classColor);
            EXPECT_NE(pixel, kDigitColor);
        }
    }
    ExpectHero(NextAttempt({153, 151}, first.color1), first, "attempt 1");
    ExpectHero(NextAttempt({153, 151}, second.color1), second, "attempt 2");
    ExpectHero(NextAttempt({153, 151}, third.color1), third, "attempt 3");
    ExpectHero(NextAttempt({153, 151}, first.color1), first, "attempt 4, the first line again");
    EXPECT_TRUE(Notes(logPath_).empty());
}

TEST_F(StandInGame, SkipsScenarioLinesThatDoNotFitAndGoesOn) {
    Start("hello\n"
          "$01000000 $0 $0 1 1\n"
          "$0 $0 $0 100 1\n"
          "$0 $0 $0 1 10\n"
          "00FC7060 $0 $0 1 1\n"
          "$0 $0 $0 1\n"
          "$0 $0 $0 1 1 extra\n"
          "$00FC7060 $00FC7060 $00FC7060 -1 1\n");
    EXPECT_EQ(Notes(logPath_).size(), 8u);
    PressKey('L');
    PressKey('L');
    const std::vector<LogLine> logged = WaitForLog(logPath_, 6);
    ASSERT_EQ(logged.size(), 6u);
    EXPECT_EQ(logged[4], (LogLine{0, "ATTEMPT", 2, 0}));
    ScreenGrab grab;
    const RECT outer = Outer();
    EXPECT_NE(grab.Pixel(outer.left + 160, outer.top + 250), 0x00FC7060u);
    EXPECT_NE(grab.Pixel(outer.left + 153, outer.top + 151), 0u);
}

TEST_F(StandInGame, RunsWithoutAScenarioFile) {
    Start("", folder / "missing.txt");
    const std::vector<std::string> notes = Notes(logPath_);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_NE(notes[0].find("missing.txt"), std::string::npos);
    PressKey('L');
    EXPECT_EQ(WaitForLog(logPath_, 3).size(), 3u);
}

} // namespace
