#pragma once
// Colour values are 00BBGGRR (blue in the highest of the three bytes), as Windows' COLORREF.

#include <cstdint>
#include <string>

using Color = std::uint32_t;

// The colour's text: the name of one of the twenty standard colours ("clBlack",
// "clWhite", ...) where the value is one, otherwise "$" and eight upper-case hex digits.
std::string ColorToString(Color color);
