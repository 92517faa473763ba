#include "win/edit_with_buttons.h"

#include "win/controls.h"

namespace win {

bool EditWithButtons::OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_NCPAINT:
        result = Default(message, wParam, lParam);
        RedrawInside(Handle());
        return true;
    case WM_SETFOCUS:
        result = Default(message, wParam, lParam);
        SelectAllOnEntry(Handle(), reinterpret_cast<HWND>(wParam));
        return true;
    default:
        return OnEditMessage(message, wParam, lParam, result);
    }
}

} // namespace win
