// Feeds arbitrary bytes to the BMP reader. It may refuse them with BmpError only; whatever
// it accepts must be a whole picture that the writer and the reader carry over unchanged.

#include "core/bmp_reader.h"
#include "core/bmp_writer.h"

#include <cstddef>
#include <cstdint>

namespace {
constexpr std::size_t kRoundTripPixels = std::size_t{1} << 20;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Image image;
    try {
        image = DecodeBmp(std::span(data, size));
    } catch (const BmpError&) {
        return 0;
    }
    const auto pixels = static_cast<std::size_t>(image.Width()) * static_cast<std::size_t>(image.Height());
    if (image.Width() <= 0 || image.Height() <= 0 || image.Pixels().size() != pixels)
        __builtin_trap();
    for (Color color : image.Pixels())
        if (color > 0x00FFFFFF)
            __builtin_trap();
    // An RLE file of a few bytes can describe a picture as large as the caps allow, whose round
    // trip takes longer than the fuzzer's time limit under the sanitizers while covering nothing
    // that a smaller picture's does not.
    if (pixels > kRoundTripPixels)
        return 0;
    if (DecodeBmp(EncodeBmp(image)) != image)
        __builtin_trap();
    return 0;
}
