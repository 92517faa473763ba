#include "win/status_bar.h"

#include "win/app.h"

#include <commctrl.h>

#include <vector>

void StatusBar::Create(HWND parent, win::Bounds bounds, std::initializer_list<int> panelWidths, HFONT font) {
    // Placed where the layout says, not where the control would align itself.
    handle_ = win::CreateControl(parent, STATUSCLASSNAMEA, "", CCS_NOPARENTALIGN | CCS_NORESIZE, 0, bounds,
                                 -1, font);
    // Its bottom edge is scaled, not its height: at the window's bottom, a top and a height
    // scaled apart reach a pixel below the client area at 144 DPI.
    const int height = app::Scale(bounds.top + bounds.height) - app::Scale(bounds.top);
    ::SetWindowPos(handle_, nullptr, 0, 0, app::Scale(bounds.width), height,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    std::vector<int> rightEdges;
    int edge = 0;
    for (const int width : panelWidths) {
        edge += app::Scale(width);
        rightEdges.push_back(edge);
    }
    // The last panel reaches to the bar's right end, whatever its width.
    if (!rightEdges.empty())
        rightEdges.back() = -1;
    ::SendMessageA(handle_, SB_SETPARTS, rightEdges.size(), reinterpret_cast<LPARAM>(rightEdges.data()));
}

void StatusBar::SetPanelText(int panel, const std::string& text) {
    ::SendMessageA(handle_, SB_SETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.c_str()));
}

std::string StatusBar::PanelText(int panel) const {
    const LRESULT length = ::SendMessageA(handle_, SB_GETTEXTLENGTHA, static_cast<WPARAM>(panel), 0);
    std::string text(static_cast<size_t>(LOWORD(length)) + 1, '\0');
    ::SendMessageA(handle_, SB_GETTEXTA, static_cast<WPARAM>(panel), reinterpret_cast<LPARAM>(text.data()));
    text.resize(static_cast<size_t>(LOWORD(length)));
    return text;
}
