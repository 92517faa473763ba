#include "win/group_box.h"

void GroupBox::Create(HWND parent, win::Bounds bounds, const std::string& caption, HFONT font) {
    Attach(win::CreateControl(parent, "BUTTON", caption, BS_GROUPBOX | WS_CLIPCHILDREN, WS_EX_CONTROLPARENT,
                              bounds, -1, font));
}

bool GroupBox::OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
        result = ::SendMessageA(::GetParent(Handle()), message, wParam, lParam);
        return true;
    case WM_ERASEBKGND: {
        // A group box paints only its frame and caption; the window that holds it clips its
        // children, so the box fills its own inside.
        RECT inside{};
        ::GetClientRect(Handle(), &inside);
        ::FillRect(reinterpret_cast<HDC>(wParam), &inside, ::GetSysColorBrush(COLOR_BTNFACE));
        result = TRUE;
        return true;
    }
    default:
        return false;
    }
}
