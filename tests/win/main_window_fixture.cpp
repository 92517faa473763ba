#include "main_window_fixture.h"

#include "support/keyboard.h"
#include "win/app.h"

namespace {
MessageBoxWatcher* gWatcher = nullptr;
}

MessageBoxWatcher::MessageBoxWatcher() : timer_(::SetTimer(nullptr, 0, 50, &MessageBoxWatcher::Tick)) {
    gWatcher = this;
}

MessageBoxWatcher::~MessageBoxWatcher() {
    ::KillTimer(nullptr, timer_);
    gWatcher = nullptr;
}

// A thread timer: its ticks are dispatched by the message box's own loop.
void CALLBACK MessageBoxWatcher::Tick(HWND, UINT, UINT_PTR, DWORD) {
    ::EnumThreadWindows(::GetCurrentThreadId(), &MessageBoxWatcher::Answer, 0);
}

BOOL CALLBACK MessageBoxWatcher::Answer(HWND window, LPARAM) {
    char className[64] = {};
    ::GetClassNameA(window, className, sizeof className);
    if (!gWatcher || std::string(className) != "#32770" || !::IsWindowVisible(window))
        return TRUE;
    Box box;
    char text[1024] = {};
    ::GetWindowTextA(window, text, sizeof text);
    box.caption = text;
    ::GetDlgItemTextA(window, 0xFFFF, text, sizeof text); // the message box's text
    box.text = text;
    gWatcher->boxes_.push_back(box);
    ::PostMessageA(window, WM_COMMAND, IDOK, 0);
    return TRUE;
}

void MainWindowTest::SetUp() {
    app::SetTitle("Zentrik");
    gameKey.SetAppPath("C:\\Games\\Heroes\\");
}

void MainWindowTest::TearDown() {
    about.reset();
    fAbout = nullptr;
    form.reset();
    app::ProcessMessages();
}

void MainWindowTest::Open() {
    form = std::make_unique<TfMain>();
    fMain = form.get();
    about = std::make_unique<TfAbout>();
    fAbout = about.get();
    ::ShowWindow(Window(), SW_SHOW);
    ASSERT_TRUE(testing_support::BringToFront(Window(), app::ProcessMessages));
}

bool MainWindowTest::PumpUntil(const std::function<bool()>& condition, DWORD milliseconds) {
    return testing_support::WaitUntil(condition, milliseconds, app::ProcessMessages);
}
