#pragma once
// Expanding the run-length encoded pixel data of BI_RLE8 and BI_RLE4 bitmaps.

#include <cstdint>
#include <span>
#include <vector>

// Expands the RLE stream of a bottom-up `width` × `height` picture of `bitCount` bits a pixel
// (8 for BI_RLE8, 4 for BI_RLE4) into one palette index a pixel, rows in stream order: the
// picture's bottom row first. Pixels the stream never sets are index 0. The stream may stop
// without the end-of-bitmap mark once every row is complete; anything shorter, and any run or
// move that leaves the picture, is refused with a BmpError.
std::vector<std::uint8_t> ExpandRle(std::span<const std::uint8_t> stream, int bitCount, int width,
                                    int height);
