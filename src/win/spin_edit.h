#pragma once
// A number box with up and down arrows: an edit control with an up-down control inside its
// right edge. Its value is its text read as a whole number, or the minimum when the text is
// none. Typing is not limited; the arrows, the Up and Down keys and moving the focus to
// another control of the window keep the text within the range. The parent gets the edit
// control's own notifications (EN_CHANGE on every change of the text).

#include "win/controls.h"
#include "win/edit_with_buttons.h"

#include <string>

class SpinEdit : private win::EditWithButtons {
public:
    SpinEdit(int minValue, int maxValue);

    void Create(HWND parent, int id, win::Bounds bounds, HFONT font, int value);
    HWND Handle() const { return Subclass::Handle(); }

    int Value() const;
    std::string Text() const;
    void SetText(const std::string& text);

private:
    bool OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void Step(int delta);
    void KeepInRange();

    int minValue_;
    int maxValue_;
    HWND arrows_ = nullptr;
};
