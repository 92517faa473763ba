#pragma once
// A plain picture: width × height colour values 00BBGGRR, row by row from the top.

#include "core/color_text.h"

#include <cstddef>
#include <span>
#include <vector>

class Image {
public:
    static constexpr Color kWhite = 0x00FFFFFF;
    // What a read outside the picture gives: no colour a picture can hold.
    static constexpr Color kNoPixel = 0xFFFFFFFF;

    Image() = default;
    Image(int width, int height, Color fill = kWhite); // negative sizes count as 0

    int Width() const { return width_; }
    int Height() const { return height_; }
    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // The colour at (x, y), or kNoPixel outside the picture.
    Color Pixel(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : kNoPixel; }
    // Writes inside the picture only; a point outside is ignored.
    void SetPixel(int x, int y, Color color) {
        if (Contains(x, y))
            pixels_[Index(x, y)] = color;
    }

    // New size: pixels that stay inside keep their place and colour, new ones are white.
    void Resize(int width, int height);

    // Copies a width × height rectangle of `source` from (sourceX, sourceY) to (x, y).
    // Pixels whose source or destination lies outside its picture are left alone.
    void CopyRect(int x, int y, const Image& source, int sourceX, int sourceY, int width, int height);

    std::span<const Color> Pixels() const { return pixels_; }
    std::span<Color> Pixels() { return pixels_; }
    std::span<const Color> Row(int y) const { return std::span<const Color>(pixels_).subspan(Index(0, y), width_); }
    std::span<Color> Row(int y) { return std::span<Color>(pixels_).subspan(Index(0, y), width_); }

    bool operator==(const Image&) const = default;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Color> pixels_;
};
