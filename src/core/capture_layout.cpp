#include "core/capture_layout.h"

#include <algorithm>
#include <cassert>
#include <cstdint>

namespace {

constexpr int kPictureHeight = 93;

constexpr int kPortraitWidth = 101;
constexpr int kMode0PortraitX = 53;
constexpr int kMode0PortraitY = 151;
constexpr int kMode1PortraitX = 212;
constexpr int kMode1HeroStep = 123;
constexpr int kMode1PortraitY = 146;

constexpr int kSlotWidth = 82;
constexpr int kSlotY = 250;
constexpr int kSlot1X = 160;
constexpr int kSlot2X = 248;
constexpr int kSlot1PictureX = kPortraitWidth + 1;              // 102, after a white column
constexpr int kSlot2PictureX = kSlot1PictureX + kSlotWidth + 1; // 185, after another

int Mode1PortraitX(int hero) {
    return kMode1PortraitX + kMode1HeroStep * hero;
}

std::int64_t ClampSide(std::int64_t side) {
    return std::clamp<std::int64_t>(side, 0, kMaxCropSide);
}

} // namespace

Image CropToGameRect(const Image& grab, GameRect rect) {
    // 64-bit throughout: the rectangle comes from the system and is not trusted.
    const std::int64_t width = ClampSide(std::int64_t{rect.Right} - rect.Left);
    const std::int64_t height = ClampSide(std::int64_t{rect.Bottom} - rect.Top);
    Image crop(static_cast<int>(width), static_cast<int>(height));
    const std::int64_t left = std::max<std::int64_t>(rect.Left, 0);
    const std::int64_t top = std::max<std::int64_t>(rect.Top, 0);
    const std::int64_t right = std::min<std::int64_t>(rect.Left + width, grab.Width());
    const std::int64_t bottom = std::min<std::int64_t>(rect.Top + height, grab.Height());
    if (left < right && top < bottom)
        crop.CopyRect(static_cast<int>(left - rect.Left), static_cast<int>(top - rect.Top), grab,
                      static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                      static_cast<int>(bottom - top));
    return crop;
}

Image ComposeMode0(const Image& crop) {
    // Built part by part; each widening leaves its new column white as the separator.
    Image picture;
    picture.Resize(kPortraitWidth, kPictureHeight);
    picture.CopyRect(0, 0, crop, kMode0PortraitX, kMode0PortraitY, kPortraitWidth, kPictureHeight);
    picture.Resize(kSlot1PictureX + kSlotWidth, kPictureHeight);
    picture.CopyRect(kSlot1PictureX, 0, crop, kSlot1X, kSlotY, kSlotWidth, kPictureHeight);
    picture.Resize(kSlot2PictureX + kSlotWidth, kPictureHeight);
    picture.CopyRect(kSlot2PictureX, 0, crop, kSlot2X, kSlotY, kSlotWidth, kPictureHeight);
    return picture;
}

Image ComposeMode1(const Image& crop, int hero) {
    Image picture;
    picture.Resize(kPortraitWidth, kPictureHeight);
    picture.CopyRect(0, 0, crop, Mode1PortraitX(hero), kMode1PortraitY, kPortraitWidth, kPictureHeight);
    return picture;
}

Image ComposeCapture(const Image& grab, GameRect rect, int mode, int hero) {
    assert(mode == 0 || mode == 1);
    // Only the part of the window that the layout reads is cut out: the picture is the same
    // as from the whole crop, without copying the rest of a large window.
    const int reachX = mode == 0 ? kSlot2X + kSlotWidth : Mode1PortraitX(hero) + kPortraitWidth;
    const int reachY = mode == 0 ? kSlotY + kPictureHeight : kMode1PortraitY + kPictureHeight;
    GameRect used = rect;
    used.Right = static_cast<int>(std::min<std::int64_t>(rect.Right, std::int64_t{rect.Left} + reachX));
    used.Bottom = static_cast<int>(std::min<std::int64_t>(rect.Bottom, std::int64_t{rect.Top} + reachY));
    const Image crop = CropToGameRect(grab, used);
    return mode == 0 ? ComposeMode0(crop) : ComposeMode1(crop, hero);
}
