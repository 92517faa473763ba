#include "win/about_window.h"

#include "win/app.h"

TfAbout* fAbout = nullptr;

TfAbout::TfAbout() {
    Create("TfAbout", WS_EX_TOOLWINDOW, WS_CAPTION | WS_SYSMENU, "О программе...", CW_USEDEFAULT, 0,
           app::Scale(410), app::Scale(150), app::MainWindow());
}

void TfAbout::ShowModal() { app::ShowModal(Handle()); }

bool TfAbout::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
    if (message == WM_CLOSE) {
        ::ShowWindow(Handle(), SW_HIDE);
        result = 0;
        return true;
    }
    return false;
}
