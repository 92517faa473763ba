// The main window and the about box at the usual system DPIs: each label holds its whole text
// in the window's font at that DPI and keeps to its room before the control to its right, and
// no control is cut at the edge of what holds it.

#include "support/desktop_capture.h"
#include "support/game_key.h"
#include "support/keyboard.h"
#include "support/process.h"
#include "support/system_dpi.h"
#include "support/window_geometry.h"
#include "win/handles.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using testing_support::ControlText;
using testing_support::ProgramFolder;
using testing_support::RectInParent;

// The windows' fonts: Tahoma of these heights at 96 DPI.
constexpr int kMainFontHeight = 11;
constexpr int kAboutFontHeight = 13;

struct LabelPlace {
    const char* text;
    int left, top; // at 96 DPI
};

const LabelPlace kMainLabels[] = {
    {"Количество попыток", 8, 14},
    {"Номер замка", 8, 42},
    {"Герой", 128, 42},
    {"Папка для сохранений", 8, 67},
};

std::vector<HWND> Children(HWND parent) {
    std::vector<HWND> children;
    for (HWND child = ::GetWindow(parent, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT))
        if (::IsWindowVisible(child))
            children.push_back(child);
    return children;
}

// The static controls that show text, in the window and in the panels it holds.
void CollectLabels(HWND parent, std::vector<HWND>& labels) {
    for (HWND child : Children(parent)) {
        char name[32] = {};
        ::GetClassNameA(child, name, sizeof name);
        const LONG type = ::GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK;
        if (lstrcmpiA(name, "Static") == 0 && (type == SS_LEFT || type == SS_LEFTNOWORDWRAP))
            labels.push_back(child);
        CollectLabels(child, labels);
    }
}

