#include "win/subclass.h"

#include "win/app.h"

#include <commctrl.h>

namespace win {
namespace {
constexpr UINT_PTR kSubclassId = 1;
}

Subclass::~Subclass() {
    Detach();
}

void Subclass::Attach(HWND control) {
    handle_ = control;
    ::SetWindowSubclass(control, &Subclass::Procedure, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
}

void Subclass::Detach() {
    if (handle_ && ::IsWindow(handle_))
        ::RemoveWindowSubclass(handle_, &Subclass::Procedure, kSubclassId);
    handle_ = nullptr;
}

LRESULT Subclass::Default(UINT message, WPARAM wParam, LPARAM lParam) {
    return ::DefSubclassProc(handle_, message, wParam, lParam);
}

LRESULT CALLBACK Subclass::Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                     DWORD_PTR object) {
    auto* self = reinterpret_cast<Subclass*>(object);
    if (message == WM_NCDESTROY) {
        self->Detach();
        return ::DefSubclassProc(control, message, wParam, lParam);
    }
    LRESULT result = 0;
    bool handled = true;
    app::Guarded([&] { handled = self->OnSubclassMessage(message, wParam, lParam, result); });
    return handled ? result : ::DefSubclassProc(control, message, wParam, lParam);
}

} // namespace win
