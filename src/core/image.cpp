#include "core/image.h"

#include <algorithm>

Image::Image(int width, int height, Color fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), fill) {}

void Image::Resize(int width, int height) {
    Image resized(width, height);
    resized.CopyRect(0, 0, *this, 0, 0, width_, height_);
    *this = std::move(resized);
}

void Image::CopyRect(int x, int y, const Image& source, int sourceX, int sourceY, int width, int height) {
    // Clip the rectangle so that both ends stay inside their pictures.
    const int left = std::max({0, -x, -sourceX});
    const int top = std::max({0, -y, -sourceY});
    const int right = std::min({width, width_ - x, source.width_ - sourceX});
    const int bottom = std::min({height, height_ - y, source.height_ - sourceY});
    if (left >= right || top >= bottom)
        return;
    for (int row = top; row < bottom; ++row) {
        const Color* from = &source.pixels_[source.Index(sourceX + left, sourceY + row)];
        std::copy(from, from + (right - left), &pixels_[Index(x + left, y + row)]);
    }
}
