#pragma once
// A group box that holds controls. Windows sends a control's notifications to its parent,
// the box; the box hands them on to the window that holds it, as if the controls were that
// window's own. Tab moves into the box's controls (WS_EX_CONTROLPARENT).

#include "win/controls.h"
#include "win/subclass.h"

#include <string>

class GroupBox : private win::Subclass {
public:
    void Create(HWND parent, win::Bounds bounds, const std::string& caption, HFONT font);
    HWND Handle() const { return Subclass::Handle(); }

private:
    bool OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};
