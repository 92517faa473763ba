#pragma once
// The capture pictures: the game window cut out of a screen grab, and the parts of it kept.

#include "core/image.h"

// The game window's outer rectangle in screen coordinates, frame and caption included.
struct GameRect {
    int Left;
    int Top;
    int Right;
    int Bottom;
};

// Window pixel (x, y) is grab pixel (Left + x, Top + y). The crop is (Right - Left) by
// (Bottom - Top), each side at least 0 and at most kMaxCropSide; where the window lies
// off the grab it is white.
inline constexpr int kMaxCropSide = 32768;
Image CropToGameRect(const Image& grab, GameRect rect);

// Mode 0, 267 by 93: the portrait (window columns 53..153, rows 151..243), a white column,
// the first troop slot (160..241, rows 250..342), a white column, the second troop slot
// (248..329, rows 250..342).
Image ComposeMode0(const Image& crop);

// Mode 1, 101 by 93: the portrait of hero 0 (left) or 1 (right), window columns X0..X0 + 100
// with X0 = 212 + 123 * hero, rows 146..238.
Image ComposeMode1(const Image& crop, int hero);

// The capture picture of `mode` (0 or 1) from a screen grab. Parts whose source lies
// outside the grab or outside the window are white.
Image ComposeCapture(const Image& grab, GameRect rect, int mode, int hero);
