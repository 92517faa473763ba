#pragma once
// A plain child window that fills itself with one colour, optionally inside a one-pixel
// bevel, and holds other controls. What happens to it (its children's notifications, the
// mouse over it) goes to the handler that its owner gives it.

#include "win/window.h"

#include <functional>

namespace win {

class Panel : public Window {
public:
    enum class Bevel { None, Lowered };
    // A colour value with this bit set names a system colour (COLOR_...) instead.
    static constexpr COLORREF kSystemColor = 0x80000000;
    static constexpr COLORREF kButtonFace = kSystemColor | COLOR_BTNFACE;

    using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

    Panel(HWND parent, int id, int x, int y, int width, int height, COLORREF color,
          Bevel innerBevel = Bevel::None);

    // Messages the handler handles (returns true for) do not reach the panel's own handling.
    void SetHandler(Handler handler) { handler_ = std::move(handler); }

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Paint(HDC dc) const;

    COLORREF color_;
    Bevel innerBevel_;
    Handler handler_;
};

} // namespace win
