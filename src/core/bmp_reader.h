#pragma once
// Reading BMP files into pictures. The files come from users' folders, so every field is
// checked before it is used and anything malformed is refused with a BmpError.

#include "core/image.h"

#include <cstdint>
#include <span>
#include <stdexcept>

class BmpError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Limits on what is read: sides, and the memory of the decoded picture.
inline constexpr std::int64_t kMaxBmpSide = 32768;
inline constexpr std::int64_t kMaxBmpPixelBytes = std::int64_t{256} * 1024 * 1024;

// Decodes a whole BMP file. Takes BITMAPCOREHEADER, BITMAPINFOHEADER (also with its 52 and
// 56 byte extensions), V4 and V5 headers; 1, 4, 8, 16, 24 and 32 bits a pixel; bottom-up
// and top-down rows; BI_RGB and BI_BITFIELDS; BI_RLE8 and BI_RLE4, bottom-up only, where pixels
// the stream skips take palette entry 0. JPEG and PNG contents are refused.
// Throws BmpError, whose message begins "Bitmap image is not valid", on anything else.
Image DecodeBmp(std::span<const std::uint8_t> file);
