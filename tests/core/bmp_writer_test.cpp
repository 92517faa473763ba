#include "core/bmp_reader.h"
#include "core/bmp_writer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace {

TEST(EncodeBmp, WritesA24BitBottomUpFileWithPaddedRows) {
    Image image(1, 2);
    image.SetPixel(0, 0, 0x00112233); // top
    image.SetPixel(0, 1, 0x00AABBCC); // bottom
    const std::vector<std::uint8_t> expected = {
        'B',  'M',  62,   0, 0, 0, 0, 0, 0, 0, 54, 0, 0, 0, // file header: size 62, pixels at 54
        40,   0,    0,    0, 1, 0, 0, 0, 2, 0, 0,  0,       // header size, width 1, height 2 (bottom-up)
        1,    0,    24,   0, 0, 0, 0, 0, 8, 0, 0,  0,       // planes, 24 bits, BI_RGB, 8 bytes of pixels
        0,    0,    0,    0, 0, 0, 0, 0, 0, 0, 0,  0, 0, 0, 0, 0, // resolution, palette
        0xAA, 0xBB, 0xCC, 0, // bottom row first: blue, green, red, padding
        0x11, 0x22, 0x33, 0,
    };
    EXPECT_EQ(EncodeBmp(image), expected);
}

TEST(EncodeBmp, RoundTripKeepsEveryValue) {
    std::mt19937 random(7);
    for (auto [width, height] : {std::pair{1, 1}, {2, 3}, {3, 2}, {5, 7}, {101, 93}, {267, 93}, {4, 1}}) {
        Image image(width, height);
        for (Color& pixel : image.Pixels())
            pixel = random() & 0x00FFFFFF;
        image.SetPixel(0, 0, 0x00000000);
        image.SetPixel(width - 1, height - 1, 0x00FFFFFF);
        EXPECT_EQ(DecodeBmp(EncodeBmp(image)), image) << width << " x " << height;
    }
}

} // namespace
