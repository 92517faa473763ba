#include "core/bmp_reader.h"

#include "core/bmp_rle.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <string>
#include <vector>

namespace {

constexpr std::uint64_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;

constexpr std::uint32_t kBiRgb = 0;
constexpr std::uint32_t kBiRle8 = 1;
constexpr std::uint32_t kBiRle4 = 2;
constexpr std::uint32_t kBiBitfields = 3;
constexpr std::uint32_t kBiJpeg = 4;
constexpr std::uint32_t kBiPng = 5;

[[noreturn]] void Refuse(const std::string& detail) {
    throw BmpError("Bitmap image is not valid: " + detail);
}

// Little-endian fields at absolute offsets, each checked against the end of the file.
class Bytes {
public:
    explicit Bytes(std::span<const std::uint8_t> file) : file_(file) {}

    std::uint64_t Size() const { return file_.size(); }
    void Require(std::uint64_t offset, std::uint64_t length) const {
        if (offset > Size() || length > Size() - offset)
            Refuse("the file is truncated");
    }
    std::uint8_t U8(std::uint64_t offset) const {
        Require(offset, 1);
        return file_[offset];
    }
    std::uint16_t U16(std::uint64_t offset) const {
        Require(offset, 2);
        return static_cast<std::uint16_t>(file_[offset] | file_[offset + 1] << 8);
    }
    std::uint32_t U32(std::uint64_t offset) const {
        Require(offset, 4);
        return std::uint32_t{file_[offset]} | std::uint32_t{file_[offset + 1]} << 8 |
               std::uint32_t{file_[offset + 2]} << 16 | std::uint32_t{file_[offset + 3]} << 24;
    }
    std::int32_t I32(std::uint64_t offset) const { return static_cast<std::int32_t>(U32(offset)); }
    // Unchecked: for the pixel rows, whose extent is checked once before decoding.
    const std::uint8_t* At(std::uint64_t offset) const { return file_.data() + offset; }
    // The rest of the file from `offset`.
    std::span<const std::uint8_t> From(std::uint64_t offset) const {
        Require(offset, 0);
        return file_.subspan(offset);
    }

private:
    std::span<const std::uint8_t> file_;
};

// One colour channel of a 16 or 32 bit pixel, scaled to 8 bits.
class Channel {
public:
    Channel() = default;
    explicit Channel(std::uint32_t mask)
        : mask_(mask), shift_(std::countr_zero(mask)), max_(mask >> std::countr_zero(mask)),
          bits_(std::popcount(mask)) {}

