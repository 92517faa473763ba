#pragma once
// The troop-count digits as the game draws them: 5 columns by 8 rows, '#' for a pixel in
// the digit colour, '.' for any other. The stand-in game paints these; the digit
// recogniser reads them back.

#include <array>

using DigitGlyph = std::array<const char*, 8>;

const DigitGlyph& DigitGlyphFor(int digit); // digit 0 to 9
