#include "win/window_timer.h"

void WindowTimer::SetEnabled(bool enabled) {
    if (enabled == enabled_ || !owner_)
        return;
    if (enabled)
        enabled_ = ::SetTimer(owner_, id_, interval_, nullptr) != 0;
    else {
        ::KillTimer(owner_, id_);
        enabled_ = false;
    }
}
