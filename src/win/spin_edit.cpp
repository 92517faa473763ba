#include "win/spin_edit.h"

#include "core/whole_number.h"
#include "win/app.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>

namespace {

// The arrows' width and their gap to the right edge, at 96 DPI.
constexpr int kArrowsWidth = 15;
constexpr int kArrowsGap = 5;
// The up-down control keeps a position of its own; it stays in the middle of a range so
// that both arrows always report a step, which this box applies to its own value.
constexpr int kArrowsMiddle = 50;

} // namespace

SpinEdit::SpinEdit(int minValue, int maxValue) : minValue_(minValue), maxValue_(maxValue) {}

void SpinEdit::Create(HWND parent, int id, win::Bounds bounds, HFONT font, int value) {
    HWND edit =
        win::CreateControl(parent, "EDIT", std::to_string(value),
                           WS_TABSTOP | WS_CLIPCHILDREN | ES_AUTOHSCROLL, WS_EX_CLIENTEDGE, bounds, id, font);
    Attach(edit);

    const int arrowsWidth = app::Scale(kArrowsWidth);
    const int arrowsHeight = app::Scale(bounds.height) - app::Scale(kArrowsGap);
    arrows_ =
        ::CreateWindowExA(0, UPDOWN_CLASSA, "", WS_CHILD | WS_VISIBLE,
                          app::Scale(bounds.width) - arrowsWidth - app::Scale(kArrowsGap), 0, arrowsWidth,
                          arrowsHeight, edit, nullptr, ::GetModuleHandleA(nullptr), nullptr);
    ::SendMessageA(arrows_, UDM_SETRANGE32, 0, 2 * kArrowsMiddle);
    ::SendMessageA(arrows_, UDM_SETPOS32, 0, kArrowsMiddle);
    // Keep the text clear of the arrows.
    ::SendMessageA(edit, EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, arrowsWidth + app::Scale(2)));
}

int SpinEdit::Value() const {
    return ParseWholeNumber(Text()).value_or(minValue_);
}

std::string SpinEdit::Text() const {
    return win::WindowText(Handle());
}

void SpinEdit::SetText(const std::string& text) {
    win::SetWindowTextIfChanged(Handle(), text);
}

void SpinEdit::Step(int delta) {
    const std::int64_t wanted = std::int64_t{Value()} + delta;
    SetText(std::to_string(std::clamp<std::int64_t>(wanted, minValue_, maxValue_)));
}

void SpinEdit::KeepInRange() {
    const int value = Value();
    const int kept = std::clamp(value, minValue_, maxValue_);
    if (kept != value)
        SetText(std::to_string(kept));
}

bool SpinEdit::OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    switch (message) {
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        if (header->hwndFrom != arrows_ || header->code != UDN_DELTAPOS)
            return false;
        if (::GetFocus() != Handle())
            ::SetFocus(Handle());
        Step(reinterpret_cast<const NMUPDOWN*>(lParam)->iDelta > 0 ? 1 : -1);
        result = TRUE; // the up-down control keeps its own position
        return true;
    }
    case WM_VSCROLL:
        result = 0;
        return reinterpret_cast<HWND>(lParam) == arrows_;
    case WM_KEYDOWN:
        if (wParam != VK_UP && wParam != VK_DOWN)
            return false;
        Step(wParam == VK_UP ? 1 : -1);
        result = 0;
        return true;
    case WM_KILLFOCUS: {
        result = Default(message, wParam, lParam);
        // Only a move to another control of the same window leaves the box; the focus going
        // to another window (a modal box, another program) comes back to it unchanged.
        HWND next = reinterpret_cast<HWND>(wParam);
        if (next && next != Handle() && ::GetAncestor(next, GA_ROOT) == ::GetAncestor(Handle(), GA_ROOT))
            KeepInRange();
        return true;
    }
    default:
        return false;
    }
}
