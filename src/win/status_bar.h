#pragma once
// A status bar with panels of fixed widths, at a fixed place in its parent.

#include "win/controls.h"

#include <initializer_list>
#include <string>

class StatusBar {
public:
    void Create(HWND parent, win::Bounds bounds, std::initializer_list<int> panelWidths, HFONT font);
    HWND Handle() const { return handle_; }

    void SetPanelText(int panel, const std::string& text);
    std::string PanelText(int panel) const;

private:
    HWND handle_ = nullptr;
};
