#pragma once
// Writing pictures as BMP files.

#include "core/image.h"

#include <cstdint>
#include <vector>

// An uncompressed 24-bit BMP file (BITMAPFILEHEADER, BITMAPINFOHEADER, rows bottom-up and
// padded to four bytes) holding every pixel's 00BBGGRR value exactly.
std::vector<std::uint8_t> EncodeBmp(const Image& image);
