#include "core/bmp_writer.h"

#include <cassert>
#include <cstddef>

namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint16_t kBitsPerPixel = 24;

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

} // namespace

std::vector<std::uint8_t> EncodeBmp(const Image& image) {
    const std::size_t width = static_cast<std::size_t>(image.Width());
    const std::size_t height = static_cast<std::size_t>(image.Height());
    const std::size_t stride = (width * 3 + 3) / 4 * 4;
    const std::size_t pixelBytes = stride * height;
    const std::size_t fileSize = kFileHeaderSize + kInfoHeaderSize + pixelBytes;
    assert(fileSize <= 0xFFFFFFFFu); // pictures here are a few hundred pixels wide

    std::vector<std::uint8_t> out;
    out.reserve(fileSize);
    out.push_back('B');
    out.push_back('M');
    PutU32(out, static_cast<std::uint32_t>(fileSize));
    PutU32(out, 0); // reserved
    PutU32(out, kFileHeaderSize + kInfoHeaderSize);

    PutU32(out, kInfoHeaderSize);
    PutU32(out, static_cast<std::uint32_t>(width));
    PutU32(out, static_cast<std::uint32_t>(height)); // positive: bottom-up
    PutU16(out, 1);                                  // planes
    PutU16(out, kBitsPerPixel);
    PutU32(out, 0); // BI_RGB
    PutU32(out, static_cast<std::uint32_t>(pixelBytes));
    PutU32(out, 0); // horizontal resolution: not known
    PutU32(out, 0); // vertical resolution
    PutU32(out, 0); // colours used: no palette
    PutU32(out, 0); // important colours

    for (std::size_t row = height; row-- > 0;) {
        for (Color color : image.Row(static_cast<int>(row))) {
            out.push_back(static_cast<std::uint8_t>(color >> 16)); // blue
            out.push_back(static_cast<std::uint8_t>(color >> 8));  // green
            out.push_back(static_cast<std::uint8_t>(color));       // red
        }
        out.resize(out.size() + (stride - width * 3), 0);
    }
    return out;
}