    std::uint32_t Value(std::uint32_t pixel) const {
        const std::uint32_t value = (pixel & mask_) >> shift_;
        if (bits_ >= 8)
            return value >> (bits_ - 8);
        return (value * 255 + max_ / 2) / max_;
    }

private:
    std::uint32_t mask_ = 0;
    int shift_ = 0;
    std::uint32_t max_ = 1;
    int bits_ = 0;
};

bool IsContiguous(std::uint32_t mask) {
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

struct Layout {
    std::int64_t width = 0;
    std::int64_t height = 0; // rows, always positive
    bool topDown = false;
    int bitCount = 0;
    bool core = false;
    std::uint32_t compression = kBiRgb;
    std::uint32_t colorsUsed = 0;
    std::uint32_t headerSize = 0;
    std::uint64_t pixelOffset = 0;
};

Layout ReadLayout(const Bytes& bytes) {
    if (bytes.Size() == 0)
        Refuse("the file is empty");
    if (bytes.Size() < 2 || bytes.U8(0) != 'B' || bytes.U8(1) != 'M')
        Refuse("not a BMP file");
    Layout layout;
    layout.pixelOffset = bytes.U32(10);
    layout.headerSize = bytes.U32(kFileHeaderSize);
    switch (layout.headerSize) {
    case kCoreHeaderSize:
    case kInfoHeaderSize:
    case 52:  // with the three colour masks
    case 56:  // and the alpha mask
    case 108: // BITMAPV4HEADER
    case 124: // BITMAPV5HEADER
        break;
    default:
        Refuse("unsupported header size " + std::to_string(layout.headerSize));
    }
    bytes.Require(kFileHeaderSize, layout.headerSize);

    int planes = 0;
    if (layout.headerSize == kCoreHeaderSize) {
        layout.core = true;
        layout.width = bytes.U16(18);
        layout.height = bytes.U16(20);
        planes = bytes.U16(22);
        layout.bitCount = bytes.U16(24);
        if (layout.bitCount != 1 && layout.bitCount != 4 && layout.bitCount != 8 && layout.bitCount != 24)
            Refuse("unsupported bit depth " + std::to_string(layout.bitCount));
    } else {
        layout.width = bytes.I32(18);
        const std::int64_t height = bytes.I32(22);
        layout.topDown = height < 0;
        layout.height = layout.topDown ? -height : height;
        planes = bytes.U16(26);
        layout.bitCount = bytes.U16(28);
        layout.compression = bytes.U32(30);
        layout.colorsUsed = bytes.U32(46);
    }
    if (planes != 1)
        Refuse("plane count " + std::to_string(planes));
    if (layout.width <= 0 || layout.height <= 0)
        Refuse("width or height is not positive");
    if (layout.width > kMaxBmpSide || layout.height > kMaxBmpSide ||
        layout.width * layout.height * 4 > kMaxBmpPixelBytes)
        Refuse("the image is too large (" + std::to_string(layout.width) + " x " +
               std::to_string(layout.height) + ")");

    switch (layout.compression) {
    case kBiRgb:
    case kBiBitfields:
    case kBiRle8:
    case kBiRle4:
        break;
    case kBiJpeg:
        Refuse("JPEG content is not supported");
    case kBiPng:
        Refuse("PNG content is not supported");
    default:
        Refuse("unsupported compression " + std::to_string(layout.compression));
    }
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8:
    case 16:
    case 24:
    case 32:
        break;
    default:
        Refuse("unsupported bit depth " + std::to_string(layout.bitCount));
    }
    if (layout.compression == kBiBitfields && layout.bitCount != 16 && layout.bitCount != 32)
        Refuse("bit fields with " + std::to_string(layout.bitCount) + " bits per pixel");
    if (layout.compression == kBiRle8 && layout.bitCount != 8)
        Refuse("RLE8 compression with " + std::to_string(layout.bitCount) + " bits per pixel");
    if (layout.compression == kBiRle4 && layout.bitCount != 4)
        Refuse("RLE4 compression with " + std::to_string(layout.bitCount) + " bits per pixel");
    // Run-length encoding is defined for bottom-up bitmaps only.
    if ((layout.compression == kBiRle8 || layout.compression == kBiRle4) && layout.topDown)
        Refuse("a top-down bitmap cannot be RLE compressed");
    return layout;
}

// Colour masks of a 16 or 32 bit picture: from the file for BI_BITFIELDS (after a 40-byte
// header, inside the larger ones: the same place), the fixed 5-5-5 and 8-8-8 otherwise.
std::array<Channel, 3> ReadChannels(const Bytes& bytes, const Layout& layout) {
    if (layout.compression != kBiBitfields) {
        if (layout.bitCount == 16)
            return {Channel(0x7C00), Channel(0x03E0), Channel(0x001F)};
        return {Channel(0xFF0000), Channel(0x00FF00), Channel(0x0000FF)};
    }
    const std::uint64_t masksAt = kFileHeaderSize + kInfoHeaderSize;
    const std::uint32_t pixelBits =
        layout.bitCount == 32 ? 0xFFFFFFFFu : (std::uint32_t{1} << layout.bitCount) - 1;
    std::uint32_t seen = 0;
    std::array<Channel, 3> channels;
    for (int i = 0; i < 3; ++i) {
        const std::uint32_t mask = bytes.U32(masksAt + 4 * static_cast<std::uint64_t>(i));
        if (mask == 0 || (mask & ~pixelBits) != 0 || !IsContiguous(mask) || (mask & seen) != 0)
            Refuse("bad colour masks");
        seen |= mask;
        channels[static_cast<std::size_t>(i)] = Channel(mask);
    }
    return channels;
}

// The palette of a picture of 8 bits or fewer: the entries that lie before the pixel data.
std::vector<Color> ReadPalette(const Bytes& bytes, const Layout& layout, std::uint64_t paletteAt) {
    const std::uint32_t maxEntries = std::uint32_t{1} << layout.bitCount;
    if (layout.colorsUsed > maxEntries)
        Refuse("the palette has " + std::to_string(layout.colorsUsed) + " colours");
    const std::uint64_t declared = layout.colorsUsed != 0 ? layout.colorsUsed : maxEntries;
    const std::uint64_t entrySize = layout.core ? 3 : 4;
    const std::uint64_t room = (layout.pixelOffset - paletteAt) / entrySize;
    const std::uint64_t count = std::min(declared, room);
    bytes.Require(paletteAt, count * entrySize);
    std::vector<Color> palette(count);
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t at = paletteAt + i * entrySize; // blue, green, red
        palette[i] = Color{bytes.U8(at + 2)} | Color{bytes.U8(at + 1)} << 8 | Color{bytes.U8(at)} << 16;
    }
    return palette;
}

