#pragma once
// A control of a system class with some of its messages handled by an object of ours
// (comctl32 window subclassing). Like win::Window, the procedure runs the object's handler
// inside app::Guarded, so no exception leaves it.

#include <windows.h>

namespace win {

class Subclass {
public:
    Subclass() = default;
    Subclass(const Subclass&) = delete;
    Subclass& operator=(const Subclass&) = delete;
    virtual ~Subclass();

    HWND Handle() const { return handle_; }

protected:
    void Attach(HWND control);

    // Return true when the message was handled, with its result in `result`; false hands it
    // to the control's own procedure. A handler that throws has handled its message.
    virtual bool OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) = 0;

    // The control's own handling of a message, for handlers that add to it.
    LRESULT Default(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK Procedure(HWND control, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                      DWORD_PTR object);
    void Detach();

    HWND handle_ = nullptr;
};

} // namespace win
