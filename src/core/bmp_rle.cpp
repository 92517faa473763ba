#include "core/bmp_rle.h"

#include "core/bmp_reader.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

[[noreturn]] void Refuse(const std::string& detail) {
    throw BmpError("Bitmap image is not valid: " + detail);
}

// Index `i` of packed indices: whole bytes, or for 4 bits the nibbles in turn, high first.
unsigned PackedIndex(const std::uint8_t* data, std::size_t i, int bitCount) {
    if (bitCount == 8)
        return data[i];
    const unsigned byte = data[i / 2];
    return i % 2 == 0 ? byte >> 4 : byte & 0x0F;
}

} // namespace

void DrawRle(std::span<const std::uint8_t> stream, int bitCount,
             const std::function<Color(unsigned index)>& color, Image& image) {
    const auto w = static_cast<std::size_t>(image.Width());
    const auto h = static_cast<std::size_t>(image.Height());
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
    // The next `count` pixels, once they are known to fit in the current row.
    const auto place = [&](std::size_t count, const char* what) {
        if (y == h)
            Refuse(std::string("an RLE ") + what + " goes past the last row");
        if (count > w - x)
            Refuse(std::string("an RLE ") + what + " goes past the right edge");
        const std::span<Color> out = image.Row(static_cast<int>(h - 1 - y)).subspan(x, count);
        x += count;
        return out;
    };

    while (at < stream.size()) {
        const std::uint8_t* pair = take(2);
        if (pair[0] > 0) { // a run repeating the second byte: one index, or two taken in turn
            const std::span<Color> out = place(pair[0], "run");
            const Color first = color(PackedIndex(pair + 1, 0, bitCount));
            if (bitCount == 8 || out.size() == 1) {
                std::fill(out.begin(), out.end(), first);
                continue;
            }
            const Color second = color(PackedIndex(pair + 1, 1, bitCount));
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = i % 2 == 0 ? first : second;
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
            return;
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
            const std::span<Color> out = place(pair[1], "absolute run");
            const std::size_t bytes = (out.size() * static_cast<std::size_t>(bitCount) + 7) / 8;
            const std::uint8_t* data = take((bytes + 1) / 2 * 2);
            for (std::size_t i = 0; i < out.size(); ++i)
                out[i] = color(PackedIndex(data, i, bitCount));
            break;
        }
        }
    }
    // Data may stop without the end-of-bitmap mark once the last row is done; earlier, it is
    // cut short.
    if (y != h && (y + 1 != h || x != w))
        Refuse("the RLE data is cut short");
}
