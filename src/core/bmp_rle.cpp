#include "core/bmp_rle.h"

#include "core/bmp_reader.h"

#include <cstddef>
#include <string>

namespace {

[[noreturn]] void Refuse(const std::string& detail) {
    throw BmpError("Bitmap image is not valid: " + detail);
}

// Index `i` of packed indices: whole bytes, or for 4 bits the nibbles in turn, high first.
std::uint8_t PackedIndex(const std::uint8_t* data, std::size_t i, int bitCount) {
    if (bitCount == 8)
        return data[i];
    const std::uint8_t byte = data[i / 2];
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

} // namespace

std::vector<std::uint8_t> ExpandRle(std::span<const std::uint8_t> stream, int bitCount, int width,
                                    int height) {
    const auto w = static_cast<std::size_t>(width);
    const auto h = static_cast<std::size_t>(height);
    std::vector<std::uint8_t> indices(w * h, 0);
    // The cursor may rest just past the right edge, or on the row after the last one, where
    // only an end-of-bitmap mark can follow.
    std::size_t x = 0;
    std::size_t y = 0;
    std::size_t at = 0;
    const auto take = [&](std::size_t count) {
        if (count > stream.size() - at)
            Refuse("the RLE data is cut short");
        const std::uint8_t* data = stream.data() + at;
        at += count;
        return data;
    };
    // Where the next `count` pixels go, once they are known to fit in the current row.
    const auto place = [&](std::size_t count, const char* what) {
        if (y == h)
            Refuse(std::string("an RLE ") + what + " goes past the last row");
        if (count > w - x)
            Refuse(std::string("an RLE ") + what + " goes past the right edge");
        std::uint8_t* out = indices.data() + y * w + x;
        x += count;
        return out;
    };

    while (at < stream.size()) {
        const std::uint8_t* pair = take(2);
        const std::size_t count = pair[0];
        if (count > 0) { // a run repeating the second byte: one index, or two taken in turn
            std::uint8_t* out = place(count, "run");
            for (std::size_t i = 0; i < count; ++i)
                out[i] = PackedIndex(pair + 1, bitCount == 8 ? 0 : i % 2, bitCount);
            continue;
        }
        switch (pair[1]) {
        case 0: // end of line
            if (y == h)
                Refuse("an RLE end of line goes past the last row");
            x = 0;
            ++y;
            break;
        case 1: // end of bitmap
            return indices;
        case 2: { // delta: right and up
            const std::uint8_t* move = take(2);
            if (move[0] > w - x)
                Refuse("an RLE delta goes past the right edge");
            if (move[1] > h - y)
                Refuse("an RLE delta goes past the last row");
            x += move[0];
            y += move[1];
            break;
        }
        default: { // absolute run: pair[1] indices, their bytes padded to a 16-bit word
            const std::size_t pixels = pair[1];
            const std::size_t bytes = (pixels * static_cast<std::size_t>(bitCount) + 7) / 8;
            std::uint8_t* out = place(pixels, "absolute run");
            const std::uint8_t* data = take((bytes + 1) / 2 * 2);
            for (std::size_t i = 0; i < pixels; ++i)
                out[i] = PackedIndex(data, i, bitCount);
            break;
        }
        }
    }
    // Data may stop without the end-of-bitmap mark once the last row is done; earlier, it is
    // cut short.
    if (y == h || (y + 1 == h && x == w))
        return indices;
    Refuse("the RLE data is cut short");
}
