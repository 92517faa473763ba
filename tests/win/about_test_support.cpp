#include "about_test_support.h"

#include "win/app.h"
#include "win/controls.h"
#include "win/text_label.h"

#include <gtest/gtest.h>

#include <deque>

namespace about_testing {

HWND Control(HWND box, int id) {
    if (id == about_ids::paAbout || id == about_ids::paImage)
        return ::GetDlgItem(box, id);
    if (id == about_ids::im)
        return ::GetDlgItem(::GetDlgItem(box, about_ids::paImage), id);
    return ::GetDlgItem(::GetDlgItem(box, about_ids::paAbout), id);
}

std::string ControlText(HWND box, int id) {
    return win::WindowText(Control(box, id));
}

HWND MainWindowStandIn() {
    static const HWND window = [] {
        app::Initialize();
        app::SetTitle("Zentrik");
        WNDCLASSA windowClass{};
        windowClass.lpfnWndProc = ::DefWindowProcA;
        windowClass.hInstance = ::GetModuleHandleA(nullptr);
        windowClass.lpszClassName = "MainWindowStandIn";
        ::RegisterClassA(&windowClass);
        HWND main =
            ::CreateWindowExA(0, windowClass.lpszClassName, "Zentrik", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10,
                              10, 300, 300, nullptr, nullptr, windowClass.hInstance, nullptr);
        app::SetMainWindow(main);
        return main;
    }();
    return window;
}

namespace {

struct ScriptRun {
    std::deque<std::function<void()>> steps;
    HWND box = nullptr;
    bool running = false;
    bool overrun = false;
};
ScriptRun* gScript = nullptr;

// Closes the windows that a failed step may have left over the box, so its loop can end.
BOOL CALLBACK CloseStrayWindow(HWND window, LPARAM box) {
    if (window != reinterpret_cast<HWND>(box) && window != MainWindowStandIn() && ::IsWindowVisible(window))
        ::PostMessageA(window, WM_CLOSE, 0, 0);
    return TRUE;
}

void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (!gScript || gScript->running)
        return;
    gScript->running = true;
    if (!gScript->steps.empty()) {
        auto step = std::move(gScript->steps.front());
        gScript->steps.pop_front();
        step();
    } else if (::IsWindowVisible(gScript->box)) {
        if (!gScript->overrun)
            ADD_FAILURE() << "the box is still shown after the last step";
        gScript->overrun = true;
        ::EnumThreadWindows(::GetCurrentThreadId(), &CloseStrayWindow,
                            reinterpret_cast<LPARAM>(gScript->box));
        app::EndModal(gScript->box);
    }
    gScript->running = false;
}

} // namespace

void ShowModalWhile(TfAbout& box, std::vector<std::function<void()>> steps) {
    ScriptRun script{{steps.begin(), steps.end()}, box.Handle()};
    gScript = &script;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &Tick);
    box.ShowModal();
    ::KillTimer(nullptr, timer);
    gScript = nullptr;
    EXPECT_TRUE(script.steps.empty()) << "the box closed before " << script.steps.size() << " more step(s)";
    EXPECT_FALSE(::IsWindowVisible(box.Handle()));
}

namespace {

struct DialogSearch {
    HWND except;
    HWND found;
};

BOOL CALLBACK MatchDialog(HWND window, LPARAM parameter) {
    auto& search = *reinterpret_cast<DialogSearch*>(parameter);
    char className[16] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (window == search.except || !::IsWindowVisible(window) || lstrcmpA(className, "#32770") != 0)
        return TRUE;
    search.found = window;
    return FALSE;
}

} // namespace

HWND FindDialog(HWND except) {
    DialogSearch search{except, nullptr};
    ::EnumThreadWindows(::GetCurrentThreadId(), &MatchDialog, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

void PressKey(UINT key) {
    HWND focus = ::GetFocus();
    const LPARAM scan = static_cast<LPARAM>(::MapVirtualKeyA(key, MAPVK_VK_TO_VSC)) << 16;
    ::PostMessageA(focus, WM_KEYDOWN, key, scan | 1);
    ::PostMessageA(focus, WM_KEYUP, key, scan | 1 | static_cast<LPARAM>(0xC0000000));
}

} // namespace about_testing
