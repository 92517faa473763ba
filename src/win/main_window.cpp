#include "win/main_window.h"

#include "win/app.h"

TfMain* fMain = nullptr;

TfMain::TfMain() {
    RECT frame{0, 0, app::Scale(255), app::Scale(248)};
    const DWORD style = WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    ::AdjustWindowRectEx(&frame, style, FALSE, 0);
    Create("TfMain", 0, style, "Zentrik", app::Scale(411), app::Scale(250), frame.right - frame.left,
           frame.bottom - frame.top);
    app::SetMainWindow(Handle());
}

bool TfMain::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_CLOSE) {
        app::Terminate();
        result = 0;
        return true;
    }
    return false;
}
