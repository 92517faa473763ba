#pragma once
// Reading one troop-count digit from a 5 by 8 box of a capture picture.

#include "core/image.h"

// The colour the game draws the digits in; a pixel is lit only when exactly this colour.
inline constexpr Color DigitColor = 0x00FCFCFC;

// The digit 0 to 9 in the box of 1-based inclusive bounds (note the order: bottom first,
// left last). It counts lit pixels in the box, its rightmost and second columns and its
// bottom and second rows, and runs fixed tests on them in a fixed order; a box that no test
// matches gives 0, as the digit 0 does. Pixels outside the picture are not lit.
int RecognizeDigit(const Image& Bitmap, int Bottom, int Top, int Right, int Left);
