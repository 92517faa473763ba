#include "win/drop_down_list.h"

#include <commctrl.h>

void DropDownList::Create(HWND parent, int id, win::Bounds bounds, HFONT font,
                          std::initializer_list<const char*> items, int visibleRows) {
    HWND list = win::CreateControl(parent, "COMBOBOX", "", WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWNLIST, 0,
                                   bounds, id, font);
    Attach(list);
    for (const char* item : items)
        ::SendMessageA(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    ::SendMessageA(list, CB_SETCURSEL, 0, 0);

    // The window's height is the closed box plus its open list.
    ::SendMessageA(list, CB_SETMINVISIBLE, static_cast<WPARAM>(visibleRows), 0);
    RECT closed{};
    ::GetWindowRect(list, &closed);
    const auto rowHeight = static_cast<int>(::SendMessageA(list, CB_GETITEMHEIGHT, 0, 0));
    ::SetWindowPos(list, nullptr, 0, 0, closed.right - closed.left,
                   closed.bottom - closed.top + visibleRows * rowHeight + 2, SWP_NOMOVE | SWP_NOZORDER);
}

int DropDownList::SelectedIndex() const {
    return static_cast<int>(::SendMessageA(Handle(), CB_GETCURSEL, 0, 0));
}

bool DropDownList::OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if (message != WM_CHAR || wParam < ' ')
        return false;
    // The key picks its item first: a list that is open closes when a typed key changes
    // the selection.
    result = Default(message, wParam, lParam);
    if (!::SendMessageA(Handle(), CB_GETDROPPEDSTATE, 0, 0))
        ::SendMessageA(Handle(), CB_SHOWDROPDOWN, TRUE, 0);
    return true;
}
