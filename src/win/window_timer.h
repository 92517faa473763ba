#pragma once
// A timer of a window: while enabled, its ticks come to the window as WM_TIMER with its id.
// A tick that falls due while the thread is busy is delivered once, at the next pump.

#include <windows.h>

class WindowTimer {
public:
    WindowTimer(UINT_PTR id, UINT interval) : id_(id), interval_(interval) {}
    WindowTimer(const WindowTimer&) = delete;
    WindowTimer& operator=(const WindowTimer&) = delete;
    ~WindowTimer() { SetEnabled(false); }

    void Attach(HWND owner) { owner_ = owner; }
    UINT_PTR Id() const { return id_; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

private:
    UINT_PTR id_;
    UINT interval_;
    HWND owner_ = nullptr;
    bool enabled_ = false;
};
