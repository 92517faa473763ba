#pragma once
// The face of the folder box's browse button: a push button with a small folder on it.

#include <windows.h>

void DrawBrowseButton(HDC dc, RECT bounds, bool pushed);
