#pragma once
// Drawing the run-length encoded pixel data of BI_RLE8 and BI_RLE4 bitmaps.

#include "core/image.h"

#include <cstdint>
#include <functional>
#include <span>

// Draws the RLE stream of a bottom-up picture of `bitCount` bits a pixel (8 for BI_RLE8, 4 for
// BI_RLE4) onto `image`, the stream's first row at the picture's bottom; `color` gives each
// palette index's colour. Pixels the stream never sets keep theirs. The stream may stop without
// the end-of-bitmap mark once every row is complete; anything shorter, and any run or move that
// leaves the picture, is refused with a BmpError.
void DrawRle(std::span<const std::uint8_t> stream, int bitCount,
             const std::function<Color(unsigned index)>& color, Image& image);
