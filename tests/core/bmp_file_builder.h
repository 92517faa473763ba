#pragma once
// Builds BMP files field by field, valid or not, for the reader's tests and the fuzzer's
// seed corpus.

#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace bmp_test {

using Bytes = std::vector<std::uint8_t>;

inline void PutU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void PutU32(Bytes& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFF);
    PutU16(out, value >> 16);
}

inline void SetU32(Bytes& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.at(at + static_cast<std::size_t>(i)) = static_cast<std::uint8_t>(value >> (8 * i));
}

struct BmpFile {
    std::uint32_t headerSize = 40; // 12, 40, 52, 56, 108, 124
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: top-down
    std::uint16_t planes = 1;
    std::uint16_t bitCount = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    std::vector<std::uint32_t> masks;         // after a 40-byte header, else inside the header
    std::vector<std::uint32_t> palette;       // 00BBGGRR; three bytes each after a core header
    Bytes pixels;                             // rows as they lie in the file
    std::optional<std::uint32_t> pixelOffset; // default: right after the palette

    Bytes Build() const {
        Bytes out{'B', 'M'};
        PutU32(out, 0); // file size, patched below
        PutU32(out, 0);
        PutU32(out, 0); // pixel offset, patched below
        PutU32(out, headerSize);
        if (headerSize == 12) {
            PutU16(out, static_cast<std::uint32_t>(width));
            PutU16(out, static_cast<std::uint32_t>(height));
            PutU16(out, planes);
            PutU16(out, bitCount);
        } else {
            PutU32(out, static_cast<std::uint32_t>(width));
            PutU32(out, static_cast<std::uint32_t>(height));
            PutU16(out, planes);
            PutU16(out, bitCount);
            PutU32(out, compression);
            PutU32(out, static_cast<std::uint32_t>(pixels.size()));
            PutU32(out, 2835); // 72 DPI
            PutU32(out, 2835);
            PutU32(out, colorsUsed);
            PutU32(out, 0);
            const std::size_t headerEnd = 14 + headerSize;
            for (std::uint32_t mask : masks)
                PutU32(out, mask);
            if (headerSize > 40 && out.size() < headerEnd)
                out.resize(headerEnd, 0);
        }
        for (std::uint32_t color : palette) {
            out.push_back(static_cast<std::uint8_t>(color >> 16));
            out.push_back(static_cast<std::uint8_t>(color >> 8));
            out.push_back(static_cast<std::uint8_t>(color));
            if (headerSize != 12)
                out.push_back(0);
        }
        SetU32(out, 10, pixelOffset.value_or(static_cast<std::uint32_t>(out.size())));
        if (pixelOffset && *pixelOffset > out.size())
            out.resize(*pixelOffset, 0);
        out.insert(out.end(), pixels.begin(), pixels.end());
        SetU32(out, 2, static_cast<std::uint32_t>(out.size()));
        return out;
    }
};

// A bottom-up BI_RLE8 (`bitCount` 8) or BI_RLE4 (4) picture whose pixel data is `stream`.
inline BmpFile RleFile(int bitCount, std::int32_t width, std::int32_t height,
                       std::vector<std::uint32_t> palette, Bytes stream) {
    BmpFile file;
    file.width = width;
    file.height = height;
    file.bitCount = static_cast<std::uint16_t>(bitCount);
    file.compression = bitCount == 8 ? 1 : 2;
    file.palette = std::move(palette);
    file.pixels = std::move(stream);
    return file;
}

// Pixel rows of `bitCount` bits a pixel in file order (bottom row first unless top-down),
// each padded to four bytes. value(x, y) is an index for 8 bits or fewer, else the raw
// pixel: 16 or 32 bits little-endian, or 24 bits as blue, green, red of a 00BBGGRR colour.
inline Bytes PackRows(int width, int height, bool topDown, int bitCount,
                      const std::function<std::uint32_t(int x, int y)>& value) {
    Bytes out;
    const std::size_t stride =
        (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitCount) + 31) / 32 * 4;
    for (int row = 0; row < height; ++row) {
        const int y = topDown ? row : height - 1 - row;
        Bytes line(stride, 0);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t v = value(x, y);
            const std::size_t bit = static_cast<std::size_t>(x) * static_cast<std::size_t>(bitCount);
            if (bitCount < 8) {
                line[bit / 8] |= static_cast<std::uint8_t>(v << (8 - bitCount - bit % 8));
            } else if (bitCount == 24) {
                line[bit / 8] = static_cast<std::uint8_t>(v >> 16);
                line[bit / 8 + 1] = static_cast<std::uint8_t>(v >> 8);
                line[bit / 8 + 2] = static_cast<std::uint8_t>(v);
            } else {
                for (int i = 0; i < bitCount / 8; ++i)
                    line[bit / 8 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
            }
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

} // namespace bmp_test