Color PaletteColor(const std::vector<Color>& palette, unsigned index) {
    if (index >= palette.size())
        Refuse("colour index " + std::to_string(index) + " beyond the palette");
    return palette[index];
}

void DecodeRow(const std::uint8_t* row, const Layout& layout, const std::vector<Color>& palette,
               const std::array<Channel, 3>& channels, std::span<Color> out) {
    const std::size_t width = out.size();
    switch (layout.bitCount) {
    case 1:
    case 4:
    case 8: {
        // Indices packed from the highest bits of each byte.
        const unsigned bits = static_cast<unsigned>(layout.bitCount);
        const unsigned perByte = 8 / bits;
        const unsigned indexMask = (1u << bits) - 1;
        for (std::size_t x = 0; x < width; ++x) {
            const unsigned byte = row[x / perByte];
            const unsigned shift = 8 - bits * static_cast<unsigned>(x % perByte + 1);
            out[x] = PaletteColor(palette, (byte >> shift) & indexMask);
        }
        break;
    }
    case 24:
        for (std::size_t x = 0; x < width; ++x, row += 3)
            out[x] = Color{row[2]} | Color{row[1]} << 8 | Color{row[0]} << 16;
        break;
    case 16:
    case 32: {
        const std::size_t pixelBytes = static_cast<std::size_t>(layout.bitCount) / 8;
        for (std::size_t x = 0; x < width; ++x, row += pixelBytes) {
            std::uint32_t pixel = std::uint32_t{row[0]} | std::uint32_t{row[1]} << 8;
            if (pixelBytes == 4)
                pixel |= std::uint32_t{row[2]} << 16 | std::uint32_t{row[3]} << 24;
            out[x] =
                channels[0].Value(pixel) | channels[1].Value(pixel) << 8 | channels[2].Value(pixel) << 16;
        }
        break;
    }
    }
}

// An RLE picture, whose stream ends at its end-of-bitmap mark or at the end of the file; the
// image size in the header is not needed. Pixels the stream skips take palette entry 0.
Image DecodeRle(const Bytes& bytes, const Layout& layout, const std::vector<Color>& palette) {
    Image image(static_cast<int>(layout.width), static_cast<int>(layout.height), PaletteColor(palette, 0));
    DrawRle(
        bytes.From(layout.pixelOffset), layout.bitCount,
        [&](unsigned index) { return PaletteColor(palette, index); }, image);
    return image;
}

} // namespace

Image DecodeBmp(std::span<const std::uint8_t> file) {
    const Bytes bytes(file);
    const Layout layout = ReadLayout(bytes);

    std::uint64_t headersEnd = kFileHeaderSize + layout.headerSize;
    if (layout.compression == kBiBitfields && layout.headerSize == kInfoHeaderSize)
        headersEnd += 12; // the masks follow the short header
    bytes.Require(kFileHeaderSize, headersEnd - kFileHeaderSize);
    if (layout.pixelOffset < headersEnd)
        Refuse("the pixel data begins inside the header");

    std::array<Channel, 3> channels;
    std::vector<Color> palette;
    if (layout.bitCount <= 8)
        palette = ReadPalette(bytes, layout, headersEnd);
    else if (layout.bitCount != 24)
        channels = ReadChannels(bytes, layout);
    if (layout.compression == kBiRle8 || layout.compression == kBiRle4)
        return DecodeRle(bytes, layout, palette);

    // Rows are padded to whole 32-bit words. All sizes are far below 2^64 after the caps.
    const std::uint64_t stride = (static_cast<std::uint64_t>(layout.width) * layout.bitCount + 31) / 32 * 4;
    const std::uint64_t rows = static_cast<std::uint64_t>(layout.height);
    bytes.Require(layout.pixelOffset, stride * rows);

    Image image(static_cast<int>(layout.width), static_cast<int>(layout.height));
    for (std::uint64_t row = 0; row < rows; ++row) {
        const int y = static_cast<int>(layout.topDown ? row : rows - 1 - row);
        DecodeRow(bytes.At(layout.pixelOffset + row * stride), layout, palette, channels, image.Row(y));
    }
    return image;
}