win::GdiObject<HFONT> Tahoma(int height96, int dpi) {
    return win::GdiObject<HFONT>(::CreateFontA(
        -::MulDiv(height96, dpi, 96), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
        OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Tahoma"));
}

// The room the label's text takes in the font: one line as wide as the text, or for a label
// that wraps, its lines broken within the label's width.
SIZE TextRoom(HDC dc, HWND label) {
    const std::string text = ControlText(label);
    const RECT place = RectInParent(label);
    if ((::GetWindowLongA(label, GWL_STYLE) & SS_TYPEMASK) == SS_LEFT) {
        RECT room{0, 0, place.right - place.left, 0};
        ::DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &room,
                    DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
        return SIZE{room.right, room.bottom};
    }
    SIZE extent{};
    ::GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
    return extent;
}

void ExpectLabelsHoldTheirText(HWND window, int fontHeight96, int dpi) {
    std::vector<HWND> labels;
    CollectLabels(window, labels);
    ASSERT_FALSE(labels.empty());
    const auto font = Tahoma(fontHeight96, dpi);
    win::WindowDc dc(nullptr);
    win::SelectGuard selected(dc.Get(), font.Get());
    for (HWND label : labels) {
        const std::string text = ControlText(label);
        if (text.empty())
            continue;
        const RECT place = RectInParent(label);
        const SIZE room = TextRoom(dc.Get(), label);
        EXPECT_GE(place.right - place.left, room.cx) << '"' << text << '"';
        EXPECT_GE(place.bottom - place.top, room.cy) << '"' << text << '"';
    }
}

// Every shown control lies inside its parent's client area, down to the controls inside
// controls; a control beyond it would be cut off.
void ExpectInsideTheirParents(HWND parent) {
    RECT client{};
    ::GetClientRect(parent, &client);
    for (HWND child : Children(parent)) {
        const RECT place = RectInParent(child);
        EXPECT_TRUE(place.left >= 0 && place.top >= 0 && place.right <= client.right &&
                    place.bottom <= client.bottom)
            << '"' << ControlText(child) << "\" at " << place.left << ',' << place.top << '-' << place.right
            << ',' << place.bottom << " in a client area of " << client.right << " x " << client.bottom;
        ExpectInsideTheirParents(child);
    }
}

// True when `upper` lies above `lower`, its sibling, in the z-order.
bool Above(HWND upper, HWND lower) {
    for (HWND next = ::GetWindow(upper, GW_HWNDNEXT); next; next = ::GetWindow(next, GW_HWNDNEXT))
        if (next == lower)
            return true;
    return false;
}

// The layout gives each label the room its text takes in Windows' Tahoma, up to the control to
// its right. Wine's Tahoma is wider: at 96 DPI it sets the about box's "Программист:" 87 px
// wide in the 82 px before "Команда Zentrik", 5 px over, the most of any label (the next is
// "версия:", 1 px). That much, scaled to the DPI, and a pixel for the rounding of the scaled
// font, is what Wine's font needs. A label that reaches further, or lies over the control it
// reaches under, is cut by something else: a control out of its place, or a label sized in
// another font than its own.
constexpr int kWineTahomaOverrun96 = 5;

void ExpectEachLabelWithinItsRoom(HWND window, int dpi) {
    const long allowance = ::MulDiv(kWineTahomaOverrun96, dpi, 96) + 1;
    std::vector<HWND> labels;
    CollectLabels(window, labels);
    for (HWND label : labels) {
        const RECT place = RectInParent(label);
        HWND neighbour = nullptr;
        RECT nearest{};
        for (HWND sibling : Children(::GetParent(label))) {
            const RECT other = RectInParent(sibling);
            const bool sameRow = other.top < place.bottom && other.bottom > place.top;
            if (sameRow && other.left > place.left && (!neighbour || other.left < nearest.left)) {
                neighbour = sibling;
                nearest = other;
            }
        }
        if (!neighbour)
            continue;
        const long overrun = place.right - nearest.left;
        EXPECT_LE(overrun, allowance) << '"' << ControlText(label) << "\" reaches " << overrun
                                      << " px under \"" << ControlText(neighbour) << '"';
        if (overrun > 0) {
            EXPECT_TRUE(Above(neighbour, label))
                << '"' << ControlText(label) << "\" is drawn over its neighbour";
        }
    }
}

void SaveScreenshot(const std::string& name) {
    const std::string artifacts = ProgramFolder() + "..\\artifacts\\";
    ::CreateDirectoryA(artifacts.c_str(), nullptr);
    ::Sleep(300); // let it paint
    EXPECT_TRUE(testing_support::SaveScreenshot(artifacts + name));
}

class DpiEndToEnd : public ::testing::TestWithParam<int> {
protected:
    DpiEndToEnd() { gameKey.SetAppPath("C:\\Games\\Heroes\\"); } // else a message box would come first

    // Starts Zentrik at the case's DPI and returns its main window, or nullptr. Wine reads the
    // DPI once, as a process starts, so the value goes back as soon as the window is open, or
    // the start fails: a case that fails, throws or is killed later on leaves the DPI of the
    // tests after it alone.
    HWND StartZentrik() {
        const testing_support::SystemDpi systemDpi(GetParam());
        zentrik.emplace('"' + ProgramFolder() + "Zentrik.exe\"");
        return testing_support::WaitForWindow(zentrik->Id(), "TfMain", "Zentrik", 15000);
    }

    testing_support::GameKey gameKey;
    std::optional<testing_support::ChildProcess> zentrik;
};

TEST_P(DpiEndToEnd, LabelsHoldTheirTextWithinTheirRoomAndNoControlLiesOutsideItsParent) {
    const int dpi = GetParam();
    const auto scaled = [dpi](int length96) { return ::MulDiv(length96, dpi, 96); };
    HWND main = StartZentrik();
    ASSERT_NE(main, nullptr);

    RECT client{};
    ::GetClientRect(main, &client);
    ASSERT_EQ(client.right, scaled(255)) << "the program did not start at " << dpi << " dpi";
    ASSERT_EQ(client.bottom, scaled(248));
    for (const LabelPlace& expected : kMainLabels) {
        SCOPED_TRACE(expected.text);
        HWND label = ::FindWindowExA(main, nullptr, "Static", expected.text);
        ASSERT_NE(label, nullptr);
        const RECT place = RectInParent(label);
        EXPECT_EQ(place.left, scaled(expected.left));
        EXPECT_EQ(place.top, scaled(expected.top));
    }
    ExpectLabelsHoldTheirText(main, kMainFontHeight, dpi);
    ExpectInsideTheirParents(main);
    ExpectEachLabelWithinItsRoom(main, dpi);
    SaveScreenshot("main_window_" + std::to_string(dpi) + "dpi.bmp");

    ASSERT_TRUE(testing_support::BringToFront(main));
    testing_support::PressKeys({VK_F1});
    HWND box = testing_support::WaitForWindow(zentrik->Id(), "TfAbout", nullptr, 10000);
    ASSERT_NE(box, nullptr) << "F1 showed no about box";
    ExpectLabelsHoldTheirText(box, kAboutFontHeight, dpi);
    ExpectInsideTheirParents(box);
    ExpectEachLabelWithinItsRoom(box, dpi);
    SaveScreenshot("about_box_" + std::to_string(dpi) + "dpi.bmp");

    ::PostMessageA(box, WM_CLOSE, 0, 0);
    ::PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(zentrik->WaitForExit(10000));
}

INSTANTIATE_TEST_SUITE_P(SystemDpi, DpiEndToEnd, ::testing::Values(96, 120, 144),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

} // namespace
