#pragma once
// The folder box: an edit control with a browse button inside its right edge. The button
// opens the Windows folder dialog; a folder chosen there replaces the whole text. The parent
// gets the edit control's own notifications (EN_CHANGE on every change of the text).

#include "win/controls.h"
#include "win/edit_with_buttons.h"

#include <string>

class DirectoryEdit : private win::EditWithButtons {
public:
    void Create(HWND parent, int id, win::Bounds bounds, HFONT font, const std::string& text);
    HWND Handle() const { return Subclass::Handle(); }
    HWND BrowseButton() const { return button_; }

    std::string Text() const;
    void SetText(const std::string& text);

    // Opens the folder dialog at the folder of the text; a chosen folder becomes the text.
    void Browse();

private:
    bool OnEditMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

    HWND button_ = nullptr;
};
