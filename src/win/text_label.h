#pragma once
// Text labels: static controls that show their text as it stands ('&' is no accelerator
// prefix) and size themselves to it.

#include <windows.h>

#include <string>

namespace win {

// Without a wrap width the label is one line (lines only where the text has line breaks)
// as wide as its text; with one, the text breaks at word boundaries within that width (a
// single longer word widens the label) and the label grows downwards. An empty label is
// as high as one line. A label lies over the labels created before it.
HWND CreateLabel(HWND parent, int id, int x, int y, const std::string& text, HFONT font, int wrapWidth = 0);

// Sets the text and sizes the label again, as CreateLabel does.
void SetLabelText(HWND label, const std::string& text, int wrapWidth = 0);

} // namespace win
