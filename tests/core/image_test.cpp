#include "core/image.h"

#include <gtest/gtest.h>

namespace {

Image Numbered(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y, static_cast<Color>(y * 1000 + x));
    return image;
}

TEST(Image, ReadsOutsideGiveNoPixelAndWritesOutsideAreIgnored) {
    Image image(3, 2, 0x123456);
    EXPECT_EQ(image.Pixel(2, 1), 0x123456u);
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {3, 0}, {0, 2}}) {
        EXPECT_EQ(image.Pixel(x, y), Image::kNoPixel);
        image.SetPixel(x, y, 0);
    }
    EXPECT_EQ(image, Image(3, 2, 0x123456));
}

TEST(Image, ResizeKeepsWhatStaysInsideAndFillsWhite) {
    Image image = Numbered(4, 3);
    image.Resize(6, 2);
    ASSERT_EQ(image.Width(), 6);
    ASSERT_EQ(image.Height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(image.Pixel(x, y), static_cast<Color>(y * 1000 + x));
        EXPECT_EQ(image.Pixel(4, y), Image::kWhite);
        EXPECT_EQ(image.Pixel(5, y), Image::kWhite);
    }
}

TEST(Image, CopyRectCopiesUnchangedAndTakesNothingOutsideTheSource) {
    const Image source = Numbered(5, 5);
    Image target(4, 4);
    // The rectangle hangs over the source's right and bottom edges and the target's top.
    target.CopyRect(1, -1, source, 3, 3, 4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            const int sx = x - 1 + 3, sy = y + 1 + 3;
            const bool copied = x >= 1 && sx < 5 && sy < 5;
            EXPECT_EQ(target.Pixel(x, y), copied ? source.Pixel(sx, sy) : Image::kWhite) << x << "," << y;
        }
    }
}

TEST(Image, CopyRectFromNegativeSourceOrEmptyPictures) {
    const Image source = Numbered(3, 3);
    Image target(3, 3);
    target.CopyRect(0, 0, source, -2, -2, 3, 3);
    EXPECT_EQ(target.Pixel(2, 2), source.Pixel(0, 0));
    EXPECT_EQ(target.Pixel(1, 1), Image::kWhite);
    Image empty;
    empty.CopyRect(0, 0, source, 0, 0, 3, 3);
    target.CopyRect(0, 0, empty, 0, 0, 3, 3);
    EXPECT_EQ(empty.Width(), 0);
}

} // namespace
