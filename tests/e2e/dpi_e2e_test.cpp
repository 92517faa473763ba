// The main window and the about box at the usual system DPIs: each label holds its whole text
// in the window's font at that DPI, and no control is cut at the edge of what holds it.

#include "support/desktop_capture.h"
#include "support/game_key.h"
#include "support/keyboard.h"
#include "support/process.h"
#include "support/system_dpi.h"
#include "support/window_geometry.h"
#include "win/handles.h"

#include <gtest/gtest.h>

#include <cstdio>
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

// Wine's Tahoma is wider than Windows' own, so a label may reach under the control to its
// right. That is no failure as long as the control lies above the label and hides the rest.
// Each label's right edge less its neighbour's left edge goes to the output for a person to read.
void CheckRightNeighbours(HWND window, int dpi) {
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
        const long overlap = place.right - nearest.left;
        std::printf("[ neighbour] %d dpi: \"%s\" ends %ld px %s \"%s\"\n", dpi, ControlText(label).c_str(),
                    overlap < 0 ? -overlap : overlap, overlap > 0 ? "under" : "before",
                    ControlText(neighbour).c_str());
        if (overlap > 0) {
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

class DpiEndToEnd : public ::testing::TestWithParam<int> {};

TEST_P(DpiEndToEnd, LabelsHoldTheirTextAndNothingIsCutAtTheEdges) {
    const int dpi = GetParam();
    const auto scaled = [dpi](int length96) { return ::MulDiv(length96, dpi, 96); };
    testing_support::GameKey gameKey; // without it a message box would come first
    gameKey.SetAppPath("C:\\Games\\Heroes\\");
    const testing_support::SystemDpi systemDpi(dpi);
    testing_support::ChildProcess zentrik('"' + ProgramFolder() + "Zentrik.exe\"");
    HWND main = testing_support::WaitForWindow(zentrik.Id(), "TfMain", "Zentrik", 15000);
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
    CheckRightNeighbours(main, dpi);
    SaveScreenshot("main_window_" + std::to_string(dpi) + "dpi.bmp");

    ASSERT_TRUE(testing_support::BringToFront(main));
    testing_support::PressKeys({VK_F1});
    HWND box = testing_support::WaitForWindow(zentrik.Id(), "TfAbout", nullptr, 10000);
    ASSERT_NE(box, nullptr) << "F1 showed no about box";
    ExpectLabelsHoldTheirText(box, kAboutFontHeight, dpi);
    ExpectInsideTheirParents(box);
    CheckRightNeighbours(box, dpi);
    SaveScreenshot("about_box_" + std::to_string(dpi) + "dpi.bmp");

    ::PostMessageA(box, WM_CLOSE, 0, 0);
    ::PostMessageA(main, WM_CLOSE, 0, 0);
    EXPECT_TRUE(zentrik.WaitForExit(10000));
}

INSTANTIATE_TEST_SUITE_P(SystemDpi, DpiEndToEnd, ::testing::Values(96, 120, 144),
                         [](const auto& info) { return std::to_string(info.param) + "dpi"; });

} // namespace
