#pragma once
// A drop-down list that takes no typing of its own: a typed key drops the list down (and
// then picks the item that starts with it). The parent gets the combo box's notifications
// (CBN_SELCHANGE when the user picks an item).

#include "win/controls.h"
#include "win/subclass.h"

#include <initializer_list>

class DropDownList : private win::Subclass {
public:
    // Shows `visibleRows` rows when open; the first item is selected.
    void Create(HWND parent, int id, win::Bounds bounds, HFONT font, std::initializer_list<const char*> items,
                int visibleRows);
    HWND Handle() const { return Subclass::Handle(); }

    // The index of the selected item, -1 when none is.
    int SelectedIndex() const;

private:
    bool OnSubclassMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
};
